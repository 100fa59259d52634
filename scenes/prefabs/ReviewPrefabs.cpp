/*
 * Assembles the two popups in the same way: an animated panel is the root, the popup component
 * sits on that same object, and the child controls are stored straight into the component's
 * fields. The caller gets the popup component back, already wired.
 */
#include "scenes/prefabs/ReviewPrefabs.h"

#include "engine/runtime/Engine.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/common/PopupFeedback.h"
#include "ui/common/PopupReview.h"

namespace game::prefabs {

using namespace ui_parts;

PopupReview* BuildReviewPopup(engine::Transform* parent) {
    // Declared before anything is created and held until the return, so PopupReview wakes with its
    // panel, message and buttons already assigned.
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel("PopupReview", parent);
    engine::Transform* panel = anim->transform();
    auto* popup = anim->gameObject()->AddComponent<PopupReview>();
    popup->anim = anim;
    popup->message = Label("message", panel);
    popup->submitButton = ButtonWithLabel("submitButton", panel, "Rate");
    popup->closeButton = ButtonWithLabel("closeButton", panel, "Later");
    return popup;
}

PopupFeedback* BuildFeedbackPopup(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel("PopupFeedback", parent);
    engine::Transform* panel = anim->transform();
    auto* popup = anim->gameObject()->AddComponent<PopupFeedback>();
    popup->anim = anim;
    popup->message = Label("message", panel);
    // The player types into this field; Rect returns the object, and the popup keeps only its
    // InputField.
    popup->contentFeedback = Rect("contentFeedback", panel, {900, 400})->AddComponent<engine::InputField>();
    popup->submitFeedbackButton = ButtonWithLabel("submitFeedbackButton", panel, "Submit");
    // No form in the shipped game: the form id stays empty, so nothing is posted.
    return popup;
}

} // namespace game::prefabs
