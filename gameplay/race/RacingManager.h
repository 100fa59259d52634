#pragma once
// Every car of the race: spawns and tunes the bots for the player's vehicle
// and level point, starts them, keeps the race order every frame (0 for the
// leader) and announces its changes, and takes the result snapshot the result
// screens read. The car lists are process-wide; cars register when enabled
// and leave when disabled, and the list of records never holds the record of
// a car that is gone.
#include "data/stages/GameMode.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class VehicleController;
}

namespace game {

class CarUpgrateDatas;
class LevelMap;
class ModeData;
class PlayerControllerBase;
class Statistics;
class VehicleBase;
struct AILevelData;

class RacingManager final : public engine::Component {
    ENGINE_COMPONENT(RacingManager)
public:
    using OrderChanged = engine::Event<const std::vector<Statistics*>&>;

    static inline engine::Ref<RacingManager> instance;
    static inline OrderChanged OnOrderChanged;
    /// The registered cars.
    static std::vector<engine::Ref<PlayerControllerBase>>& vehicles();
    /// The registered cars' records in race order (records of cars that are
    /// gone are dropped first).
    static const std::vector<Statistics*>& vehicleStatistics();
    static int vehiclesCount();
    /// Clones taken by GetResult, in race order.
    static std::vector<std::shared_ptr<Statistics>>& vehicleStatisticsResult();
    /// The player's record, or null.
    static Statistics* playerStatistics();

    /// Not read.
    engine::AnimationCurve accelerationRateCurve;
    std::shared_ptr<CarUpgrateDatas> carUpgrate;
    bool isRun = false;
    bool isOrderChanged = false;
    int lapCount = 0;
    bool checkFailedDone = false;

    static void Register(PlayerControllerBase* car);
    static void Remove(PlayerControllerBase* car);
    /// Spawns the bots (always set up as race cars).
    engine::Routine Init(LevelMap* map, const ModeData& mode, std::shared_ptr<VehicleBase> playerVehicle, int carCount);
    engine::Routine SpawnBot(LevelMap* map, GameMode mode, std::shared_ptr<VehicleBase> playerVehicle, int carCount,
                             int lap);
    /// Tunes a car; its nitro tank starts from the size it was authored with.
    void ApplyCarStats(engine::VehicleController& controller, float topSpeed, float acceleration, float handling,
                       float nitro, int nitroCharges);
    void Run(int lap);
    void UpdatePositonsOrder(bool isCheckFailed, bool sortByDst);
    /// Larger distance first.
    static bool SortByDistance(const Statistics& a, const Statistics& b);
    /// Finished cars (lap >= the level's laps) first by race time, then the rest by distance.
    bool SortByTime(const Statistics& a, const Statistics& b) const;
    void UpdateTargetsGameover(bool isSortByDst);
    void GetResult();
    std::shared_ptr<VehicleBase> GetRandomCar() const;

    /// The bot vehicles for `slots`: stronger slots get the next class, the
    /// others the player's class, then the nearest classes fill up; never
    /// the player's own vehicle. May be shorter than the slot count.
    static std::vector<std::shared_ptr<VehicleBase>> PickBotVehicles(const std::vector<AILevelData>& slots,
                                                                     const VehicleBase& playerVehicle);
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool SpawnOne(LevelMap& map, GameMode mode, VehicleBase& vehicle, float strength, int carCount);

    std::unordered_map<std::uint64_t, float> authoredTank_;
};

} // namespace game
