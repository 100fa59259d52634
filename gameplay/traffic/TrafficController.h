#pragma once
// The city traffic of a level: copies its car templates onto free points of
// the traffic network when the level starts, each car on the navigation mesh
// near its point, facing along it. Cars live as long as the level.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "gameplay/traffic/CityPointController.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TrafficController final : public engine::Component {
    ENGINE_COMPONENT(TrafficController)

public:
    /// How far from its point a car may be placed on the navigation mesh (metres).
    static constexpr float kPlaceDistance = 100.0f;

    /// The controller of the open level.
    static inline engine::Ref<TrafficController> instance;

    engine::Ref<CityPointController> pointController;
    /// Cars asked for by the last spawn.
    int vehicleCount = 10;
    /// Inactive car objects to copy.
    std::vector<engine::Ref<engine::GameObject>> templates;

    /// Spawns the game configuration's number of cars, none on a point within
    /// `ignoreRadius` metres of `ignoreCenter`.
    void CreateVehicle(engine::Vector3 ignoreCenter, float ignoreRadius);
    /// Spawns up to `count` cars, one per point farther than `ignoreRadius`
    /// from `ignoreCenter`.
    void CreateVehicle(int count, engine::Vector3 ignoreCenter, float ignoreRadius);
    /// Removes and returns a random entry of `list` (which must not be empty).
    static TrafficPointData GetRandomVehiclePoint(std::vector<TrafficPointData>& list);
    /// Entry `index` of the open level's network; nullptr when there is none.
    static const TrafficPointData* GetPoint(int index);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void SpawnAt(const TrafficPointData& point);
};

} // namespace game
