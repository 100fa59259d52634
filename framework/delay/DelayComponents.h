#pragma once
// Small components that scene bindings call: run an action list after a delay,
// run a sequence of delayed action lists, destroy the own object after a
// delay, and pass a float on as a whole number. Delays in seconds.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace game {

class DelayEvent final : public engine::Component {
    ENGINE_COMPONENT(DelayEvent)

public:
    float delay = 0.0f;
    engine::ActionList action;

    void DoAction() { DoActionDelay(delay); }
    /// Above 0: runs the action after that many seconds of unscaled time, even
    /// while this object is inactive (not once it is destroyed); else at once.
    /// Every call schedules its own run.
    void DoActionDelay(float seconds);
    /// Out of line: a builder that adds a DelayEvent links its action registrations too.
    void RemapReferences(const engine::ObjectRemap& map) override;
};

struct DelayTask {
    float delay = 0.0f;
    engine::ActionList DoAction;
};

class IEDelayComponent final : public engine::Component {
    ENGINE_COMPONENT(IEDelayComponent)

public:
    std::vector<DelayTask> tasks;

    /// Starts the sequence: each task waits its delay (scaled seconds, counted
    /// from the previous task's action), then runs its action.
    engine::RoutineHandle DoActions();
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine RunTasks();
};

class DelayDestroy final : public engine::Component {
    ENGINE_COMPONENT(DelayDestroy)

public:
    /// Destroys this component's object after `seconds` (scaled).
    void Destroy(float seconds);
};

class FloatToIntEvent final : public engine::Component {
    ENGINE_COMPONENT(FloatToIntEvent)

public:
    engine::ActionList IntEvent;

    /// Runs IntEvent with the value's whole part (towards zero; NaN gives 0,
    /// values beyond the int range the nearest bound).
    void Convert(float value);
    void RemapReferences(const engine::ObjectRemap& map) override { IntEvent.Remap(map); }
};

/// Registers the delay components' scene operations ("DelayEvent.DoAction", ...); called at start-up.
void RegisterDelayOperations();

} // namespace game
