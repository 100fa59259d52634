/*
 * Links the game statistics to the HUD's read-outs. Awake subscribes to the state, progress, place
 * and speed events, and each handler passes its value to one widget if that is present. The level
 * texts are not event-driven: they are read from the stage data whenever the HUD is enabled. The
 * subscriptions last until OnDestroy, so the read-outs also follow changes while the HUD is
 * disabled.
 */
#include "ui/race/UIInGame.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/text/TextFormat.h"
#include "framework/core/GameStateManager.h"
#include "services/stats/GameStats.h"

namespace game {

void UIInGame::Awake() {
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState, const std::any&) {
            // Only entering Init empties the progress bar; other state changes leave it alone.
            if (current != Base::GameState::Init) return;
            if (UILevelProcess* process = levelProcess.get()) process->SetProcessValue(0);
        });
    processSubscription_ = GameStats::OnProcessChanged.Subscribe([this](float value) { OnProcessChanged(value); });
    rankSubscription_ = GameStats::OnRankChanged.Subscribe([this](int value) { OnRankChanged(value); });
    speedSubscription_ = GameStats::OnSpeedChanged.Subscribe([this](float value) { OnSpeedChanged(value); });
    speedMaxSubscription_ = GameStats::OnSpeedMaxChanged.Subscribe([this](float value) { OnSpeedMaxChanged(value); });
    if (engine::Toggle* toggle = hideUiToggle.get()) {
        toggleSubscription_ = toggle->onValueChanged.Subscribe([this](bool isHide) { ShowHideUI(isHide); });
    }
}

// The handlers capture `this`, so none may stay subscribed once the HUD is gone.
void UIInGame::OnDestroy() {
    stateSubscription_.Reset();
    processSubscription_.Reset();
    rankSubscription_.Reset();
    speedSubscription_.Reset();
    speedMaxSubscription_.Reset();
    toggleSubscription_.Reset();
}

void UIInGame::OnEnable() {
    // Without user data, stage data or a current level, both texts keep what they had.
    if (!DataManager::UserData || !DataManager::StageDatas) return;
    const std::shared_ptr<StageLevel> level = DataManager::StageDatas->currentLevel();
    if (!level) return;
    // A missing configuration counts as not being a stage list, so the level is shown by number.
    const bool stageList =
        DataManager::GameConfig && DataManager::GameConfig->gameFlowMode() == GameFlowMode::StageList;
    if (engine::Text* name = levelName.get()) {
        // In a stage list the name is the level's description; otherwise it is a number one above
        // the wins, so 4 wins give level 5.
        name->SetText(stageList ? level->description
                                : "LEVEL " + engine::TextFormat::Format(DataManager::UserData->totalWin + 1, "#000"));
    }
    if (engine::Text* description = levelDescription.get()) description->SetText(level->description);
}

void UIInGame::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(levelName);
    map.Remap(levelDescription);
    map.Remap(levelProcess);
    map.Remap(speedInfo);
    map.Remap(rankInfo);
    map.Remap(hideUiToggle);
    for (engine::Ref<engine::GameObject>& object : hideGOs) map.Remap(object);
}

// The flag means hidden, hence the negation: true deactivates the objects, false activates them
// all, whatever state they had before.
void UIInGame::ShowHideUI(bool isHide) {
    for (const engine::Ref<engine::GameObject>& object : hideGOs) {
        if (engine::GameObject* hidden = object.get()) hidden->SetActive(!isHide);
    }
}

void UIInGame::OnProcessChanged(float value) {
    if (UILevelProcess* process = levelProcess.get()) process->SetProcessValue(value);
}

void UIInGame::OnRankChanged(int value) {
    if (UIRankInfo* rank = rankInfo.get()) rank->SetRank(value);
}

void UIInGame::OnSpeedChanged(float value) {
    if (UISpeedInfo* speed = speedInfo.get()) speed->SetSpeed(value);
}

void UIInGame::OnSpeedMaxChanged(float value) {
    if (UISpeedInfo* speed = speedInfo.get()) {
        // The maximum is passed on only when it differs from the widget's own, so repeated events
        // with the same value do not set it again.
        if (speed->speedMax() != value) speed->SetSpeedMax(value);
    }
}

} // namespace game
