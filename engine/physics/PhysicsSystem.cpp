/*
 * Finds or creates the world that belongs to a scene, steps the worlds and moves objects between
 * them. Lookups search the entry list by scene and pass over entries marked as unloading, so a
 * scene being unloaded gets no new members in its old world. Unloading only marks an entry; the
 * next fixed step erases it once its world is empty.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Get() {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) return nullptr;
    if (auto* system = loop->GetSystem<PhysicsSystem>()) return system;
    return loop->AddSystem(std::make_unique<PhysicsSystem>());
}

PhysicsWorld* PhysicsSystem::WorldOf(const GameObject& object) {
    PhysicsSystem* system = Get();
    return system ? system->WorldFor(object.scene(), true) : nullptr;
}

PhysicsWorld* PhysicsSystem::ActiveWorld() {
    PhysicsSystem* system = Get();
    return system ? system->WorldFor(SceneManager::GetActiveScene(), false) : nullptr;
}

PhysicsWorld* PhysicsSystem::WorldFor(Scene* scene, bool create) {
    if (!scene) return nullptr;
    for (auto& entry : worlds_) {
        if (entry.scene.get() == scene && !entry.unloading) return entry.world.get();
    }
    if (!create) return nullptr;
    worlds_.push_back({Ref<Scene>(scene), false, std::make_unique<PhysicsWorld>()});
    return worlds_.back().world.get();
}

void PhysicsSystem::OnFixedStep(float dt) {
    // A world that still has members outlives its scene, because those members hold a pointer to
    // it. Erasing happens before the stepping loop, so indices stay valid within it.
    std::erase_if(worlds_, [](const Entry& e) { return (e.unloading || !e.scene) && e.world->empty(); });
    // Index loop: a contact handler may create a world (an object placed in a
    // scene that had none).
    for (std::size_t i = 0; i < worlds_.size(); ++i) worlds_[i].world->Step(dt);
}

void PhysicsSystem::OnObjectChangedScene(GameObject& object, Scene&) {
    PhysicsWorld* target = WorldFor(object.scene(), false);
    bool released = false;
    for (auto& entry : worlds_) {
        // The call stands left of ||, so it runs for every world but the target even after one has
        // released something.
        if (entry.world.get() != target) released = entry.world->ReleaseSubtree(object) || released;
    }
    // Nothing was in a world before, so no world is created for an object without active physics.
    if (!released) return;
    if (!target) target = WorldFor(object.scene(), true);
    if (target) target->AdoptSubtree(object);
}

void PhysicsSystem::OnSceneUnloading(Scene& scene) {
    for (auto& entry : worlds_) {
        if (entry.scene.get() == &scene) entry.unloading = true;
    }
}

} // namespace engine
