#pragma once
// The engine of a car: on or off, its peak torque, the top speed it is built
// for and the torque curve between them. Full torque up to 70 % of the top
// speed, then falling linearly to 0 at the top speed (sampled every 1 % of it).
//
// Units: torque N·m at the driven wheels, speeds km/h.
#include <vector>

namespace engine {

class VehicleEngine {
public:
    struct Settings {
        /// Peak torque at the driven wheels (N·m, ≥ 0).
        float maxTorque = 1500;
        /// Top speed the curve is built for (km/h, ≥ 1).
        float maxSpeed = 180;
        /// Drag of the running engine on the driven wheels off the throttle (N·m).
        float brakeTorque = 120;
    };

    VehicleEngine() : VehicleEngine(Settings{}) {}
    explicit VehicleEngine(const Settings& settings);

    const Settings& settings() const { return settings_; }
    /// Changing the torque or the top speed rebuilds the curve.
    void SetMaxTorque(float newtonMetres);
    void SetMaxSpeed(float kmh);
    void SetBrakeTorque(float newtonMetres) { settings_.brakeTorque = newtonMetres < 0 ? 0 : newtonMetres; }
    void RebuildTorqueCurve();
    /// Torque available at `speedKmh` when the top speed is `topKmh` (N·m).
    float TorqueAt(float speedKmh, float topKmh) const;

    bool running() const { return running_; }
    void SetRunning(bool on) { running_ = on; }

private:
    Settings settings_;
    std::vector<float> torqueCurve_;
    bool running_ = true;
};

} // namespace engine
