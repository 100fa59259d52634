#pragma once
// The game manager of the persistent start scene. For now it holds the one
// flow operation the result screens use: moving on to the next level.
#include "engine/core/Component.h"

namespace game {

class GameManager : public engine::Component {
    ENGINE_COMPONENT(GameManager)

public:
    /// In the Quick flow only: the stage collection's current level becomes the
    /// level after it over all modes. Nothing without data or in StageList.
    static void NextLevel();
};

} // namespace game
