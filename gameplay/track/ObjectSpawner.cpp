/*
 * Runs one coroutine at a time that copies the template, either on a fixed delay or when the last
 * copy is gone. OnEnable, an event action or a direct call picks the routine, Run replaces the one
 * in progress, and both routines store what Spawn returns in current. Disabling stops the routine
 * but does not destroy the copies.
 */
#include "gameplay/track/ObjectSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {

void ObjectSpawner::OnEnable() {
    if (!activeOnEnable) return;
    if (mode == SpawnMode::KeepAlive) {
        KeepAliveObject();
    } else {
        SpawnLoop(delayLoopSpawn, delayObjectDestroy);
    }
}

void ObjectSpawner::OnDisable() { StopCoroutine(routine_); }

void ObjectSpawner::KeepAliveObject() { Run(KeepAliveRoutine()); }

void ObjectSpawner::SpawnLoop(float delay, float delayDestroy) { Run(LoopRoutine(delay, delayDestroy)); }

void ObjectSpawner::Run(engine::Routine routine) {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(std::move(routine));
}

engine::GameObject* ObjectSpawner::Spawn(float delayDestroy) {
    if (!spawnObject) return nullptr;
    // The template is off while it is copied, and the copy is switched on only after the move, so
    // it is already at the spawner's position when it becomes active.
    spawnObject->SetActive(false);
    engine::GameObject* copy = engine::Instantiate(spawnObject.get(), transform());
    copy->transform()->SetPosition(transform()->position());
    copy->SetActive(true);
    if (delayDestroy > 0) engine::Destroy(copy, delayDestroy);
    return copy;
}

engine::Routine ObjectSpawner::LoopRoutine(float delay, float delayDestroy) {
    if (delay < 0) co_return;
    for (;;) {
        // Only the latest copy is tracked: with a delay of 1 and a lifetime of 3, about three
        // copies live at once.
        current = Spawn(delayDestroy);
        co_await engine::WaitForSeconds{delay};
    }
}

engine::Routine ObjectSpawner::KeepAliveRoutine() {
    if (!current) current = Spawn(0);
    // A lost copy is noticed within about 0.3 s. After a replacement both waits apply, so with
    // delayAliveSpawn at 1 the next check comes about 1.3 s later.
    for (;;) {
        co_await engine::WaitForSeconds{kKeepAliveCheck};
        if (current) continue;
        current = Spawn(0);
        co_await engine::WaitForSeconds{delayAliveSpawn};
    }
}

void ObjectSpawner::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(spawnObject);
    map.Remap(current);
}

void RegisterObjectSpawnerType() {
    engine::ActionRegistry::RegisterVoid<ObjectSpawner>("KeepAliveObject", &ObjectSpawner::KeepAliveObject);
    engine::ActionRegistry::Register<ObjectSpawner>(
        "SpawnLoop", [](ObjectSpawner& s, const engine::ActionArgument&) { s.SpawnLoop(); });
    TrackObjectTypes::Register(
        "ObjectSpawner", ComponentType<ObjectSpawner>([](TrackObjectSettings& s, ObjectSpawner& spawner) {
            s.ReadEnum("mode", spawner.mode, {{"Loop", SpawnMode::Loop}, {"KeepAlive", SpawnMode::KeepAlive}});
            s.Read("activeOnEnable", spawner.activeOnEnable);
            s.Read("delayLoopSpawn", spawner.delayLoopSpawn);
            s.Read("delayObjectDestroy", spawner.delayObjectDestroy);
            s.Read("delayAliveSpawn", spawner.delayAliveSpawn);
            // When no child is built, spawnObject stays empty and Spawn returns null.
            if (engine::GameObject* made = s.BuildChild("spawn", s.object().name() + "_template"))
                spawner.spawnObject = made;
        }));
}

} // namespace game
