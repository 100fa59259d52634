/*
 * Rebuilds layouts from the innermost rectangles outwards, starting at the component's own. Awake
 * has to find that rectangle first; enabling and layout changes of the text then lead into the
 * same recursive walk.
 */
#include "framework/extensions/ContentFitterRefresh.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Fitters.h"
#include "engine/widgets/LayoutGroup.h"

namespace Base {

// Replaces a rectTransform assigned beforehand.
void ContentFitterRefresh::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void ContentFitterRefresh::Start() {
    if (engine::Text* text = contentText.get()) {
        textSubscription_ = text->layoutDirty.Subscribe(this, [this] { RefreshContentFitters(); });
    }
}

void ContentFitterRefresh::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(contentText);
    map.Remap(rectTransform);
}

void ContentFitterRefresh::RefreshContentFitters() { RefreshContentFitter(rectTransform.get()); }

void ContentFitterRefresh::RefreshContentFitter(engine::RectTransform* rect) {
    // An inactive object ends the walk for its whole subtree, and so does a child without a
    // RectTransform, which arrives here as null.
    if (!rect || !rect->gameObject()->activeSelf()) return;
    engine::Transform* own = rect->transform();
    for (int i = 0; i < own->childCount(); ++i) {
        RefreshContentFitter(own->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>());
    }
    // Runs after the loop because a parent's layout can depend on the sizes its children have just
    // received.
    if (auto* group = rect->GetComponent<engine::LayoutGroup>()) group->SetLayout();
    if (rect->GetComponent<engine::ContentSizeFitter>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace Base
