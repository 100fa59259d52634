// A new player's first race, entered straight from boot while the start scene
// is still the active one: the player's car must stand on the race's road.
#include "engine/core/Transform.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "support/game/GameBoot.h"

#include <gtest/gtest.h>

TEST(FirstRaceTest, TheCarOfARaceEnteredStraightFromBootStandsOnTheRoad) {
    testing_support::GameBoot boot;
    ASSERT_TRUE(boot.BootToRace(30));
    boot.Seconds(5);
    game::PlayerControllerBase* car = game::GameplayController::PlayerController();
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->transform()->position().y, -0.5f) << "the car fell through the road";
}
