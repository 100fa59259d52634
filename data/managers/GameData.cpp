/*
 * Creates the default profile and copies a whole save graph so that changes to the copy leave the
 * source untouched.
 */
#include "data/managers/GameData.h"

namespace game {

std::shared_ptr<UserData> GameData::NewUserData() {
    auto user = std::make_shared<UserData>();
    user->name = "YOU";
    return user;
}

std::shared_ptr<GameData> GameData::DeepCopy() const {
    // This copies the list pointers only; the loops below replace each shared record with its own
    // copy. List entries are dereferenced, so they must not be null.
    auto copy = std::make_shared<GameData>(*this);
    if (gameConfig) copy->gameConfig = std::make_shared<GameConfig>(*gameConfig);
    if (userData) copy->userData = std::make_shared<UserData>(*userData);
    for (auto& stage : copy->stageDatas) {
        stage = std::make_shared<StageData>(*stage);
        for (auto& level : stage->saveLevels) level = std::make_shared<StageLevelData>(*level);
    }
    for (auto& vehicle : copy->vehicleDatas) {
        vehicle = std::make_shared<VehicleData>(*vehicle);
        for (auto& upgrade : vehicle->_upgradeList) upgrade = std::make_shared<UpgradeItem>(*upgrade);
        for (auto& part : vehicle->_specialList) part = std::make_shared<SpecialItem>(*part);
        // The copied pointer would still refer to the source vehicle's data.
        vehicle->_current = nullptr;
    }
    return copy;
}

} // namespace game
