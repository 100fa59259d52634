#pragma once
// The revive offer after a game over: a countdown with a shrinking circle and
// ticking numbers, a revive button (free, or paid with a rewarded video) and a
// no-thanks button once the count is low. Reviving requests ReviceContinue;
// refusing or running out runs the action handed over by the end-game panel.
// It is offered only while the configuration enables it, a limited number of
// times in a row. Times in seconds.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/items/CurrencyType.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class UIReviceBase : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Button> buttonReviceNoThanks;
    engine::Ref<engine::Button> buttonReiceFree;
    engine::Ref<engine::Button> buttonReiceByAds;
    engine::Ref<engine::Text> reviceCountDownNumber;
    engine::Ref<engine::Image> reviceCountDownCircle;
    engine::AudioClipPtr soundTick;
    engine::AudioClipPtr soundTock;
    /// Revives taken since the screen was created or last refused.
    int reviceCount = 0;
    Action actionNoRevice;
    /// Seconds of countdown elapsed.
    float rebornElapsedTime = 0;
    std::string countDownString = "5";
    std::string lastCountDownString;

    // The configuration's values, with this screen's own defaults without one.
    static int reviceCountDownTime();
    static int reviceMax();
    static int reviceNoThanksCountDown();
    static int reviceFree();
    /// The configuration enables the offer (reviceType other than None).
    static bool ReviceEnabled();

    virtual void Revice(CurrencyType kind);
    /// Offers the revive, or runs `onNoRevice` at once when it is not offered.
    virtual void Show(Action onNoRevice);
    virtual void InitData();
    virtual engine::Routine DOReviceCountDown();
    /// Refuses: resets the count, hides, then runs the no-revive action.
    virtual void Hide();

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    void Wire(const engine::Ref<engine::Button>& button, std::function<void()> onClick);
    /// A popup, the loading toast, a paused or stopped game or an ad holds the count.
    static bool CountDownHeld();
    void Tick();

    std::vector<engine::Subscription> clicks_;
};

class UIRevice final : public UIReviceBase {
    ENGINE_COMPONENT(UIRevice)

public:
    /// A revive paid in hard currency; kept hidden.
    engine::Ref<engine::Button> buttonReiceByHardCurrency;

    void InitData() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
