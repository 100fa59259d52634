/*
 * Holds the source list and the final weighted turn that concrete constraints share. A derived
 * Apply computes a target rotation from sources() and hands it to ApplyWeighted.
 */
#include "engine/camera/Constraint.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {

ConstraintSource Constraint::GetSource(int index) const {
    return InRange(index) ? sources_[static_cast<std::size_t>(index)] : ConstraintSource{};
}

void Constraint::SetSource(int index, ConstraintSource source) {
    if (!InRange(index)) {
        Log::Error("[" + std::string(TypeName()) + "] " + name() + ": no source " + std::to_string(index) + " of " +
                   std::to_string(sourceCount()));
        return;
    }
    sources_[static_cast<std::size_t>(index)] = std::move(source);
}

int Constraint::AddSource(ConstraintSource source) {
    sources_.push_back(std::move(source));
    return sourceCount() - 1;
}

// Later sources move down by one, so indices kept from AddSource may change; an index out of range
// is ignored.
void Constraint::RemoveSource(int index) {
    if (InRange(index)) sources_.erase(sources_.begin() + index);
}

// Starts from the rest rotation, not the current one, so repeated frames do not add up.
void Constraint::ApplyWeighted(Quaternion target) {
    transform()->SetRotation(Quaternion::Slerp(Quaternion::Euler(rotationAtRest), target, Mathf::Clamp01(weight)));
}

void Constraint::RemapReferences(const ObjectRemap& map) {
    for (ConstraintSource& source : sources_) map.Remap(source.sourceTransform);
}

} // namespace engine
