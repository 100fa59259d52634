/*
 * Keeps a vehicle's upgrades and its chosen parts, and passes the parts on to the listeners of a
 * car object. Upgrades and parts are found by id in their lists; the first successful lookup is
 * cached as a shared pointer to the list's own entry, so changes to that entry show through the
 * cache. Replacing a list or copying the vehicle therefore has to clear these caches. A part holds
 * just a model name, which is resolved to an item through the DataManager collections when asked
 * for.
 */
#include "data/vehicles/VehicleData.h"

#include "data/managers/DataManager.h"
#include "data/vehicles/PartListeners.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

// Turns "Top Speed" into "top_speed", the form that the upgrade accessors below search for. Only
// ASCII capitals are lowered.
std::string IdFromName(const std::string& name) {
    std::string id;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        id.push_back(c == ' ' ? '_' : c);
    }
    const auto first = id.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return id.substr(first, id.find_last_not_of(" \t\r\n") - first + 1);
}

/// The item chosen by `part` in `collection`, marked owned when the vehicle is.
template <class Item, class Collection>
std::shared_ptr<Item> ChosenItem(const std::shared_ptr<Collection>& collection,
                                 const std::shared_ptr<SpecialItem>& part, bool owned) {
    if (!collection) return nullptr;
    std::shared_ptr<Item> item;
    // The named model comes first; an empty or unknown name falls back to the first item of the
    // collection. The result is null only if the collection is missing or has no usable entry.
    if (part && !part->modelName.empty()) item = collection->GetByname(part->modelName);
    if (!item && !collection->list.empty()) item = collection->list.front();
    if (item && owned) item->isOwner = true;
    return item;
}

} // namespace

const std::string& VehicleData::rank() {
    // The letter is worked out once and then kept: 4 stars give "S", and a count outside 0..5
    // gives "-".
    if (_rank.empty()) {
        static const char* const ranks[] = {"D", "C", "B", "A", "S", "SS"};
        _rank = star >= 0 && star <= 5 ? ranks[star] : "-";
    }
    return _rank;
}

std::shared_ptr<UpgradeItem> VehicleData::current() {
    if (!_current && !_upgradeList.empty()) _current = _upgradeList.front();
    return _current;
}

// This also selects: the upgrade found becomes the current one, and an unknown id moves the
// selection back to the first upgrade. Use GetUpgrade for a lookup that leaves the selection
// alone.
std::shared_ptr<UpgradeItem> VehicleData::GetUpgradeById(const std::string& id) {
    for (const auto& upgrade : _upgradeList) {
        if (upgrade && upgrade->id == id) {
            _current = upgrade;
            return _current;
        }
    }
    _current = nullptr;
    return current();
}

void VehicleData::UpdateById(const std::string& id) {
    auto upgrade = GetUpgradeById(id);
    if (upgrade && !upgrade->isMax()) upgrade->SetCurrentLevel(upgrade->currentLevel() + 1);
}

std::shared_ptr<SpecialItem> VehicleData::SetSpecialItem(const std::string& id, const std::string& modelName) {
    for (const auto& part : _specialList) {
        if (part && part->id == id) {
            // The part is changed in place, so a pointer already cached by wheel(), paint() or
            // glass() sees the new model name.
            part->modelName = modelName;
            return part;
        }
    }
    return nullptr;
}

void VehicleData::UpdateItemUpdateIdByName() {
    for (const auto& upgrade : _upgradeList) {
        if (upgrade) upgrade->id = IdFromName(upgrade->name);
    }
}

std::shared_ptr<UpgradeItem> VehicleBase::Cached(std::shared_ptr<UpgradeItem>& cache, const char* id) {
    // A cached entry whose id is empty is looked up again, since ids can be filled in later from
    // the names. A failed lookup is logged and tried again on the next call.
    if (!cache || cache->id.empty()) cache = GetUpgrade(id);
    if (!cache) engine::Log::Error(std::string(id) + " NULL or EMPTY");
    return cache;
}

std::shared_ptr<UpgradeItem> VehicleBase::topSpeed() { return Cached(_topSpeed, "top_speed"); }
std::shared_ptr<UpgradeItem> VehicleBase::acceleration() { return Cached(_acceleration, "acceleration"); }
std::shared_ptr<UpgradeItem> VehicleBase::handling() { return Cached(_handling, "handling"); }
std::shared_ptr<UpgradeItem> VehicleBase::nitro() { return Cached(_nitro, "nitro"); }

