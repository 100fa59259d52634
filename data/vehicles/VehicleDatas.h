#pragma once
// The vehicle catalogue: which vehicles exist, their class, price and unlock
// kind, their stat ranges and upgrade prices, and the two suggested next
// vehicles of the unlock offer.
#include "data/vehicles/VehicleData.h"
#include "framework/items/ItemDatas.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class VehicleDatas : public ItemDatas<VehicleBase> {
public:
    static constexpr const char* kSuggestionKey00 = "newVehicleUnlocked_00";
    static constexpr const char* kSuggestionKey01 = "newVehicleUnlocked_01";

    /// After a reset, the first `totalUnlock` vehicles are unlocked and owned.
    std::int32_t totalUnlock = 1;
    std::string _newVehicleUnlocked_00;
    std::string _newVehicleUnlocked_01;
    /// Price scheme of ForceData: 1 mixed, anything else all in level currency.
    std::int32_t unlockType = 1;
    std::int32_t priceBase = 500;
    std::int32_t upgradePriceBase = 100;
    /// Top speed range, km/h, before scaling by position.
    float speedBase = 190, speedMax = 210;
    float accelerationBase = 30, accelerationMax = 40;
    float handlingBase = 40, handlingMax = 50;
    float nitroBase = 20, nitroMax = 30;
    /// Growth of the ranges per position in the list.
    float scaleUpgradeValue = 0.1f;

    /// Applies saved records: flags only turn on, saved upgrade and part
    /// lists replace the authored ones unless empty; unknown ids are ignored.
    void UpdateFromSaveData(const std::vector<std::shared_ptr<VehicleData>>& saved);
    /// The records to save: every owned, unlocked or part-paid vehicle (sharing
    /// its upgrade and part lists); nothing for an empty collection.
    std::optional<std::vector<std::shared_ptr<VehicleData>>> saveDataList() const;
    /// A working copy that shares nothing with this one.
    std::shared_ptr<VehicleDatas> Clone() const;
    void UpdateNameByModelName();
    void ResetData() override;
    /// Regenerates stars, prices and stat ranges from the collection's fields.
    void ForceData(int unlockType);
    void UnlockAll();
    bool TryGetById(const std::string& id, std::shared_ptr<VehicleBase>& out) const;
    /// Owns the vehicle, its default wheel and paint, and makes it current. Does not save.
    void SetOwner(const std::shared_ptr<VehicleBase>& vehicle);

    /// The suggested vehicles; nothing for an empty, unknown or owned id.
    std::shared_ptr<VehicleBase> newVehicleUnlocked_00();
    std::shared_ptr<VehicleBase> newVehicleUnlocked_01();
    void SetNewVehicleUnlocked_00(const std::shared_ptr<VehicleBase>& vehicle);
    void SetNewVehicleUnlocked_01(const std::shared_ptr<VehicleBase>& vehicle);
    /// Picks the two suggestions after the current vehicle; clears both when
    /// there is no candidate.
    void SetSuggestionUnlock();
    void ResetSuggestionUnlock();
    bool IsShowSuggestion();

private:
    std::shared_ptr<VehicleBase> Suggestion(const char* key, std::string& mirror);
    void SetSuggestion(const char* key, std::string& mirror, const std::shared_ptr<VehicleBase>& vehicle);
};

} // namespace game
