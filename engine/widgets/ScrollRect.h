#pragma once
// A scroll view: a content rectangle moved inside a viewport, horizontally,
// vertically or both. Headless it has no inertia; dragging moves the content
// along the allowed axes.
#include "engine/base/Object.h"
#include "engine/events/Event.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

class ScrollRect final : public Component, public IDragHandler {
    ENGINE_COMPONENT(ScrollRect)

public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    /// Raised with the content position after it moves by a drag or a set.
    Event<Vector2> onValueChanged;

    /// The content's anchored position.
    Vector2 contentPosition() const;
    void SetContentPosition(Vector2 position);
    void StopMovement() {}

    /// Moves the content by the drag, along the allowed axes (canvas units
    /// taken as screen pixels).
    void OnDrag(const PointerEventData& data) override;
    void RemapReferences(const ObjectRemap& map) override { map.Remap(content); }
};

} // namespace engine
