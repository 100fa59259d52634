#pragma once
// A two-state switch, optionally in a group where at most one is on: turning
// one on turns the others off, each notifying its listeners.
#include "engine/base/Object.h"
#include "engine/events/Event.h"
#include "engine/widgets/Selectable.h"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)

public:
    /// Raised with the new state when it changes.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Changes the state and notifies; in a group, turning on turns the others off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    /// A player's tap: flips the state (a group that does not allow all off
    /// keeps its one toggle on). False when the toggle cannot be used now.
    bool Press();
    void OnPointerClick(const PointerEventData&) override { Press(); }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& map) override { map.Remap(group_); }

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
    ENGINE_COMPONENT(ToggleGroup)

public:
    /// When false, the last toggle that is on cannot be turned off by a tap.
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle of the group off, notifying each.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
