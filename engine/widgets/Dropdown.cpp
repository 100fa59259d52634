/*
 * Keeps an option list, a chosen index and a caption in step. Both public setters go through Set,
 * which clamps, stores, updates the caption and then optionally notifies.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<DropdownOption> options) {
    for (auto& o : options) options_.push_back(std::move(o));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    // The index returns to 0 without raising onValueChanged.
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // An empty list gives 0, since clamp needs an upper bound not below the lower one.
    index = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (index == value_) return;
    value_ = index;
    // Done before notifying, so listeners already see the new caption.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get()) {
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
    }
}

bool Dropdown::Choose(int index) {
    if (!IsInteractable()) return false;
    SetValue(index);
    // True even if the index was clamped or already chosen.
    return true;
}

} // namespace engine
