/*
 * Sells a vehicle for soft currency or for counted videos. Both ways end in Grant, which changes
 * the owner, resets the level point and saves, so neither path repeats those steps.
 */
#include "ui/garage/VehiclePurchase.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "ui/common/UIToast.h"

namespace game {

void VehiclePurchase::Grant(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle || !DataManager::VehicleDatas) return;
    DataManager::VehicleDatas->SetOwner(vehicle);
    if (DataManager::UserData) DataManager::UserData->SetLevelPoint(0.0f);
    DataManager::Save();
}

bool VehiclePurchase::PriceIsValid(const std::string& id, int price) {
    if (price >= 0) return true;
    engine::Log::Warning("[Garage] refused the price " + std::to_string(price) + " of " + id);
    return false;
}

bool VehiclePurchase::BuyWithSoft(const std::shared_ptr<VehicleBase>& vehicle) {
    // A negative price would turn the charge below into a gain, so it is refused before the
    // balance is read.
    if (!vehicle || vehicle->isOwner || !PriceIsValid(*vehicle)) return false;
    if (CurrencyManager::TotalSoft() < vehicle->price) {
        UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName(), 3.0f);
        return false;
    }
    CurrencyManager::AddSoft(-vehicle->price);
    Grant(vehicle);
    return true;
}

bool VehiclePurchase::CreditVideo(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle) return false;
    if (vehicle->isOwner) return true;
    ++vehicle->isOwnerPay;
    // With a price of 3 and no videos counted yet, the first two calls save the count and return
    // false, and the third grants the vehicle.
    if (vehicle->isOwnerPay < vehicle->price) {
        DataManager::Save();
        return false;
    }
    Grant(vehicle);
    return true;
}

} // namespace game
