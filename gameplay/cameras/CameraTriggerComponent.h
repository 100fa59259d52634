#pragma once
// Camera switches of a track zone: the scene binds the zone's events to these
// operations, which name `triggerName` or a fixed view to the camera manager.
#include "engine/core/Component.h"

#include <string>

namespace game {

class PlayerControllerBase;

class CameraTriggerComponent final : public engine::Component {
    ENGINE_COMPONENT(CameraTriggerComponent)

public:
    std::string triggerName;

    void SetPlayerCameraTrigger(PlayerControllerBase* car);
    void SetPlayerCameraTriggerNonPlayer();
    void SetMapCameraTrigger();
    /// Nothing when `triggerName` is empty.
    void SetCameraTrigger(int cameraId);
    void Camera1st(PlayerControllerBase* car);
    void Camera3rd(PlayerControllerBase* car);
    void CameraFly(PlayerControllerBase* car);
    void CameraSlowMotion(PlayerControllerBase* car);
    void CameraWin();
    /// `duration`: seconds of the death camera's path.
    void CameraDie(float duration);
    /// For any grounded car: climbing when the car moves along the zone's forward.
    void CameraClimp(PlayerControllerBase* car);
    void SetAllowSlowMotion(bool allow);

private:
    static bool IsRacePlayer(const PlayerControllerBase* car);
};

} // namespace game
