/*
 * Runs the end of a level as a chain of screens, each started by the callback of the one before. A
 * state change first records the level and requests the interstitial, then shows the panel; a
 * completed level goes straight to ShowReward, a lost one goes through uiRevice when it is set.
 * The callbacks hold references that they test before use, because the panel may be destroyed
 * while a screen is open.
 */
#include "ui/results/UIEndGame.h"

#include "data/config/GameConfig.h"
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/GameStateManager.h"
#include "services/ads/AdsManager.h"

namespace game {

void UIEndGame::Awake() {
    if (!anim) anim = GetComponent<Base::UIAnim>();
    // Activating the screens once lets them set themselves up; they then wait
    // hidden until the flow shows them (none flashes up with the panel).
    for (engine::Component* screen :
         {static_cast<engine::Component*>(uiRevice.get()), static_cast<engine::Component*>(uiResult.get()),
          static_cast<engine::Component*>(uiReward.get())}) {
        if (!screen) continue;
        screen->gameObject()->SetActive(true);
        screen->gameObject()->SetActive(false);
    }
    stateChanged_ = Base::GameStateManager::OnGameStateChanged.Subscribe(this, &UIEndGame::OnGameStateChanged);
}

void UIEndGame::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    const bool complete = current == Base::GameState::Complete;
    // Any state other than the two endings hides the panel and leaves the recorded level as it
    // was.
    if (!complete && current != Base::GameState::GameOver) {
        if (anim) anim->Hide();
        return;
    }
    const auto& stages = DataManager::StageDatas;
    const auto level = stages ? stages->currentLevel() : nullptr;
    // Stays empty when there is no stage data or no current level.
    levelId = level ? level->id : std::string();
    processToReward = 1;
    const auto& config = DataManager::GameConfig;
    // Forced only after a completed level, and then unless the config turns it off; a missing
    // config counts as on. After a game over the request is still made, but not forced.
    RequestInterstitial(complete && (!config || config->adInterOnComplete));
    // The interstitial has been requested by now, so a panel without an animation still asks for
    // it but shows no screens.
    if (!anim) return;
    engine::Ref<UIEndGame> self(this);
    anim->Show({}, [self, complete] {
        if (!self) return;
        if (complete) {
            self->StartCoroutine(self->RandomSoundFirework());
            self->ShowReward();
        } else if (self->uiRevice) {
            self->uiRevice->Show([self] {
                if (self) self->ShowReward();
            });
        } else {
            self->ShowReward();
        }
    });
}

void UIEndGame::RequestInterstitial(bool forceToShow) {
    // Names are taken now: the panel may be gone when the request leaves.
    std::string placement = gameObject()->name();
    std::string item = levelId;
    engine::Tweens::DelayedCall(
        kInterstitialDelay,
        [placement = std::move(placement), item = std::move(item), forceToShow] {
            Base::Ads::AdsManager::ShowInterstitial(
                [](Base::Ads::AdEvent event, Base::Ads::AdType type) {
                    // The bonus needs both conditions: an ordinary interstitial pays nothing, and
                    // neither does a rewarded video without a ShowSuccess event.
                    if (event == Base::Ads::AdEvent::ShowSuccess && type == Base::Ads::AdType::Reward) {
                        CurrencyManager::Add(kRewardedInterstitialBonus, CurrencyType::Soft);
                    }
                },
                placement, item, forceToShow);
        },
        true);
}

void UIEndGame::ShowReward() {
    const bool firstPlay = DataManager::UserData && DataManager::UserData->totalPlay() == 1;
    engine::Ref<UIResult> result = uiResult;
    // Holds its own reference to the result screen instead of this panel, so it can still run
    // after the panel is gone.
    const auto showResult = [result] {
        if (result) result->Show({});
    };
    // On the first play, or without a reward panel, the result screen comes at once; otherwise it
    // waits until uiReward calls back.
    if (firstPlay || !uiReward) {
        showResult();
        return;
    }
    uiReward->Show(showResult, processToReward);
}

engine::Routine UIEndGame::RandomSoundFirework() {
    while (true) {
        // Waits are multiples of a quarter second: a draw of 3 gives 0.75 s. The same number
        // scales the position below, so a draw of 4 plays the sound exactly at the panel's
        // position.
        const float wait = 0.25f * static_cast<float>(engine::Random::Range(1, 8));
        co_await engine::WaitForSeconds{wait};
        // Checked after the wait, so a missing clip still suspends the routine on every round
        // instead of looping without end in one frame.
        if (!soundFirework) continue;
        const engine::Vector3 at = transform()->position() * wait;
        Base::SoundManager::PlayClip(soundFirework, true, at.x, at.y, at.z, 500, 1);
    }
}

void UIEndGame::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(uiRevice);
    map.Remap(uiResult);
    map.Remap(uiReward);
}

} // namespace game
