/*
 * Switches toggles and, through their group, turns the others off when one comes on. A toggle
 * enters the group's list when enabled and leaves it when disabled, so the group acts only on
 * listed ones. The group calls back into the other toggles with false, a path that does not notify
 * the group again.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored before the calls out, so a call back with the same value returns at once. The others
    // are switched off before this toggle's own listeners run.
    isOn_ = on;
    if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    // In a group that must keep one on, pressing the lit toggle counts as accepted but changes
    // nothing and raises no event.
    if (isOn_ && group_ && !group_->allowSwitchOff) return true;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.get()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.get()) group->Unregister(*this);
}

void ToggleGroup::Register(Toggle& toggle) {
    // Null entries are dropped here, and the loop below keeps a toggle that registers twice from
    // being listed twice.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (const auto& t : toggles_) {
        if (t.get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const auto others = toggles_; // listeners may change the group
    for (const auto& t : others) {
        Toggle* other = t.get();
        if (!other || other == &toggle) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (t && t->isOn()) out.push_back(t.get());
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Works on a copy because listeners may register or unregister toggles during the loop.
    // allowSwitchOff is not consulted here, unlike in Press.
    const auto all = toggles_;
    for (const auto& t : all) {
        if (!t) continue;
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

} // namespace engine
