#pragma once
// The vibration service: the player's on/off setting (stored preference
// "VibrationsController", on by default) and rate-limited impact requests
// (at most one per 0.1 s of game time).
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Toggle.h"

namespace Base {

class VibrationManager : public engine::Component {
    ENGINE_COMPONENT(VibrationManager)

public:
    /// The settings switch, when there is one.
    engine::Ref<engine::Toggle> vibrationsToggle;

    /// Seconds of game time within which a second request is ignored.
    static constexpr float vibrationDelay = 0.1f;

    /// 1 on, 0 off; read from the stored preference the first time (default 1).
    static int IsOn();
    /// Stores and writes a changed value.
    static void SetIsOn(int value);
    /// power 1 light, 2 medium, 3 heavy impact; 0 and requests while off or
    /// within vibrationDelay of the last accepted one are ignored.
    static void Vibrate(int power);
    /// Game time (s) of the last accepted request.
    static float lastTime() { return lastTime_; }
    static VibrationManager* instance() { return instance_.get(); }

    // Impact hooks: the game calls no haptics library, so they have no effect.
    static void TriggerLightImpact() {}
    static void TriggerMediumImpact() {}
    static void TriggerHeavyImpact() {}
    static void TriggerVibrate() {}
    static void TriggerSelection() {}
    static void TriggerSuccess() {}
    static void TriggerWarning() {}
    static void TriggerFailure() {}
    /// The platform's default vibration.
    static void TriggerDefault();

    /// Listens to the toggle and shows the setting on it.
    void CheckIsOn();
    void OnToggleChanged(bool on) { SetIsOn(on ? 1 : 0); }

    /// Forgets the cached setting, the last request time and the instance.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnEnable() override { CheckIsOn(); }
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(vibrationsToggle); }

private:
    engine::Subscription toggleSubscription_;
    static inline int isOn_ = -1; // -1 until read
    static inline float lastTime_ = 0.0f;
    static inline engine::Ref<VibrationManager> instance_;
};

} // namespace Base
