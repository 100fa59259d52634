/*
 * Turns the active child rectangles into positions, afresh on each call, with nothing cached in
 * between. Rows and columns read each child's own size and advance a cursor, while the grid
 * imposes its cell size and derives column and row from the child's index. The three layouts place
 * through one helper, and the size queries use the same child filter, so both count the same
 * children.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y) const {
    // Anchor to the parent's upper-left corner; place by the child's pivot.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Read the size only after the anchors meet at one point: a stretched child then loses the
    // parent's share, and its size is just its size delta.
    const Vector2 size = child.size();
    const Vector2 pivot = child.pivot();
    // x and y run right and down, but anchored y grows upward, hence the minus signs. With x 10, y
    // 20, size 100 by 40 and a centred pivot the result is (10 + 50, -20 - 20) = (60, -40).
    child.SetAnchoredPosition({x + size.x * pivot.x, -y - size.y * (1.0f - pivot.y)});
}

void HorizontalLayoutGroup::SetLayout() {
    float x = padding.left;
    for (RectTransform* child : LayoutChildren()) {
        PlaceChild(*child, x, padding.top);
        x += child->size().x + spacing;
    }
}

Vector2 HorizontalLayoutGroup::preferredSize() const {
    const auto children = LayoutChildren();
    float w = 0.0f;
    float h = 0.0f;
    for (const RectTransform* child : children) {
        w += child->size().x;
        h = std::max(h, child->size().y);
    }
    // Gaps lie only between children: three of width 50 with spacing 10 need 150 + 20. The guard
    // keeps the unsigned size() - 1 from wrapping on an empty list.
    if (children.size() > 1) w += spacing * static_cast<float>(children.size() - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void VerticalLayoutGroup::SetLayout() {
    float y = padding.top;
    for (RectTransform* child : LayoutChildren()) {
        PlaceChild(*child, padding.left, y);
        y += child->size().y + spacing;
    }
}

Vector2 VerticalLayoutGroup::preferredSize() const {
    const auto children = LayoutChildren();
    float w = 0.0f;
    float h = 0.0f;
    for (const RectTransform* child : children) {
        h += child->size().y;
        w = std::max(w, child->size().x);
    }
    if (children.size() > 1) h += spacing * static_cast<float>(children.size() - 1);
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

int GridLayoutGroup::ColumnCount(int count) const {
    if (count <= 0) return 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
        const int rows = std::max(1, constraintCount);
        // Rounds up so the cells fit in the given rows: 7 cells in 3 rows give (7 + 2) / 3 = 3
        // columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    case Constraint::Flexible: break;
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    const float inner = rect ? rect->size().x - padding.left - padding.right : 0.0f;
    // n cells take n cells plus n - 1 gaps, so one extra gap makes this a plain division: width
    // 320, cell 100 and gap 10 give 330.001 / 110, so 3. The 0.001 keeps an exact fit from being
    // lost to float rounding.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column, because callers divide by the result; count is at least 1 here, so the
    // clamp bounds are in order.
    return std::clamp(fit, 1, count);
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int columns = ColumnCount(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Cells fill row by row: with 3 columns, index 4 lands in column 1 of row 1.
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform& child = *children[i];
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(cellSize);
        PlaceChild(child, padding.left + static_cast<float>(col) * (cellSize.x + spacing.x),
                   padding.top + static_cast<float>(row) * (cellSize.y + spacing.y));
    }
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int count = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount(count);
    // ColumnCount gives 1 even for an empty grid, so rows and cols are brought to 0 here and only
    // the padding remains.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const int cols = std::min(columns, count);
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {span(cols, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

} // namespace engine
