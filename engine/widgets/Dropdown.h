#pragma once
// A choice from a list of options, shown through an optional caption text.
#include "engine/base/Object.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

#include <string>
#include <vector>

namespace engine {

struct DropdownOption {
    std::string text;
    SpritePtr image;
};

class Dropdown final : public Selectable {
    ENGINE_COMPONENT(Dropdown)

public:
    /// Raised with the new index when it changes.
    Event<int> onValueChanged;
    Ref<Text> captionText;

    const std::vector<DropdownOption>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<DropdownOption> options);
    void ClearOptions();

    int value() const { return value_; }
    /// Clamped to the options; notifies on change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    /// Picks an option as a player would; false when it cannot be used now.
    bool Choose(int index);

    void RemapReferences(const ObjectRemap& map) override { map.Remap(captionText); }

private:
    void Set(int index, bool notify);

    std::vector<DropdownOption> options_;
    int value_ = 0;
};

} // namespace engine
