#pragma once
// The engine system that owns one physics world per scene and steps them
// after FixedUpdate, in the order the worlds were created. A body or collider
// joins the world of the scene its object is in when it is enabled, and
// follows its object when that moves to another scene; a world goes once its
// scene was unloaded and its last member left.
#include "engine/base/Object.h"
#include "engine/core/FrameLoop.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class PhysicsWorld;
class Scene;

class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The running engine's physics system, added on first use; null without
    /// an engine.
    static PhysicsSystem* Get();
    /// The world of an object's scene, created on first use.
    static PhysicsWorld* WorldOf(const GameObject& object);
    /// The world of the active scene, or null when it has none yet.
    static PhysicsWorld* ActiveWorld();

    /// The world of `scene` (null for no scene). A world never passes to
    /// another scene, even one made where a freed scene was.
    PhysicsWorld* WorldFor(Scene* scene, bool create);

    void OnFixedStep(float dt) override;
    void OnSceneUnloading(Scene& scene) override;
    /// Moves the object's bodies and colliders into its new scene's world.
    void OnObjectChangedScene(GameObject& object, Scene& from) override;

private:
    struct Entry {
        Ref<Scene> scene; // empty once the scene is gone
        bool unloading = false;
        std::unique_ptr<PhysicsWorld> world;
    };
    std::vector<Entry> worlds_;
};

} // namespace engine
