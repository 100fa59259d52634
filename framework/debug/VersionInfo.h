#pragma once
// The version label: shows the build's version text and counts taps on it
// toward the debug mode (the tenth tap switches it on, the eleventh off).
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

#include <string>

namespace game {

class VersionInfo final : public engine::Component {
    ENGINE_COMPONENT(VersionInfo)

public:
    /// When not set, the text on the same object.
    engine::Ref<engine::Text> version;
    /// When not set, the button on the same object.
    engine::Ref<engine::Button> button;

    /// Writes the label; nothing without a text.
    void SetText(const std::string& text);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription tapSubscription_;
};

} // namespace game
