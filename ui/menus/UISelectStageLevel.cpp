/*
 * Shows one level on a card, works out its lock and starts the level when it is chosen. FillData
 * calls ApplyLock first, which writes the lock state into the shared level record; the click path
 * later reads that same state in Choose. A watched video goes through GrantTrial, which sets the
 * trial time and then joins the normal path in Choose. Choose makes the level current, hides the
 * list and hands over to the loading screen.
 */
#include "ui/menus/UISelectStageLevel.h"

#include "data/managers/DataManager.h"
#include "engine/text/TextFormat.h"
#include "framework/core/GameStateManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/UILoading.h"
#include "ui/common/UIToast.h"
#include "ui/common/VideoReward.h"
#include "ui/menus/PopupStageLevel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// How long a watched video opens a locked level.
constexpr double kTrialSeconds = 24.0 * 3600.0;
constexpr float kRaceStartProgress = 0.1f;

// GameMode::All asks for the level before this one across all modes, another mode for the one
// before it within that mode. Null without stage data.
std::shared_ptr<StageLevel> PreviousLevel(const std::shared_ptr<StageLevel>& level, GameMode mode) {
    return DataManager::StageDatas ? DataManager::StageDatas->GetPrevLevel(level, mode) : nullptr;
}

std::string RecordText(const StageLevel& level) {
    const float record = level.bestRecord;
    // Zero or less means no record yet, whatever the mode.
    if (record <= 0.0f) return "LET'S CREATE NEW RECORD!";
    switch (level.mode) {
    case GameMode::Time:
    case GameMode::Trial: {
        // Rounding matters because a float such as 83.456 may lie just below its decimal value,
        // and cutting it off would lose a millisecond. The 83456 ms then split into 1 minute, 23
        // seconds and 456 ms, shown as 01:23:456.
        const long long totalMs = std::llround(static_cast<double>(record) * 1000.0);
        return "BEST TIME: " + engine::TextFormat::Composite("{0:D2}:{1:D2}:{2:D3}",
                                                             {totalMs / 60000, (totalMs / 1000) % 60, totalMs % 1000});
    }
    case GameMode::Destroy: return "BEST SCORE: " + engine::TextFormat::ToString(record);
    case GameMode::Jump: return "BEST DISTANCE: " + engine::TextFormat::ToString(record);
    default: return "POSITION: " + engine::TextFormat::ToString(record);
    }
}

} // namespace

std::string ModeCardText(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return "TIME";
    case GameMode::Destroy: return "BOOMB";
    case GameMode::Trial: return "STUNT";
    case GameMode::Jump: return "FLY";
    case GameMode::Pvp: return "RACE";
    case GameMode::Free: return "FREE";
    default: return {};
    }
}

void UISelectStageLevel::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) clickToken_ = button->onClick.Subscribe([this] { OnSelected(); });
    if (buttonAdsTrial) trialToken_ = buttonAdsTrial->onClick.Subscribe([this] { AdsTrialClick(); });
}

void UISelectStageLevel::OnDestroy() {
    if (button) clickToken_.Reset();
    if (buttonAdsTrial) trialToken_.Reset();
}

void UISelectStageLevel::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(contentTransform);
    map.Remap(canvasGroup);
    map.Remap(button);
    map.Remap(buttonAdsTrial);
    map.Remap(thumbnail);
    map.Remap(iconMode);
    map.Remap(iconRank);
    for (auto* label : {&levelName, &modeName, &winRate, &bestScore}) map.Remap(*label);
    map.Remap(checkMark);
    map.Remap(lockObject);
}

void UISelectStageLevel::InitData(const std::shared_ptr<StageLevel>& level) {
    data = level;
    FillData(true);
}

bool UISelectStageLevel::isCanPlay() const { return data && (data->isTrial() || data->isUnlocked); }

// Offers the trial only for a locked level whose predecessor in the same mode is itself open or on
// trial, so videos cannot skip ahead over several locked levels. The lock in ApplyLock looks at
// the predecessor over all modes instead.
bool UISelectStageLevel::isCanTrial() const {
    if (!data || data->isTrial() || data->isUnlocked) return false;
    auto previous = PreviousLevel(data, data->mode);
    return previous && data->index != 0 && (previous->isUnlocked || previous->isTrial());
}

// Returns true only when the card has to look locked. A level on trial returns false but keeps
// isUnlocked false, so the lock comes back at a fill after the trial has ended.
bool UISelectStageLevel::ApplyLock(StageLevel& level) {
    auto previous = PreviousLevel(data, GameMode::All);
    // Rank 0 on the level before means it is not passed. A level with index 0, or one without a
    // predecessor, is open.
    const bool locked = previous && level.index != 0 && previous->currentRank() == 0;
    // This must be written before isCanTrial is asked below, since that method reads the same
    // flag.
    level.isUnlocked = !locked;
    if (!locked || level.isTrial()) return false;
    if (lockObject) lockObject->SetActive(true);
    if (buttonAdsTrial) buttonAdsTrial->gameObject()->SetActive(isCanTrial());
    return true;
}

