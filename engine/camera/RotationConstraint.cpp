#include "engine/camera/RotationConstraint.h"

namespace engine {

void RotationConstraint::Apply() {
    if (!constraintActive) return;
    Quaternion mean;
    float total = 0.0f;
    for (const ConstraintSource& source : sources()) {
        if (!source.sourceTransform || source.weight <= 0.0f) continue;
        total += source.weight;
        const Quaternion rotation = source.sourceTransform->rotation();
        // Running weighted mean: each source pulls the mean by its share so far.
        mean = total == source.weight ? rotation : Quaternion::Slerp(mean, rotation, source.weight / total);
    }
    if (total <= 0.0f) return;
    ApplyWeighted(mean * Quaternion::Euler(rotationOffset));
}

} // namespace engine
