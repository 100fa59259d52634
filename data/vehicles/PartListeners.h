#pragma once
// What a car model carries to show the parts chosen for it: a wheel listener
// and a paint listener, found on the car object or below it. The garage's
// listener components derive from these; the vehicle record switches them
// and hands them its parts without knowing the user interface.
#include "data/items/PartDatas.h"
#include "engine/core/Component.h"

#include <memory>

namespace game {

template <typename Item>
class PartListenerBase : public engine::Component {
public:
    /// Follow (true) or ignore (false) later choices of this part type.
    virtual void SetIsListener(bool on) = 0;
    /// Shows `item` on the car; a repeat of the item shown does nothing.
    virtual void OnDataChanged(const std::shared_ptr<Item>& item) = 0;
};

using WheelListenerBase = PartListenerBase<WheelBase>;
using PaintListenerBase = PartListenerBase<PaintBase>;
using GlassListenerBase = PartListenerBase<GlassBase>;

} // namespace game
