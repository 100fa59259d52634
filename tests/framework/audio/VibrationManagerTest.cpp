/*
 * Checks the vibration setting, its storage and the limit on how often a request is accepted.
 * Nothing here observes a real vibration: lastTime moves only when a request is accepted, so the
 * tests compare it before and after each call. The last test ties the setting to a toggle in both
 * directions.
 */
#include "framework/audio/VibrationManager.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;

namespace {
class VibrationManagerTest : public testing_support::EngineTest {
protected:
    /// Runs frames until the game clock has advanced by at least `seconds`.
    void Advance(float seconds) {
        // Moves in whole frames, so it can overshoot by part of a frame. It needs a running game
        // clock; with time standing still the loop would not end.
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) Step();
    }
};
} // namespace

TEST_F(VibrationManagerTest, FreshInstallIsOnAndSettingIsStored) {
    EXPECT_EQ(VibrationManager::IsOn(), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VibrationsController"));
    VibrationManager::SetIsOn(0);
    // Reloading the preferences and resetting the manager come between write and read, so the 0
    // has to come from storage and not from memory.
    engine::PlayerPrefs::Reload();
    VibrationManager::ResetForTests();
    EXPECT_EQ(VibrationManager::IsOn(), 0);
}

TEST_F(VibrationManagerTest, RequestsAreRateLimitedAndIgnoredWhileOff) {
    engine::GameObject::Create("vibration")->AddComponent<VibrationManager>();
    Step();
    const float started = VibrationManager::lastTime();
    EXPECT_EQ(started, engine::Time::time());

    Advance(0.2f);
    VibrationManager::Vibrate(2);
    const float accepted = VibrationManager::lastTime();
    EXPECT_GT(accepted, started);

    Advance(0.05f);
    VibrationManager::Vibrate(1); // 0.05 s later: ignored
    EXPECT_EQ(VibrationManager::lastTime(), accepted);

    // By now 0.25 s have passed since the accepted request, longer than the wait that sufficed
    // before, so only the power of 0 can explain the refusal.
    Advance(0.2f);
    VibrationManager::Vibrate(0); // power 0 is never a request
    EXPECT_EQ(VibrationManager::lastTime(), accepted);

    VibrationManager::SetIsOn(0);
    VibrationManager::Vibrate(3);
    EXPECT_EQ(VibrationManager::lastTime(), accepted);

    VibrationManager::SetIsOn(1);
    VibrationManager::Vibrate(7); // unknown power still counts as a request
    EXPECT_EQ(VibrationManager::lastTime(), engine::Time::time());
}

TEST_F(VibrationManagerTest, SettingsToggleShowsAndChangesTheSetting) {
    VibrationManager::SetIsOn(0);
    engine::GameObject* settings = engine::GameObject::Create("Settings");
    auto* toggle = engine::GameObject::Create("ToggleVibration", settings->transform())->AddComponent<engine::Toggle>();
    // The toggle starts out showing the opposite of the stored setting, so the later check proves
    // that enabling corrected it.
    toggle->SetIsOnWithoutNotify(true);
    auto* manager = settings->AddComponent<VibrationManager>();
    manager->vibrationsToggle = toggle;
    manager->SetEnabled(false);
    manager->SetEnabled(true); // enabling shows the stored setting and listens
    EXPECT_FALSE(toggle->isOn());

    EXPECT_TRUE(toggle->Press());
    EXPECT_EQ(VibrationManager::IsOn(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VibrationsController", -1), 1);
    toggle->Press();
    EXPECT_EQ(VibrationManager::IsOn(), 0);

    manager->SetEnabled(false); // a disabled manager no longer follows the switch
    // This leaves the toggle on while the setting stays 0; enabling the manager again must turn
    // the toggle back off.
    toggle->Press();
    EXPECT_EQ(VibrationManager::IsOn(), 0);
    manager->SetEnabled(true);
    EXPECT_FALSE(toggle->isOn());
}
