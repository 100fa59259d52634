// Pickups on a real race: the race's own cars on Bullet, driven through rows
// of the shipped coin and nitro presets on TestLoop's west straight.
#include "data/currency/CurrencyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameState.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/effects/FxManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackGeometry.h"
#include "gameplay/track/TrackObjectBuilder.h"
#include "support/EngineFixture.h"
#include "support/game/RaceWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using game::CurrencyManager;
using nlohmann::json;
using testing_support::RaceWorld;

/// TestLoop's west straight runs down x = this from z = 60 to z = -75.
constexpr float kWestX = -47.746f;
/// Where a pass starts, facing down the straight.
const Vector3 kPassStart{kWestX, 0.5f, 62};

class PickupsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<RaceWorld>(*engine);
        world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestLoop");
        ASSERT_NE(world->StartRace(), nullptr);
        ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 30));
        for (auto* car : engine::GameObject::FindObjectsOfType<game::AutoPilot>()) {
            if (car != RaceWorld::Car()) bots.push_back(car);
        }
        ASSERT_FALSE(bots.empty());
        for (game::AutoPilot* bot : bots) bot->Stop();
        PlaceRow();
    }
    void TearDown() override {
        world.reset();
        EngineTest::TearDown();
    }

    /// Coins worth 1..10 every 3 m from z = 40, then a nitro pickup every 25 m, on the straight.
    void PlaceRow() {
        engine::TrackData data;
        data.name = "Maps/Pickups";
        for (int k = 0; k < 10; ++k) {
            const std::string name = "coin_" + std::to_string(k + 1);
            data.objects.push_back({name,
                                    {{"template", "Coin"},
                                     {"name", name},
                                     {"position", {kWestX, 0, 40 - 3 * k}},
                                     {"settings", {{"value", k + 1}}}}});
        }
        for (int k = 0; k < 3; ++k) {
            const std::string name = "nitro_" + std::to_string(k);
            data.objects.push_back(
                {name, {{"template", "NitroPickup"}, {"name", name}, {"position", {kWestX, 0, -25 * k}}}});
        }
        engine::GameObject* holder =
            game::TrackObjectBuilder::Build(*game::GameplayController::LevelMap()->gameObject(), data);
        for (int i = 0; i < holder->transform()->childCount(); ++i) {
            auto* object = holder->transform()->GetChild(i)->GetComponent<game::ContactObject>();
            ASSERT_NE(object, nullptr);
            (object->name().rfind("coin", 0) == 0 ? coins : nitros).emplace_back(object);
            object->onContact.AddListener([this, name = object->name()] { ++accepted[name]; });
        }
        ASSERT_EQ(coins.size(), 10u);
        ASSERT_EQ(nitros.size(), 3u);
        // A row that runs on past the end of a straight leaves the road (the
        // coins there are never touched): each pickup stands on the line.
        const engine::CatmullRomPath& line =
            game::GameplayController::LevelMap()->GetComponent<engine::TrackGeometry>()->racingPath();
        for (const auto* list : {&coins, &nitros}) {
            for (const auto& object : *list) {
                const Vector3 at = object->transform()->position();
                EXPECT_LT(Vector3::Distance(line.PointAt(line.ClosestDistance(at)), at), 0.5f) << object->name();
            }
        }
    }

    /// Drives `car` down the straight from kPassStart at `kmh` until past the row.
    void Pass(game::PlayerControllerBase& car, float kmh) {
        car.SetPosition(kPassStart, engine::Quaternion::Euler(0, 180, 0));
        car.GetComponent<game::AIPointController>()->UpdateClosestPoint();
        for (int frame = 0; frame < 400 && car.transform()->position().z > -60; ++frame) {
            car.carController->SetSpeed(kmh);
            const float before = car.carController->currentNitro();
            world->Seconds(0.02f);
            const float gained = car.carController->currentNitro() - before;
            if (gained > 1e-4f) {
                if (!feeding) feeds.push_back(0);
                feeds.back() += gained;
            }
            feeding = gained > 1e-4f;
        }
        ASSERT_LT(car.transform()->position().z, -60) << car.name() << " drove past the row";
    }

    std::unique_ptr<RaceWorld> world;
    std::vector<game::AutoPilot*> bots;
    std::vector<engine::Ref<game::ContactObject>> coins;
    std::vector<engine::Ref<game::ContactObject>> nitros;
    std::map<std::string, int> accepted;
    /// Nitro units gained in each run of frames that gained some.
    std::vector<float> feeds;
    bool feeding = false;
};

TEST_F(PickupsTest, TheRowPaysThePlayerOnceAtTopSpeedAndABotNothing) {
    game::PlayerControllerBase* player = RaceWorld::Car();
    world->Brake();
    player->SetPosition({-kWestX, 0.5f, -60}, engine::Quaternion::identity()); // out of the way

    // A bot first: nothing is taken.
    game::AutoPilot* bot = bots.front();
    bot->Run();
    const int before = CurrencyManager::SoftEarned;
    Pass(*bot, 120);
    EXPECT_EQ(CurrencyManager::SoftEarned, before) << "a bot collects nothing";
    EXPECT_TRUE(accepted.empty());
    for (const auto& coin : coins) {
        EXPECT_EQ(coin->hitTime, 1) << coin->name();
        EXPECT_TRUE(coin->transform()->Find("Visual")->gameObject()->activeSelf()) << coin->name();
    }
    bot->Stop();
    bot->SetPosition({-kWestX, 0.5f, -30}, engine::Quaternion::identity());

    // The player at its top speed: every coin and every nitro pickup.
    world->DriveRacingLine();
    player->carController->SetCurrentNitro(0);
    feeds.clear();
    const float top = player->carController->maxSpeed();
    const game::ParticlePool& money = game::FxManager::instance()->collectMoneyFx;
    const std::size_t idleMoneyEffects = money.objects.size();
    ASSERT_GE(idleMoneyEffects, 10u);
    Pass(*player, top);
    EXPECT_EQ(money.objects.size(), idleMoneyEffects - 10) << "each coin plays the money effect";
    EXPECT_EQ(CurrencyManager::SoftEarned - before, 55) << "1 + 2 + ... + 10";
    for (const auto& coin : coins) {
        EXPECT_EQ(accepted[coin->name()], 1) << coin->name() << " at " << top << " km/h";
        EXPECT_FALSE(coin->transform()->Find("Visual")->gameObject()->activeSelf()) << coin->name();
    }
    for (const auto& nitro : nitros) EXPECT_EQ(accepted[nitro->name()], 1) << nitro->name();
    // Three separate feeds; the first one fills 30 % of the empty tank, the
    // soft nitro it fires burns part of the later ones as they come in.
    ASSERT_EQ(feeds.size(), 3u);
    EXPECT_NEAR(feeds[0], 0.3f * player->carController->maxNitro(), 0.003f * player->carController->maxNitro());

    // A second pass takes nothing.
    Pass(*player, 150);
    EXPECT_EQ(CurrencyManager::SoftEarned - before, 55);
    for (const auto& [name, times] : accepted) EXPECT_EQ(times, 1) << name;
}

} // namespace
