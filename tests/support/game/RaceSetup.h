#pragma once
// Races on the shipped cars and maps for tests and benchmarks: the level
// object of a map, bots spawned from the car templates and set up as the
// racing manager does (placed on the next slot, anchored on the racing line,
// tuned by the vehicle's stats and a strength), then started for a number of
// laps. A race component answers the cars' hooks.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {
class AutoPilot;
class PlayerControllerBase;
class CarUpgrateDatas;
class LevelMap;
class VehicleDatas;
} // namespace game

namespace testing_support {

class ShippedRace final : public engine::Component, public game::RaceHooks {
    ENGINE_COMPONENT(ShippedRace)

public:
    engine::Ref<game::LevelMap> map;
    engine::Ref<game::PlayerControllerBase> player;
    int laps = 3;

    game::PlayerControllerBase* PlayerController() override { return player.get(); }
    game::LevelMap* GetLevelMap() override { return map.get(); }
    game::GameMode Mode() override { return game::GameMode::Pvp; }
    int Lap() override { return laps; }
};

/// Builds the level of `mapResource` and registers a race on it (laps as given).
class RaceSetup {
public:
    RaceSetup(const std::string& mapResource, int laps);
    ~RaceSetup();

    game::LevelMap* map() const;
    /// Parks the player's car off the road beside the grid, where it waits: the
    /// bots' speed follows their lead over it as in a race the player has not
    /// started. Call before spawning bots.
    game::AutoPilot* ParkPlayer(const std::string& model = "Cars/rookie");
    /// Spawns the bot of vehicle `vehicleIndex` (of "Datas/VehicleDatas") on the
    /// next start slot with strength `scale`; nullptr when no slot or model.
    game::AutoPilot* SpawnBot(int vehicleIndex, float scale = 1);
    /// Starts every spawned bot for the race's laps, as the racing manager does.
    void Run();
    const std::vector<engine::Ref<game::AutoPilot>>& bots() const { return bots_; }

private:
    engine::GameObject* level_ = nullptr;
    ShippedRace* race_ = nullptr;
    std::shared_ptr<game::VehicleDatas> vehicles_;
    std::shared_ptr<game::CarUpgrateDatas> upgrades_;
    std::vector<engine::Ref<game::AutoPilot>> bots_;
};

} // namespace testing_support
