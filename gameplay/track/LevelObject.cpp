/*
 * Loads a map by path and builds its object tree, each step hanging its objects under the root
 * that TrackGeometry::Spawn returns. The map's pose lists become child transforms, which LevelMap
 * keeps in index order, and the path points become children of the holder that carries the
 * WayPointContainer. The slots and the centre must exist before LevelMap::Init runs, and the
 * placed objects come last.
 */
#include "gameplay/track/LevelObject.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/track/FallOutZone.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackGeometry.h"
#include "gameplay/track/TrackObjectBuilder.h"

#include <vector>

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

/// A holder child of `parent` with one child per pose, named `prefix` + index.
std::vector<engine::Ref<Transform>> PlacePoses(Transform* parent, const char* holder, const char* prefix,
                                               const std::vector<engine::TrackPose>& poses) {
    // Order is kept: placed[i] holds poses[i], and LevelMap::GetStartPosition picks grid slots by
    // that index. With no poses the holder is still made and the list is empty.
    std::vector<engine::Ref<Transform>> placed;
    auto* group = GameObject::Create(holder, parent);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        auto* point = GameObject::Create(prefix + std::to_string(i), group->transform());
        point->transform()->SetPositionAndRotation(poses[i].position, Quaternion::Euler(poses[i].rotation));
        placed.emplace_back(point->transform());
    }
    return placed;
}

/// The line the racing line's points come from (a loaded map's racing line is long enough or absent).
const std::vector<Vector3>& PathLine(const engine::TrackData& data) {
    return data.racingLine.empty() ? data.centreLine : data.racingLine;
}

WayPointContainer* BuildPath(Transform* parent, const engine::TrackData& data) {
    auto* holder = GameObject::Create("WayPoints", parent);
    auto* path = holder->AddComponent<WayPointContainer>();
    path->isLoopPath = data.closed;
    const auto& line = PathLine(data);
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto* point = GameObject::Create("p", holder->transform());
        point->transform()->SetPosition(line[i]);
        // On a loop of 4 points the last one faces line[0], as (3 + 1) % 4 is 0. On an open line
        // it has no next point and takes the direction from line[2] to line[3]; that branch needs
        // at least two points, which loading ensures.
        const bool wraps = data.closed || i + 1 < line.size();
        const Vector3 towards = wraps ? line[(i + 1) % line.size()] - line[i] : line[i] - line[i - 1];
        // Two neighbouring points at the same place give no direction, so the point keeps the
        // rotation it was created with.
        if (towards.sqrMagnitude() > 0) point->transform()->SetForward(towards);
    }
    path->GetChildrentWayPoints();
    path->ConvertToNewWaypoint();
    return path;
}

} // namespace

GameObject* BuildLevelObject(const std::string& resourcePath) {
    const auto data = engine::TrackData::Load(resourcePath);
    if (!data) {
        engine::Log::Error("[LevelMap] no level object for \"" + resourcePath + "\"");
        return nullptr;
    }
    const auto slash = resourcePath.find_last_of('/');
    GameObject* root =
        engine::TrackGeometry::Spawn(*data, slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
    root->SetTag("Level");
    auto* map = root->AddComponent<LevelMap>();
    map->startPositions = PlacePoses(root->transform(), "StartPositions", "Slot", data->startSlots);
    map->checkPoints = PlacePoses(root->transform(), "CheckPoints", "CheckPoint", data->checkpoints);
    map->centerPosition = GameObject::Create("Center", root->transform())->transform();
    map->waypoints = BuildPath(root->transform(), *data);
    map->teleportCheckPoint = data->levelMap.teleportCheckPoint;
    map->startCarControl = data->levelMap.startCarControl;
    map->cameraTrackDistance = data->levelMap.cameraTrackDistance;
    // Init averages the active slots, so it runs after startPositions and centerPosition are set;
    // without slots it leaves the centre where it was created.
    map->Init();
    if (GameObject* objects = TrackObjectBuilder::Build(*root, WithFallOutZone(*data))) HideFallOutZone(*objects);
    return root;
}

} // namespace game
