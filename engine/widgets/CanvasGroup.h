#pragma once
// Opacity and input switches for a UI subtree. Alpha multiplies down the
// hierarchy; a group that is not interactable disables every control under
// it, unless a group below ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup)

public:
    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// False when a group on `object` or above it (up to one that ignores its
    /// parents) is not interactable.
    static bool GroupsAllowInteraction(const GameObject& object);
    /// Product of the alphas of the groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

} // namespace engine
