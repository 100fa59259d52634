#pragma once
// Builder of the level list popup: the mode tabs named after their fields
// (`pvpToggle`, `allToggle`, ...), the scroll list with its edge markers and
// the card template. Cards are named after their levels once filled.
#include "engine/core/Transform.h"

namespace game {

class PopupStageLevel;

namespace prefabs {

PopupStageLevel* BuildLevelPopup(engine::Transform* parent);

} // namespace prefabs
} // namespace game
