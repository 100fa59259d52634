/*
 * Moves the vehicle catalogue between its authored values, the player's saved records and a
 * regenerated balance, and picks the two vehicles offered next. Saved records and suggestions
 * refer to vehicles by id, so ids must stay the same between sessions. Records are applied on top
 * of the authored entries, and current() is resolved again once the flags have changed. Ownership
 * changes here touch memory alone, while the suggestions are written through to PlayerPrefs at
 * once.
 */
#include "data/vehicles/VehicleDatas.h"

#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/PlayerPrefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// The names are indexed by the enum's number, so their order has to follow CurrencyType; a value
// outside 0 to 5 reads "Other".
const char* CurrencyName(CurrencyType type) {
    static const char* const names[] = {"Level", "Ad", "Soft", "Hard", "VIP", "Other"};
    const auto i = static_cast<int>(type);
    return i >= 0 && i <= 5 ? names[i] : "Other";
}

/// Conversion to a 32-bit integer toward zero.
float Truncated(float value) { return static_cast<float>(static_cast<std::int32_t>(value)); }

/// Marks the first item named `name` in `collection` unlocked and owned.
template <class Collection>
void OwnByName(const std::shared_ptr<Collection>& collection, const std::string& name) {
    if (!collection) return;
    for (auto& item : collection->list) {
        if (item->name == name) {
            item->isUnlocked = item->isOwner = true;
            return;
        }
    }
}

} // namespace

void VehicleDatas::UpdateFromSaveData(const std::vector<std::shared_ptr<VehicleData>>& saved) {
    // A save that selects a vehicle replaces the authored selection, so the
    // vehicle the player chose stays current even when the authored one is
    // no longer saved (a traded starting vehicle, say).
    const bool selects = std::any_of(saved.begin(), saved.end(), [&](const auto& record) {
        // Only a selection whose id is in the catalogue counts. Otherwise an unknown id would
        // clear the authored selection below with nothing to put in its place.
        return record && record->isSelected &&
               std::any_of(list.begin(), list.end(), [&](const auto& v) { return v->id == record->id; });
    });
    if (selects) {
        for (const auto& vehicle : list) vehicle->isSelected = false;
    }
    for (const auto& record : saved) {
        if (!record) continue;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& v) { return v->id == record->id; });
        if (it == list.end()) continue;
        // Held as VehicleBase so that the setters below are the ones that also drop the cached
        // stat and part references into the old lists.
        VehicleBase& vehicle = **it;
        vehicle.count = record->count;
        vehicle.isOwnerPay = record->isOwnerPay;
        vehicle.isSelected = record->isSelected;
        // Ownership and unlocking are merged, so a vehicle authored as owned stays owned even if
        // its record says otherwise.
        vehicle.isUnlocked = vehicle.isUnlocked || record->isUnlocked;
        vehicle.isOwner = vehicle.isOwner || record->isOwner;
        // An empty saved list would leave the vehicle without stats or parts.
        if (!record->_upgradeList.empty()) vehicle.SetUpgrade(record->_upgradeList);
        if (!record->_specialList.empty()) vehicle.SetSpecialList(record->_specialList);
    }
    // Cleared after the flags are applied, so that a vehicle held from before the load does not
    // stand in for the saved selection.
    _current = nullptr;
    if (auto selected = current()) selected->isSelected = true;
}

std::optional<std::vector<std::shared_ptr<VehicleData>>> VehicleDatas::saveDataList() const {
    // An empty catalogue gives no value at all, whereas a filled one in which no vehicle qualifies
    // gives an empty vector.
    if (list.empty()) return std::nullopt;
    std::vector<std::shared_ptr<VehicleData>> records;
    for (const auto& vehicle : list) {
        // A vehicle with isOwnerPay at 1 is kept though neither owned nor unlocked. Selection
        // alone does not earn a record.
        if (!vehicle->isOwner && !vehicle->isUnlocked && vehicle->isOwnerPay <= 0) continue;
        auto record = std::make_shared<VehicleData>();
        record->id = vehicle->id;
        record->isUnlocked = vehicle->isUnlocked;
        record->isSelected = vehicle->isSelected;
        record->isOwner = vehicle->isOwner;
        record->count = vehicle->count;
        record->isOwnerPay = vehicle->isOwnerPay;
        // Only the pointers are copied: an upgrade levelled after this call changes in the record
        // too.
        record->_upgradeList = vehicle->_upgradeList;
        record->_specialList = vehicle->_specialList;
        records.push_back(std::move(record));
    }
    return records;
}

std::shared_ptr<VehicleDatas> VehicleDatas::Clone() const {
    // The copied list still points at the same vehicles; the loop then gives the copy its own.
    auto copy = std::make_shared<VehicleDatas>(*this);
    for (auto& vehicle : copy->list) vehicle = vehicle->DeepCopy();
    return copy;
}

