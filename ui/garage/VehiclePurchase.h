#pragma once
// Getting a vehicle, for every screen that sells one: with soft currency or by
// watched videos. The player's level point starts again with a new vehicle,
// and every step is saved at once.
#include "data/vehicles/VehicleData.h"

#include <memory>
#include <string>

namespace game {

class VehiclePurchase {
public:
    /// Owns the vehicle (it becomes current), sets the level point to 0 and saves.
    static void Grant(const std::shared_ptr<VehicleBase>& vehicle);
    /// Buys for the vehicle's price. False, with the notice "Not enought Cash"
    /// when the balance is short, and without a charge for an owned vehicle or
    /// a negative price.
    static bool BuyWithSoft(const std::shared_ptr<VehicleBase>& vehicle);
    /// Counts one watched video; at the price the vehicle is granted. True when
    /// it is owned now.
    static bool CreditVideo(const std::shared_ptr<VehicleBase>& vehicle);
    /// A price a purchase may charge; logs the refusal of a negative one.
    static bool PriceIsValid(const ItemData& item) { return PriceIsValid(item.id, item.price); }
    static bool PriceIsValid(const std::string& id, int price);
};

} // namespace game
