#pragma once
// The driving-feel settings the player tunes in the control settings, kept in
// stored preferences: the return speed of the on-screen buttons, the vehicle
// controller's steering-assist strengths and the game's driving aid.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class GameplaySettingManager : public engine::Component {
    ENGINE_COMPONENT(GameplaySettingManager)

public:
    static constexpr const char* KEY_UIBUTTONGRAVITY = "UIButtonGravity";
    static constexpr const char* KEY_UILINEARVERLOCITY = "UILinearVerlocity";
    static constexpr const char* KEY_UIANGULARVERLOCITY = "UIAngularVerlocity";
    static constexpr const char* KEY_DRIVEHELPER = "DriveHelper";

    /// Return speed of released on-screen inputs (1/s); defaults to the
    /// vehicle controller's global value.
    static float GetUIButtonGravity();
    /// Stores it and puts it into the vehicle controller's global settings at
    /// once, from which the input layer steps the on-screen buttons.
    static void SetUIButtonGravity(float value);
    /// Steering-assist strengths (0..1, default 0.85); take effect on the next car set up.
    static float GetUILinearVerlocity();
    static void SetUILinearVerlocity(float value);
    static float GetUIAngularVerlocity();
    static void SetUIAngularVerlocity(float value);
    /// Driving-aid strength (default 0); takes effect on the next car set up.
    static float GetDrivelper();
    static void SetDrivelper(float value);

    /// Puts the stored button gravity into the vehicle controller's global settings.
    void LoadAllSetting();

    void Awake() override;

private:
    engine::Subscription loadedSubscription_;
};

} // namespace game
