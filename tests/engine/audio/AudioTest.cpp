/*
 * Checks playback, listener choice and fades by stepping simulated frames and comparing the state
 * with the clip lengths. Each test gets one speaker source from the fixture, while the listener
 * volume and the time scale are global and are put back in TearDown. Fades are tweens tied to
 * their source, so they can be killed through it and end when it is destroyed.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioTweens.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base comes first, since the speaker can only be created once the engine is set up;
        // TearDown runs the other way round.
        EngineTest::SetUp();
        AudioListener::SetVolume(1.0f);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        AudioListener::SetVolume(1.0f);
        EngineTest::TearDown();
    }
    static AudioClipPtr Clip(const char* name, float length) {
        return std::make_shared<AudioClip>(AudioClip{name, length});
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotsPlayBesideTheClipForTheirLength) {
    AudioClipPtr shot = Clip("shot", 0.25f);
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    EXPECT_FALSE(source->clip); // the source's clip is left alone
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 2);
    // At about 60 frames a second 0.25 s is 15 frames, so the shot still sounds after 14 and is
    // over after 16.
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());

    source->clip = Clip("short", 0.1f);
    source->Play();
    source->PlayOneShot(Clip("long", 1.0f));
    Frames(12); // the clip has ended, the one-shot plays on
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    source->Stop();
    // Stop drops the one-shots as well as the clip.
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, FirstEnabledListenerHearsAndASecondIsReported) {
    EXPECT_EQ(AudioListener::current(), nullptr);
    auto* menu = GameObject::Create("Menu")->AddComponent<AudioListener>();
    // Capturing starts after the first listener, so the warning can only come from the second.
    LogCapture log;
    auto* race = GameObject::Create("Race")->AddComponent<AudioListener>();
    EXPECT_EQ(log.Count(LogLevel::Warning, "more than one audio listener"), 1);
    EXPECT_EQ(AudioListener::current(), menu);
    menu->SetEnabled(false);
    EXPECT_EQ(AudioListener::current(), race);
    Destroy(race->gameObject());
    // Destroy takes effect during the step. The menu listener is still disabled, so nobody is left
    // to hear.
    Step();
    EXPECT_EQ(AudioListener::current(), nullptr);

    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioTest, FadesAreTweensOfTheSourceOnTheClockTheCallerPicks) {
    Time::SetTimeScale(0.0f);
    TweenFade(*source, 0.0f, 1.0f).SetUnscaled(true).SetEase(Ease::Linear);
    TweenPitch(*source, 2.0f, 1.0f); // scaled: held at time scale 0
    // Half of the one second fade, which runs on the unscaled clock although game time stands
    // still.
    Frames(31);
    EXPECT_NEAR(source->volume, 0.5f, 0.02f);
    EXPECT_EQ(source->pitch, 1.0f);
    // The held pitch tween counts too, hence 2.
    EXPECT_EQ(Tweens::Kill(source), 2);
    Frames(60);
    EXPECT_NEAR(source->volume, 0.5f, 0.02f);

    TweenFade(*source, 1.0f, 1.0f).SetUnscaled(true);
    Destroy(source->gameObject()); // the fade dies with its source
    Frames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
