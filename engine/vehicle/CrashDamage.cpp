/*
 * Updates the damage record for one hit and picks the wheel it tears off; detaching and counting
 * that wheel are left to the caller.
 */
#include "engine/vehicle/CrashDamage.h"

#include "engine/vehicle/VehicleWheel.h"

#include <algorithm>

namespace engine {

int CrashDamage::RecordHit(float impulse, const Vector3* contact, const std::vector<VehicleWheel>& wheels) {
    record_.strongestImpulse = std::max(record_.strongestImpulse, impulse);
    if (impulse > settings_.damageImpulse) record_.repaired = false;
    if (impulse <= settings_.wheelDetachImpulse || !contact) return -1;
    int nearest = -1;
    float best = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i].detached) continue;
        const float d = (wheels[i].position - *contact).sqrMagnitude();
        // Squared distances order the wheels as real ones would; on a tie the lower index stays.
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(i);
            best = d;
        }
    }
    return nearest;
}

} // namespace engine
