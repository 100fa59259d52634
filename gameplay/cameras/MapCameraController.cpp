/*
 * Runs the map rig's state-driven camera and keeps a class-level table of fly-overs by id. ViewMap
 * plays one of them on viewMapCamera and then clears the rig's targets. SetForceCamera clears them
 * as well, so a look-at wanted after either call has to be set again, as SetLookatWinPoint does.
 */
#include "gameplay/cameras/MapCameraController.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Transform.h"
#include "gameplay/cameras/ViewMapController.h"

namespace game {
namespace {

std::map<std::string, engine::Ref<ViewMapController>>& Registry() {
    static std::map<std::string, engine::Ref<ViewMapController>> views;
    static const bool registered = [] {
        engine::ProcessState::Register("game::MapCameraController", [] { views.clear(); });
        return true;
    }();
    (void)registered;
    return views;
}

} // namespace

const std::map<std::string, engine::Ref<ViewMapController>>& MapCameraController::viewMaps() { return Registry(); }

void MapCameraController::SetViewMap(const std::string& id, ViewMapController* view) {
    auto& views = Registry();
    auto it = views.find(id);
    // A live holder keeps its id and the newcomer is refused with a warning. An entry whose view
    // has died is simply overwritten.
    if (it != views.end() && it->second) {
        engine::Log::Warning("[MapCameraController] " + (view ? view->name() : std::string("?")) + ": id \"" + id +
                             "\" is already registered by " + it->second->name());
        return;
    }
    views[id] = view;
}

void MapCameraController::RemoveViewMap(const std::string& id, const ViewMapController* view) {
    auto& views = Registry();
    auto it = views.find(id);
    // A second fly-over refused under a taken id leaves the first one's entry.
    if (it != views.end() && (!it->second || it->second.get() == view)) views.erase(it);
}

void MapCameraController::SetTargetFollow(engine::Transform* /*target*/) {
    // The target is ignored: this rig looks at its fixed win point whichever car is followed.
    if (drivenCamera) drivenCamera->lookAt = WinViewPoint;
}

void MapCameraController::SetPriorty(int priority) {
    if (drivenCamera) drivenCamera->priority = priority;
}

void MapCameraController::SetTrigger(const std::string& name) {
    lastState = currentState;
    // The state is recorded even when there is no animator to receive the trigger.
    currentState = name;
    if (animator) animator->SetTrigger(name);
}

void MapCameraController::SetForceCamera(engine::Vector3 position, engine::Quaternion rotation) {
    engine::StateDrivenCamera* rig = drivenCamera.get();
    if (!rig) return;
    // Both targets are dropped first so that they do not pull the child cameras away from the
    // forced pose.
    rig->follow = nullptr;
    rig->lookAt = nullptr;
    for (engine::VirtualCameraBase* child : rig->ChildCameras()) child->ForceCameraPosition(position, rotation);
}

engine::Routine MapCameraController::ViewMap(std::string id) {
    const auto& views = Registry();
    auto it = views.find(id);
    if (it != views.end() && it->second) {
        // The table entry is used only before the wait, so fly-overs can be registered or removed
        // while this one plays.
        engine::Routine view = it->second->IEStartView(viewMapCamera);
        co_await std::move(view);
    }
    // Reached for an unknown id too, so the targets are cleared even when nothing was played.
    if (drivenCamera) {
        drivenCamera->follow = nullptr;
        drivenCamera->lookAt = nullptr;
    }
}

void MapCameraController::SetLookatWinPoint() {
    if (drivenCamera) drivenCamera->lookAt = WinViewPoint;
}

void MapCameraController::SetViewMapComplete() {
    SetLookatWinPoint();
    // Walks a copy of the table, so a view that unregisters itself while completing does not break
    // the loop.
    for (const auto& [id, view] : std::map(Registry())) {
        if (view) view->Complete();
    }
}

void MapCameraController::ResetTrigger(const std::string& state) {
    if (animator) animator->ResetTrigger(state);
}

void MapCameraController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(animator);
    map.Remap(drivenCamera);
    map.Remap(WinViewPoint);
    map.Remap(viewMapCamera);
}

} // namespace game
