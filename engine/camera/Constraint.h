#pragma once
// The common part of the constraints: a weighted list of source transforms,
// an on switch and an overall weight. Each constraint applies itself once a
// frame in LateUpdate; sources that are gone or weigh nothing are skipped.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

class Constraint : public Component {
public:
    bool constraintActive = true;
    /// 0..1: how far the object turns from `rotationAtRest` to the constrained rotation.
    float weight = 1.0f;
    /// World rotation (Euler angles, degrees) at weight 0.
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
    virtual void Apply() = 0;
    void LateUpdate() override { Apply(); }
    void RemapReferences(const ObjectRemap& map) override;

protected:
    const std::vector<ConstraintSource>& sources() const { return sources_; }
    /// Turns the object `weight` of the way from its rest rotation to `target`.
    void ApplyWeighted(Quaternion target);

private:
    bool InRange(int index) const { return index >= 0 && index < sourceCount(); }

    std::vector<ConstraintSource> sources_;
};

} // namespace engine
