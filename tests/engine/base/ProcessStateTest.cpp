/*
 * Checks the process-wide registry of named reset callbacks. The first test registers callbacks
 * that log to a local vector and looks at which ran and in what order. The second changes real
 * engine states and expects one ResetAll to undo all four changes. Registrations last beyond a
 * test, so callbacks that capture locals are replaced with empty ones before the test returns.
 */
#include "engine/base/ProcessState.h"

#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/device/Vibration.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ProcessState;

TEST(ProcessState, ResetsRunLatestFirstAndANameRegistersOnce) {
    std::vector<std::string> order;
    ProcessState::Register("test.clock", [&] { order.push_back("clock"); });
    ProcessState::Register("test.scene", [&] { order.push_back("scene (old)"); });
    ProcessState::Register("test.scene", [&] { order.push_back("scene"); });
    ProcessState::Register("test.templates", [&] {
        order.push_back("templates");
        // Registered while the resets run: not run in this pass.
        ProcessState::Register("test.late", [&] { order.push_back("late"); });
    });
    ProcessState::ResetAll();
    EXPECT_TRUE(ProcessState::IsRegistered("test.late"));

    // Gives the index of a logged name, or -1 when that callback did not run. For the order
    // templates, scene, clock the results are 0, 1 and 2.
    auto position = [&](const std::string& name) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == name) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_LT(position("templates"), position("scene"));
    EXPECT_LT(position("scene"), position("clock"));
    EXPECT_EQ(position("scene (old)"), -1);
    EXPECT_EQ(position("late"), -1);

    // Leave nothing that points at this test's locals.
    for (const char* name : {"test.clock", "test.scene", "test.templates", "test.late"})
        ProcessState::Register(name, {});
}

TEST(ProcessState, OneResetReturnsTheEngineStatesToTheirStart) {
    // Earlier tests may have changed these states, so the reset comes first and the values read
    // next are the starting ones.
    ProcessState::ResetAll();
    const int width = engine::Screen::width();
    const int level = engine::QualitySettings::GetQualityLevel();
    engine::Screen::SetResolution(width + 100, 300);
    // Picks a level that differs from the current one, so the second reset has a change to undo.
    engine::QualitySettings::SetQualityLevel(level == 0 ? 1 : 0);
    engine::Vibration::Vibrate();
    engine::SceneManager::Register("Garage", 3, [](engine::Scene&) {});

    ProcessState::ResetAll();
    EXPECT_EQ(engine::Screen::width(), width);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    EXPECT_EQ(engine::Vibration::count(), 0);
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Garage"));
}
