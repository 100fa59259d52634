#pragma once
// The on-screen control layouts, one per controller type of the input layer.
// The input layer switches the layout of its controller type on (Init) and
// the others off (Disable). A layout hands its buttons to the input layer's
// slots and shows the parts the player's car may use now: each entry of
// `controllObjects` names a control and the objects that show it, shown
// exactly while the car's control mask enables that control (Full always,
// None never). The mask follows the player's CONTROLID value.
#include "engine/core/Component.h"
#include "engine/input/MobileInput.h"
#include "gameplay/player/PlayerControllerBase.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class UIMobileController : public engine::Component, public engine::MobileLayout {
public:
    struct UIControllObject {
        std::string name;
        CarControlSetting id = CarControlSetting::None;
        std::vector<engine::Ref<engine::GameObject>> objects;
    };

    std::vector<UIControllObject> controllObjects;

    /// Applies the player car's control mask (0 without a car), listens to
    /// its CONTROLID changes, hands the buttons over and shows the layout.
    virtual void Init();
    /// Stops listening and hides the layout.
    virtual void Disable();
    /// `value` truncated to a mask.
    void ControlSettingChanged(float value);
    void ControlSettingChanged(int mask);
    /// Whether `mask` enables `control`: Full always, None and unknown ids
    /// never, Gas .. Shield by bit (id - 1).
    static bool Enables(int mask, CarControlSetting control);

    void InitLayout() override { Init(); }
    void DisableLayout() override { Disable(); }
    /// Warns once about every entry whose id names no control.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    /// Writes `button` into `slot` when it is set.
    template <typename Control>
    static void Hand(engine::Ref<Control>& slot, const engine::Ref<Control>& button) {
        if (button) slot = button;
    }
    /// Writes this layout's buttons into the input layer's slots.
    virtual void HandButtons(engine::MobileInput::Buttons& slots) = 0;
    /// The layout's button fields, for copying a layout.
    virtual std::vector<engine::Ref<engine::OnScreenButton>*> ButtonFields() = 0;
    /// Hands the two nitro and two shield buttons, each when set.
    void HandBoosts(engine::MobileInput::Buttons& slots, const engine::Ref<engine::OnScreenButton>& nitroLeft,
                    const engine::Ref<engine::OnScreenButton>& nitroRight,
                    const engine::Ref<engine::OnScreenButton>& shieldLeft,
                    const engine::Ref<engine::OnScreenButton>& shieldRight) const;

private:
    void OnControlId(float value) { ControlSettingChanged(value); }
    void StopListening();

    bool listening_ = false;
};

/// Touch buttons with a gas pedal.
class UITouchSceenController final : public UIMobileController {
    ENGINE_COMPONENT(UITouchSceenController)

public:
    engine::Ref<engine::OnScreenButton> leftButton, rightButton, gasButton, brakeButton, NOSLeftButton, NOSRightButton,
        shieldButtonLeft, shieldButtonRight;

protected:
    void HandButtons(engine::MobileInput::Buttons& slots) override;
    std::vector<engine::Ref<engine::OnScreenButton>*> ButtonFields() override;
};

/// Touch buttons without a gas pedal: full throttle while no brake is held.
class UITouchSceenAutoGasController final : public UIMobileController {
    ENGINE_COMPONENT(UITouchSceenAutoGasController)

public:
    engine::Ref<engine::OnScreenButton> leftButton, rightButton, brakeButtonLeft, brakeButtonRight, NOSLeftButton,
        NOSRightButton, shieldButtonLeft, shieldButtonRight;

    void Init() override;
    void Disable() override;

protected:
    void HandButtons(engine::MobileInput::Buttons& slots) override;
    std::vector<engine::Ref<engine::OnScreenButton>*> ButtonFields() override;
};

class UISteeringWheelController final : public UIMobileController {
    ENGINE_COMPONENT(UISteeringWheelController)

public:
    engine::Ref<engine::SteeringWheelControl> steeringWheel;
    engine::Ref<engine::OnScreenButton> gasButton, brakeButton, NOSLeftButton, NOSRightButton, shieldButtonLeft,
        shieldButtonRight;

    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    void HandButtons(engine::MobileInput::Buttons& slots) override;
    std::vector<engine::Ref<engine::OnScreenButton>*> ButtonFields() override;
};

/// Tilt steers; the buttons drive.
class UIGyroController final : public UIMobileController {
    ENGINE_COMPONENT(UIGyroController)

public:
    engine::Ref<engine::OnScreenButton> gasButton, brakeButtonLeft, brakeButtonRight, NOSLeftButton, NOSRightButton,
        shieldButtonLeft, shieldButtonRight;

protected:
    void HandButtons(engine::MobileInput::Buttons& slots) override;
    std::vector<engine::Ref<engine::OnScreenButton>*> ButtonFields() override;
};

} // namespace game
