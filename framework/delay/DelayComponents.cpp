/*
 * Runs action lists after a delay, destroys objects later and passes floats on as integers, mostly
 * on calls from scene bindings. DelayEvent hands its wait to the engine's routines and finds
 * itself again through a Ref, while IEDelayComponent runs its task list as its own coroutine. The
 * first counts unscaled time, the second scaled time.
 */
#include "framework/delay/DelayComponents.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "framework/core/SafeConvert.h"

namespace game {

namespace {

/// Owned by the engine rather than the component, so it also runs while the
/// component's object is inactive; it checks that the component still exists.
engine::Routine RunAfterRealtime(engine::Ref<DelayEvent> owner, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (DelayEvent* event = owner.get()) event->action.Invoke();
}

} // namespace

void DelayEvent::RemapReferences(const engine::ObjectRemap& map) { action.Remap(map); }

void DelayEvent::DoActionDelay(float seconds) {
    engine::Engine* running = engine::Engine::Get();
    // A zero, negative or NaN delay, or no running engine, runs the action within this call.
    if (seconds > 0.0f && running) {
        running->routines().Start(nullptr, RunAfterRealtime(engine::Ref<DelayEvent>(this), seconds));
    } else {
        action.Invoke();
    }
}

// Nothing stops a sequence already under way, so a second call starts another run beside it.
engine::RoutineHandle IEDelayComponent::DoActions() { return StartCoroutine(RunTasks()); }

engine::Routine IEDelayComponent::RunTasks() {
    // Copied: a task's action may change the list.
    const std::vector<DelayTask> sequence = tasks;
    for (const auto& task : sequence) {
        // A task without a positive delay follows the previous action without waiting: delays of
        // 1, 0 and 2 run the actions at about 1, 1 and 3 seconds.
        if (task.delay > 0.0f) co_await engine::WaitForSeconds{task.delay};
        task.DoAction.Invoke();
    }
}

void IEDelayComponent::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& task : tasks) task.DoAction.Remap(map);
}

void DelayDestroy::Destroy(float seconds) { engine::Destroy(gameObject(), seconds); }

// 2.9 is passed on as 2 and -2.9 as -2.
void FloatToIntEvent::Convert(float value) { IntEvent.Invoke(Base::TruncateToInt(value)); }

void RegisterDelayOperations() {
    using engine::ActionArgument;
    using engine::ActionRegistry;
    ActionRegistry::RegisterVoid<DelayEvent>("DoAction", &DelayEvent::DoAction);
    ActionRegistry::Register<DelayEvent>(
        "DoActionDelay", [](DelayEvent& e, const ActionArgument& a) { e.DoActionDelay(engine::ActionArgFloat(a)); });
    // The returned handle is dropped here, so a binding cannot use it to stop the run.
    ActionRegistry::Register<IEDelayComponent>("DoActions",
                                               [](IEDelayComponent& c, const ActionArgument&) { c.DoActions(); });
    ActionRegistry::Register<DelayDestroy>(
        "Destroy", [](DelayDestroy& d, const ActionArgument& a) { d.Destroy(engine::ActionArgFloat(a)); });
    ActionRegistry::Register<FloatToIntEvent>(
        "Convert", [](FloatToIntEvent& f, const ActionArgument& a) { f.Convert(engine::ActionArgFloat(a)); });
}

} // namespace game
