#pragma once
// Pointer events (touch or mouse) delivered to UI components, and the
// synthetic pointer that tests and the headless runner drive. An event goes
// to the first object, from the one pressed up through its parents, that has
// a component handling it. Positions in screen pixels.
#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position{};
    /// Movement since the previous event of this press.
    Vector2 delta{};
    Vector2 pressPosition{};
    int pointerId = 0;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

/// One synthetic finger: press on an object, drag, release. Release over the
/// pressed object without a drag also clicks it.
class Pointer {
public:
    explicit Pointer(int pointerId = 0) { data_.pointerId = pointerId; }

    void Down(GameObject& target, Vector2 position);
    void Drag(Vector2 position);
    void Up(Vector2 position);
    /// Down and up at one point: a tap.
    void Tap(GameObject& target, Vector2 position = {});

    bool pressed() const { return pressed_; }
    const PointerEventData& data() const { return data_; }

private:
    Ref<GameObject> target_;
    PointerEventData data_;
    bool pressed_ = false;
};

} // namespace engine
