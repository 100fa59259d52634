#pragma once
// How an item is unlocked or paid for.
#include <cstdint>

namespace game {

enum class CurrencyType : std::int32_t { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };

} // namespace game