// A vehicle without this upgrade reads as 0, as do the three values below, and the failed lookup
// is logged by Cached.
float VehicleBase::topSpeedValue() {
    auto u = topSpeed();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::accelerationValue() {
    auto u = acceleration();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::handlingValue() {
    auto u = handling();
    return u ? u->currentValue() : 0.0f;
}
float VehicleBase::nitroValue() {
    auto u = nitro();
    return u ? u->currentValue() : 0.0f;
}

std::shared_ptr<UpgradeItem> VehicleBase::GetUpgrade(const std::string& id) const {
    for (const auto& upgrade : _upgradeList) {
        if (upgrade && upgrade->id == id) return upgrade;
    }
    return nullptr;
}

int VehicleBase::totalUpgradeLevel() const {
    // Both totals give 1 for an empty list, so their ratio is then 1 and not a division by zero.
    if (_upgradeList.empty()) return 1;
    int total = 0;
    for (const auto& upgrade : _upgradeList) total += upgrade ? upgrade->currentLevel() : 0;
    return total;
}

int VehicleBase::totalMaxUpgradeLevel() const {
    if (_upgradeList.empty()) return 1;
    int total = 0;
    for (const auto& upgrade : _upgradeList) total += upgrade ? upgrade->maxLevel : 0;
    return total;
}

// Unlike Cached, a part that is not found is not logged; the list is searched again on the next
// call.
std::shared_ptr<SpecialItem> VehicleBase::Part(std::shared_ptr<SpecialItem>& cache, const char* id) {
    if (!cache) {
        for (const auto& part : _specialList) {
            if (part && part->id == id) {
                cache = part;
                break;
            }
        }
    }
    return cache;
}

std::shared_ptr<SpecialItem> VehicleBase::wheel() { return Part(_wheel, "wheel"); }
std::shared_ptr<SpecialItem> VehicleBase::paint() { return Part(_paint, "paint"); }
std::shared_ptr<SpecialItem> VehicleBase::glass() { return Part(_glass, "glass"); }

std::shared_ptr<WheelBase> VehicleBase::wheelItem() {
    return ChosenItem<WheelBase>(DataManager::WheelDatas, wheel(), isOwner);
}

std::shared_ptr<PaintBase> VehicleBase::paintItem() {
    return ChosenItem<PaintBase>(DataManager::PaintDatas, paint(), isOwner);
}

void VehicleBase::SetOptionsChanged(engine::GameObject* car) {
    if (!car) return;
    if (auto* wheels = car->GetComponentInChildren<WheelListenerBase>(true)) wheels->OnDataChanged(wheelItem());
    if (auto* paint = car->GetComponentInChildren<PaintListenerBase>(true)) paint->OnDataChanged(paintItem());
}

void VehicleBase::SetListener(engine::GameObject* car, bool on) {
    if (!car) return;
    if (auto* wheels = car->GetComponentInChildren<WheelListenerBase>(true)) wheels->SetIsListener(on);
    if (auto* paint = car->GetComponentInChildren<PaintListenerBase>(true)) paint->SetIsListener(on);
}

void VehicleBase::SetUpgrade(UpgradeList list) {
    VehicleData::SetUpgrade(std::move(list));
    // The caches point at entries of the old list; left in place, they would go on returning
    // upgrades that the vehicle no longer has.
    _current = _topSpeed = _acceleration = _handling = _nitro = nullptr;
}

void VehicleBase::SetSpecialList(SpecialList list) {
    VehicleData::SetSpecialList(std::move(list));
    _wheel = _paint = _glass = nullptr;
}

std::shared_ptr<VehicleBase> VehicleBase::DeepCopy() const {
    // The copy constructor copies just the pointers, so at this point both vehicles share their
    // upgrades and parts. The loops give the copy its own, without which raising a level on one
    // would raise it on the other.
    auto copy = std::make_shared<VehicleBase>(*this);
    for (auto& upgrade : copy->_upgradeList) {
        if (upgrade) upgrade = std::make_shared<UpgradeItem>(*upgrade);
    }
    for (auto& part : copy->_specialList) {
        if (part) part = std::make_shared<SpecialItem>(*part);
    }
    // The copied caches still point at the source's entries. Once cleared, they are filled from
    // the copy's own lists on next use, and the current upgrade starts again at the first.
    copy->_current = nullptr;
    copy->_topSpeed = copy->_acceleration = copy->_handling = copy->_nitro = nullptr;
    copy->_wheel = copy->_paint = copy->_glass = nullptr;
    return copy;
}

} // namespace game
