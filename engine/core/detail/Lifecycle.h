#pragma once
// Internal to the object model: waking, enabling, disabling and destroying
// objects and components in the order the lifecycle promises.
#include <memory>

namespace engine {

class Component;
class GameObject;
class ObjectRemap;
class Scene;
class Transform;

class LifecycleDriver {
public:
    /// Wakes and enables an object that is active in the hierarchy (deferred
    /// while an ActivationScope lives).
    static void OnEnteredHierarchy(GameObject& object);
    static void Activate(GameObject& object);
    static void Deactivate(GameObject& object);
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    /// Runs OnDisable/OnDestroy through the subtree and frees it.
    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
    /// A detached deep copy of `original` (not yet in any scene).
    static GameObject* Clone(const GameObject& original, ObjectRemap& map);
    /// Puts a new object under `parent`, or among the roots of the scene being
    /// built (or the active scene).
    static void Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    static void MoveToScene(GameObject& root, Scene* to);
    /// Tells the loop's systems that `object` left scene `from` for another.
    static void ChangedScene(GameObject& object, Scene* from);
    /// Runs a callback, logging anything it throws.
    template <typename F>
    static void Guard(Component& component, const char* what, F&& call);
};

} // namespace engine
