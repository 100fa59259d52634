// Rams on the shipped cars in a real race: the impulse of a ram at town
// speeds against the strong-hit threshold, and its outcome.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameState.h"
#include "framework/quality/QualityManager.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/effects/CarContact.h"
#include "gameplay/effects/DeformController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "support/EngineFixture.h"
#include "support/game/RaceWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using testing_support::RaceWorld;

class CarRamTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<RaceWorld>(*engine);
    }
    // The world was built on the engine, so it goes before the base class takes the engine down.
    void TearDown() override {
        world.reset();
        EngineTest::TearDown();
    }
    // Skips the player's own car, in case the search turns it up as well. Null means that the race
    // has no bot.
    game::AutoPilot* ABot() const {
        for (auto* car : engine::GameObject::FindObjectsOfType<game::AutoPilot>())
            if (car != RaceWorld::Car()) return car;
        return nullptr;
    }
    /// The player drives into a standing bot at `kmh`; the impulse of the hit (N·s).
    float RamAt(float kmh) {
        game::PlayerControllerBase* player = RaceWorld::Car();
        game::AutoPilot* bot = ABot();
        const engine::Vector3 start{RaceWorld::kRingStraightX, 0.5f, 40};
        const engine::Quaternion north = engine::Quaternion::Euler(0, 0, 0);
        bot->Stop();
        bot->SetPosition(start + engine::Vector3(0, 0, 12), north);
        player->SetPosition(start, north);
        // -1 stands for no hit yet. It lets the first hit in and keeps later ones out, holds the
        // loop open, and is returned if 200 frames (4 s) pass without contact, which then fails
        // the comparisons in the test.
        float impulse = -1;
        engine::Subscription hit = player->carController->onCarCollision.Subscribe(
            [&](engine::VehicleController&, const engine::Collision& c) {
                if (impulse < 0 && c.gameObject == bot->gameObject()) impulse = c.impulse.magnitude();
            });
        for (int frame = 0; frame < 200 && impulse < 0; ++frame) {
            // Set again in every frame, so the car arrives at the wanted speed instead of slowing
            // down on the way to the bot.
            player->carController->SetSpeed(kmh);
            world->Seconds(0.02f);
        }
        return impulse;
    }

    std::unique_ptr<RaceWorld> world;
};

TEST_F(CarRamTest, ARamAtSixtyIsStrongAndAtTwentyItIsNot) {
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 10));
    world->Brake();
    ASSERT_NE(ABot(), nullptr);
    // Read from the car itself, so the test follows the shipped threshold instead of a copied
    // number.
    const float strongHit = RaceWorld::Car()->GetComponent<game::CarContact>()->strongHit;
    const float slow = RamAt(20);
    world->Seconds(2);
    const float fast = RamAt(60);
    std::printf("ram impulse at 20 km/h: %.0f N*s, at 60 km/h: %.0f N*s (strong above %.0f)\n", slow, fast, strongHit);
    RecordProperty("impulse_20kmh", std::to_string(slow));
    RecordProperty("impulse_60kmh", std::to_string(fast));
    EXPECT_GT(slow, 0);
    EXPECT_LT(slow, strongHit);
    EXPECT_GT(fast, strongHit);
}

TEST_F(CarRamTest, AWallHitAtHighQualityDentsTheFrontOnly) {
    // Set before the race is built, because Normal and Low quality take no dents.
    Base::QualityManager::SetQuality(Base::Quality::High);
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 10));
    world->Brake();
    game::PlayerControllerBase* player = RaceWorld::Car();
    auto* dents = player->GetComponent<game::DeformController>();
    ASSERT_TRUE(dents && dents->initialized);
    const engine::Vector3 start{RaceWorld::kRingStraightX, 0.5f, 40};
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition(start + engine::Vector3(0, 1, 10));
    // The box is 1 deep and centred 10 ahead, so its near face is 9.5 from the car's starting
    // point. In height it spans 0 to 3.
    wall->AddComponent<engine::BoxCollider>()->SetSize({8, 3, 1});
    player->SetPosition(start, engine::Quaternion::identity());
    for (int frame = 0; frame < 100; ++frame) {
        // At 60 km/h, 40 frames cover about 13 m, enough to reach the wall. The 60 frames left,
        // 1.2 s, let the dents finish, since deforming ends about a second after the hit.
        if (frame < 40) player->carController->SetSpeed(60);
        world->Seconds(0.02f);
    }
    const auto& original = dents->originalMeshData[0].meshVerts;
    const auto& now = dents->meshFilters[0]->sharedMesh()->vertices();
    int moved = 0;
    for (std::size_t k = 0; k < now.size(); ++k) {
        // An exact comparison is enough: a vertex outside the dents keeps its original coordinates
        // bit for bit.
        if (now[k] == original[k]) continue;
        ++moved;
        EXPECT_GT(original[k].z, 0.5f) << "a dent behind the front";
    }
    EXPECT_GT(moved, 0);
}

} // namespace
