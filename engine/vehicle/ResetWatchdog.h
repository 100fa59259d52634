#pragma once
// Watches for a car that cannot go on: flipped or stuck without a break for
// `requestSeconds` runs the watchdog out once, until the car is fine again.
// It also keeps the checkpoint pose a reset-to-checkpoint returns to.
//
// Units: seconds, world metres.
#include "engine/base/Math.h"

namespace engine {

class ResetWatchdog {
public:
    struct Settings {
        float requestSeconds = 3;
        /// ResetCar(true) goes to the recorded checkpoint.
        bool byCheckpoint = false;
    };

    ResetWatchdog() = default;
    explicit ResetWatchdog(const Settings& settings) : settings_(settings) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    /// One step of `dt` seconds; true in the step the time runs out.
    bool Step(bool flipped, bool stuck, float dt);

    void SetCheckpoint(Vector3 position, Quaternion rotation);
    bool hasCheckpoint() const { return hasCheckpoint_; }
    Vector3 checkpointPosition() const { return checkpointPosition_; }
    Quaternion checkpointRotation() const { return checkpointRotation_; }

private:
    Settings settings_;
    /// Seconds the car has been flipped or stuck without a break.
    float troubled_ = 0;
    bool ranOut_ = false;
    bool hasCheckpoint_ = false;
    Vector3 checkpointPosition_;
    Quaternion checkpointRotation_;
};

} // namespace engine
