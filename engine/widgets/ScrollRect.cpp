/*
 * Moves the content by its anchored position and reports the new place; with no content set, it
 * reads as zero and moves nothing.
 */
#include "engine/widgets/ScrollRect.h"

namespace engine {

Vector2 ScrollRect::contentPosition() const {
    const RectTransform* c = content.get();
    return c ? c->anchoredPosition() : Vector2::zero();
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(position);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const Vector2 at = contentPosition();
    // A locked axis keeps its old coordinate, but listeners are still told.
    SetContentPosition({horizontal ? at.x + data.delta.x : at.x, vertical ? at.y + data.delta.y : at.y});
}

} // namespace engine
