/*
 * Carries one press through its down, drag and up events, with one event record shared by the
 * handlers of that press. The handler is looked up again for each event, so the down, the drag and
 * the click can land on different objects of the same parent chain. Drag and Up do nothing until
 * Down has set a target.
 */
#include "engine/widgets/Pointer.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

/// The first handler of type H on `from` or its parents, among live components.
template <typename H>
H* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parentObject()) {
        // An inactive object is passed over, and the search goes on to its parent.
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) return h;
        }
    }
    return nullptr;
}

} // namespace

void Pointer::Down(GameObject& target, Vector2 position) {
    target_ = &target;
    pressed_ = true;
    data_.position = position;
    data_.pressPosition = position;
    data_.delta = Vector2::zero();
    data_.dragging = false;
    if (auto* h = FindHandler<IPointerDownHandler>(&target)) h->OnPointerDown(data_);
}

void Pointer::Drag(Vector2 position) {
    GameObject* target = target_.get();
    if (!pressed_ || !target) return;
    // The delta needs the old position, so it is taken before the overwrite.
    data_.delta = position - data_.position;
    data_.position = position;
    if (!data_.dragging) {
        data_.dragging = true;
        if (auto* h = FindHandler<IBeginDragHandler>(target)) h->OnBeginDrag(data_);
    }
    if (auto* h = FindHandler<IDragHandler>(target)) h->OnDrag(data_);
}

void Pointer::Up(Vector2 position) {
    GameObject* target = target_.get();
    if (!pressed_) return;
    // Cleared before the target check, so a null target cannot leave the pointer pressed.
    pressed_ = false;
    if (!target) return;
    data_.delta = position - data_.position;
    data_.position = position;
    if (auto* h = FindHandler<IPointerUpHandler>(target)) h->OnPointerUp(data_);
    // A single Drag call, however short, turns the release into an end of drag instead of a click.
    if (data_.dragging) {
        if (auto* h = FindHandler<IEndDragHandler>(target)) h->OnEndDrag(data_);
    } else if (auto* h = FindHandler<IPointerClickHandler>(target)) {
        h->OnPointerClick(data_);
    }
    data_.dragging = false;
}

void Pointer::Tap(GameObject& target, Vector2 position) {
    Down(target, position);
    Up(position);
}

} // namespace engine
