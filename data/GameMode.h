#pragma once
#include <cstdint>

namespace game {

/// The game mode of a stage level. `All` is only a wildcard for level look-ups.
enum class GameMode : std::int32_t { Time = 0, Destroy = 1, Trial = 2, Jump = 3, Pvp = 4, Free = 5, All = 999 };

} // namespace game
