#pragma once
// Automatic placement of the active children of a rectangle: in a row, in a
// column or in a grid of equal cells, from the upper-left corner inside the
// padding. Inactive children take no place. Layouts run late in every frame
// and on request (LayoutRebuilder). Sizes in canvas units.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;

    /// Places the children now.
    virtual void SetLayout() = 0;
    /// Size the children need, padding included.
    virtual Vector2 preferredSize() const = 0;

    void LateUpdate() override { SetLayout(); }

protected:
    /// Active children with a rectangle, in child order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Puts a child's upper-left corner at (x, -y) from the parent's upper-left.
    void PlaceChild(RectTransform& child, float x, float y) const;
};

class HorizontalLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)

public:
    float spacing = 0.0f;
    void SetLayout() override;
    Vector2 preferredSize() const override;
};

class VerticalLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)

public:
    float spacing = 0.0f;
    void SetLayout() override;
    Vector2 preferredSize() const override;
};

class GridLayoutGroup final : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)

public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 preferredSize() const override;
    /// Columns for `count` cells under the current constraint and width.
    int ColumnCount(int count) const;
};

} // namespace engine
