/*
 * Sizes rectangles from their content or a fixed ratio, and can run the layout of a whole subtree
 * at once. Each fitter reads the current state and writes the size straight to its RectTransform,
 * so the result depends on the order in which layouts run.
 */
#include "engine/widgets/Fitters.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

Vector2 PreferredSizeOf(const GameObject& object) {
    // The first match wins: a layout group outranks text, and text outranks an image with a
    // sprite.
    if (const auto* group = object.GetComponent<LayoutGroup>()) return group->preferredSize();
    if (const auto* text = object.GetComponent<Text>()) return {text->preferredWidth(), text->preferredHeight()};
    if (const auto* image = object.GetComponent<Image>(); image && image->sprite()) return image->sprite()->size;
    return Vector2::zero();
}

} // namespace

void ContentSizeFitter::SetLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !gameObject()) return;
    const Vector2 want = PreferredSizeOf(*gameObject());
    // MinSize and PreferredSize act alike here: both apply the preferred size.
    if (horizontalFit != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(0, want.x);
    if (verticalFit != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(1, want.y);
}

void AspectRatioFitter::SetLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    // A ratio of 0 or less is refused because the modes below divide by it.
    if (!rect || aspectRatio <= 0.0f) return;
    const Vector2 size = rect->size();
    const Vector2 parent = rect->parentSize();
    switch (aspectMode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight: rect->SetSizeWithCurrentAnchors(1, size.x / aspectRatio); return;
    case AspectMode::HeightControlsWidth: rect->SetSizeWithCurrentAnchors(0, size.y * aspectRatio); return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        // For a 100 x 100 parent and ratio 2, the full-height width of 200 exceeds the parent.
        // Fitting therefore goes by width (100 x 50), enveloping by height (200 x 100).
        const bool byWidth = (parent.y * aspectRatio < parent.x) == (aspectMode == AspectMode::EnvelopeParent);
        const Vector2 fit =
            byWidth ? Vector2{parent.x, parent.x / aspectRatio} : Vector2{parent.y * aspectRatio, parent.y};
        // With both anchors at one point, the size delta is the size itself, independent of the
        // parent.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(fit);
        rect->SetAnchoredPosition(Vector2::zero());
        return;
    }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject* object = root.gameObject();
    // An inactive object ends the recursion, so its whole subtree is skipped.
    if (!object || !object->activeSelf()) return;
    Transform* t = root.transform();
    // Children go first so that a parent measures sizes that are already settled.
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* child = t->GetChild(i)->GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(*child);
    }
    if (auto* group = object->GetComponent<LayoutGroup>()) group->SetLayout();
    if (auto* fitter = object->GetComponent<ContentSizeFitter>()) fitter->SetLayout();
    // Runs last, so on the axis it sets, its size replaces the content fitter's.
    if (auto* aspect = object->GetComponent<AspectRatioFitter>()) aspect->SetLayout();
}

} // namespace engine
