/*
 * Fits the shared part list to wheels and to paints. UIPartListView reads each traits struct at
 * compile time for the collection, the event name and the vehicle's part entry; the list classes
 * add the card type and a named change handler.
 */
#pragma once
// The garage's wheel and paint lists.
#include "data/managers/DataManager.h"
#include "ui/garage/PartCards.h"
#include "ui/garage/UIPartListView.h"

namespace game {

struct WheelListTraits {
    // The key a chosen wheel is stored under; it must address the entry PartOf reads.
    static constexpr const char* partId = "wheel";
    static constexpr const char* eventName = "OnWheelChanged";
    static constexpr bool noticeWhenShort = false;
    static std::shared_ptr<WheelDatas>& Collection() { return DataManager::WheelDatas; }
    static std::shared_ptr<SpecialItem> PartOf(VehicleBase& vehicle) { return vehicle.wheel(); }
};

struct PaintListTraits {
    static constexpr const char* partId = "paint";
    static constexpr const char* eventName = "OnPainChanged";
    // A paint purchase short of soft currency shows a notice; a wheel purchase just returns.
    static constexpr bool noticeWhenShort = true;
    static std::shared_ptr<PaintDatas>& Collection() { return DataManager::PaintDatas; }
    static std::shared_ptr<SpecialItem> PartOf(VehicleBase& vehicle) { return vehicle.paint(); }
};

class UIWheelListView final : public UIPartListView<UISelectWheel, WheelBase, WheelListTraits> {
    ENGINE_COMPONENT(UIWheelListView)

public:
    static void OnWheelChanged(const Item& item) { OnPartChanged(item); }
};

class UIPaintListView final : public UIPartListView<UISelectPaint, PaintBase, PaintListTraits> {
    ENGINE_COMPONENT(UIPaintListView)

public:
    static void OnPainChanged(const Item& item) { OnPartChanged(item); }
};

} // namespace game
