#pragma once
// The services' view of the live game data, over the data manager's statics.
#include "data/managers/GameDataAccess.h"

#include <memory>

namespace game {

class StageLevel;

class DataManagerAccess final : public GameDataAccess {
public:
    bool HasProfile() const override;
    bool HasStages() const override;
    bool HasVehicles() const override;
    int CurrentStageIndex() const override;
    LevelAccess* CurrentLevel() override;
    void AddPlayTime(std::int64_t seconds) override;
    std::int64_t TotalPlay() const override;
    int TotalWin() const override;
    int TotalComplete() const override;
    int OwnedVehicleCount() const override;
    nlohmann::json GameConfigJson() const override;

private:
    class Level;
    std::shared_ptr<Level> level_;
};

} // namespace game
