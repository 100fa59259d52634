/*
 * Walks from an object up to the root, combining the enabled groups on the way; objects without a
 * group, or with a disabled one, are passed over.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // Tested before ignoreParentGroups, because a group that ignores its parents still applies
        // its own switch.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->parentObject()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // Groups of 0.5 and 0.4 in one chain give 0.2.
        alpha *= group->alpha();
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

} // namespace engine
