#pragma once
// Drags on a screen area turned into orbit input for the showroom's free-look
// camera. `PanTouchArea` records the press and each drag's movement (screen
// pixels); `PanController` scales every drag by `speed` / `maxDelta` per axis,
// switches to the free orbit on the first non-zero input, lets the input
// decay within the frame and sends one zero input per release.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class PanTouchArea final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
    ENGINE_COMPONENT(PanTouchArea)

public:
    engine::Vector2 startPosition;
    engine::Vector2 currentPos;
    /// Pointer movement of the last drag event, consumed by the pan controller.
    engine::Vector2 delta;
    bool isPress = false;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

class PanController final : public engine::Component {
    ENGINE_COMPONENT(PanController)

public:
    engine::Ref<PanTouchArea> touchArea;
    /// Input gain per full `maxDelta` of drag, and the decay rate (per second, x 5).
    float speed = 30;
    /// Pixels of drag that make one full unit of input, per axis.
    engine::Vector2 maxDelta;
    engine::Vector2 currentSpeed;
    bool isResetInput = false;

    bool panActive() const { return panActive_; }
    /// A change to true shows the free orbit, to false the whole car.
    void SetPanActive(bool active);

    /// The showroom's turntable, start angles and live camera.
    static engine::Transform* panObject();
    static engine::Vector3 originAngle();
    static engine::VirtualCamera* vCamera();

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(touchArea); }

private:
    /// The input of one axis for `drag` pixels; 0 (warned once) when the axis has no `maxDelta`.
    float AxisInput(float drag, float full, const char* axis);

    bool panActive_ = false;
    bool warnedZeroDelta_ = false;
};

} // namespace game
