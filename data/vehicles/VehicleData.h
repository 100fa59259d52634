#pragma once
// One vehicle: its class ("star"), its four upgradable stats and its chosen
// parts. `VehicleData` is both the base of the catalogue entry and the saved
// form of a vehicle; `VehicleBase` is the entry as authored.
#include "engine/events/Event.h"
#include "framework/items/ItemData.h"
#include "framework/items/PartReference.h"
#include "framework/items/UpgradeItem.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class WheelBase;
class PaintBase;

using UpgradeList = std::vector<std::shared_ptr<UpgradeItem>>;
using SpecialList = std::vector<std::shared_ptr<SpecialItem>>;

class VehicleData : public ItemData {
public:
    /// The vehicle's class, 0 to 5.
    std::int32_t star = 1;
    std::string _rank;
    std::shared_ptr<UpgradeItem> _current;
    UpgradeList _upgradeList;
    SpecialList _specialList;

    /// Letter class derived from `star` on first read ("D" to "SS", else "-").
    const std::string& rank();
    UpgradeList& upgrade() { return _upgradeList; }
    void SetUpgrade(UpgradeList list) { _upgradeList = std::move(list); }
    SpecialList& specialList() { return _specialList; }
    void SetSpecialList(SpecialList list) { _specialList = std::move(list); }
    /// The upgrade looked up last, else (and kept) the first upgrade.
    std::shared_ptr<UpgradeItem> current();

    /// Makes the first upgrade with `id` current and returns `current` (the
    /// first upgrade when none matches; nothing for an empty list).
    std::shared_ptr<UpgradeItem> GetUpgradeById(const std::string& id);
    /// As GetUpgradeById, then one level up unless at its maximum.
    void UpdateById(const std::string& id);
    /// Sets `modelName` on the part `id`; nothing when there is no such part.
    std::shared_ptr<SpecialItem> SetSpecialItem(const std::string& id, const std::string& modelName);
    /// Each upgrade's id from its name: lower-cased, " " to "_", trimmed.
    void UpdateItemUpdateIdByName();
};

class VehicleBase : public VehicleData {
public:
    /// Picture name.
    std::string thumbnail;
    /// Resource name of the scene-object template (the car with its controller).
    std::string model;

    static inline engine::Event<const std::shared_ptr<UpgradeItem>&> OnUpgradeChanged;

    // Stat upgrades by id; the error "<id> NULL or EMPTY" and nothing when missing.
    std::shared_ptr<UpgradeItem> topSpeed();
    std::shared_ptr<UpgradeItem> acceleration();
    std::shared_ptr<UpgradeItem> handling();
    std::shared_ptr<UpgradeItem> nitro();
    /// Top speed in km/h at the current upgrade level.
    float topSpeedValue();
    float accelerationValue();
    float handlingValue();
    float nitroValue();

    /// The first upgrade with `id`, without fallback.
    std::shared_ptr<UpgradeItem> GetUpgrade(const std::string& id) const;
    /// Sum of the upgrades' current levels; 1 without upgrades.
    int totalUpgradeLevel() const;
    /// Sum of the upgrades' maximum levels; 1 without upgrades.
    int totalMaxUpgradeLevel() const;

    std::shared_ptr<SpecialItem> wheel();
    std::shared_ptr<SpecialItem> paint();
    std::shared_ptr<SpecialItem> glass();
    /// The wheel chosen for this vehicle in the live wheel collection (marked
    /// owned when the vehicle is); nothing without a collection.
    std::shared_ptr<WheelBase> wheelItem();
    std::shared_ptr<PaintBase> paintItem();

    void SetUpgradeChanged(const std::shared_ptr<UpgradeItem>& upgrade) { OnUpgradeChanged.Invoke(upgrade); }
    /// Shows this vehicle's wheel and paint on the listeners of `car` (on it
    /// or below it). Glass is not applied here.
    void SetOptionsChanged(engine::GameObject* car);
    /// Switches the wheel and paint listeners of `car` to follow later choices.
    static void SetListener(engine::GameObject* car, bool on);

    /// Replace the lists and forget the cached references into the old ones.
    void SetUpgrade(UpgradeList list);
    void SetSpecialList(SpecialList list);

    /// A copy that shares nothing with this one (upgrades and parts included).
    std::shared_ptr<VehicleBase> DeepCopy() const;

private:
    std::shared_ptr<UpgradeItem> Cached(std::shared_ptr<UpgradeItem>& cache, const char* id);
    std::shared_ptr<SpecialItem> Part(std::shared_ptr<SpecialItem>& cache, const char* id);

    std::shared_ptr<UpgradeItem> _topSpeed, _acceleration, _handling, _nitro;
    std::shared_ptr<SpecialItem> _wheel, _paint, _glass;
};

} // namespace game
