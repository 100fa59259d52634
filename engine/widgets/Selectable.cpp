/*
 * Gates player input: a button's event is raised only after the interactable check has passed.
 */
#include "engine/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    // The object is checked for null before the group test dereferences it.
    return interactable_ && isActiveAndEnabled() && gameObject() && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

} // namespace engine
