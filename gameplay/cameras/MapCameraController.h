#pragma once
// The map camera rig (camera id 0): a state-driven camera that runs the
// intro's scripted fly-overs (registered by text id) and frames the win view.
#include "engine/camera/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/routine/Routine.h"
#include "gameplay/cameras/CameraControllerBase.h"

#include <map>
#include <string>

namespace game {

class ViewMapController;

class MapCameraController final : public CameraControllerBase {
    ENGINE_COMPONENT(MapCameraController)

public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::StateDrivenCamera> drivenCamera;
    engine::Ref<engine::Transform> WinViewPoint;
    /// The hard-lock camera that fly-overs move.
    engine::Ref<engine::VirtualCamera> viewMapCamera;

    /// The registered fly-overs by id (class-level, outlives scenes).
    static const std::map<std::string, engine::Ref<ViewMapController>>& viewMaps();
    /// Registers `view` under `id` unless the id is taken (the first wins).
    static void SetViewMap(const std::string& id, ViewMapController* view);
    /// Removes `id` when it maps to `view` (or to a view that is gone).
    static void RemoveViewMap(const std::string& id, const ViewMapController* view);

    Kind kind() const override { return Kind::Map; }
    void SetTargetFollow(engine::Transform* target) override;
    void SetPriorty(int priority) override;
    void SetTrigger(const std::string& name) override;
    void SetForceCamera(engine::Vector3 position, engine::Quaternion rotation) override;

    /// Plays the fly-over registered under `id` to its end, then drops the rig's targets.
    engine::Routine ViewMap(std::string id);
    void SetLookatWinPoint();
    void SetViewMapComplete();
    void ResetTrigger(const std::string& state);

    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
