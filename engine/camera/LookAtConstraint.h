#pragma once
// Turns its object to face the weighted mean position of its sources, once a
// frame in LateUpdate. Sources that are gone or weigh nothing are skipped;
// without any the rotation is left alone. At a `weight` below 1 the object
// turns only that part of the way from its rest rotation. Angles in degrees.
#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

class LookAtConstraint final : public Component {
    ENGINE_COMPONENT(LookAtConstraint)

public:
    bool constraintActive = true;
    /// 0..1: how far the object turns from `rotationAtRest` to the look.
    float weight = 1.0f;
    /// Degrees about the look direction.
    float roll = 0.0f;
    /// World rotation (Euler angles) at weight 0.
    Vector3 rotationAtRest;

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    /// An empty source for an index out of range.
    ConstraintSource GetSource(int index) const;
    /// Refused with an error line for an index out of range.
    void SetSource(int index, ConstraintSource source);
    /// Returns the new source's index.
    int AddSource(ConstraintSource source);
    void RemoveSource(int index);

    /// Applies the constraint now (the frame does it in LateUpdate).
    void Apply();
    void LateUpdate() override { Apply(); }
    void RemapReferences(const ObjectRemap& map) override;

private:
    bool InRange(int index) const { return index >= 0 && index < sourceCount(); }

    std::vector<ConstraintSource> sources_;
};

} // namespace engine
