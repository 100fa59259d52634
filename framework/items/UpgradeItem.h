#pragma once
// One upgradeable stat: its saved step (UpgradeItemSave) and the authored
// curve of price and value over the steps (UpgradeItem). Every field is part
// of the saved form.
#include "framework/items/CurrencyType.h"

#include <cstdint>
#include <string>

namespace game {

struct UpgradeItemSave {
    std::string name;
    std::string id;
    std::int32_t _currentLevel = 0;

    std::int32_t currentLevel() const { return _currentLevel; }
    /// Stored as given (not capped).
    void SetCurrentLevel(std::int32_t value) {
        if (value != _currentLevel) _currentLevel = value;
    }
};

struct UpgradeItem : UpgradeItemSave {
    std::int32_t maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    std::int32_t priceBase = 1000;
    std::int32_t priceStep = 100;
    float priceScale = 1.0f;
    /// The last computed price.
    std::int32_t _price = 0;
    std::int32_t pay = 1;
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250.0f;
    float valueMax = 270.0f;
    std::int32_t rewardPointBase = 50;

    /// floor(priceScale x level x priceStep + priceBase); also kept in _price.
    std::int32_t price();
    /// Value gained per step: (valueMax - valueBase) / maxLevel; 0 for an
    /// upgrade without levels (a damaged record), which is at its maximum.
    float valueStep() const { return maxLevel > 0 ? (valueMax - valueBase) / static_cast<float>(maxLevel) : 0.0f; }
    float currentValue() const { return valueBase + valueStep() * static_cast<float>(currentLevel()); }
    float nextValue() const { return valueBase + valueStep() * static_cast<float>(currentLevel() + 1); }
    float maxValue() const { return valueBase + valueStep() * static_cast<float>(maxLevel); }
    float changedValue() const { return nextValue() - currentValue(); }
    std::int32_t rewardPoint() const { return currentLevel() * rewardPointBase; }
    bool isMax() const { return currentLevel() >= maxLevel; }
};

} // namespace game
