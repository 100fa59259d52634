#pragma once
// The frame loop as the object model and the modules see it. The engine
// (engine/runtime) is its one implementation and becomes current when it is
// made. Components report here when they go live, wait for their start, stop
// or are to be destroyed; modules add the systems the loop steps (physics,
// tweens, cameras). With no loop, objects wake at once and are destroyed
// immediately.
#include "engine/base/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

/// A piece of the platform layer stepped with the frame (physics, cameras).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After FixedUpdate of every component, once per fixed step (seconds).
    virtual void OnFixedStep(float /*dt*/) {}
    /// After the fixed steps and the starts, before Update of every component
    /// (input that the frame's Update reads).
    virtual void OnBeforeUpdate() {}
    /// After Update of every component, before routines resume (tweens).
    virtual void OnUpdate() {}
    /// After LateUpdate of every component.
    virtual void OnLateFrame() {}
    /// Before a scene's objects are destroyed.
    virtual void OnSceneUnloading(Scene&) {}
    /// After `object` (with its children) moved out of scene `from` into its
    /// current one: parented under an object of another scene, or moved as a
    /// root (objects kept across scene loads).
    virtual void OnObjectChangedScene(GameObject& /*object*/, Scene& /*from*/) {}
};

class FrameLoop {
public:
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// The loop that runs now, or nullptr.
    static FrameLoop* Current();

    bool inFrame() const { return inFrame_; }
    /// Unique per loop created in this process (never reused), so process-wide
    /// state that belongs to one run can tell a new run from the old one.
    std::uint64_t runId() const { return runId_; }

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

    // Used by the object model.
    virtual void AddLive(Component* component) = 0;
    virtual void RemoveLive(Component* component) = 0;
    virtual void QueueStart(Component* component) = 0;
    virtual void QueueDestroy(Object* object, float delaySeconds) = 0;
    /// Stops the routines `component` owns (it was disabled or destroyed).
    virtual void StopRoutines(const Component& component) = 0;
    void DeferActivation();
    void ResumeActivation();
    bool activationDeferred() const { return deferDepth_ > 0; }
    void AddDeferred(GameObject* object);

protected:
    FrameLoop();
    virtual ~FrameLoop();
    /// Stops being the current loop (first thing of a derived destructor's end,
    /// so nothing reaches a half-destroyed loop).
    void Retire();
    void ClearSystems() { systems_.clear(); }

    bool inFrame_ = false;

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };

    std::vector<SystemEntry> systems_;
    int deferDepth_ = 0;
    std::vector<Ref<GameObject>> deferred_;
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
