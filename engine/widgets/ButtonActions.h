#pragma once
// The scene bindings of a button: the action list runs each time the button
// on the same object is clicked. Scene builders bind operations here, so that
// copies of a template call the copies of their targets.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"

namespace engine {

class ButtonActions final : public Component {
    ENGINE_COMPONENT(ButtonActions)

public:
    ActionList onClick;

    void Awake() override;
    void OnDestroy() override { click_.Reset(); }
    void RemapReferences(const ObjectRemap& map) override { onClick.Remap(map); }

private:
    Subscription click_;
};

} // namespace engine
