#pragma once
// What crashes do to a car: any hit harder than `damageImpulse` marks it
// damaged until a repair, and a hit harder than `wheelDetachImpulse` tears
// off the attached wheel nearest to the first contact point.
//
// Units: impulses N·s, positions world metres.
#include "engine/base/Math.h"

#include <vector>

namespace engine {

struct VehicleWheel;

/// What crashes did to the car.
struct VehicleDamage {
    /// False after any collision harder than `damageImpulse` until Repair.
    bool repaired = true;
    /// Wheels that came off since the last repair.
    int detachedWheels = 0;
    /// Strength of the hardest hit since the last repair (N·s).
    float strongestImpulse = 0;
};

class CrashDamage {
public:
    struct Settings {
        float damageImpulse = 2000;
        float wheelDetachImpulse = 15000;
    };

    CrashDamage() = default;
    explicit CrashDamage(const Settings& settings) : settings_(settings) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    const VehicleDamage& record() const { return record_; }

    /// Records a hit of `impulse` N·s whose first contact is at `contact`
    /// (none when the hit has no contact point); returns the index of the
    /// wheel to tear off, or −1.
    int RecordHit(float impulse, const Vector3* contact, const std::vector<VehicleWheel>& wheels);
    /// Counts a wheel that came off; returns the count.
    int NoteWheelDetached() { return ++record_.detachedWheels; }
    void Clear() { record_ = VehicleDamage{}; }

private:
    Settings settings_;
    VehicleDamage record_;
};

} // namespace engine
