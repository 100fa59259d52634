/*
 * Answers the services' questions about the game data by reading DataManager's statics at each
 * call, so it keeps working when a load replaces them. Missing data gives neutral answers such as
 * 0, -1, nullptr or an empty JSON object. Changes to play time and level counters go straight into
 * the live objects and are not saved here.
 */
#include "data/managers/DataManagerAccess.h"

#include "data/managers/DataManager.h"

namespace game {

// Adapts one stage level to the services' interface. The shared pointer keeps the level alive, and
// it must be set before use because the methods do not test it.
class DataManagerAccess::Level final : public LevelAccess {
public:
    std::shared_ptr<StageLevel> level;

    int GlobalIndex() const override { return level->index; }
    std::string Id() const override { return level->id; }
    std::string GameModeName() const override { return game::GameModeName(level->mode); }
    void AddPlay() override { ++level->totalPlay; }
    void AddComplete() override { ++level->totalComplete; }
    void AddLose() override { ++level->totalLose; }
};

bool DataManagerAccess::HasProfile() const { return DataManager::UserData != nullptr; }
bool DataManagerAccess::HasStages() const { return DataManager::StageDatas != nullptr; }
bool DataManagerAccess::HasVehicles() const { return DataManager::VehicleDatas != nullptr; }

int DataManagerAccess::CurrentStageIndex() const {
    auto stage = DataManager::StageDatas ? DataManager::StageDatas->current() : nullptr;
    return stage ? stage->index : -1;
}

// One adapter is reused for successive calls, so a pointer returned earlier describes the newest
// level after the next successful call. Callers should fetch it again instead of keeping it.
LevelAccess* DataManagerAccess::CurrentLevel() {
    auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    if (!level) return nullptr;
    if (!level_) level_ = std::make_shared<Level>();
    level_->level = std::move(level);
    return level_.get();
}

void DataManagerAccess::AddPlayTime(std::int64_t seconds) {
    if (auto& user = DataManager::UserData) user->SetTotalTimePlay(user->totalTimePlay() + seconds);
}

std::int64_t DataManagerAccess::TotalPlay() const {
    return DataManager::UserData ? DataManager::UserData->totalPlay() : 0;
}
int DataManagerAccess::TotalWin() const { return DataManager::UserData ? DataManager::UserData->totalWin : 0; }
int DataManagerAccess::TotalComplete() const {
    return DataManager::UserData ? DataManager::UserData->totalComplete : 0;
}

int DataManagerAccess::OwnedVehicleCount() const {
    int owned = 0;
    if (DataManager::VehicleDatas) {
        for (const auto& vehicle : DataManager::VehicleDatas->list) owned += vehicle->isOwner ? 1 : 0;
    }
    return owned;
}

nlohmann::json DataManagerAccess::GameConfigJson() const {
    nlohmann::json json = nlohmann::json::object();
    auto& config = DataManager::GameConfig;
    if (!config) return json;
    for (const auto& [key, value] : config->RemoteDefaults()) {
        std::visit([&json, &name = key](const auto& v) { json[name] = v; }, value);
    }
    // Written after the table's values, so it wins if the table holds the same key.
    json["carTrialCount"] = config->_carTrialCount;
    return json;
}

} // namespace game
