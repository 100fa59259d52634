// Stats onto the vehicle controller, and the driving-feel settings.
#include "data/managers/DataManager.h"
#include "data/settings/GameplaySettingManager.h"
#include "data/vehicles/CarStatsData.h"
#include "data/vehicles/CarUpgrateDatas.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/FakeVehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class CarStatsTest : public testing_support::EngineTest {
protected:
    // Creates a new game object on each call, so a car carries nothing over from an earlier one.
    // The object owns the component; the pointer is only good while the object lives.
    engine::FakeVehicleController* Car() {
        return engine::GameObject::Create("Car")->AddComponent<engine::FakeVehicleController>();
    }
};

TEST_F(CarStatsTest, StatsSetSpeedTorqueCappedAndNitroAddedToTheAuthoredTank) {
    auto datas = game::CarUpgrateDatas::GetInstance();
    ASSERT_TRUE(datas) << "shipped asset";
    // A straight line from (0, 0) to (1, 1) returns its input, which lets the expected figures
    // below be worked out by hand.
    datas->upgrateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    auto* car = Car();
    // Read before the stats are applied, because this form adds to the tank and the starting size
    // would be lost.
    const float authoredTank = car->maxNitro();
    // Acceleration 20 counts as 0.2, giving 700 + 630 = 1330 torque. Nitro 30 gives a speed bonus
    // of 18 and 31.5 more tank, and the tank starts empty.
    datas->ApplyCarStats(*car, 235.0f, 20.0f, 56.0f, 30.0f, 2);
    EXPECT_FLOAT_EQ(car->maxSpeed(), 235.0f);
    EXPECT_FLOAT_EQ(car->maxEngineTorque(), 700.0f + 0.2f * 4.5f * 700.0f);
    EXPECT_FLOAT_EQ(car->steeringSensitivityFactor(), 1.0f);
    EXPECT_FLOAT_EQ(car->nitroSpeedBonus(), 0.6f * 30.0f);
    EXPECT_EQ(car->nitroCharges(), 2);
    EXPECT_FLOAT_EQ(car->currentNitro(), 0.0f);
    EXPECT_FLOAT_EQ(car->maxNitro(), authoredTank + 1.05f * 30.0f);

    // Uncapped, acceleration 100 would give 700 + 3150 = 3850, well over the limit of 1700.
    datas->ApplyCarStats(*car, 235.0f, 100.0f, 0, 0, 0);
    EXPECT_FLOAT_EQ(car->maxEngineTorque(), 1700.0f) << "capped";
}

TEST_F(CarStatsTest, StatsByLevelInterpolateBetweenTheRanges) {
    game::CarUpgrateDatas datas;
    datas.upgrateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    auto* car = Car();
    // After the level come low and high pairs for speed, acceleration, handling and nitro. Level
    // 10 reaches the top of each. Unlike the stats form, this one sets the tank to 20 instead of
    // adding to it, and turns handling 80 into a steering factor of 0.8.
    datas.ApplyCarStats(*car, 10, 200, 300, 20, 60, 40, 80, 10, 20);
    EXPECT_FLOAT_EQ(car->maxSpeed(), 300.0f);
    EXPECT_FLOAT_EQ(car->maxEngineTorque(), 700.0f + 0.6f * 4.5f * 700.0f) << "no cap by level";
    EXPECT_FLOAT_EQ(car->maxNitro(), 20.0f);
    EXPECT_FLOAT_EQ(car->steeringSensitivityFactor(), 0.8f);
    datas.ApplyCarStats(*car, 0, 200, 300, 20, 60, 40, 80, 10, 20);
    EXPECT_FLOAT_EQ(car->maxSpeed(), 200.0f) << "levels below 1 count as 1";
    // With equal bounds the span is zero and there is no fraction to interpolate by, so the top
    // value is used.
    datas.levelMax = datas.levelMin;
    datas.ApplyCarStats(*car, 1, 200, 300, 20, 60, 40, 80, 10, 20);
    EXPECT_FLOAT_EQ(car->maxSpeed(), 300.0f) << "an empty level range gives the top";
}

