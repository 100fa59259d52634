/*
 * Provides a consent step that waits one frame, and switches two object lists in opposite
 * directions by the review flag.
 */
#include "services/consent/ConsentAndReview.h"

#include "data/managers/GameDataAccess.h"

namespace game {

engine::Routine ATTHelper::DOCheckATT() { co_await engine::NextFrame{}; }

void InReviewHelper::OnEnable() {
    const auto* data = GameDataAccess::Current();
    // Without game data the answer is "not under review".
    const bool inReview = data && data->InReview();
    for (const auto& object : hideObjects)
        if (object) object->SetActive(!inReview);
    for (const auto& object : showObjects)
        if (object) object->SetActive(inReview);
}

} // namespace game
