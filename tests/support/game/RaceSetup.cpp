/*
 * Sets up a race without the game's start-up: the constructor instantiates the map and registers a
 * race component that answers the cars' hooks. ParkPlayer and SpawnBot then add cars, and Run()
 * starts the bots. If the map did not load, map() is null and both spawn methods return nullptr.
 */
#include "support/game/RaceSetup.h"

#include "data/content/ContentLoader.h"
#include "data/vehicles/CarUpgrateDatas.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/track/LevelMap.h"
#include "scenes/prefabs/Prefabs.h"

#include <algorithm>

namespace testing_support {

RaceSetup::RaceSetup(const std::string& mapResource, int laps)
    : vehicles_(game::ContentLoader::LoadVehicleDatas()), upgrades_(game::CarUpgrateDatas::GetInstance()) {
    // Registered before the map is instantiated by its resource name.
    game::RegisterPrefabs();
    level_ = engine::Prefabs::Instantiate(mapResource);
    race_ = engine::GameObject::Create("Race")->AddComponent<ShippedRace>();
    race_->laps = laps;
    race_->map = level_ ? level_->GetComponent<game::LevelMap>() : nullptr;
    game::RaceHooks::Register(race_);
}

// The race is registered globally, so it is taken out when the setup ends.
RaceSetup::~RaceSetup() { game::RaceHooks::Unregister(race_); }

game::LevelMap* RaceSetup::map() const { return race_->map.get(); }

game::AutoPilot* RaceSetup::ParkPlayer(const std::string& model) {
    game::LevelMap* levelMap = map();
    engine::GameObject* car = levelMap ? engine::Prefabs::Instantiate(model) : nullptr;
    if (!car) return nullptr;
    car->SetName("Player");
    auto* player = car->GetComponent<game::AutoPilot>();
    player->statistics->id = 1;
    player->Init();
    const engine::Transform* centre = levelMap->centerPosition.get();
    // Moves 40 units along the centre's own right axis and 1 up: for a centre at the origin with
    // right along x that is (40, 1, 0).
    player->SetPosition(centre->position() + centre->right() * 40.0f + engine::Vector3(0, 1, 0), centre->rotation());
    player->SetupToRun(game::GameMode::Pvp);
    // From here the race's PlayerController() hook returns this car; before that it is null.
    race_->player = player;
    return player;
}

game::AutoPilot* RaceSetup::SpawnBot(int vehicleIndex, float scale) {
    game::LevelMap* levelMap = map();
    if (!levelMap || !vehicles_ || vehicles_->list.empty() || levelMap->startPositions.empty()) return nullptr;
    // Indices past the end wrap round: with 5 vehicles, index 7 takes vehicle 2.
    auto vehicle = vehicles_->list[static_cast<std::size_t>(vehicleIndex) % vehicles_->list.size()];
    engine::Quaternion rotation;
    const engine::Vector3 position =
        levelMap->GetStartPosition(rotation, 1 + static_cast<int>(bots_.size()) + 1, false);
    engine::GameObject* car = engine::Prefabs::Instantiate(vehicle->model);
    if (!car) return nullptr;
    car->SetName(vehicle->id + "_" + std::to_string(bots_.size()));
    auto* bot = car->GetComponent<game::AutoPilot>();
    bot->statistics->name = vehicle->name;
    bot->Init();
    bot->SetIsBot(true);
    bot->carController->SetCanUseNitro(true);
    bot->SetPosition(position, rotation);
    bot->SetupToRun(game::GameMode::Pvp);
    bot->SetControlSetting(levelMap->startCarControl, false);
    bot->SetTeleportByCheckPoint(levelMap->teleportCheckPoint);
    bot->statistics->SetHp(1);
    // Strength times top speed, as a share of 300 and held within 0 to 1: 240 at scale 1 gives
    // 0.8, at scale 1.5 it would be 1.2 and becomes 1.
    bot->driverHelper = std::clamp(scale * vehicle->topSpeedValue() / 300, 0.0f, 1.0f);
    if (upgrades_)
        upgrades_->ApplyCarStats(*bot->carController, scale * vehicle->topSpeedValue(),
                                 scale * vehicle->accelerationValue() * 1.1f, scale * vehicle->handlingValue(),
                                 scale * vehicle->nitroValue(), 0);
    // Added last, because the list's size picks the next bot's position and name suffix; a failed
    // spawn uses up neither.
    bots_.emplace_back(bot);
    return bot;
}

void RaceSetup::Run() {
    for (const auto& bot : bots_) {
        if (!bot) continue;
        // The lap count is read here, not at the spawn, and goes in before Run() sets the bot off.
        bot->stoplap = race_->laps;
        bot->useLapStopCheck = true;
        bot->SetLastConfig();
        bot->Run();
    }
}

} // namespace testing_support
