#pragma once
// Turns its object to face the weighted mean position of its sources, once a
// frame in LateUpdate. Without any usable source the rotation is left alone.
// Angles in degrees.
#include "engine/camera/Constraint.h"

namespace engine {

class LookAtConstraint final : public Constraint {
    ENGINE_COMPONENT(LookAtConstraint)

public:
    /// Degrees about the look direction.
    float roll = 0.0f;

    void Apply() override;
};

} // namespace engine
