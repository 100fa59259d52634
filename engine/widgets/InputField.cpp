/*
 * Text writes pass through one private setter, which cuts to the limit, skips an unchanged value
 * and then notifies if asked.
 */
#include "engine/widgets/InputField.h"

namespace engine {

void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0 && text.size() > static_cast<std::size_t>(characterLimit)) {
        text.resize(static_cast<std::size_t>(characterLimit));
    }
    if (text == text_) return;
    text_ = std::move(text);
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

bool InputField::Type(std::string text) {
    if (!IsInteractable()) return false;
    SetText(std::move(text));
    // Editing ends even if the text stayed the same; listeners get the stored text, after the cut.
    onEndEdit.Invoke(text_);
    return true;
}

} // namespace engine
