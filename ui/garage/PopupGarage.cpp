/*
 * Drives the garage's tabs. A toggle turned on, or the first SetTabIndex, reaches SwitchData,
 * which shows at most one list and hides the others. Showing a list creates its cards if needed,
 * activates it, which refills them, and then selects the card of the current vehicle or of its
 * part. The lists raise their own change events on selection, so selecting here can also change
 * saved data.
 */
#include "ui/garage/PopupGarage.h"

#include "data/managers/DataManager.h"

namespace game {

namespace {

constexpr int kVehicleTab = 0;
constexpr int kWheelTab = 1;
constexpr int kPaintTab = 2;

// Selects the first card whose item matches, else the front card. SetCurrent on a different card
// raises the list's change event, so in an awake wheel or paint list an owned fallback card is
// also fitted to the current vehicle and saved.
template <typename List, typename Match>
void MakeCurrentWhere(List* list, Match match) {
    if (!list || list->uiList.empty()) return;
    for (auto& ref : list->uiList) {
        auto* card = ref.get();
        if (card && card->data && match(*card->data)) {
            list->SetCurrent(card);
            return;
        }
    }
    list->SetCurrent(list->uiList.front().get());
}

std::string PartName(const std::shared_ptr<SpecialItem>& part) { return part ? part->modelName : std::string(); }

std::shared_ptr<VehicleBase> CurrentVehicle() {
    return DataManager::VehicleDatas ? DataManager::VehicleDatas->current() : nullptr;
}

} // namespace

// Lets the part lists switch tabs without including this popup, whose header already includes
// theirs.
void ShowGarageTab(int index) { PopupGarage::SetTab(index); }

void PopupGarage::Awake() {
    instance_ = engine::Ref<PopupGarage>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
}

void PopupGarage::Start() {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::Toggle* toggle = toggles[i].get();
        if (!toggle) continue;
        const int index = static_cast<int>(i);
        tabSubscriptions_.push_back(toggle->onValueChanged.Subscribe([this, index](bool on) {
            // An off report is ignored, since SwitchData hides the other lists itself.
            if (on) SwitchData(index);
        }));
    }
}

void PopupGarage::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    for (auto& toggle : toggles) map.Remap(toggle);
    map.Remap(vehicleListView);
    map.Remap(wheelListView);
    map.Remap(painListView);
}

void PopupGarage::SetTab(int index) {
    if (PopupGarage* garage = instance()) garage->SetTabIndex(index);
}

void PopupGarage::SetTabIndex(int index) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (engine::Toggle* toggle = toggles[i].get()) toggle->SetIsOn(static_cast<int>(i) == index);
    }
    // The first opening switches directly, because the toggles have no handler here before Start
    // has run. lastIndex then keeps that first index and does not follow the open tab.
    if (lastIndex == -1) {
        lastIndex = index;
        SwitchData(index);
    }
}

void PopupGarage::SwitchData(int index) {
    if (index == kVehicleTab) {
        ShowVehicles();
    } else if (vehicleListView) {
        vehicleListView->SetActive(false);
    }
    if (index == kWheelTab) {
        ShowWheels();
    } else if (wheelListView) {
        wheelListView->SetActive(false);
    }
    // Index 3, for instance, hides vehicles and wheels and shows paints; a negative index hides
    // all three.
    if (index >= kPaintTab) {
        ShowPaints();
    } else if (painListView) {
        painListView->SetActive(false);
    }
}

void PopupGarage::ShowVehicles() {
    UIVehicleListView* list = vehicleListView.get();
    if (!list || !DataManager::VehicleDatas) return;
    // Cards must exist before SetActive, which refills them. With cards already built from this
    // collection InitData does nothing.
    list->InitData(&DataManager::VehicleDatas->list);
    list->SetActive(true);
    auto vehicle = CurrentVehicle();
    MakeCurrentWhere(list, [&](const VehicleBase& v) { return vehicle && v.id == vehicle->id; });
    ResetUnlocked();
}

void PopupGarage::ShowWheels() {
    UIWheelListView* list = wheelListView.get();
    if (!list || !DataManager::WheelDatas) return;
    list->InitData(&DataManager::WheelDatas->list);
    // Activation starts a slide that selects the fitted wheel on arrival; the call below selects
    // it at once.
    list->SetActive(true);
    auto vehicle = CurrentVehicle();
    const std::string chosen = vehicle ? PartName(vehicle->wheel()) : std::string();
    MakeCurrentWhere(list, [&](const WheelBase& w) { return w.name == chosen; });
}

void PopupGarage::ShowPaints() {
    UIPaintListView* list = painListView.get();
    if (!list || !DataManager::PaintDatas) return;
    list->InitData(&DataManager::PaintDatas->list);
    list->SetActive(true);
    auto vehicle = CurrentVehicle();
    const std::string chosen = vehicle ? PartName(vehicle->paint()) : std::string();
    MakeCurrentWhere(list, [&](const PaintBase& p) { return p.name == chosen; });
}

void PopupGarage::InitData() {
    if (vehicleListView && DataManager::VehicleDatas) vehicleListView->InitData(&DataManager::VehicleDatas->list);
    if (wheelListView && DataManager::WheelDatas) wheelListView->InitData(&DataManager::WheelDatas->list);
    if (painListView && DataManager::PaintDatas) painListView->InitData(&DataManager::PaintDatas->list);
}

void PopupGarage::ResetUnlocked() {
    // The vehicle and both part names are read before the first selection, because selecting a
    // card can fit another part.
    auto vehicle = CurrentVehicle();
    const std::string wheel = vehicle ? PartName(vehicle->wheel()) : std::string();
    const std::string paint = vehicle ? PartName(vehicle->paint()) : std::string();
    MakeCurrentWhere(vehicleListView.get(), [&](const VehicleBase& v) { return vehicle && v.id == vehicle->id; });
    MakeCurrentWhere(wheelListView.get(), [&](const WheelBase& w) { return w.name == wheel; });
    MakeCurrentWhere(painListView.get(), [&](const PaintBase& p) { return p.name == paint; });
}

} // namespace game
