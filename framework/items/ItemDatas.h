#pragma once
// A collection of items of one record type T (ItemData or a record derived
// from it): the ordered list, the current (selected) item, lookups, unlock and
// ownership filters, a changed event shared by every collection of T, and the
// compact saved form. Items are shared records: the current item and the
// results of lookups are the list's own items.
//
// Copying a collection copies its items (a working copy of authored data) and
// never its current item, which the copy finds again on first use.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "framework/core/TypeName.h"
#include "framework/items/ItemData.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// The id made from a display name: lower-cased (ASCII), blanks and "-" turned
/// into "_", then trimmed of surrounding white space.
std::string ItemIdFromName(const std::string& name);

template <typename T>
class ItemDatas {
    static_assert(std::is_base_of_v<ItemData, T>, "items of a collection are ItemData records");

public:
    using Item = std::shared_ptr<T>;
    using DataChangedEvent = engine::Event<const Item&>;

    /// The ordered items.
    std::vector<Item> list;
    /// Raised with the new current item, and by SetChanged; one event per T.
    static inline DataChangedEvent OnChanged;

    ItemDatas() = default;
    virtual ~ItemDatas() = default;
    ItemDatas(const ItemDatas& other) : list(CopyItems(other.list)) {}
    ItemDatas& operator=(const ItemDatas& other) {
        if (this != &other) {
            list = CopyItems(other.list);
            _current.reset();
        }
        return *this;
    }
    ItemDatas(ItemDatas&&) noexcept = default;
    ItemDatas& operator=(ItemDatas&&) noexcept = default;

    /// The current item: the kept one, else the first selected and owned item,
    /// else the first owned one, else the first item. Every read marks it owned
    /// and selected. Nothing for an empty list.
    Item current() {
        if (!HasNamedCurrent()) _current = First([](const T& i) { return i.isSelected && i.isOwner; });
        if (!HasNamedCurrent()) {
            if (Item owned = First([](const T& i) { return i.isOwner; })) _current = owned;
        }
        if (!_current && !list.empty()) _current = list.front();
        if (_current) {
            _current->isOwner = true;
            _current->isSelected = true;
        }
        return _current;
    }

    /// Makes `value` current: the previous one loses its selection, `value` is
    /// selected (not owned: the next read does that), logged and announced.
    void SetCurrent(const Item& value) {
        if (value == _current) return;
        if (_current) _current->isSelected = false;
        _current = value;
        if (!value) return;
        value->isSelected = true;
        engine::Log::Info(Base::DottedTypeName(typeid(*value)) + " Current OnChanged " + value->id);
        SetChanged(value);
    }

    /// The item with the highest count (the earliest among equals); nothing when empty.
    Item favorite() const {
        Item best;
        for (const auto& item : list) {
            if (item && (!best || item->count > best->count)) best = item;
        }
        return best;
    }

    void SetChanged(const Item& item) { OnChanged.Invoke(item); }