void UISelectStageLevel::FillData(bool showGameModeInfo) {
    if (!data) return;
    StageLevel& level = *data;
    gameObject()->SetName(level.name);
    if (!ApplyLock(level)) {
        // The card may have been locked at an earlier fill, so both objects are switched off
        // explicitly.
        if (lockObject) lockObject->SetActive(false);
        if (buttonAdsTrial) buttonAdsTrial->gameObject()->SetActive(false);
    }
    if (thumbnail && !level.thumbnail.empty()) thumbnail->SetSprite(engine::Sprite::Create(level.thumbnail));
    if (iconRank && !iconRanks.empty()) {
        // Limits the rank to the pictures present: with two pictures the last index is 1, so rank
        // 3 shows picture 1. More than four pictures still stop at index 3.
        const int last = std::min(3, static_cast<int>(iconRanks.size()) - 1);
        iconRank->SetSprite(iconRanks[static_cast<std::size_t>(std::clamp(level.currentRank(), 0, last))]);
    }
    FillRecord(level);
    FillMode(level, showGameModeInfo);
}

void UISelectStageLevel::FillRecord(const StageLevel& level) {
    if (bestScore) bestScore->SetText(RecordText(level));
    // The index counts from zero, so index 0 reads "TRACK 001".
    if (levelName) levelName->SetText("TRACK " + engine::TextFormat::Format(level.index + 1, "000"));
    // A level that was never played leaves the label's text as it is.
    if (winRate && level.totalPlay > 0) {
        winRate->SetText("WIN/PLAY: " + engine::TextFormat::Format(level.totalComplete, "#00") + "/" +
                         engine::TextFormat::Format(level.totalPlay, "#00"));
    }
}

// An icon or text that is missing hides its object instead of leaving the previous mode on the
// card. GameMode::All has neither.
void UISelectStageLevel::FillMode(const StageLevel& level, bool showGameModeInfo) {
    const engine::SpritePtr icon = showGameModeInfo ? IconOf(level.mode) : nullptr;
    if (iconMode) {
        if (icon) iconMode->SetSprite(icon);
        iconMode->gameObject()->SetActive(icon != nullptr);
    }
    const std::string text = showGameModeInfo ? ModeCardText(level.mode) : std::string();
    if (modeName) {
        if (!text.empty()) modeName->SetText(text);
        modeName->gameObject()->SetActive(!text.empty());
    }
}

engine::SpritePtr UISelectStageLevel::IconOf(GameMode m) const {
    switch (m) {
    case GameMode::Time: return iconTime;
    case GameMode::Trial: return iconTrial;
    case GameMode::Destroy: return iconDestroy;
    case GameMode::Jump: return iconJump;
    case GameMode::Pvp: return iconPvp;
    case GameMode::Free: return iconFree;
    default: return nullptr;
    }
}

void UISelectStageLevel::Choose(const std::shared_ptr<StageLevel>& level) {
    if (!level) return;
    // Logged before the lock test, so choosing a locked level is counted too.
    Base::FirebaseManager::LogItemEvent("OnLevelSelected", *level);
    if (!(level->isTrial() || level->isUnlocked)) {
        UIToast::ShowNotice("Complete previous level to play", 3.0f);
        return;
    }
    // The level has to be current before the loading callback starts the game state.
    if (DataManager::StageDatas) DataManager::StageDatas->SetCurrentLevel(level);
    PopupStageLevel::Hide();
    UILoading::Show([] { Base::GameStateManager::Init(); }, kRaceStartProgress);
}

void UISelectStageLevel::OnSelected() { Choose(data); }

void UISelectStageLevel::AdsTrialClick() {
    if (!data) return;
    // The callback holds the level rather than the card, so the grant does not depend on the card
    // still existing when the video ends.
    const std::shared_ptr<StageLevel> level = data;
    VideoReward::Request(gameObject()->name(), level->id, [level] { GrantTrial(level); });
}

void UISelectStageLevel::GrantTrial(const std::shared_ptr<StageLevel>& level) {
    if (!level) return;
    UIToast::ShowNotice("Trial end in 24h...", 3.0f);
    // Has to come before Choose, which would otherwise still find the level locked and show the
    // notice.
    level->SetTimeTrial(engine::DateTime::Now().AddSeconds(kTrialSeconds));
    Choose(level);
}

} // namespace game
