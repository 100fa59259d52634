#pragma once
// Object names of the race's cars, unique in the race scene so that a car,
// its name card and its place label can be found by a path of names.
#include <string>

namespace game {

inline constexpr const char* kPlayerCarName = "PlayerCar";
/// The bot that spawned `number`-th (from 1).
inline std::string BotCarName(int number) { return "BotCar" + std::to_string(number); }

} // namespace game
