/*
 * Feeds drags on a touch area to the showroom camera as orbit input. Pointer events only record
 * state in PanTouchArea; PanController::Update turns it into `currentSpeed`, passes that to
 * ShowRoomCameraController::UpdatePan, then clears the drag and decays the speed. Update does
 * nothing until the showroom has a vehicle position.
 */
#include "gameplay/cameras/PanController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/cameras/ShowRoomCameraController.h"

#include <algorithm>

namespace game {

void PanTouchArea::OnPointerDown(const engine::PointerEventData& data) {
    isPress = true;
    startPosition = data.position;
    currentPos = data.position;
}

void PanTouchArea::OnDrag(const engine::PointerEventData& data) {
    currentPos = data.position;
    delta = data.delta;
}

void PanTouchArea::OnPointerUp(const engine::PointerEventData& /*data*/) { isPress = false; }

void PanController::SetPanActive(bool active) {
    if (active == panActive_) return;
    panActive_ = active;
    if (active) {
        ShowRoomCameraController::FreeLook();
    } else {
        ShowRoomCameraController::ViewCar();
    }
}

engine::Transform* PanController::panObject() { return ShowRoomCameraController::vehiclePos(); }
engine::Vector3 PanController::originAngle() { return ShowRoomCameraController::originAngle(); }
engine::VirtualCamera* PanController::vCamera() { return ShowRoomCameraController::liveCamera(); }

void PanController::Awake() {
    if (!touchArea) touchArea = GetComponentInChildren<PanTouchArea>(true);
}

float PanController::AxisInput(float drag, float full, const char* axis) {
    // With `speed` 30 and 100 pixels for full input, a 10 pixel drag gives 10 / 100 * 30 = 3.
    if (full != 0) return drag / full * speed;
    if (!warnedZeroDelta_) {
        warnedZeroDelta_ = true;
        engine::Log::Warning(std::string("[PanController] ") + gameObject()->name() + ": maxDelta." + axis +
                             " is 0; that axis sends no input");
    }
    return 0;
}

void PanController::Update() {
    PanTouchArea* area = touchArea.get();
    if (!area || !ShowRoomCameraController::vehiclePos()) return;
    if (!area->isPress) {
        // The flag sends the zero input once per release instead of on each idle frame. The free
        // orbit stays active after the release.
        if (!isResetInput) {
            isResetInput = true;
            currentSpeed = {0, 0};
            ShowRoomCameraController::UpdatePan(0, 0);
        }
        return;
    }
    isResetInput = false;
    currentSpeed.x += AxisInput(area->delta.x, maxDelta.x, "x");
    currentSpeed.y += AxisInput(area->delta.y, maxDelta.y, "y");
    if (currentSpeed.x != 0 || currentSpeed.y != 0) {
        if (!panActive_) {
            panActive_ = true;
            ShowRoomCameraController::FreeLook();
        }
        ShowRoomCameraController::UpdatePan(currentSpeed.x, currentSpeed.y);
    }
    // OnDrag replaces `delta` only when a drag event comes, so without this a pointer held still
    // would add the last movement again each frame.
    area->delta = {0, 0};
    // At the default `speed` of 30 the factor is deltaTime * 150: a 0.004 s frame removes 60% of
    // the speed, and 1/150 s or longer removes it all. The clamp stops the speed from swinging
    // past zero.
    const float decay = std::clamp(engine::Time::deltaTime() * speed * 5, 0.0f, 1.0f);
    currentSpeed = currentSpeed + (engine::Vector2{0, 0} - currentSpeed) * decay;
}

} // namespace game
