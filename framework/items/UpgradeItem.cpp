/*
 * Prices the current level and keeps the result; with the defaults, level 3 costs 300 + 1000 =
 * 1300.
 */
#include "framework/items/UpgradeItem.h"

#include "framework/core/SafeConvert.h"

namespace game {

std::int32_t UpgradeItem::price() {
    const float steps = static_cast<float>(static_cast<std::int64_t>(currentLevel()) * priceStep);
    _price = Base::FloorToInt(priceScale * steps + static_cast<float>(priceBase));
    return _price;
}

} // namespace game
