#pragma once
// One purchasable or unlockable item of a collection. Every field is part of
// the saved form when the record is in the save graph.
#include "engine/time/WallClock.h"
#include "framework/items/CurrencyType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ItemData {
    /// Display name; the key of GetByname.
    std::string name;
    /// Unique within a collection; the lookup and save key, and the preference key of the trial.
    std::string id;
    std::string idThumb;
    /// Position in its collection.
    std::int32_t index = 0;
    std::string description;
    bool isPublish = true;
    CurrencyType unlock = CurrencyType::Level;
    std::int32_t unlockPrice = 1;
    bool isUnlocked = false;
    CurrencyType currencyType = CurrencyType::Soft;
    std::int32_t price = 1;
    /// How the item was or is being acquired.
    CurrencyType isOwnerBy = CurrencyType::Soft;
    /// Progress paid towards ownership (for example ads watched).
    std::int32_t isOwnerPay = 0;
    bool isOwner = false;
    /// The current item of its collection.
    bool isSelected = false;
    /// Use counter; the favourite is the item with the highest count.
    std::int32_t count = -1;
    /// End of the trial as local date-time ticks (100 ns since 0001-01-01); 0 is none.
    std::int64_t _timeTrial = 0;

    /// The trial end. While unknown (0) it is read from the stored preference
    /// under `id`; a stored text that is not a number reads as 0.
    engine::DateTime timeTrial();
    /// Keeps the trial end and stores it at once under `id` as decimal ticks.
    void SetTimeTrial(engine::DateTime end);
    /// The trial ends later than now (local time).
    bool isTrial();
};

/// Parses a whole number as the invariant culture allows it: surrounding
/// blanks, one leading sign, "," group separators between digits. Nothing for
/// any other text or a value outside 64 bits.
std::optional<std::int64_t> ParseTicks(const std::string& text);

/// The fields of `item` that the save file keeps, on an otherwise default record.
ItemData SavedFormOf(const ItemData& item);
/// Copies the saved fields of `saved` onto `item`.
void ApplySavedForm(ItemData& item, const ItemData& saved);

} // namespace game
