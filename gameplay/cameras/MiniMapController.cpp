/*
 * Mirrors registered track objects onto a top-down map and moves the map camera with the followed
 * one. Awake publishes the component in `instance`, which the static RegisterTrack needs before it
 * can add an entry to `mapDatas`. Update walks those entries and then places the camera, using
 * HorizontalHeading for direction in both steps.
 */
#include "gameplay/cameras/MiniMapController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void MiniMapController::Awake() { instance = this; }

void MiniMapController::OnDestroy() {
    // A newer component may have taken `instance` in its own Awake; the check keeps this one's end
    // from clearing that.
    if (instance.get() == this) instance.reset();
}

void MiniMapController::Start() {
    if (miniMap) mapPositionY_ = miniMap->position().y;
}

engine::Vector3 MiniMapController::HorizontalHeading(const engine::Transform& t) {
    engine::Vector3 forward = t.forward();
    forward.y = 0;
    return forward.magnitude() > 1e-5f ? forward.normalized() : engine::Vector3{};
}

void MiniMapController::RegisterTrack(engine::Transform* trackObject, bool isPlayer) {
    MiniMapController* map = instance.get();
    if (!map) return;
    const engine::GameObject* marker = isPlayer ? map->playerMarker.get() : map->otherMarker.get();
    engine::GameObject* copy = marker ? engine::Instantiate(marker, map->transform()) : nullptr;
    if (copy) copy->SetActive(true);
    // The entry is stored even when no marker could be made, and Update skips it. Registering one
    // object twice gives two entries.
    map->mapDatas.push_back({copy ? copy->transform() : nullptr, trackObject});
    if (isPlayer) map->followTarget_ = trackObject;
}

void MiniMapController::Update() {
    for (const MiniMapData& data : mapDatas) {
        engine::Transform* marker = data.point.get();
        engine::Transform* car = data.trackObject.get();
        // A car that is gone leaves its marker where it was.
        if (!marker || !car) continue;
        const engine::Vector3 position = car->position();
        marker->SetPosition({position.x, mapPositionY_ + 1, position.z});
        const engine::Vector3 heading = HorizontalHeading(*car);
        if (heading.sqrMagnitude() > 0) marker->SetForward(heading);
    }
    engine::Transform* target = followTarget_.get();
    engine::Transform* camera = _cameraTransform.get();
    if (!target || !camera) return;
    const engine::Vector3 position = target->position();
    // Only x and z follow the target; the camera keeps its own height.
    camera->SetPosition({position.x, camera->position().y, position.z});
    if (!lockCameraForward) return;
    const engine::Vector3 heading = HorizontalHeading(*target);
    // The camera looks straight down with the heading as its up direction, so the target's travel
    // points to the top of the view. A zero heading keeps the last rotation.
    if (heading.sqrMagnitude() > 0)
        camera->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::down(), heading));
}

void MiniMapController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(_cameraTransform);
    map.Remap(miniMap);
    map.Remap(playerMarker);
    map.Remap(otherMarker);
    for (MiniMapData& data : mapDatas) {
        map.Remap(data.point);
        map.Remap(data.trackObject);
    }
    map.Remap(followTarget_);
}

} // namespace game
