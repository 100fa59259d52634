/*
 * Plays the stops as a routine that shares a run counter with EndRun. After a wait the routine
 * compares its own number with the counter and stops if another start or Complete has moved it on.
 */
#include "gameplay/cameras/ViewMapController.h"

#include "engine/core/Transform.h"
#include "gameplay/cameras/MapCameraController.h"

namespace game {

void ViewMapController::OnEnable() { MapCameraController::SetViewMap(id, this); }

void ViewMapController::OnDisable() { MapCameraController::RemoveViewMap(id, this); }

engine::Routine ViewMapController::IEStartView(engine::Ref<engine::VirtualCamera> camera) {
    // The old run must end before the damping is read: on the same camera, 0 would otherwise be
    // saved as its normal damping. Starting twice gives run 1, then EndRun moves the counter to 2
    // and the new run takes 3, so the first one wakes, sees 1 against 3 and returns.
    EndRun();
    const unsigned run = ++runs_;
    viewMapCamera_ = camera;
    damping_ = camera ? camera->bodyDamping : 0;
    running_ = true;
    if (camera) camera->bodyDamping = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A copy, so the stop stays valid across the waits even if `points` changes.
        const ViewMapPoint stop = points[i];
        if (stop.delayBefore > 0) co_await engine::WaitForSeconds{stop.delayBefore};
        if (run != runs_) co_return;
        if (stop.trackPoint && camera) {
            camera->follow = stop.cameraPosition;
            camera->lookAt = stop.trackPoint->transform();
            stop.trackPoint->Play();
        }
        if (stop.cameraPosition && camera)
            camera->ForceCameraPosition(stop.cameraPosition->position(), stop.cameraPosition->rotation());
        if (stop.delayAfter > 0) co_await engine::WaitForSeconds{stop.delayAfter};
        if (run != runs_) co_return;
    }
    Complete();
}

void ViewMapController::EndRun() {
    if (!running_) return;
    running_ = false;
    ++runs_;
    if (engine::VirtualCamera* camera = viewMapCamera_.get()) camera->bodyDamping = damping_;
}

void ViewMapController::Complete() {
    EndRun();
    if (engine::VirtualCamera* camera = viewMapCamera_.get()) {
        camera->follow = nullptr;
        camera->lookAt = nullptr;
    }
}

void ViewMapController::RemapReferences(const engine::ObjectRemap& map) {
    for (ViewMapPoint& stop : points) {
        map.Remap(stop.cameraPosition);
        map.Remap(stop.trackPoint);
    }
    map.Remap(viewMapCamera_);
}

} // namespace game
