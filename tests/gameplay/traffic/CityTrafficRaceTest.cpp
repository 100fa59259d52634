// A race on TestCity: the level brings its traffic and its navigation mesh.
#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"
#include "framework/core/GameState.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "gameplay/traffic/AICityCar.h"
#include "gameplay/traffic/TrafficController.h"

namespace {

using race_flow::RaceFlowTest;

TEST_F(RaceFlowTest, ATestCityRaceDrivesItsTrafficAndTakesTheMeshAwayWithTheMap) {
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestCity");
    ASSERT_NE(world->StartRace(), nullptr);
    // The 30 is a limit, not a fixed wait: the call gives up with false if play has not begun by
    // then.
    ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 30));
    game::TrafficController* traffic = game::TrafficController::instance.get();
    ASSERT_TRUE(traffic);
    EXPECT_EQ(traffic->vehicleCount, 20);
    int running = 0;
    // The cars are children of the traffic object, so walking its children finds them. Children
    // that are inactive or carry no car component are not counted.
    for (int i = 0; i < traffic->transform()->childCount(); ++i) {
        engine::GameObject* child = traffic->transform()->GetChild(i)->gameObject();
        auto* car = child->GetComponent<game::AICityCar>();
        if (car && child->activeSelf() && car->state == game::AICityCar::State::Run) ++running;
    }
    EXPECT_EQ(running, 20);
    ASSERT_TRUE(engine::Navigation::Get()->navMesh());

    // Destroying the controller's object has to take the map along. The short run afterwards gives
    // the removal time to finish, and from here on the traffic is looked up through its instance
    // again, because the pointer taken above may no longer be valid.
    engine::Destroy(world->controller->gameObject());
    world->Seconds(0.1f);
    EXPECT_FALSE(engine::Navigation::Get()->navMesh()) << "the mesh goes with the map";
    EXPECT_FALSE(game::TrafficController::instance);
}

} // namespace
