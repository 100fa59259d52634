#pragma once
// The start countdown of the HUD. The count-down routine restarts the
// countdown's animation, shows its signs and then either starts play at once
// (`gamePlayOnGo`) or runs its events in order, each followed by its delay
// (the shipped HUD shows 3, 2, 1 a second apart and then GO, which gives the
// car its controls). `SetGo` is the start after a skipped intro: controls at
// once, the GO sign after the delay. The static operations work through the
// countdown created last. Times in seconds.
#include "engine/base/Object.h"
#include "engine/camera/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace game {

class UICountdown final : public engine::Component {
    ENGINE_COMPONENT(UICountdown)
public:
    struct CountdownEvent {
        /// Seconds to wait after the event.
        float delay = 0;
        engine::ActionList doEvent;
    };

    static inline engine::Ref<UICountdown> instance;

    bool gamePlayOnGo = true;
    engine::ActionList gamePlayOnGoEvent;
    std::vector<CountdownEvent> events;
    engine::Ref<engine::Animator> animationCountDown;
    /// The countdown's signs; the last one is the GO sign.
    std::vector<engine::Ref<engine::GameObject>> UIGo;

    /// Starts the count-down routine on the last countdown created.
    static void DOCountDown();
    /// Gives the player car its start controls, waits `delay` seconds and
    /// shows the GO sign (on the last countdown created, when there is one).
    static engine::Routine SetGo(float delay);
    /// The count-down routine; logs "UICountdown NULL" without a countdown.
    engine::Routine IECountDown();

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void SetAnimatorObjectActive(bool active) const;
};

} // namespace game
