#pragma once
// Controls the player can use: the common interactable state, and the
// button. A control reacts only while it is interactable, active and enabled
// and no canvas group above it forbids interaction.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/widgets/Pointer.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable, live, and allowed by every canvas group above it.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)

public:
    Event<> onClick;

    /// Clicks the button as a player would. False (and nothing happens) when
    /// it cannot be used now.
    bool Press();
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

} // namespace engine
