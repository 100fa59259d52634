/*
 * Checks how music fades in and out, changes tracks, obeys its settings toggle and carries the
 * audio listener between objects. Requests go through static functions of MusicManager, and the
 * effect is read from the AudioSource that sits on the same object. Fade checks run frames for
 * slightly longer than the fade, so the volume has settled when it is compared. The last test
 * loads scenes and follows the listener's parent.
 */
#include "framework/audio/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioListenerTarget.h"
#include "framework/core/GameStateManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;

namespace {

// Makes a new clip object on each call, so two tracks called "menu" share only their name. The
// default 60 s is far longer than the time these tests run, so a track does not end by itself.
engine::AudioClipPtr Track(const std::string& name, float length = 60.0f) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

class MusicManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::SetTimeScale(0); // fades run on the unscaled clock
    }
    // The configure callback runs inside the activation scope, after both components exist, so its
    // settings are in place before the scope closes. The source is kept in the fixture for the
    // checks.
    MusicManager* Music(const std::function<void(MusicManager&)>& configure = {}) {
        engine::ActivationScope scope;
        GameObject* go = GameObject::Create("Music");
        source = go->AddComponent<engine::AudioSource>();
        auto* music = go->AddComponent<MusicManager>();
        if (configure) configure(*music);
        return music;
    }
    engine::AudioSource* source = nullptr;
};

} // namespace

TEST_F(MusicManagerTest, SwitchingTracksOnUnscaledTime) {
    Music();
    Step();
    MusicManager::Init(Track("menu"), 0.5f, true);
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_EQ(source->volume, 0.0f);
    engine->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);

    // The same name keeps the track; fading in while it plays changes nothing.
    MusicManager::Init(Track("menu"), 0.5f, true);
    MusicManager::FadeIn(0.5f);
    // The second Init passed a different clip object with the same name; a play count of 1 shows
    // that names are compared and nothing restarted.
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);

    MusicManager::Init(Track("race"), 0.5f, true);
    // The new track waits for the old one to fade out: half way through, "menu" is still current
    // and only quieter.
    engine->RunSeconds(0.3f);
    EXPECT_EQ(MusicManager::currrentClip()->name, "menu");
    EXPECT_LT(source->volume, 0.75f);
    engine->RunSeconds(0.3f); // past the 0.55 s stop
    EXPECT_EQ(MusicManager::currrentClip()->name, "race");
    EXPECT_EQ(source->clip->name, "race");
    EXPECT_TRUE(MusicManager::IsPlaying());
    engine->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);
    EXPECT_TRUE(source->loop);

    // The factor applies to the current volume over 1.5 s: 0.75 * 0.5 = 0.375, reached within the
    // 1.6 s run.
    MusicManager::ScaleVolume(0.5f, 1.5f);
    engine->RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(source->volume, 0.375f);
    MusicManager::Stop(0.2f, true);
    engine->RunSeconds(0.3f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(source->pitch, 1.0f);
}

TEST_F(MusicManagerTest, ToggleOffSilencesThePlayingTrack) {
    engine::Toggle* toggle = nullptr;
    // Starts at a value no volume has, so the later 0 proves that the handler ran.
    float announced = -1;
    auto volumeChanges = MusicManager::OnVolumeChanged.Subscribe([&](float v) { announced = v; });
    Music([&](MusicManager& m) {
        toggle = GameObject::Create("ToggleMusic")->AddComponent<engine::Toggle>();
        m.musicToogle = toggle;
        m.defaultClip = Track("menu");
    });
    Step();
    EXPECT_TRUE(toggle->isOn());
    engine->RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);

    // No frame runs between the press and the checks, so switching off has to take effect at once,
    // without a fade.
    toggle->Press();
    EXPECT_EQ(MusicManager::Volume(), 0.0f);
    EXPECT_EQ(announced, 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("MusicManager", -1), 0.0f);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(MusicManager::IsPlaying());

    toggle->Press();
    EXPECT_EQ(MusicManager::Volume(), 0.75f);
    EXPECT_EQ(source->volume, 0.75f);
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_EQ(source->playCount(), 1); // resumed, not restarted
}

TEST_F(MusicManagerTest, ListenerFollowsStatesAndSurvivesRaceSceneUnload) {
    engine::SceneManager::Register("Start", 0, [](engine::Scene&) {});
    engine::SceneManager::Register("Race", 1, [](engine::Scene&) {
        GameObject* camera = GameObject::Create("RaceCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    });
    engine::SceneManager::LoadScene("Start");
    GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    MusicManager* music = Music();
    auto* listener = GameObject::Create("Listener")->AddComponent<AudioListenerTarget>();
    listener->gameObject()->AddComponent<engine::AudioListener>();
    // A weak reference, so the test can tell whether the listener was destroyed before it uses the
    // raw pointer again.
    const engine::Ref<AudioListenerTarget> alive(listener);
    Step();

    GameStateManager::Main();
    EXPECT_EQ(listener->transform()->parent(), music->transform());
    EXPECT_EQ(listener->transform()->localPosition(), engine::Vector3::zero());

    engine::SceneManager::LoadScene("Race");
    Step();
    GameStateManager::Ready();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(listener->transform()->parent(), camera->transform());
    EXPECT_EQ(listener->transform()->localPosition(), engine::Vector3(0, 1, 3));

    // The listener now hangs under the race camera, which goes away with the old scene. It has to
    // move back to the music object first, or it would be destroyed along with its parent.
    engine::SceneManager::LoadScene("Race"); // a restart
    Step();
    Step();
    ASSERT_TRUE(alive);
    EXPECT_EQ(listener->transform()->parent(), music->transform());
    EXPECT_NE(listener->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
}
