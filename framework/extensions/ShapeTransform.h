#pragma once
// A stored arrangement of positions (the local positions of `posList`) copied
// onto a set of objects, e.g. to line up items in a fixed formation.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <span>
#include <vector>

namespace Base {

class ShapeTransform : public engine::Component {
    ENGINE_COMPONENT(ShapeTransform)

public:
    std::vector<engine::Ref<engine::Transform>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }
    /// transforms[i] takes the local position of posList[i], for every index both
    /// lists have and where both are present.
    ShapeTransform* SetChildPos(std::span<engine::Transform* const> transforms);
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace Base
