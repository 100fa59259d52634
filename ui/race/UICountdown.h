#pragma once
// The HUD's countdown as the race flow runs it. Until the HUD exists there is
// no countdown to show: the start signal only gives the car its controls.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

class UICountdown final : public engine::Component {
    ENGINE_COMPONENT(UICountdown)
public:
    static inline engine::Ref<UICountdown> instance;

    /// Gives the player car its start controls, then waits `delay` seconds.
    engine::Routine SetGo(float delay);
    engine::Routine IECountDown();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

} // namespace game
