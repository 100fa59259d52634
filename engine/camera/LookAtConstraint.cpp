#include "engine/camera/LookAtConstraint.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {

ConstraintSource LookAtConstraint::GetSource(int index) const {
    return InRange(index) ? sources_[static_cast<std::size_t>(index)] : ConstraintSource{};
}

void LookAtConstraint::SetSource(int index, ConstraintSource source) {
    if (!InRange(index)) {
        Log::Error("[LookAtConstraint] " + name() + ": no source " + std::to_string(index) + " of " +
                   std::to_string(sourceCount()));
        return;
    }
    sources_[static_cast<std::size_t>(index)] = std::move(source);
}

int LookAtConstraint::AddSource(ConstraintSource source) {
    sources_.push_back(std::move(source));
    return sourceCount() - 1;
}

void LookAtConstraint::RemoveSource(int index) {
    if (InRange(index)) sources_.erase(sources_.begin() + index);
}

void LookAtConstraint::Apply() {
    if (!constraintActive) return;
    Vector3 sum;
    float total = 0.0f;
    for (const ConstraintSource& source : sources_) {
        if (!source.sourceTransform || source.weight <= 0.0f) continue;
        sum += source.sourceTransform->position() * source.weight;
        total += source.weight;
    }
    if (total <= 0.0f) return;
    Vector3 direction = sum / total - transform()->position();
    if (direction.sqrMagnitude() < 1e-10f) return;
    Quaternion look = Quaternion::LookRotation(direction) * Quaternion::AngleAxis(roll, Vector3::forward());
    transform()->SetRotation(Quaternion::Slerp(Quaternion::Euler(rotationAtRest), look, Mathf::Clamp01(weight)));
}

void LookAtConstraint::RemapReferences(const ObjectRemap& map) {
    for (ConstraintSource& source : sources_) map.Remap(source.sourceTransform);
}

} // namespace engine
