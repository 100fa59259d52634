/*
 * Runs the end-of-race screen from its showing until the game state changes. Show resets the panel
 * and starts its animation, whose callback runs DOAnimation: that waits for the statistics, takes
 * the rank from them, updates streaks, moves the level on, saves, then computes the rewards and
 * brings up the buttons. The paying exits go through Latch, Pay and a UIResultBase method that
 * hides the panel before asking for a new state. InitResult must run before each showing, because
 * it re-arms the latch and records the level just played before DOAnimation advances it.
 */
#include "ui/results/UIResult.h"

#include "data/config/GameConfig.h"
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameManager.h"
#include "data/profile/UserData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/UiTweens.h"
#include "framework/core/GameStateManager.h"
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr float kRankSeconds = 0.5f;

// An unassigned button is skipped, so a layout may leave some of them out.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

// True while totalPlay is exactly 1. A count of 0 or a missing profile gives false and leads to
// the ordinary rewards and buttons.
bool FirstPlay() { return DataManager::UserData && DataManager::UserData->totalPlay() == 1; }

} // namespace

// ---- UIResultBase -------------------------------------------------------------

void UIResultBase::Awake() {
    if (!anim) anim = GetComponent<Base::UIAnim>();
}

void UIResultBase::Start() {
    // The handlers call the virtual Restart and Next, so on a UIResult these clicks reach the
    // overrides that pay before leaving.
    if (buttonRestart) clicks_.push_back(buttonRestart->onClick.Subscribe([this] { Restart(); }));
    if (buttonNext) clicks_.push_back(buttonNext->onClick.Subscribe([this] { Next(); }));
}

void UIResultBase::Show(Action onShowStart) {
    // Without an animation the callback is dropped, so work passed in here must not be needed when
    // anim is null.
    if (anim) anim->Show(std::move(onShowStart));
}

void UIResultBase::InitResult() {
    SetAll(winObjs, false);
    SetAll(loseObjs, false);
}

void UIResultBase::Restart() {
    if (anim) anim->Hide([] { Base::GameStateManager::Restart(); });
}

void UIResultBase::Home() {
    if (anim) anim->Hide([] { Base::GameStateManager::Main(false); });
}

void UIResultBase::Next() {
    if (!anim) return;
    // Copied into a local so that the hide callback needs nothing from the screen, which may be
    // gone when it runs.
    const bool toNext = nextAction == NextAction::Next;
    anim->Hide([toNext] {
        if (toNext) {
            Base::GameStateManager::Next();
        } else {
            Base::GameStateManager::Main(false);
        }
    });
}

void UIResultBase::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(levelName);
    for (auto& object : winObjs) map.Remap(object);
    for (auto& object : loseObjs) map.Remap(object);
    map.Remap(buttonRestart);
    map.Remap(buttonNext);
}

// ---- UIResult -----------------------------------------------------------------

float UIResult::buttonNothanksDelayShow() {
    // UIReviceBase reads the same setting for its own no-thanks button, so changing the configured
    // value moves both. Without a configuration the delay is 2 seconds.
    return DataManager::GameConfig ? static_cast<float>(DataManager::GameConfig->reviceNoThankCountDown()) : 2.0f;
}

void UIResult::Awake() {
    // The first screen to wake keeps the static reference; a second one does not replace it.
    if (!instance) instance = engine::Ref<UIResult>(this);
    UIResultBase::Awake();
}

void UIResult::OnDestroy() {
    // The comparison keeps a duplicate screen from clearing the reference to the one still
    // registered.
    if (instance.get() == this) instance.reset();
}

void UIResult::Start() {
    UIResultBase::Start();
    if (buttonScaleRewardByAds) {
        // The total and the factor are read at the click, not at subscription, because
        // SetRewardValue fills them in later.
        clicks_.push_back(buttonScaleRewardByAds->onClick.Subscribe(
            [this] { ScaleEarned(totalRewardScaledValue, scaleRewardValue, buttonScaleRewardByAds->transform()); }));
    }
    if (buttonScaleRewardFTUE) clicks_.push_back(buttonScaleRewardFTUE->onClick.Subscribe([this] { PayScaled(); }));
    if (buttonNoScale) clicks_.push_back(buttonNoScale->onClick.Subscribe([this] { Next(); }));
}

void UIResult::Show(Action) {
    InitResult();
    engine::Ref<UIResult> self(this);
    // The reset above happens before the animation starts, so old win objects and rank picture do
    // not show. The Ref is tested again in the callback before a coroutine is started on the
    // screen.
    UIResultBase::Show([self] {
        if (self) self->StartCoroutine(self->DOAnimation());
    });
}

