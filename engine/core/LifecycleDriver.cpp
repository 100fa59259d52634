/*
 * Runs the lifecycle callbacks of components and moves objects between the lists that own them.
 * Flags on the component record how far it has come, and they are set before the matching
 * callback, so a nested or repeated call finds the step already taken. Callbacks may destroy the
 * object being walked, so activation and destruction hold a Ref and test it afterwards. Without a
 * current FrameLoop the callbacks still run, but nothing is registered or queued.
 */
#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadedScenes.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/Lifecycle.h"

#include <algorithm>
#include <exception>

namespace engine {

// A std::exception from a callback ends here as a log line, so one failing component does not keep
// its siblings from being processed.
template <typename F>
void LifecycleDriver::Guard(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(component.TypeName()) + "." + what + " on '" + component.name() + "': " + e.what());
    }
}

void LifecycleDriver::OnEnteredHierarchy(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    FrameLoop* loop = FrameLoop::Current();
    if (loop && loop->activationDeferred()) {
        loop->AddDeferred(&object);
        return;
    }
    Activate(object);
}

void LifecycleDriver::Wake(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    // Set before the call, so an Awake that throws is not tried again.
    c.awakened_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
}

void LifecycleDriver::Enable(Component& c) {
    if (c.live_ || c.destroyed_) return;
    c.live_ = true;
    FrameLoop* loop = FrameLoop::Current();
    if (loop) loop->AddLive(&c);
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have disabled the component again, so live_ is read afresh. The other two flags
    // keep a component that is switched off and on from queueing its start twice.
    if (loop && c.live_ && !c.started_ && !c.pendingStart_) loop->QueueStart(&c);
}

void LifecycleDriver::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    FrameLoop* loop = FrameLoop::Current();
    if (loop) loop->RemoveLive(&c);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
    // Comes after OnDisable so that routines begun inside that callback are covered too.
    if (loop) loop->StopRoutines(c);
}

// Components are woken and enabled one at a time: the first gets both Awake and OnEnable before
// the second gets Awake. A disabled component is still woken. Components go before children, so a
// parent is ready when its children wake.
void LifecycleDriver::Activate(GameObject& object) {
    Ref<GameObject> self(&object);
    // Walks by index and rereads the size because a callback may add components, which would
    // invalidate iterators; the additions are reached in the same pass.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (&c == object.transform_ || c.destroyed_) continue;
        Wake(c);
        // Awake may have destroyed or deactivated this object, and then the rest of the subtree
        // must stay untouched.
        if (!self || !object.activeInHierarchy()) return;
        if (c.enabled_) Enable(c);
        if (!self || !object.activeInHierarchy()) return;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) Activate(child);
        if (!self || !object.activeInHierarchy()) return;
    }
}

void LifecycleDriver::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) Disable(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // A child switched off by itself was already inactive, so its subtree is passed over.
        if (child.activeSelf_) Deactivate(child);
    }
}

void LifecycleDriver::DestroyObjectNow(GameObject& object) {
    object.destroyRequested_ = true;
    Ref<GameObject> self(&object);
    // OnDisable goes through the whole active subtree before the first OnDestroy runs.
    if (object.activeInHierarchy()) Deactivate(object);
    if (!self) return;
    // OnDestroy for every component below; components stay in place until freed.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (&c == o->transform_ || c.destroyed_) continue;
            c.destroyRequested_ = true;
            // Marked before the callback, so destroying the same component from inside OnDestroy
            // does not run it a second time. A component that never woke gets no OnDestroy.
            c.destroyed_ = true;
            if (c.awakened_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
            if (FrameLoop* loop = FrameLoop::Current()) loop->StopRoutines(c);
        }
        // Pushed in reverse so the first child is popped first: with children A and B, A and
        // everything below it come before B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (!self) return;
    Scene* scene = object.scene();
    auto& list = object.parent_ ? object.parent_->children_ : scene->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Taken out of the list before being freed, so destructors see a list that no longer holds
        // this object.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void LifecycleDriver::DestroyComponentNow(Component& c) {
    GameObject* owner = c.gameObject_;
    // A transform cannot be removed on its own, since its object relies on having one.
    if (!owner || &c == owner->transform_) return;
    Ref<Component> self(&c);
    if (c.live_) Disable(c);
    if (!self) return;
    // Skipped when the callback has already run; the component is still taken out of its owner
    // below.
    if (!c.destroyed_) {
        c.destroyed_ = true;
        c.destroyRequested_ = true;
        if (c.awakened_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
        if (FrameLoop* loop = FrameLoop::Current()) loop->StopRoutines(c);
    }
    if (!self) return;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void LifecycleDriver::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent->gameObject();
        raw->parent_->children_.push_back(std::move(object));
    } else {
        Scene* scene = LoadedScenes::TargetForNewRoots();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
}

void LifecycleDriver::MoveToScene(GameObject& object, Scene* to) {
    Scene* from = object.scene();
    // Moves roots only; an object with a parent stays where it is.
    if (!to || from == to || object.parent_) return;
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    list.erase(it);
    // Must precede ChangedScene, which compares the object's scene with the old one and stays
    // silent when they match.
    object.scene_ = to;
    to->roots_.push_back(std::move(moved));
    ChangedScene(object, from);
}

void LifecycleDriver::ChangedScene(GameObject& object, Scene* from) {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop || !from || object.scene() == from) return;
    Ref<GameObject> alive(&object);
    loop->ForEachSystem([&](EngineSystem& system) {
        // One system's handler may destroy the object, and the systems after it are then skipped.
        if (alive) system.OnObjectChangedScene(object, *from);
    });
}

} // namespace engine
