#pragma once
// Builder of the showroom's map pickers: the free and career mode buttons and
// the map list they open, with its entry template. Objects are named as in
// PressableNames.h.
#include "engine/core/Transform.h"

namespace game {

class UIShowRoom;

namespace prefabs {

/// The map pickers under `parent` (the showroom's canvas).
UIShowRoom* BuildMapPickers(engine::Transform* parent);

} // namespace prefabs
} // namespace game
