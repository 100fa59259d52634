// A car that leaves the map falls into the net under it and is sent back to
// the track: bots as well as the player, during the race.
#include "gameplay/track/FallOutZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackData.h"

#include <algorithm>

namespace {

using Base::GameState;
using race_flow::RaceFlowTest;

// Skips empty entries in the list of racing cars and returns the first bot, or null if there is
// none, so the caller must check the result.
game::PlayerControllerBase* FirstBot() {
    for (auto& car : game::RacingManager::vehicles()) {
        if (car && car->isBot()) return car.get();
    }
    return nullptr;
}

TEST_F(RaceFlowTest, ACarOffTheMapFallsIntoTheNetAndIsBackOnTheTrack) {
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    world->DriveRacingLine();
    world->Seconds(2);
    game::PlayerControllerBase* bot = FirstBot();
    ASSERT_TRUE(bot);
    const auto map = engine::TrackData::Load("Maps/TestRing");
    ASSERT_TRUE(map);
    // Starts from the first point, so the centre line must not be empty.
    float farthestZ = map->centreLine.front().z;
    for (const auto& p : map->centreLine) farthestZ = std::max(farthestZ, p.z);

    // Past the ground's edge (60 m beyond the road), in the air, driving away
    // from the map (a stuck car would be sent back anyway).
    const engine::Vector3 start = bot->carTranform->position();
    // 150 m past the farthest centre-line point is well beyond the 60 m of ground. The identity
    // rotation faces +z, so the speed set next carries the car farther out.
    bot->SetPosition({start.x, start.y + 20, farthestZ + 150}, engine::Quaternion::identity());
    bot->carController->SetSpeed(80);
    // Free fall under 9.81 m/s² covers about 31 m in 2.5 s. From 20 m above the start height that
    // ends roughly 11 m below it, enough for the 5 m asked for.
    world->Seconds(2.5f);
    EXPECT_LT(bot->carTranform->position().y, start.y - 5.0f) << "it falls past the ground";
    world->Seconds(5);
    const engine::Vector3 back = bot->carTranform->position();
    float nearest = 1e9f;
    // Measures to the centre line's points, not to the segments between them, so the 15 m limit
    // also has to cover the gap to the nearest point.
    for (const auto& p : map->centreLine) nearest = std::min(nearest, engine::Vector3::Distance(back, p));
    EXPECT_LT(nearest, 15.0f) << "back on the road";
    EXPECT_TRUE(bot->isRun) << "racing again";
}

TEST(FallOutZone, SpansTheMapBelowItsLowestPointOnceForBotsAndPlayer) {
    engine::TrackData data;
    // The lowest point is at y = -5 and x runs from 0 to 100; the height and width checks below
    // use these values.
    data.centreLine = {{0, 5, 0}, {100, -5, 0}, {100, 0, 80}};
    const auto withNet = game::WithFallOutZone(data);
    ASSERT_EQ(withNet.objects.size(), 1u);
    const auto& entry = withNet.objects.front().entry;
    EXPECT_EQ(entry["type"], "TeleportZone");
    EXPECT_EQ(entry["settings"]["playerOnly"], false) << "bots fall too";
    // The position is the box's centre, so half its height is added to get the top face.
    const float top = entry["position"][1].get<float>() + 0.5f * entry["collider"]["size"][1].get<float>();
    EXPECT_NEAR(top, -5.0f - game::kFallOutDepth, 1e-4f) << "below the lowest point";
    EXPECT_NEAR(entry["collider"]["size"][0].get<float>(), 100.0f + 2 * game::kFallOutReach, 1e-3f);
    // Feeding the result back in must leave one zone, so the call can be repeated on data that
    // already has its net.
    EXPECT_EQ(game::WithFallOutZone(withNet).objects.size(), 1u) << "not added twice";
}

} // namespace
