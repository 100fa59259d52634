/*
 * Copies the stored slots' local positions onto the caller's transforms, pairing them by index,
 * and passes the slot references through the object remapper.
 */
#include "framework/extensions/ShapeTransform.h"

namespace Base {

ShapeTransform* ShapeTransform::SetChildPos(std::span<engine::Transform* const> transforms) {
    // Surplus entries on the longer side are ignored.
    for (std::size_t i = 0; i < posList.size() && i < transforms.size(); ++i) {
        engine::Transform* slot = posList[i].get();
        if (transforms[i] && slot) transforms[i]->SetLocalPosition(slot->localPosition());
    }
    return this;
}

void ShapeTransform::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& ref : posList) map.Remap(ref);
}

} // namespace Base
