#pragma once
// The holder of the player's car in the gameplay scene: creates the car from
// the selected vehicle, dresses it, starts, stops, repairs and resets it, and
// keeps the process-wide statistic bus. A listener registered here reaches
// whichever car the player drives: every new car is cleared and then gets
// every chain of the bus, and removing a listener from the bus also removes
// it from the current car (listeners compare by target and method).
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "gameplay/player/Statistics.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

class PlayerControllerBase;
class VehicleBase;

class Player final : public engine::Component {
    ENGINE_COMPONENT(Player)
public:
    using ListenerChain = std::vector<StatisticsListener>;

    /// The player's car; empty until it is created.
    engine::Ref<PlayerControllerBase> controller;
    /// The vehicle the car was built from.
    std::shared_ptr<VehicleBase> vehicleBase;

    /// Statistic id -> the bus listeners of that id.
    static std::map<int, ListenerChain>& OnValueUpdateAction();

    static void RegisterValueUpdateListener(int id, const StatisticsListener& callback);
    static void RemoveValueUpdateListener(int id, const StatisticsListener& callback);
    /// Calls the bus listeners of `id` (not the car's own).
    static void RaiseEvent(int id, float value);
    /// The current player car (across scenes until the next one is created).
    static PlayerControllerBase* playerController();
    static void SetPlayerController(PlayerControllerBase* car);
    /// The bus back to empty (registered with the process reset).
    static void ResetStatics();

    /// Creates the car on first use (false when it could not be), else resets it.
    engine::Routine SetupCar();
    void Run(int lap);
    void Stop();
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);
    void RepairCar();
    /// To the nearest checkpoint on maps that teleport to checkpoints (and
    /// have some), else the car's own reset.
    void ResetCar();
    void ResetClosestCheckPoint();
    /// Clears the car's listeners and gives it every chain of the bus.
    void AttachBus();

private:
    bool OnCarChanged(const std::shared_ptr<VehicleBase>& vehicle);
    void OnCarTeleport();
    std::shared_ptr<VehicleBase> SelectVehicle() const;

    engine::Subscription teleportSubscription_;
};

} // namespace game
