#pragma once
// Builders of the rating and feedback popups, which live in the start scene's
// persistent interface so they can open while the next scene loads. Objects
// are named after the components' fields.
#include "engine/core/Transform.h"

namespace game {

class PopupReview;
class PopupFeedback;

namespace prefabs {

PopupReview* BuildReviewPopup(engine::Transform* parent);
PopupFeedback* BuildFeedbackPopup(engine::Transform* parent);

} // namespace prefabs
} // namespace game
