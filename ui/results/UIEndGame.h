#pragma once
// The end-game panel: when a level ends it decides what the player sees and
// in which order. Half a second after Complete or GameOver it asks for an
// interstitial; after a game over it offers the revive; then the
// collect-to-unlock reward panel (skipped on the player's first level), and
// last the result screen. In every other state the panel is hidden.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "framework/core/GameState.h"
#include "framework/uianim/UIAnim.h"
#include "ui/results/UIResult.h"
#include "ui/results/UIRevice.h"
#include "ui/results/UIReward.h"

#include <any>
#include <string>

namespace game {

class UIEndGame final : public engine::Component {
    ENGINE_COMPONENT(UIEndGame)

public:
    /// Seconds of unscaled time between the end of a level and the interstitial request.
    static constexpr float kInterstitialDelay = 0.5f;
    /// Soft currency for an interstitial slot served as a completed rewarded video.
    static constexpr int kRewardedInterstitialBonus = 500;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<UIRevice> uiRevice;
    engine::Ref<UIResult> uiResult;
    engine::Ref<UIReward> uiReward;
    engine::AudioClipPtr soundFirework;

    /// The level that ended: its id when the state changed.
    std::string levelId;
    /// Progress steps the reward panel adds per level.
    int processToReward = 1;

    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    /// Fireworks at random short intervals until the panel is disabled.
    engine::Routine RandomSoundFirework();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void RequestInterstitial(bool forceToShow);
    void ShowReward();

    engine::Subscription stateChanged_;
};

} // namespace game