// The id follows from the model, for example "Sport-Car 01" becomes "sport_car_01", so renaming a
// model detaches the saves made under its old id. Models that differ only in case, or in a space
// against a dash, end up with the same id, and TryGetById then finds the first.
void VehicleDatas::UpdateNameByModelName() {
    for (auto& vehicle : list) {
        vehicle->name = vehicle->model;
        std::string id = vehicle->model;
        for (char& c : id) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c == ' ' || c == '-') c = '_';
        }
        vehicle->id = id;
    }
}

void VehicleDatas::ResetData() {
    UpdateIndex();
    // The base reset runs before the loop so that the ownership set there is what remains.
    ItemDatas<VehicleBase>::ResetData();
    for (std::size_t i = 0; i < list.size(); ++i) {
        VehicleBase& vehicle = *list[i];
        vehicle.isSelected = false;
        vehicle.count = 0;
        // The signed comparison lets a zero or negative totalUnlock leave every vehicle locked.
        vehicle.isUnlocked = vehicle.isOwner = static_cast<std::int32_t>(i) < totalUnlock;
    }
}

// The argument chooses the price scheme; the unlockType field is not read here. Vehicles are rated
// purely by list position, so reordering the list changes their stars, prices and stats.
void VehicleDatas::ForceData(int scheme) {
    const float s = scaleUpgradeValue;
    for (std::size_t n = 0; n < list.size(); ++n) {
        VehicleBase& vehicle = *list[n];
        const int i = static_cast<int>(n);
        // Five vehicles share a star: positions 0 to 4 get 2, 5 to 9 get 3, 10 to 14 get 4, and
        // all later ones 5.
        const int star = std::min(i / 5, 3) + 2;
        vehicle.star = star;
        // With scheme 1 and priceBase 500, position 0 costs 2000 in Level, position 3 has the Ad
        // price 1, and position 4 costs 6000 in Soft. From position 15 on, every price is in
        // Level.
        if (scheme != 1 || i >= 15) {
            vehicle.currencyType = CurrencyType::Level;
            vehicle.price = (i + star) * priceBase * 2;
        } else if (i != 0 && i % 3 == 0) {
            vehicle.currencyType = CurrencyType::Ad;
            vehicle.price = i / 3;
        } else {
            vehicle.price = (i + star) * priceBase * 2;
            vehicle.currencyType = (i == 0 || i % 2 == 1) ? CurrencyType::Level : CurrencyType::Soft;
        }

        // Counting from 1 gives even the first vehicle one growth step: with the default fields
        // its top speed runs from 190 + 19 = 209 to 210 + 21 + 4.2, cut to 235.
        const float k = static_cast<float>(i + 1);
        const float fstar = static_cast<float>(star);
        struct Range {
            const char* id;
            float base, max;
        };
        const Range ranges[] = {{"top_speed", speedBase, speedMax},
                                {"acceleration", accelerationBase, accelerationMax},
                                {"handling", handlingBase, handlingMax},
                                {"nitro", nitroBase, nitroMax}};
        for (const Range& r : ranges) {
            auto upgrade = vehicle.GetUpgrade(r.id);
            if (!upgrade) continue;
            upgrade->valueBase = Truncated(r.base + r.base * k * s);
            upgrade->valueMax = Truncated(r.max + r.max * k * s + r.max * fstar * 0.01f);
            upgrade->maxLevel = star;
            upgrade->priceBase = upgrade->priceStep = upgradePriceBase * (star - 1);
        }
        // The first three vehicles trade speed against acceleration, overwriting those two ranges
        // from above; handling and nitro keep theirs. Positions 0 and 2 lose speed and gain
        // acceleration, position 1 the reverse. At position 0 the default top speed becomes 186.2
        // to 226.
        if (i <= 2) {
            const float u = i % 2 == 1 ? 1.0f : -1.0f;
            const Range shifted[] = {{"top_speed", speedBase, speedMax},
                                     {"acceleration", accelerationBase, accelerationMax}};
            for (const Range& r : shifted) {
                auto upgrade = vehicle.GetUpgrade(r.id);
                if (!upgrade) continue;
                // The address tells the speed row from the acceleration row, so the loop must take
                // its rows by reference; a copy would never match.
                const float sign = &r == &shifted[0] ? u : -u;
                upgrade->valueBase = r.base + r.base * sign * k * 0.02f;
                upgrade->valueMax = Truncated(r.max + r.max * k * s + r.max * sign * k * 0.02f);
            }
            // This covers every upgrade in the list, not just the four stats. Their star is 2, so
            // the step becomes 5, while priceBase stays as it was.
            for (const auto& upgrade : vehicle._upgradeList) {
                if (!upgrade) continue;
                upgrade->maxLevel = star;
                upgrade->priceStep = 5 * (star - 1);
            }
        }
        auto speed = vehicle.GetUpgrade("top_speed");
        engine::Log::Info(fmt::format("{} Price: {} - {} --- Star: {} Price Upgrade: {}", vehicle.name, vehicle.price,
                                      CurrencyName(vehicle.currencyType), star, speed ? speed->priceBase : 0));
    }
}

