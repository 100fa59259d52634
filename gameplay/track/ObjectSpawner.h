#pragma once
// Makes copies of a template object at its own position: on a rhythm with a
// limited lifetime (Loop), or so that exactly one copy exists and comes back
// shortly after it is gone (KeepAlive).
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

enum class SpawnMode { Loop = 0, KeepAlive = 1 };

class ObjectSpawner final : public engine::Component {
    ENGINE_COMPONENT(ObjectSpawner)
public:
    /// Seconds between the checks of a kept-alive copy.
    static constexpr float kKeepAliveCheck = 0.3f;

    SpawnMode mode = SpawnMode::Loop;
    /// The object copied; it stays inactive.
    engine::Ref<engine::GameObject> spawnObject;
    /// The latest copy (empty once it is destroyed; a deactivated copy still counts).
    engine::Ref<engine::GameObject> current;
    bool activeOnEnable = false;
    /// Seconds between copies in Loop mode (negative: none).
    float delayLoopSpawn = 1;
    /// Lifetime of a Loop copy in seconds (0 or less: for ever).
    float delayObjectDestroy = 1;
    /// Extra seconds after a replacement in KeepAlive mode.
    float delayAliveSpawn = 1;

    void OnEnable() override;
    void OnDisable() override;
    void KeepAliveObject();
    void SpawnLoop() { SpawnLoop(delayLoopSpawn, delayObjectDestroy); }
    void SpawnLoop(float delay, float delayDestroy);
    /// A new active copy under the spawner at its position, destroyed after `delayDestroy` seconds when positive.
    engine::GameObject* Spawn(float delayDestroy);
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Stops the running routine and starts `routine`.
    void Run(engine::Routine routine);
    engine::Routine LoopRoutine(float delay, float delayDestroy);
    engine::Routine KeepAliveRoutine();

    engine::RoutineHandle routine_;
};

/// Makes the spawner placeable on maps (its "spawn" entry is the template).
void RegisterObjectSpawnerType();

} // namespace game
