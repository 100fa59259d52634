/*
 * Turns a map's traffic data into one child of the level object: a navigation mesh from the road
 * triangles, switched-off car templates and the point network, all tied to one controller. The
 * child stays inactive while it is assembled and is switched on last. A map without city traffic
 * returns nullptr silently, while missing points, mesh or templates also log a warning. No car is
 * spawned here; that takes a later call to the controller's CreateVehicle.
 */
#include "gameplay/traffic/CityTraffic.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/track/TrackGeometry.h"
#include "gameplay/track/TrackObjectBuilder.h"
#include "gameplay/traffic/CityPointController.h"
#include "gameplay/traffic/LevelNavMesh.h"
#include "gameplay/traffic/TrafficController.h"

#include <map>

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// One child per traffic point, facing along its rotation, else towards its first next point.
void BuildNetwork(CityPointController& network, const std::vector<engine::TrafficPoint>& points) {
    // Links are stored as list positions, not ids: points with ids 10, 20, 30 get 0, 1, 2, so a
    // `next` of 30 becomes 2. The map is filled before the main loop because a point may link to a
    // later one. Every id in `next` must belong to a listed point, or `at` throws.
    std::map<int, std::size_t> indexOf;
    for (std::size_t i = 0; i < points.size(); ++i) indexOf[points[i].id] = i;
    auto* holder = GameObject::Create("Points", network.transform());
    for (const engine::TrafficPoint& point : points) {
        auto* object = GameObject::Create("Point" + std::to_string(point.id), holder->transform());
        object->transform()->SetPosition(point.position);
        if (point.rotation) {
            object->transform()->SetRotation(Quaternion::Euler(*point.rotation));
        } else if (!point.next.empty()) {
            const Vector3 towards = points[indexOf.at(point.next.front())].position - point.position;
            // Two points at the same place give no direction, so the object then keeps the
            // rotation it was created with.
            if (towards.sqrMagnitude() > 0) object->transform()->SetForward(towards);
        }
        TrafficPointData data{engine::Ref<engine::Transform>(object->transform()), {}};
        for (int next : point.next) data.forwardConnect.push_back(static_cast<int>(indexOf.at(next)));
        network.trafficPointDatas.push_back(std::move(data));
    }
}

/// The map's car presets, built under `traffic` (inactive, so none wakes) and each switched off:
/// copies of an inactive template start inactive.
void BuildTemplates(GameObject& traffic, TrafficController& controller, const engine::TrackData& map) {
    // A throwaway track with one object per preset name lets the ordinary object builder make the
    // cars. They all sit at the origin, since SpawnAt places each copy anyway.
    engine::TrackData presets;
    presets.name = map.name;
    for (const std::string& name : map.cityTraffic->cars) {
        presets.objects.push_back({name, {{"template", name}, {"position", {0, 0, 0}}}});
    }
    GameObject* holder = TrackObjectBuilder::Build(traffic, presets);
    holder->SetName("CarTemplates");
    for (int i = 0; i < holder->transform()->childCount(); ++i) {
        GameObject* car = holder->transform()->GetChild(i)->gameObject();
        // The car's own flag has to be off: the parent is switched on later, and that would wake
        // every template still active.
        car->SetActive(false);
        controller.templates.emplace_back(car);
    }
}

} // namespace

// The radius is taken off both sides of the road, so a stretch 8 units wide leaves a band of about
// 6 for car centres.
engine::NavMeshBuildSettings TrafficNavMeshSettings() {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 1.0f;
    return settings;
}

GameObject* BuildCityTraffic(GameObject& levelObject, const std::string& source) {
    const auto* geometry = levelObject.GetComponent<engine::TrackGeometry>();
    if (!geometry || !geometry->data().cityTraffic) return nullptr;
    const engine::TrackData& data = geometry->data();
    if (data.traffic.empty()) {
        engine::Log::Warning("[Traffic] " + source + " has city traffic but no traffic points; no traffic");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<engine::NavMesh> mesh =
        engine::NavMesh::Build(geometry->road().vertices, geometry->road().indices, TrafficNavMeshSettings(), error);
    if (!mesh) {
        engine::Log::Warning("[Traffic] " + source + ": no navigation mesh (" + error + "); no traffic");
        return nullptr;
    }
    // Switched on once complete, so the mesh is in place when it wakes.
    auto* traffic = GameObject::Create("Traffic", levelObject.transform());
    traffic->SetActive(false);
    auto* controller = traffic->AddComponent<TrafficController>();
    BuildTemplates(*traffic, *controller, data);
    if (controller->templates.empty()) {
        engine::Log::Warning("[Traffic] " + source + " has no traffic car template; no traffic");
        // The half-built child is already attached to the level, so it is removed before
        // returning.
        engine::DestroyImmediate(traffic);
        return nullptr;
    }
    traffic->AddComponent<LevelNavMesh>()->mesh = std::move(mesh);
    auto* network = traffic->AddComponent<CityPointController>();
    BuildNetwork(*network, data.traffic);
    controller->pointController = engine::Ref<CityPointController>(network);
    // This wakes the components: LevelNavMesh installs its mesh and the controller becomes
    // `instance`, so the mesh, network and templates must all be set by now.
    traffic->SetActive(true);
    return traffic;
}

} // namespace game
