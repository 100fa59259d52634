#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle: anchors
// (fractions of the parent's size), a pivot (fraction of its own size), the
// size difference to the anchored area and the anchored position (the pivot's
// offset from the anchor point). It sits next to the object's Transform and
// keeps the Transform's local position in step, so world positions come from
// the Transform as for any object. Sizes and positions in canvas units.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/device/Screen.h"

namespace engine {

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)

public:
    /// The rectangle of `component`'s object, added when missing.
    static RectTransform* Of(Component& component);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    /// Both anchors at one point.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    /// Sets the size along one axis whatever the anchors (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in its own local space (pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// The rectangle's centre in world space.
    Vector3 worldCenter() const;
    /// The parent's rectangle size; (0, 0) for a root.
    Vector2 parentSize() const;
    RectTransform* parentRect() const;

    void Awake() override;

private:
    Vector2 AnchorReference() const;
    void SyncFromTransform() const;
    void WritePosition();
    /// Keeps the anchored positions of this rectangle and its subtree while
    /// its size, anchors or pivot change.
    template <typename F>
    void Reshape(F&& change);
    void ReflowChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_{};
    mutable Vector2 written_{}; // local x, y last written, to notice outside moves
};

} // namespace engine
