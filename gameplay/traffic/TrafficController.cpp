/*
 * Spawns cars by collecting the network points outside an ignored circle, drawing from them
 * without repeats and putting a copy of a random template on the mesh near each drawn point.
 * `pointController` and `templates` have to be set before CreateVehicle is called. The static
 * `instance` lets GetPoint reach the network without a reference to the controller.
 */
#include "gameplay/traffic/TrafficController.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "gameplay/traffic/AICityCar.h"

namespace game {

using engine::Vector3;

void TrafficController::Awake() { instance = engine::Ref<TrafficController>(this); }

void TrafficController::OnDestroy() {
    // A newer controller may have taken `instance` already, so only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

void TrafficController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(pointController);
    for (auto& car : templates) map.Remap(car);
}

void TrafficController::CreateVehicle(Vector3 ignoreCenter, float ignoreRadius) {
    const std::shared_ptr<GameConfig> config = DataManager::GameConfig;
    // Without a loaded configuration, a default-constructed one supplies the count.
    vehicleCount = config ? config->cityCarCount() : GameConfig().cityCarCount();
    CreateVehicle(vehicleCount, ignoreCenter, ignoreRadius);
}

void TrafficController::CreateVehicle(int count, Vector3 ignoreCenter, float ignoreRadius) {
    const CityPointController* network = pointController.get();
    // Templates destroyed meanwhile are dropped first, because SpawnAt uses its pick without a
    // null check.
    std::erase_if(templates, [](const engine::Ref<engine::GameObject>& car) { return !car; });
    if (!network || templates.empty()) {
        engine::Log::Warning("[Traffic] " + name() + " has no traffic network or no car template; no traffic");
        return;
    }
    std::vector<TrafficPointData> candidates;
    for (const TrafficPointData& data : network->trafficPointDatas) {
        const engine::Transform* point = data.point.get();
        // A point exactly `ignoreRadius` away is left out too. The entries are copied, so drawing
        // from them leaves the network whole.
        if (point && Vector3::Distance(point->position(), ignoreCenter) > ignoreRadius) candidates.push_back(data);
    }
    // Asking for 10 cars with 6 candidates gives 6 draws, which also keeps GetRandomVehiclePoint
    // off an empty list. A draw without mesh nearby is not repeated, so fewer cars may appear.
    const int cars = std::min(count, static_cast<int>(candidates.size()));
    for (int i = 0; i < cars; ++i) SpawnAt(GetRandomVehiclePoint(candidates));
}

void TrafficController::SpawnAt(const TrafficPointData& point) {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
    const engine::GameObject* original = templates[pick].get();
    const Vector3 wanted = point.point->position();
    const auto onMesh = engine::Navigation::SamplePosition(wanted, kPlaceDistance);
    if (!onMesh) {
        engine::Log::Warning("[Traffic] no navigation mesh within " + std::to_string(static_cast<int>(kPlaceDistance)) +
                             " m of the traffic point " + point.point->name() + "; no car there");
        return;
    }
    engine::GameObject* car = engine::Instantiate(original, transform());
    // The copy is still inactive here, so its components wake at the final place and heading.
    car->transform()->SetPositionAndRotation(*onMesh, engine::Quaternion::LookRotation(point.point->forward()));
    car->SetActive(true);
    AICityCar* driver = car->GetComponent<AICityCar>();
    if (!driver) {
        engine::Log::Warning("[Traffic] the car template " + original->name() + " has no AICityCar; it only stands");
        return;
    }
    // Run drives to `currentPoint`, so the point is set first; the car's first goal is the point
    // it was spawned for.
    driver->currentPoint = point;
    driver->Run();
}

TrafficPointData TrafficController::GetRandomVehiclePoint(std::vector<TrafficPointData>& list) {
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    TrafficPointData picked = list[index];
    // Removing the entry is what keeps two cars of one spawn off the same point.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
}

// The result points into the network's own vector, so it holds only until that list changes or the
// network is destroyed. With 5 points, indices 0 to 4 are valid; -1 and 5 give nullptr.
const TrafficPointData* TrafficController::GetPoint(int index) {
    const TrafficController* controller = instance.get();
    const CityPointController* network = controller ? controller->pointController.get() : nullptr;
    if (!network || index < 0 || index >= static_cast<int>(network->trafficPointDatas.size())) return nullptr;
    return &network->trafficPointDatas[static_cast<std::size_t>(index)];
}

} // namespace game
