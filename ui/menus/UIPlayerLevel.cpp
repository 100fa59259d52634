/*
 * Plays the player's level progress on the bar and applies due level-ups one fill at a time. A
 * profile load or a changed progress enters through OnPlayerDataChanged, which starts the chain in
 * Fill.
 */
#include "ui/menus/UIPlayerLevel.h"

#include "data/managers/DataManager.h"

namespace game {

namespace {

// The pointer leads into the profile object, so it is valid only while that profile lives.
LevelData* PlayerLevelData() { return DataManager::UserData ? &DataManager::UserData->levelData : nullptr; }

} // namespace

void UIPlayerLevel::Awake() {
    UIProcess::Awake();
    instance_ = engine::Ref<UIPlayerLevel>(this);
    loadedSubscription_ = DataManager::OnLoaded.Subscribe([this] { OnPlayerDataChanged(PlayerLevelData()); });
}

float UIPlayerLevel::Process() {
    const LevelData* data = PlayerLevelData();
    return data ? data->process() : 0.0f;
}

void UIPlayerLevel::SetProcess(float value) {
    LevelData* data = PlayerLevelData();
    // An equal value returns early, so the bar does not start its fill again for nothing.
    if (!data || data->process() == value) return;
    data->SetProcess(value);
    if (UIPlayerLevel* bar = instance()) bar->OnPlayerDataChanged(data);
}

void UIPlayerLevel::OnPlayerDataChanged(LevelData* levelData) {
    if (levelData) Fill(levelData, levelData->levelMax);
}

// Each completed fill applies at most one level-up and starts the next fill. With levelMax 20 and
// three level-ups due, the counter runs 20, 19, 18, 17, and the fourth fill stops because none is
// due. The counter bounds the chain even if isLevelUp stayed true.
void UIPlayerLevel::Fill(LevelData* levelData, int levelUpsLeft) {
    const float complete = static_cast<float>(levelData->processComplete());
    engine::Ref<UIPlayerLevel> self(this);
    // Keeps the profile that holds the record alive until the fill completes.
    std::shared_ptr<UserData> owner = DataManager::UserData;
    FillData(levelData->process(), complete, levelData->level(), [self, owner, levelData, levelUpsLeft, complete] {
        // A record that can never complete, or one past its last level, ends here.
        if (complete <= 0.0f || levelUpsLeft <= 0 || !levelData->isLevelUp()) return;
        levelData->LevelUp();
        if (UIPlayerLevel* live = self.get()) live->Fill(levelData, levelUpsLeft - 1);
    });
}

} // namespace game
