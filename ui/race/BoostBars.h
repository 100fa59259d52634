#pragma once
// The nitro and shield bars of the HUD: they follow the player's statistic
// bus (fill, stock, running state) and pass it on to their boost button, and
// they add boosts bought in the race: at once to the profile (saved), and
// half a second of unscaled time later to the car, which the pedal button
// the player was holding no longer drives.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/input/MobileInput.h"
#include "ui/race/MessageBooster.h"
#include "ui/race/UIButtonBoost.h"

namespace game {

class UIBoostBar : public engine::Component {
public:
    /// Seconds of unscaled time between the profile and the car getting a boost.
    static constexpr float kCarAddDelay = 0.5f;

    engine::Ref<game::UIButtonBoost> UIButtonBoost;
    /// The on-screen pedal the player holds while buying a boost.
    engine::Ref<engine::OnScreenButton> pedalButton;
    /// 1 while the boost runs, 0 when it stopped.
    int state = 0;
    /// The last fill, 0..1.
    float currentProcess = 0;

    void OnFillUpdate(float value);
    void OnAmountUpdate(float value);
    void OnStateUpdate(float value);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    struct Ids {
        int fill;
        int amount;
        int state;
        BoostEventID eventID;
    };
    virtual Ids ids() const = 0;
    /// The profile's stock of this boost (0 without a profile).
    virtual int ProfileStock() const = 0;
    virtual void SetProfileStock(int value) const = 0;
    /// Whether an amount update writes the stock back to the profile.
    virtual bool WritesProfileOnAmount() const = 0;
    virtual void AddToCar(int value) const = 0;
    /// Releases the pedal, adds `value` to the profile (saved) and, later, to the car.
    void AddAmount(int value);

private:
    MessageBooster Message() const;
};

class UINOSBar final : public UIBoostBar {
    ENGINE_COMPONENT(UINOSBar)
public:
    void AddNosAmount(int value) { AddAmount(value); }

protected:
    Ids ids() const override;
    int ProfileStock() const override;
    void SetProfileStock(int value) const override;
    bool WritesProfileOnAmount() const override { return true; }
    void AddToCar(int value) const override;
};

/// Hides itself when enabled (its listeners go with it).
class UIShieldBar final : public UIBoostBar {
    ENGINE_COMPONENT(UIShieldBar)
public:
    void AddShieldAmount(int value) { AddAmount(value); }
    void OnEnable() override;

protected:
    Ids ids() const override;
    int ProfileStock() const override;
    void SetProfileStock(int value) const override;
    bool WritesProfileOnAmount() const override { return false; }
    void AddToCar(int value) const override;
};

/// Registers the bars' scene operations ("UINOSBar.AddNosAmount", ...); called at start-up.
void RegisterBoostBarOperations();

} // namespace game
