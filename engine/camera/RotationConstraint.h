#pragma once
// Gives its object the weighted mean world rotation of its sources (each
// source blended in by its share of the total weight), turned by
// `rotationOffset`, once a frame in LateUpdate. Without any usable source the
// rotation is left alone. Angles in degrees.
#include "engine/camera/Constraint.h"

namespace engine {

class RotationConstraint final : public Constraint {
    ENGINE_COMPONENT(RotationConstraint)

public:
    /// Euler angles applied after the sources' rotation, in its axes.
    Vector3 rotationOffset;

    void Apply() override;
};

} // namespace engine
