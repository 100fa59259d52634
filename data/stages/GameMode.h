#pragma once
#include <cstdint>

namespace game {

/// The game mode of a stage level. `All` is only a wildcard for level look-ups.
enum class GameMode : std::int32_t { Time = 0, Destroy = 1, Trial = 2, Jump = 3, Pvp = 4, Free = 5, All = 999 };

/// The mode's name as written above ("Time", "Destroy", ...).
inline const char* GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return "Time";
    case GameMode::Destroy: return "Destroy";
    case GameMode::Trial: return "Trial";
    case GameMode::Jump: return "Jump";
    case GameMode::Pvp: return "Pvp";
    case GameMode::Free: return "Free";
    case GameMode::All: return "All";
    }
    return "All";
}

} // namespace game
