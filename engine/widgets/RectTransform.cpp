/*
 * Keeps the anchored position and the Transform's local position in agreement, whichever of them
 * was changed. Shape setters first read back moves made directly on the Transform, then change the
 * shape, then write the local positions of this rectangle and those below it. Rectangles are
 * computed on demand up the parent chain, so a parent's new size needs no invalidation.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/core/GameObject.h"

#include <functional>

namespace engine {

RectTransform* RectTransform::Of(Component& component) {
    GameObject* owner = component.gameObject();
    return owner ? owner->GetOrAddComponent<RectTransform>() : nullptr;
}

void RectTransform::Awake() { SyncFromTransform(); }

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    const Vector2 p = parentSize();
    // Spread anchors stretch with the parent: parent width 400, anchors 0.25 to 0.75 and a size
    // delta of 20 give 200 + 20 = 220.
    const float w = p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The anchor point in the parent's local space, picked between the two anchors by this rectangle's
// pivot. A parent 400 wide with a centred pivot starts at -200; anchors 0 to 1 and an own pivot of
// 0.25 give -200 + 100 = -100.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect pr = parent->rect();
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::SyncFromTransform() const {
    if (!transform()) return;
    const Vector3 local = transform()->localPosition();
    const Vector2 now{local.x, local.y};
    // Equal to the last write means no outside move, so anchored_ stands. Otherwise it is derived
    // again from the current anchors.
    if (now == written_) return;
    anchored_ = now - AnchorReference();
    written_ = now;
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchored_;
}

void RectTransform::WritePosition() {
    if (!transform()) return;
    const Vector2 at = AnchorReference() + anchored_;
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({at.x, at.y, local.z});
    // Without this record the next sync would take our own write for an outside move.
    written_ = at;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncFromTransform();
    anchored_ = v;
    WritePosition();
}

// Leaves anchored_ alone and only moves the local positions to the new anchor points. The descent
// stops at a child without a RectTransform, since objects below it have no parent rectangle to
// follow.
void RectTransform::ReflowChildren() {
    Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* child = t->GetChild(i)->GetComponent<RectTransform>()) {
            child->WritePosition();
            child->ReflowChildren();
        }
    }
}

template <typename F>
void RectTransform::Reshape(F&& change) {
    // Read every anchored position of the subtree before the geometry moves.
    std::function<void(RectTransform&)> settle = [&settle](RectTransform& r) {
        r.SyncFromTransform();
        Transform* t = r.transform();
        for (int i = 0; t && i < t->childCount(); ++i) {
            if (auto* child = t->GetChild(i)->GetComponent<RectTransform>()) settle(*child);
        }
    };
    // Example: a child moved by hand to 30 with its anchor point at 0 has anchored position 30.
    // Synced after a change that shifts the anchor point to 50, it would read -20.
    settle(*this);
    change();
    WritePosition();
    ReflowChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Reshape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Reshape([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 p = parentSize();
    Vector2 delta = sizeDelta_;
    if (axis == 0) {
        // Solves the size formula of rect() for the delta: parent width 400, anchors 0 to 1 and a
        // wanted size of 300 give -100.
        delta.x = size - p.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - p.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

Vector3 RectTransform::worldCenter() const {
    const Rect r = rect();
    const Vector2 c = r.center();
    return transform() ? transform()->TransformPoint({c.x, c.y, 0.0f}) : Vector3{c.x, c.y, 0.0f};
}

} // namespace engine