    /// The first item with this id, else the current item.
    Item GetById(const std::string& id) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.id == id; });
        return found ? found : fallback;
    }
    /// The first item with this name, else the current item.
    Item GetByname(const std::string& name) {
        Item fallback = current();
        Item found = First([&](const T& i) { return i.name == name; });
        return found ? found : fallback;
    }
    /// With an item: a random one of another id whose isUnlocked matches;
    /// without: the first whose isUnlocked matches. The current item when none does.
    Item GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
        Item fallback = current();
        Item found = itemData ? FirstOf(Shuffled(),
                                        [&](const T& i) { return i.id != itemData->id && i.isUnlocked == isUnlocked; })
                              : First([&](const T& i) { return i.isUnlocked == isUnlocked; });
        return found ? found : fallback;
    }
    /// Every item of another id, in random order (nothing without an item).
    std::vector<Item> GetAllDiffirentBy(const ItemData* itemData) const {
        std::vector<Item> out;
        if (!itemData) return out;
        for (const auto& item : Shuffled()) {
            if (item->id != itemData->id) out.push_back(item);
        }
        return out;
    }

    // Filters: the first match, in list order or (random) in a random order;
    // nothing when none matches. `Soft` matches every unlock type.
    Item GetNotUnlocked(bool random) const {
        return Pick(random, [](const T& i) { return !i.isUnlocked; });
    }
    Item GetNotUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return OfUnlockType(i, unlockType) && !i.isUnlocked; });
    }
    Item GetUnlockedBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return OfUnlockType(i, unlockType) && i.isUnlocked; });
    }
    Item GetOwnerBy(CurrencyType unlockType, bool random) const {
        return Pick(random, [&](const T& i) { return OfUnlockType(i, unlockType) && i.isOwner; });
    }

    /// The saved form: every item that is unlocked, partly paid or owned, in
    /// list order, with only its saved fields. Items never touched are left out.
    std::vector<ItemData> saveList() const {
        std::vector<ItemData> out;
        for (const auto& item : list) {
            if (item && (item->isUnlocked || item->isOwnerPay > 0 || item->isOwner)) out.push_back(SavedFormOf(*item));
        }
        return out;
    }

    /// Merges a saved list: each entry updates the first item of its id
    /// (entries of unknown ids are skipped). When the save selects an item,
    /// that selection replaces the authored one. The current item is then
    /// found again from the merged flags.
    void UpdateFromSaveData(const std::vector<ItemData>& saved) {
        if (SelectsAKnownItem(saved)) {
            for (const auto& item : list) {
                if (item) item->isSelected = false;
            }
        }
        for (const auto& entry : saved) {
            if (Item item = First([&](const T& i) { return i.id == entry.id; })) ApplySavedForm(*item, entry);
        }
        _current.reset();
        if (Item now = current()) now->isSelected = true;
    }

    /// Gives every item the id made from its name.
    virtual void UpdateIdByName() {
        for (const auto& item : list) {
            if (item) item->id = ItemIdFromName(item->name);
        }
    }
    /// Numbers the items 0, 1, 2, ... in list order.
    virtual void UpdateIndex() {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]) list[i]->index = static_cast<std::int32_t>(i);
        }
    }
    /// Clears use counts, unlocks, ownership and payment progress.
    virtual void ResetData() {
        for (const auto& item : list) {
            if (!item) continue;
            item->count = 0;
            item->isUnlocked = false;
            item->isOwner = false;
            item->isOwnerPay = 0;
        }
    }

protected:
    Item _current;

private:
    static std::vector<Item> CopyItems(const std::vector<Item>& items) {
        std::vector<Item> out;
        out.reserve(items.size());
        for (const auto& item : items) out.push_back(item ? std::make_shared<T>(*item) : nullptr);
        return out;
    }
    static bool OfUnlockType(const T& item, CurrencyType unlockType) {
        return unlockType == CurrencyType::Soft || item.unlock == unlockType;
    }
    bool HasNamedCurrent() const { return _current && !_current->name.empty(); }
    bool SelectsAKnownItem(const std::vector<ItemData>& saved) const {
        for (const auto& entry : saved) {
            if (entry.isSelected && First([&](const T& i) { return i.id == entry.id; })) return true;
        }
        return false;
    }
    /// A shuffled copy of the list; the list keeps its order.
    std::vector<Item> Shuffled() const {
        std::vector<Item> copy = list;
        engine::Random::Shuffle(copy);
        return copy;
    }
    template <typename Pred>
    static Item FirstOf(const std::vector<Item>& items, Pred pred) {
        for (const auto& item : items) {
            if (item && pred(*item)) return item;
        }
        return nullptr;
    }
    template <typename Pred>
    Item First(Pred pred) const {
        return FirstOf(list, pred);
    }
    template <typename Pred>
    Item Pick(bool random, Pred pred) const {
        return random ? FirstOf(Shuffled(), pred) : First(pred);
    }
};

} // namespace game