void UIResult::InitResult() {
    UIResultBase::InitResult();
    // Re-arms the latch. Together with the loop below it undoes what Latch did on the previous
    // showing; without both, a reused screen would refuse each paying exit.
    paid_ = false;
    for (const auto* button :
         {&buttonRestart, &buttonNext, &buttonNoScale, &buttonScaleRewardByAds, &buttonScaleRewardFTUE}) {
        if (*button) (*button)->SetInteractable(true);
    }
    if (playerRankImage) {
        // Starting pose for DOAnimation, which fades the picture in to 1 while shrinking it from
        // double to normal size.
        playerRankImage->SetAlpha(0);
        playerRankImage->transform()->SetLocalScale(engine::Vector3::one() * 2.0f);
    }
    const auto& stages = DataManager::StageDatas;
    // Recorded now because DOAnimation calls NextLevel. Restart needs this value to return to the
    // level that was just played.
    lastStage = stages ? stages->current() : nullptr;
    lastStageLevel = stages ? stages->currentLevel() : nullptr;
    const auto& config = DataManager::GameConfig;
    if (config && config->gameFlowMode() == GameFlowMode::StageList) {
        SetText(levelName, lastStageLevel ? lastStageLevel->description : std::string());
    } else {
        // Outside the stage-list flow the number shown is the player's count of wins, not the
        // position of a level.
        const int wins = DataManager::UserData ? DataManager::UserData->totalWin : 0;
        SetText(levelName, "LEVEL " + engine::TextFormat::Format(wins, "#000"));
    }
}

engine::Routine UIResult::DOAnimation() {
    if (fakePlayerOrder) fakePlayerOrder->gameObject()->SetActive(false);
    playerRank = UIStatistics::kNoRank;
    if (uiStatistics) {
        uiStatistics->gameObject()->SetActive(true);
        const engine::RoutineHandle fill = uiStatistics->StartCoroutine(uiStatistics->DOFillData());
        // The rank must be read after the fill has finished; until then playerRank holds kNoRank,
        // which also remains when there is no statistics table.
        co_await fill;
        playerRank = uiStatistics->playerRank;
    }
    if (lastStageLevel && lastStageLevel->mode == GameMode::Pvp) UpdateStreaks(playerRank);

    if (playerRankImage && !rankSprites.empty()) {
        const int last = static_cast<int>(rankSprites.size()) - 1;
        // Clamping keeps the index valid for each rank: with 4 pictures, rank 6 shows picture 3
        // and a negative rank shows picture 0.
        playerRankImage->SetSprite(rankSprites[static_cast<std::size_t>(std::clamp(playerRank, 0, last))]);
        // Unscaled tweens keep running even when the time scale is 0.
        engine::TweenFade(*playerRankImage, 1, kRankSeconds).SetUnscaled(true);
        engine::TweenScale(*playerRankImage->transform(), 1.0f, kRankSeconds).SetUnscaled(true);
    }

    const Base::GameState state = Base::GameStateManager::CurrentState();
    if (state == Base::GameState::Complete) {
        SetAll(winObjs, true);
        GameManager::NextLevel();
    } else if (state == Base::GameState::GameOver) {
        SetAll(loseObjs, true);
        GameManager::NextLevel(); // moves on in the Quick flow only
    }
    // Stores the streaks and the level change before any reward is paid, so this progress does not
    // depend on which button is pressed.
    DataManager::Save();

    SetRewardValue(playerRank);
    SetActive(buttonScaleRewardFTUE, false);
    SetActive(buttonScaleRewardByAds, false);
    SetActive(buttonNoScale, false);
    // On the first play the sole offer is the scaled reward without a video. Returning here means
    // the refusal button is not brought up by this routine.
    if (FirstPlay()) {
        SetActive(buttonScaleRewardFTUE, true);
        co_return;
    }
    SetActive(buttonScaleRewardByAds, true);
    // The video offer stands alone for a while before the plain payout can be chosen through the
    // no-scale button.
    co_await engine::WaitForSeconds{buttonNothanksDelayShow()};
    SetActive(buttonNoScale, true);
}

// Rank 0 is the win and gains half a level point; other values count as a loss. The caller applies
// this to Pvp levels alone.
void UIResult::UpdateStreaks(int rank) {
    const auto& profile = DataManager::UserData;
    if (!profile) return;
    if (rank == 0) {
        profile->SetWinStreak(profile->winStreak() + 1);
        profile->SetLevelPoint(profile->levelPoint() + 0.5f);
    } else {
        profile->SetLoseStreak(profile->loseStreak() + 1);
        // Worse places cost more: rank 1 loses 0.5, rank 2 loses 0.75 and the rest lose 1. Second
        // place therefore cancels exactly one win.
        const float loss = rank == 1 ? 0.5f : rank == 2 ? 0.75f : 1.0f;
        profile->SetLevelPoint(profile->levelPoint() - loss);
    }
    profile->SetLevelPoint();
    // Tested after the update, so a lose streak that was 1 before this race is now 2 and triggers
    // the suggestion at once.
    if (profile->loseStreak() > 1 && DataManager::VehicleDatas) DataManager::VehicleDatas->SetSuggestionUnlock();
}

