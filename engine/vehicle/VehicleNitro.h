#pragma once
// The nitro of a car: a tank, charges and the rules that turn the boost
// button into active nitro (Step, once a fixed step):
// - Click mode (`clickToActivate`): a press (input rising above 0) with
//   `canUse`, charges left and nitro not active takes one charge, fills the
//   tank to `maxNitro` and activates full nitro.
// - Hold mode: nitro is active while the button is held, nitro may be used
//   and the tank is not empty.
// - `ActivateSoft`: with fuel in the tank, runs soft nitro until the tank is
//   empty, whatever the button does.
// - Active nitro drains the tank at `drainRate`; it ends when the tank is
//   empty (and, in hold mode, when the button is released).
// - `AddEnergy` fills the tank up to `maxNitro`.
// Soft nitro drives exactly like full nitro; the game tells them apart.
//
// Units: nitro in units, the drain in units a second, the thrust m/s², the
// speed bonus km/h.
namespace engine {

class VehicleNitro {
public:
    struct Settings {
        bool canUse = true;
        /// Tank size (units, ≥ 0).
        float maxNitro = 3;
        /// Top-speed bonus (km/h) and thrust (m/s²) while active.
        float speedBonus = 30;
        float acceleration = 6;
        bool clickToActivate = false;
        /// Units an active nitro burns a second: a full tank of the shipped
        /// cars (22 to 63 units) boosts for 2 to 6.5 seconds.
        float drainRate = 10;
    };

    VehicleNitro() = default;
    explicit VehicleNitro(const Settings& settings) : settings_(settings) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    void SetMaxNitro(float units) { settings_.maxNitro = units < 0 ? 0 : units; }

    float current() const { return current_; }
    void SetCurrent(float units);
    int charges() const { return charges_; }
    void SetCharges(int count) { charges_ = count < 0 ? 0 : count; }
    bool active() const { return active_; }
    bool soft() const { return soft_; }
    void SetSoft(bool on) { soft_ = on; }

    /// Stops nitro at once (the tank keeps what is left).
    void Stop();
    void AddEnergy(float units);
    void ActivateSoft();
    /// One step of `dt` seconds with the button `pressed` or not.
    void Step(bool pressed, float dt);

private:
    Settings settings_;
    float current_ = 0;
    int charges_ = 0;
    bool active_ = false;
    bool soft_ = false;
    bool softRun_ = false;
    bool held_ = false;
};

} // namespace engine
