#pragma once
// Builders of the notices every scene holds: the toast (its touch blocker
// inside the panel, so it goes with it), the loading screen (three background
// pictures and the tips), the message popup, the version label and the
// currency labels. Each is
// built under `parent` and returns its component; objects are named after
// the component's fields.
#include "engine/core/Transform.h"

namespace game {

class UIToast;
class UILoading;
class PopupMessage;
class VersionInfo;
class CurrencyManager;

namespace prefabs {

UIToast* BuildToast(engine::Transform* parent);
UILoading* BuildLoading(engine::Transform* parent);
PopupMessage* BuildMessagePopup(engine::Transform* parent);
VersionInfo* BuildVersionLabel(engine::Transform* parent);
/// The balance labels ("softLabel", "hardLabel") with their coin effects and targets.
CurrencyManager* BuildCurrencyLabels(engine::Transform* parent);

} // namespace prefabs
} // namespace game
