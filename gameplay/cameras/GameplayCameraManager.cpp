#include "gameplay/cameras/GameplayCameraManager.h"

namespace game {

engine::Routine GameplayCameraManager::IEViewMap() { co_await engine::NextFrame{}; }

} // namespace game