TEST_F(CarStatsTest, AFullTankOfEveryShippedCarBoostsForAFewSeconds) {
    auto stats = game::CarStatsData::Load();
    auto datas = game::CarUpgrateDatas::GetInstance();
    ASSERT_TRUE(stats && datas) << "shipped assets";
    // An empty table would let the loop below pass without checking a single car.
    ASSERT_FALSE(stats->list.empty());
    // Start values beyond any expected time, so the first car replaces both.
    float shortest = 1e9f, longest = 0;
    for (const auto& row : stats->list) {
        // The garage's stats form (nitro added to the authored tank) and the level form, low and high.
        for (int form = 0; form < 4; ++form) {
            SCOPED_TRACE(row.name + " form " + std::to_string(form));
            auto* car = Car();
            // Forms 0 and 1 apply the low stats with the smallest and the largest nitro; forms 2
            // and 3 apply the lowest and the highest level.
            if (form < 2) {
                datas->ApplyCarStats(*car, row.minSpeed, row.minAccacceleration, row.minHandling,
                                     form == 0 ? row.minNitro : row.maxNitro, 0);
            } else {
                datas->ApplyCarStats(*car, form == 2 ? datas->levelMin : datas->levelMax, row.minSpeed, row.maxSpeed,
                                     row.minAccacceleration, row.maxAccacceleration, row.minHandling, row.maxHandling,
                                     row.minNitro, row.maxNitro);
            }
            // Applying stats leaves the tank empty, so it is filled by hand before boost is held
            // down.
            car->SetCurrentNitro(car->maxNitro());
            car->inputs()->boostInput = 1;
            int steps = 0;
            // The limit of 5000 steps, 100 simulated seconds, ends the loop if the tank never
            // drains; the 7 second check then fails. The accepted range is about 100 to 350 steps.
            for (; steps < 5000 && car->currentNitro() > 0; ++steps) engine->Step(0.02f);
            const float seconds = 0.02f * static_cast<float>(steps);
            shortest = std::min(shortest, seconds);
            longest = std::max(longest, seconds);
            EXPECT_GE(seconds, 2.0f);
            EXPECT_LE(seconds, 7.0f);
            // Removed at once, so the next form steps the engine without this car in the scene.
            engine::DestroyImmediate(car->gameObject());
        }
    }
    std::printf("[feel] a full nitro tank of the shipped cars boosts for %.1f to %.1f s\n", shortest, longest);
}

TEST_F(CarStatsTest, DrivingFeelSettingsDefaultsAndTheButtonGravityGoesGlobal) {
    auto& settings = engine::VehicleSettings::Instance();
    // The settings object is shared by the whole process, so the value is kept here and put back
    // at the end.
    const float before = settings.uiButtonGravity;
    EXPECT_FLOAT_EQ(game::GameplaySettingManager::GetUILinearVerlocity(), 0.85f);
    EXPECT_FLOAT_EQ(game::GameplaySettingManager::GetUIAngularVerlocity(), 0.85f);
    EXPECT_FLOAT_EQ(game::GameplaySettingManager::GetDrivelper(), 0.0f);
    // With no preference stored, the getter falls back to the value in the global settings.
    EXPECT_FLOAT_EQ(game::GameplaySettingManager::GetUIButtonGravity(), before);

    game::GameplaySettingManager::SetUIButtonGravity(2.5f);
    EXPECT_FLOAT_EQ(settings.uiButtonGravity, 2.5f);
    // Overwritten behind the manager's back, so the 2.5 seen after loading can only come from the
    // stored preference.
    settings.uiButtonGravity = 9.0f;
    auto* manager = engine::GameObject::Create("Settings")->AddComponent<game::GameplaySettingManager>();
    game::DataManager::OnLoaded.Invoke();
    EXPECT_FLOAT_EQ(settings.uiButtonGravity, 2.5f) << "restored from the preference on load";
    // Destroying the manager has to remove its load handler, otherwise a later load would call
    // into a dead object.
    engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(game::DataManager::OnLoaded.count(), 0);
    settings.uiButtonGravity = before;
}

} // namespace
