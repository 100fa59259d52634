#include "ui/race/UICountdown.h"

#include "engine/base/Log.h"
#include "gameplay/race/GameplayController.h"

namespace game {

engine::Routine UICountdown::SetGo(float delay) {
    GameplayController::SetStartControl();
    co_await engine::WaitForSeconds{delay};
}

engine::Routine UICountdown::IECountDown() {
    engine::Log::Info("UICountdown NULL");
    co_return;
}

} // namespace game
