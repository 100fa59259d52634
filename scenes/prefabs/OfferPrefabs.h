#pragma once
// Builders of the popups that offer vehicles and rewards: the unlock offer
// (current card and two suggestion cards), the first-time choice (three cards;
// its shown flag is stored under its object name, "PopupSelectFTUE") and the
// reward popup with its gift and reward canvases.
#include "engine/core/Transform.h"

namespace game {

class PopupSelectNewUnlock;
class PopupSelectFTUE;
class PopupReward;

namespace prefabs {

PopupSelectNewUnlock* BuildUnlockOffer(engine::Transform* parent);
PopupSelectFTUE* BuildFirstTimeChoice(engine::Transform* parent);
PopupReward* BuildRewardPopup(engine::Transform* parent);

} // namespace prefabs
} // namespace game
