/*
 * Keeps an item's trial end time in the player preferences under the item's id, and copies the
 * part of an item that is saved. The trial end is held in memory as ticks, loaded on first use and
 * written through when set; the trial check compares it with the current time. Ids built from
 * names and the tick parser are free functions without state.
 */
#include "framework/items/ItemData.h"

#include "engine/io/PlayerPrefs.h"

#include <cctype>
#include <limits>

namespace game {

namespace {
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
} // namespace

// Accepts outer blanks, one sign and commas after the first digit: " -1,234 " gives -1234. Empty
// text, other characters and values outside 64 bits give no result.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end || !std::isdigit(static_cast<unsigned char>(text[begin]))) return std::nullopt;
    // Accumulated as a negative number so the most negative value fits.
    std::int64_t value = 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = c - '0';
        // Checks before multiplying, as signed overflow is undefined. At value =
        // -922337203685477580 a digit of 8 passes and lands exactly on the lowest value; 9 is
        // refused.
        if (value < (lowest + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so it is valid only with a minus sign.
        if (value == lowest) return std::nullopt;
        value = -value;
    }
    return value;
}

engine::DateTime ItemData::timeTrial() {
    // Zero doubles as "not loaded", so an item without a stored trial looks it up again on each
    // call.
    if (_timeTrial == 0 && !id.empty()) {
        _timeTrial = ParseTicks(engine::PlayerPrefs::GetString(id, "0")).value_or(0);
    }
    return engine::DateTime(_timeTrial);
}

void ItemData::SetTimeTrial(engine::DateTime end) {
    _timeTrial = end.Ticks();
    // Without an id there is no key to store under, so the trial end lives only in this object.
    if (id.empty()) return;
    engine::PlayerPrefs::SetString(id, std::to_string(_timeTrial));
    engine::PlayerPrefs::Save();
}

bool ItemData::isTrial() { return timeTrial() > engine::DateTime::Now(); }

std::string ItemIdFromName(const std::string& name) {
    std::string id;
    id.reserve(name.size());
    for (char c : name) {
        if (c == ' ' || c == '-') {
            id += '_';
        } else {
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    std::size_t begin = 0, end = id.size();
    while (begin < end && IsBlank(id[begin])) ++begin;
    while (end > begin && IsBlank(id[end - 1])) --end;
    return id.substr(begin, end - begin);
}

ItemData SavedFormOf(const ItemData& item) {
    ItemData saved;
    saved.id = item.id;
    // Reusing ApplySavedForm keeps the list of saved fields in one place; it leaves id alone,
    // hence the separate copy above. The trial end is not carried over.
    ApplySavedForm(saved, item);
    return saved;
}

void ApplySavedForm(ItemData& item, const ItemData& saved) {
    item.count = saved.count;
    item.isOwnerBy = saved.isOwnerBy;
    item.isOwnerPay = saved.isOwnerPay;
    item.isSelected = saved.isSelected;
    item.isUnlocked = saved.isUnlocked;
    item.isOwner = saved.isOwner;
}

} // namespace game
