/*
 * Turns a panel's enable or disable into one camera trigger: `triggerAtDisable` picks the callback
 * that acts, and the other returns without raising the event.
 */
#include "gameplay/cameras/ShowRoomCameraSwitch.h"

#include "gameplay/cameras/ShowRoomCameraController.h"

namespace game {

void ShowRoomCameraSwitch::OnEnable() {
    if (triggerAtDisable) return;
    ShowRoomCameraController::SetTrigger(stateName);
    extentEvent.Invoke(true);
}

void ShowRoomCameraSwitch::OnDisable() {
    if (!triggerAtDisable) return;
    ShowRoomCameraController::SetTrigger(stateName);
    extentEvent.Invoke(false);
}

} // namespace game
