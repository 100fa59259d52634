/*
 * Turns a state into its log name through a switch, with the decimal number as the fallback.
 */
#include "framework/core/GameState.h"

namespace Base {

std::string GameStateName(GameState state) {
    // Without a default case, compilers can warn when a new enumerator is not handled here. An
    // unlisted value such as 17 matches no case and leaves the switch, giving "17".
    switch (state) {
    case GameState::None: return "None";
    case GameState::Main: return "Main";
    case GameState::Load: return "Load";
    case GameState::Init: return "Init";
    case GameState::Ready: return "Ready";
    case GameState::Play: return "Play";
    case GameState::Pause: return "Pause";
    case GameState::ReviceContinue: return "ReviceContinue";
    case GameState::ReviceCheckPoint: return "ReviceCheckPoint";
    case GameState::WaitGameOver: return "WaitGameOver";
    case GameState::GameOver: return "GameOver";
    case GameState::WaitComplete: return "WaitComplete";
    case GameState::Complete: return "Complete";
    case GameState::Restart: return "Restart";
    case GameState::Next: return "Next";
    case GameState::Shop: return "Shop";
    case GameState::Tutorial: return "Tutorial";
    case GameState::Other: return "Other";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

} // namespace Base
