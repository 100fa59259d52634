#pragma once
// The root of the save graph: configuration, profile and the saved lists of
// the stage, vehicle, wheel and paint collections (and a character list that
// is always empty).
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/VehicleData.h"
#include "framework/items/ItemData.h"

#include <memory>
#include <vector>

namespace game {

class GameData {
public:
    std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
    std::shared_ptr<UserData> userData = NewUserData();
    std::vector<std::shared_ptr<StageData>> stageDatas;
    std::vector<std::shared_ptr<VehicleData>> vehicleDatas;
    std::vector<ItemData> wheelDatas;
    std::vector<ItemData> paintDatas;
    std::vector<ItemData> characterDatas;

    /// A new record referring to the same configuration, profile and lists.
    std::shared_ptr<GameData> Clone() const { return std::make_shared<GameData>(*this); }
    /// A copy that shares nothing with this one.
    std::shared_ptr<GameData> DeepCopy() const;

    /// A profile named "YOU".
    static std::shared_ptr<UserData> NewUserData();
};

} // namespace game