void VehicleDatas::UnlockAll() {
    for (auto& vehicle : list) vehicle->isOwner = vehicle->isUnlocked = true;
}

bool VehicleDatas::TryGetById(const std::string& id, std::shared_ptr<VehicleBase>& out) const {
    for (const auto& vehicle : list) {
        if (vehicle->id == id) {
            out = vehicle;
            return true;
        }
    }
    // Cleared on a miss, so a vehicle left in `out` from an earlier lookup cannot pass for a
    // result.
    out = nullptr;
    return false;
}

void VehicleDatas::SetOwner(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle) return;
    vehicle->isOwner = true;
    // Copied now, so a later ForceData that changes currencyType leaves this value alone.
    vehicle->isOwnerBy = vehicle->currencyType;
    vehicle->isUnlocked = true;
    if (auto part = vehicle->wheel()) OwnByName(DataManager::WheelDatas, part->modelName);
    if (auto part = vehicle->paint()) OwnByName(DataManager::PaintDatas, part->modelName);
    current(); // resolve the present selection, so that it moves to the new vehicle
    SetCurrent(vehicle);
}

std::shared_ptr<VehicleBase> VehicleDatas::Suggestion(const char* key, std::string& mirror) {
    // The stored preference is read again on each call and overwrites the mirror. The mirror keeps
    // the id even when the result is nothing because the vehicle is owned or unknown.
    mirror = engine::PlayerPrefs::GetString(key, "");
    if (mirror.empty()) return nullptr;
    std::shared_ptr<VehicleBase> vehicle;
    // An id no longer in the catalogue, or a vehicle owned since, is no suggestion.
    if (!TryGetById(mirror, vehicle) || vehicle->isOwner) return nullptr;
    return vehicle;
}

void VehicleDatas::SetSuggestion(const char* key, std::string& mirror, const std::shared_ptr<VehicleBase>& vehicle) {
    // No vehicle is stored as an empty string, which Suggestion reads back as no suggestion.
    mirror = vehicle ? vehicle->id : std::string();
    engine::PlayerPrefs::SetString(key, mirror);
    engine::PlayerPrefs::Save();
}

std::shared_ptr<VehicleBase> VehicleDatas::newVehicleUnlocked_00() {
    return Suggestion(kSuggestionKey00, _newVehicleUnlocked_00);
}
std::shared_ptr<VehicleBase> VehicleDatas::newVehicleUnlocked_01() {
    return Suggestion(kSuggestionKey01, _newVehicleUnlocked_01);
}
void VehicleDatas::SetNewVehicleUnlocked_00(const std::shared_ptr<VehicleBase>& vehicle) {
    SetSuggestion(kSuggestionKey00, _newVehicleUnlocked_00, vehicle);
}
void VehicleDatas::SetNewVehicleUnlocked_01(const std::shared_ptr<VehicleBase>& vehicle) {
    SetSuggestion(kSuggestionKey01, _newVehicleUnlocked_01, vehicle);
}

// The first pick is the next unowned vehicle after the current one by index, the second an unowned
// one of a higher star; each falls back to the last unowned one left. With ForceData's stars and
// only position 0 owned and current, the picks are positions 1 and 5. Without a current vehicle
// the stored pair stays untouched.
void VehicleDatas::SetSuggestionUnlock() {
    auto c = current();
    if (!c) return;
    std::shared_ptr<VehicleBase> first, second, lastFree;
    for (const auto& v : list) {
        if (v->isOwner) continue;
        if (!first && v->index > c->index) first = v;
        lastFree = v;
    }
    if (!first) first = lastFree;
    if (first) {
        std::shared_ptr<VehicleBase> lastOther;
        for (const auto& v : list) {
            if (v->isOwner || v == first) continue;
            if (!second && v->star > c->star) second = v;
            lastOther = v;
        }
        if (!second) second = lastOther;
    }
    // The offer needs a pair, so a single unowned vehicle clears both slots.
    if (!first || !second) {
        ResetSuggestionUnlock();
        return;
    }
    // The fallbacks can come out in reverse: with only 3 and 7 unowned and the last vehicle
    // current, first is 7 and second 3, and the swap stores 3, then 7.
    if (second->index < first->index) std::swap(first, second);
    SetNewVehicleUnlocked_00(first);
    SetNewVehicleUnlocked_01(second);
}

void VehicleDatas::ResetSuggestionUnlock() {
    SetNewVehicleUnlocked_00(nullptr);
    SetNewVehicleUnlocked_01(nullptr);
}

// Owning either suggested vehicle is enough to hide the offer until a new pair is picked.
bool VehicleDatas::IsShowSuggestion() { return newVehicleUnlocked_00() && newVehicleUnlocked_01(); }

} // namespace game