void UIResult::SetRewardValue(int rank) {
    bounusRewardValue = CurrencyManager::SoftEarned;
    // A race that earned nothing still shows a bonus, a random multiple of 5.
    if (bounusRewardValue == 0) bounusRewardValue = 5 * engine::Random::Range(1, 5);
    // Ranks 0 and 1 give 3, rank 2 gives 2, and rank 3 or worse gives 1. With the fallback base of
    // 100 and a bonus of 15, rank 2 yields 200 + 15 = 215, or 645 at the default scale of 3.
    const int multiplier = std::max(std::min(4 - rank, 3), 1);
    const int base = DataManager::GameConfig ? DataManager::GameConfig->rewardLevel() : 100;
    // The first play gets the top multiplier whatever the rank.
    levelRewardValue = base * (FirstPlay() ? 3 : multiplier);
    totalRewardValue = levelRewardValue + bounusRewardValue;
    totalRewardScaledValue = scaleRewardValue * totalRewardValue;
    SetText(levelReward, std::to_string(levelRewardValue));
    SetText(bounusReward, std::to_string(bounusRewardValue));
    SetText(totalReward, std::to_string(totalRewardValue));
    SetText(scaleReward, "X" + std::to_string(scaleRewardValue));
    SetText(totalRewardScaledByAds, std::to_string(totalRewardScaledValue));
    SetText(totalRewardScaledFTUE, std::to_string(totalRewardScaledValue));
}

bool UIResult::Latch() {
    if (paid_) return false;
    paid_ = true;
    // Hiding takes time, so the buttons are disabled as well; paid_ still covers a video result
    // that arrives after another exit was taken.
    for (const auto* button :
         {&buttonRestart, &buttonNext, &buttonNoScale, &buttonScaleRewardByAds, &buttonScaleRewardFTUE}) {
        if (*button) (*button)->SetInteractable(false);
    }
    return true;
}

void UIResult::Pay(int value, engine::Transform* from) {
    if (value > 0) {
        std::optional<engine::Vector3> start;
        // The position is taken now as a plain value. Without a source transform the optional
        // stays empty and is passed on that way.
        if (from) start = from->position();
        CurrencyManager::AddSoft(value, start);
    }
    totalRewardValue = 0;
}

void UIResult::PayScaled() {
    if (!Latch()) return;
    Pay(totalRewardScaledValue, buttonScaleRewardFTUE ? buttonScaleRewardFTUE->transform() : nullptr);
    // Calls the base version on purpose: this class's Next would ask Latch again, get false and
    // never leave.
    UIResultBase::Next();
}

void UIResult::Restart() {
    if (!Latch()) return;
    // DOAnimation has already moved the current level on, so it is set back before the restart;
    // otherwise the next level would be loaded.
    if (lastStageLevel && DataManager::StageDatas) DataManager::StageDatas->SetCurrentLevel(lastStageLevel);
    Pay(totalRewardValue, buttonRestart ? buttonRestart->transform() : nullptr);
    UIResultBase::Restart();
}

void UIResult::Next() {
    if (!Latch()) return;
    Pay(totalRewardValue, buttonNext ? buttonNext->transform() : nullptr);
    UIResultBase::Next();
}

void UIResult::Home() { UIResultBase::Home(); }

void UIResult::ScaleEarned(int value, int scale, engine::Transform* from) {
    engine::Ref<UIResult> self(this);
    engine::Ref<engine::Transform> start(from);
    Base::Ads::AdsManager::ShowVideoReward(
        [self, start, value](Base::Ads::AdEvent event, Base::Ads::AdType) {
            // The latch is taken on success, not at the click. A video that fails or is closed
            // early leaves the other buttons working, and one that succeeds after another exit
            // pays nothing.
            if (event != Base::Ads::AdEvent::ShowSuccess || !self || !self->Latch()) return;
            self->Pay(value, start.get());
            self->UIResultBase::Next();
        },
        gameObject()->name(), "scale_" + std::to_string(scale));
}

void UIResult::RemapReferences(const engine::ObjectRemap& map) {
    UIResultBase::RemapReferences(map);
    map.Remap(playerRankImage);
    map.Remap(levelReward);
    map.Remap(bounusReward);
    map.Remap(totalReward);
    map.Remap(scaleReward);
    map.Remap(buttonScaleRewardByAds);
    map.Remap(totalRewardScaledByAds);
    map.Remap(buttonScaleRewardFTUE);
    map.Remap(totalRewardScaledFTUE);
    map.Remap(buttonNoScale);
    map.Remap(fakePlayerOrder);
    map.Remap(uiStatistics);
}

} // namespace game
