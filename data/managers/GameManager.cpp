#include "data/managers/GameManager.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"

namespace game {

void GameManager::NextLevel() {
    const auto& config = DataManager::GameConfig;
    const auto& stages = DataManager::StageDatas;
    if (!config || !stages || config->gameFlowMode() != GameFlowMode::Quick) return;
    if (auto next = stages->GetNextLevel(stages->currentLevel(), GameMode::All)) stages->SetCurrentLevel(next);
}

} // namespace game
