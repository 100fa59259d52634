#pragma once
// The frame loop. One engine exists at a time (the app's, or a test's); it
// owns the loaded scenes, the live components and the routines, and drives the
// simulated clock. A frame: drain the main-thread queue, advance the clock,
// asynchronous scene work, pending starts, fixed steps (FixedUpdate, systems,
// fixed-step routines), pending starts, systems' before-update, Update, systems' update,
// routines, LateUpdate, systems' late step, end-of-frame routines, destruction, pending scene loads.
#include "engine/core/FrameLoop.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

struct EngineSettings {
    /// Unscaled seconds a frame advances the clock in headless runs.
    float frameDelta = 1.0f / 60.0f;
    /// Seed of the run's random generator.
    std::uint64_t seed = 0;
};

class Engine : public FrameLoop {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that runs now, or nullptr.
    static Engine* Get();

    void Step() { Step(settings_.frameDelta); }
    void Step(float unscaledDelta);
    void RunFrames(int frames);
    /// Runs until `done` returns true (checked after each frame) or `maxFrames` ran.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds);

    /// Application notifications, sent to every awake component.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    /// Sends the quit notification, then destroys every scene.
    void Quit();

    const EngineSettings& settings() const { return settings_; }
    RoutineRunner& routines() { return routines_; }
    int liveComponentCount() const { return liveCount_; }

    /// Application events for code that is not a component.
    Event<bool> applicationPaused;
    Event<bool> applicationFocused;
    Event<> applicationQuitting;

    // Used by the object model.
    void AddLive(Component* component) override;
    void RemoveLive(Component* component) override;
    void QueueStart(Component* component) override;
    void QueueDestroy(Object* object, float delaySeconds) override;
    void StopRoutines(const Component& component) override;

private:
    void RunStarts();
    template <typename F>
    void ForEachLive(F&& call);
    void ProcessDestroys(bool all);
    void CompactLive();
    void BroadcastAwake(const std::function<void(Component&)>& fn);

    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };

    EngineSettings settings_;
    RoutineRunner routines_;
    std::vector<Component*> live_;
    int liveCount_ = 0;
    int liveHoles_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
};

} // namespace engine
