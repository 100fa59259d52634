#pragma once
// A real pointer (a mouse or one finger) on the screen: a press hit-tests the
// canvases in draw order and goes to the topmost widget under it, then moves
// drag it and the release clicks it, through the same pointer events as a
// scripted press. A press where no widget is does nothing. Screen pixels,
// origin at the lower left.
#include "engine/base/Object.h"
#include "engine/widgets/Pointer.h"

namespace engine {

class GameObject;
class Slider;

class UiRaycaster {
public:
    /// The topmost object at `screenPoint` that takes pointer input: a live
    /// graphic that is a raycast target, or a live control, inside every
    /// clipping viewport above it and under no canvas group that stops
    /// raycasts. Nullptr when there is none.
    static GameObject* Raycast(Vector2 screenPoint);
};

class ScreenPointer {
public:
    explicit ScreenPointer(int pointerId = 0) : pointer_(pointerId) {}

    /// Pixels the pointer must move from its press before it drags.
    float dragThreshold = 10.0f;

    /// The object pressed, or nullptr when nothing takes the press.
    GameObject* Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    bool pressed() const { return pointer_.pressed(); }

private:
    /// A slider follows the pointer along its width.
    void SlideTo(Vector2 position);

    Pointer pointer_;
    Ref<Slider> slider_;
    bool dragging_ = false;
};

} // namespace engine
