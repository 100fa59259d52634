#pragma once
// An editable line of text with an optional length limit.
#include "engine/events/Event.h"
#include "engine/widgets/Selectable.h"

#include <string>

namespace engine {

class InputField final : public Selectable {
    ENGINE_COMPONENT(InputField)

public:
    /// Raised with the text after every change.
    Event<const std::string&> onValueChanged;
    /// Raised with the text when editing ends.
    Event<const std::string&> onEndEdit;
    /// Characters allowed (bytes); 0 is no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    /// Cut to the limit; notifies on change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// A player types `text` (replacing the content) and ends editing; false
    /// when the field cannot be used now.
    bool Type(std::string text);

private:
    void Set(std::string text, bool notify);

    std::string text_;
};

} // namespace engine
