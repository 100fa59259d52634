#pragma once
// Gear and drive direction of a car. Forward gears 1..`gearCount` follow the
// speed as a share of the top speed; holding the brake at a standstill (below
// 1 km/h) engages reverse (gear −1), and the throttle takes it out again.
//
// Units: speeds km/h, pedals 0..1.
namespace engine {

struct VehicleInputs;

class Gearbox {
public:
    struct Settings {
        /// Number of forward gears (≥ 1).
        int gearCount = 6;
    };

    Gearbox() = default;
    explicit Gearbox(const Settings& settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }
    /// Forward gear 1..gearCount, or −1 in reverse.
    int currentGear() const { return currentGear_; }
    /// +1 driving forwards, −1 in reverse.
    int direction() const { return direction_; }

    /// What the pedals ask of the car this step.
    struct Pedals {
        /// Drive in the current direction, 0..1.
        float drive = 0;
        /// Brake against it, 0..1.
        float brake = 0;
    };
    /// Picks direction and gear from the inputs and the speed along the car's
    /// forward axis (signed); `topKmh` is the top speed that sets the gears.
    Pedals Update(const VehicleInputs& in, float forwardSpeedKmh, float topKmh);

private:
    Settings settings_;
    int currentGear_ = 1;
    int direction_ = 1;
};

} // namespace engine
