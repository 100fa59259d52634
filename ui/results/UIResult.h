#pragma once
// The result screens. UIResultBase is a reusable screen with restart and next
// buttons; leaving always hides it first and changes the game state when the
// hide completes. UIResult, the race's result screen, shows the level's name,
// the statistics table, the finishing rank as a picture and the rewards in
// soft currency (level reward by rank, bonus, total), with the offer to
// multiply the total by watching a rewarded video. It updates the streaks and
// the level point after player-versus-bots races and advances the current
// level. The pending total is paid once, by whichever way out comes first.
#include "data/stages/StageDatas.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"
#include "ui/race/UIFakePlayerOrder.h"
#include "ui/results/UIStatistics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class UIResultBase : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Where the next button leads: the game-state numbers of the main menu and the next level.
    enum class NextAction : std::int32_t { Main = 1, Next = 14 };

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Text> levelName;
    std::vector<engine::Ref<engine::GameObject>> winObjs;
    std::vector<engine::Ref<engine::GameObject>> loseObjs;
    engine::Ref<engine::Button> buttonRestart;
    engine::Ref<engine::Button> buttonNext;
    NextAction nextAction = NextAction::Next;
    /// The stage and level that were current when the screen was filled.
    std::shared_ptr<Stage> lastStage;
    std::shared_ptr<StageLevel> lastStageLevel;

    virtual void Show(Action onShowStart);
    /// Hides every win and lose object.
    virtual void InitResult();
    virtual void Restart();
    virtual void Home();
    virtual void Next();

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    std::vector<engine::Subscription> clicks_;
};

class UIResult final : public UIResultBase {
    ENGINE_COMPONENT(UIResult)

public:
    static inline engine::Ref<UIResult> instance;

    engine::Ref<engine::Image> playerRankImage;
    /// One picture per rank; a rank past the end shows the last one.
    std::vector<engine::SpritePtr> rankSprites;
    engine::Ref<engine::Text> levelReward;
    int levelRewardValue = 0;
    engine::Ref<engine::Text> bounusReward;
    int bounusRewardValue = 0;
    engine::Ref<engine::Text> totalReward;
    /// The pending payment, soft currency.
    int totalRewardValue = 0;
    int scaleRewardValue = 3;
    engine::Ref<engine::Text> scaleReward;
    int totalRewardScaledValue = 0;
    engine::Ref<engine::Button> buttonScaleRewardByAds;
    engine::Ref<engine::Text> totalRewardScaledByAds;
    engine::Ref<engine::Button> buttonScaleRewardFTUE;
    engine::Ref<engine::Text> totalRewardScaledFTUE;
    engine::Ref<engine::Button> buttonNoScale;
    engine::Ref<UIFakePlayerOrder> fakePlayerOrder;
    engine::Ref<UIStatistics> uiStatistics;
    int playerRank = -1;

    /// Fills the screen and shows it; the argument is not used.
    void Show(Action ignored) override;
    void InitResult() override;
    void SetRewardValue(int rank);
    void Restart() override;
    void Home() override;
    void Next() override;
    /// Asks for a rewarded video; its success pays `value` and leaves for the next level.
    void ScaleEarned(int value, int scale, engine::Transform* from);

    /// Seconds before the no-scale button shows.
    static float buttonNothanksDelayShow();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine DOAnimation();
    void UpdateStreaks(int rank);
    /// The first way out takes the payment; every later one gets false.
    bool Latch();
    void Pay(int value, engine::Transform* from);
    void PayScaled();

    bool paid_ = false;
};

} // namespace game
