/*
 * Checks how sound effects are played by name, either from a pool of prepared players or through
 * temporary objects, and how the volume is stored and switched. Tests start a manager, call the
 * static functions of SoundManager and count the players that exist or are playing. Running the
 * clock past a clip's length shows that temporary players remove themselves. The last test also
 * covers the stand-alone effect component.
 */
#include "framework/audio/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/audio/SoundFX.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;

namespace {

class SoundManagerTest : public testing_support::EngineTest {
protected:
    // Both fields are set inside the scope that adds the manager, so its start sees them. With
    // pool false the size has no effect and the player list stays empty.
    SoundManager* Manager(bool pool, int poolSize = 10) {
        engine::ActivationScope scope;
        auto* manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->loadAllSoundsAtStart = pool;
        manager->soundObjTempList = poolSize;
        return manager;
    }
    // Finds temporary players by their object name, which carries the clip name, so a change to
    // that naming makes these counts 0.
    static int TempPlayers(const std::string& clip) {
        int n = 0;
        GameObject::ForEachObject(true, [&](GameObject& o) {
            if (o.name() == "TempAudio - " + clip) ++n;
            return true;
        });
        return n;
    }
    static int PooledPlaying() {
        int n = 0;
        for (const auto& player : SoundManager::soundObjList()) n += player.aSource->isPlaying() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(SoundManagerTest, EffectsByName) {
    // The capture has to exist before the manager starts, as the expected warning is written
    // during start.
    engine::LogCapture log;
    SoundManager* manager = Manager(false);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[SoundManager] volumeSlider or soundToggle NOT FOUND!"), 1);
    EXPECT_TRUE(SoundManager::soundObjList().empty());

    // Volume 0: nothing is loaded or played.
    SoundManager::SetVolume(0);
    SoundManager::Play("sfx_click");
    EXPECT_TRUE(SoundManager::allSounds().empty());
    EXPECT_EQ(TempPlayers("sfx_click"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundManager", -1), 0.0f);

    // First use loads and caches; without a pool each effect gets a temporary player.
    SoundManager::SetVolume(1);
    SoundManager::Play("sfx_click");
    ASSERT_EQ(SoundManager::allSounds().size(), 1u);
    // A copy of the cached entry, compared after the second Play to show that the same clip was
    // reused and not loaded again.
    const auto cached = SoundManager::allSounds().at("sfx_click");
    SoundManager::Play("sfx_click");
    EXPECT_EQ(SoundManager::allSounds().at("sfx_click"), cached);
    EXPECT_EQ(TempPlayers("sfx_click"), 2);
    engine->RunSeconds(0.3f); // the clip lasts 0.15 s
    EXPECT_EQ(TempPlayers("sfx_click"), 0);

    SoundManager::Play("no_such_sound");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "There is no sound file with the name [no_such_sound]"), 1);
    SoundManager::Play("");
    // The count had dropped to 0 when the earlier clips ended, so the single player found next was
    // started by the calls made since then.
    manager->ToggleSound(true);
    EXPECT_EQ(TempPlayers("sfx_click"), 1);
}

TEST_F(SoundManagerTest, PoolIsUsedFirstThenTemporaryPlayers) {
    Manager(true, 2);
    Step();
    ASSERT_EQ(SoundManager::soundObjList().size(), 2u);
    EXPECT_EQ(SoundManager::allSounds().size(), 11u); // the shipped manifest

    SoundManager::Play("sfx_unlock");
    SoundManager::Play("sfx_unlock");
    EXPECT_EQ(PooledPlaying(), 2);
    EXPECT_EQ(TempPlayers("sfx_unlock"), 0);
    SoundManager::Play("sfx_unlock"); // pool busy
    EXPECT_EQ(TempPlayers("sfx_unlock"), 1);
    // At 1.0 s the 1.2 s clip is still sounding, so its temporary player must remain; it may go
    // only after the end.
    engine->RunSeconds(1.0f);
    EXPECT_EQ(TempPlayers("sfx_unlock"), 1);
    engine->RunSeconds(0.4f); // after the clip's 1.2 s
    EXPECT_EQ(TempPlayers("sfx_unlock"), 0);
    EXPECT_EQ(PooledPlaying(), 0);

    // The pool goes with its manager.
    engine::Destroy(SoundManager::instance()->gameObject());
    Step();
    EXPECT_TRUE(SoundManager::soundObjList().empty());
    SoundManager::Play("sfx_unlock"); // no manager: nothing
    EXPECT_EQ(TempPlayers("sfx_unlock"), 0);
}

TEST_F(SoundManagerTest, StoredVolumeToggleAndMissingFolder) {
    // The preference is written before the manager exists, so the volume 0 and the switched-off
    // toggle can only come from storage.
    engine::PlayerPrefs::SetFloat("SoundManager", 0.0f);
    SoundManager* manager = nullptr;
    engine::Toggle* toggle = nullptr;
    {
        engine::ActivationScope scope;
        manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        toggle = GameObject::Create("ToggleSound")->AddComponent<engine::Toggle>();
        manager->soundToogle = toggle;
        manager->maxVolume = 0.8f;
    }
    Step();
    EXPECT_EQ(SoundManager::Volume(), 0.0f);
    EXPECT_FALSE(toggle->isOn());
    // There is no earlier non-zero volume to return to, so switching on gives the manager's
    // maxVolume of 0.8.
    toggle->Press();
    EXPECT_EQ(SoundManager::Volume(), 0.8f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundManager", -1), 0.8f);

    engine::LogCapture log;
    SoundManager::LoadAllSounds("NoSuchFolder");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[LoadAllSounds] NoSuchFolder is not correct!?"), 1);

    // A single effect component plays at the effect volume while idle.
    auto* fxObject = GameObject::Create("Horn");
    auto* source = fxObject->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClips::Load("Sounds/sfx_timer_0");
    auto* fx = fxObject->AddComponent<SoundFX>();
    fx->Play();
    fx->Play(); // still playing: ignored
    EXPECT_EQ(source->playCount(), 1);
    EXPECT_EQ(source->volume, 0.8f);
}
