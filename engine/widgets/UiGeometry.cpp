/*
 * Converts between a rectangle's own space and screen pixels: corners go out through the
 * transform, points come in through its inverse, so turned and scaled elements need no special
 * case. The bounds are built from the corners. The canvas and clipping queries read the live
 * objects on every call, and nothing is cached here.
 */
#include "engine/widgets/UiGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"

#include <algorithm>

namespace engine {

std::array<Vector2, 4> UiGeometry::ScreenCorners(const RectTransform& rect) {
    const Rect r = rect.rect();
    const Transform* t = rect.transform();
    const Vector3 local[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<Vector2>(t->TransformPoint(local[i]));
    return out;
}

Rect UiGeometry::ScreenBounds(const RectTransform& rect) {
    const auto corners = ScreenCorners(rect);
    Vector2 lo = corners[0], hi = corners[0];
    // A square turned by 45 degrees with corners (10,0), (20,10), (10,20) and (0,10) gives the box
    // (0,0) with size 20 by 20.
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Testing in local space follows the turned shape, where its screen box would also accept the
// empty corners. All four edges count as inside.
bool UiGeometry::Contains(const RectTransform& rect, Vector2 screenPoint) {
    const Vector3 local = rect.transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

std::vector<Canvas*> UiGeometry::CanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        if (!canvas->isActiveAndEnabled() || canvas->renderMode == RenderMode::WorldSpace) continue;
        const GameObject* parent = canvas->gameObject()->parentObject();
        // The search starts at the parent, so the canvas does not find itself.
        if (parent && parent->GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    // Stability keeps canvases of equal sorting order in the order they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

bool UiGeometry::ClipsChildren(const GameObject& object) {
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    return scroll && scroll->isActiveAndEnabled() && object.GetComponent<RectTransform>();
}

} // namespace engine
