/*
 * Finds the object under a screen point and feeds presses on it into the Pointer events. The
 * search walks each canvas's object tree depth first, carries along whether raycasts still get
 * through, and keeps the last match. Move and Release act only after a Press that found a target.
 * If that target lies in a slider, the slider's value is also set from the pointer, on the press
 * and on each drag.
 */
#include "engine/widgets/ScreenPointer.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {
namespace {

bool TakesPointer(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        // A graphic with the flag off is not refused here; the control and handler checks below
        // can still accept the component.
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->raycastTarget) return true;
        if (dynamic_cast<const Selectable*>(c.get()) || dynamic_cast<const IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const IPointerClickHandler*>(c.get()) || dynamic_cast<const IDragHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

/// Whether raycasts reach `object`, given whether they reach its parent.
bool BlocksRaycasts(const GameObject& object, bool parentBlocks) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) return parentBlocks;
    // Turning the flag off blocks this branch whatever the parent says; turning it on lifts a
    // parent's block only if the group ignores parent groups.
    return group->blocksRaycasts && (parentBlocks || group->ignoreParentGroups);
}

struct HitSearch {
    Vector2 point;
    GameObject* hit = nullptr;

    void Visit(GameObject& object, bool reachable) {
        if (!object.activeInHierarchy()) return;
        reachable = BlocksRaycasts(object, reachable);
        const RectTransform* rect = object.GetComponent<RectTransform>();
        const bool inside = rect && UiGeometry::Contains(*rect, point);
        // A later match overwrites an earlier one, so a child wins over its parent and a later
        // canvas over an earlier one.
        if (reachable && inside && TakesPointer(object)) hit = &object;
        // A clipping viewport hides what lies below it outside its rectangle.
        if (UiGeometry::ClipsChildren(object) && !inside) return;
        // Children are visited even if this object was missed or blocked: they may reach outside
        // its rectangle, or have a group that ignores parent groups.
        for (const auto& child : object.children()) Visit(*child, reachable);
    }
};

} // namespace

GameObject* UiRaycaster::Raycast(Vector2 screenPoint) {
    HitSearch search{screenPoint};
    for (Canvas* canvas : UiGeometry::CanvasesInDrawOrder()) search.Visit(*canvas->gameObject(), true);
    return search.hit;
}

GameObject* ScreenPointer::Press(Vector2 position) {
    // A press still held is finished first, with its own click or end of drag.
    if (pointer_.pressed()) Release(position);
    GameObject* target = UiRaycaster::Raycast(position);
    if (!target) return nullptr;
    dragging_ = false;
    slider_ = target->GetComponentInParent<Slider>();
    pointer_.Down(*target, position);
    // The slider jumps to the pressed point at once, without waiting for the drag threshold.
    SlideTo(position);
    return target;
}

void ScreenPointer::Move(Vector2 position) {
    if (!pointer_.pressed()) return;
    // The threshold counts only until the drag begins; after that even tiny moves are passed on.
    if (!dragging_ && Vector2::Distance(position, pointer_.data().pressPosition) < dragThreshold) return;
    dragging_ = true;
    pointer_.Drag(position);
    SlideTo(position);
}

void ScreenPointer::Release(Vector2 position) {
    if (!pointer_.pressed()) return;
    pointer_.Up(position);
    slider_ = nullptr;
    dragging_ = false;
}

void ScreenPointer::SlideTo(Vector2 position) {
    Slider* slider = slider_.get();
    const RectTransform* rect = slider ? slider->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const Vector3 local = rect->transform()->InverseTransformPoint({position.x, position.y, 0.0f});
    const Rect r = rect->rect();
    if (r.width <= 0.0f) return;
    // Local x is measured from the pivot. A width of 200 with a centred pivot starts at -100, so x
    // = 50 gives 150 / 200 = 0.75, or 7.5 on a range of 0 to 10.
    const float t = Mathf::Clamp01((local.x - r.xMin()) / r.width);
    slider->Drag(slider->minValue() + (slider->maxValue() - slider->minValue()) * t);
}

} // namespace engine
