#pragma once
// The frame loop. One engine exists at a time (the app's, or a test's); it
// owns the loaded scenes, the live components and the routines, and drives the
// simulated clock. A frame: drain the main-thread queue, advance the clock,
// asynchronous scene work, pending starts, fixed steps (FixedUpdate, systems,
// fixed-step routines), pending starts, Update, systems' update, routines, LateUpdate, systems'
// late step, end-of-frame routines, destruction, pending scene loads.
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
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

/// A piece of the platform layer stepped with the frame (physics, cameras).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After FixedUpdate of every component, once per fixed step (seconds).
    virtual void OnFixedStep(float /*dt*/) {}
    /// After Update of every component, before routines resume (tweens).
    virtual void OnUpdate() {}
    /// After LateUpdate of every component.
    virtual void OnLateFrame() {}
    /// Before a scene's objects are destroyed.
    virtual void OnSceneUnloading(Scene&) {}
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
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

    bool inFrame() const { return inFrame_; }
    /// Unique per engine created in this process (never reused), so process-wide
    /// state that belongs to one run can tell a new run from the old one.
    std::uint64_t runId() const { return runId_; }
    const EngineSettings& settings() const { return settings_; }
    RoutineRunner& routines() { return routines_; }
    int liveComponentCount() const { return liveCount_; }

    template <typename T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return raw;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        }
        return nullptr;
    }
    /// Visits the systems in the order they were added; a system added while
    /// visiting is visited too.
    void ForEachSystem(const std::function<void(EngineSystem&)>& fn);

    /// Application events for code that is not a component.
    Event<bool> applicationPaused;
    Event<bool> applicationFocused;
    Event<> applicationQuitting;

    // Used by the object model.
    void AddLive(Component* component);
    void RemoveLive(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(Object* object, float delaySeconds);
    void DeferActivation();
    void ResumeActivation();
    bool activationDeferred() const { return deferDepth_ > 0; }
    void AddDeferred(GameObject* object);

private:
    void RunStarts();
    template <typename F>
    void ForEachLive(F&& call);
    void ProcessDestroys(bool all);
    void CompactLive();
    void BroadcastAwake(const std::function<void(Component&)>& fn);

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };

    EngineSettings settings_;
    RoutineRunner routines_;
    std::vector<SystemEntry> systems_;
    std::vector<Component*> live_;
    int liveCount_ = 0;
    int liveHoles_ = 0;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    int deferDepth_ = 0;
    std::vector<Ref<GameObject>> deferred_;
    bool inFrame_ = false;
    std::uint64_t runId_;
};

/// Defers Awake/OnEnable of objects created while it lives until it ends, so
/// builders can configure components before they wake (scenes, instantiation).
class ActivationScope {
public:
    ActivationScope();
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;
};

} // namespace engine
