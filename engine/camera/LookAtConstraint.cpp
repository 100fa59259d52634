/*
 * Averages the usable sources' positions by weight and aims at that point, keeping the rotation
 * when there is no clear direction.
 */
#include "engine/camera/LookAtConstraint.h"

namespace engine {

void LookAtConstraint::Apply() {
    if (!constraintActive) return;
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& source : sources()) {
        if (!source.sourceTransform || source.weight <= 0.0f) continue;
        sum += source.sourceTransform->position() * source.weight;
        total += source.weight;
    }
    if (total <= 0.0f) return;
    Vector3 direction = sum / total - transform()->position();
    if (direction.sqrMagnitude() < 1e-10f) return;
    // Roll is multiplied on the right, so it turns about the look direction, not the world's
    // forward axis.
    ApplyWeighted(Quaternion::LookRotation(direction) * Quaternion::AngleAxis(roll, Vector3::forward()));
}

} // namespace engine
