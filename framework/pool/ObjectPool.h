#pragma once
// Reuse of template objects: inactive copies wait under the pool's object and
// are taken out with Spawn and handed back with Recycle. Templates are told
// apart by identity, not by name. Positions and rotations are local to the
// parent (metres, degrees). The component forms take a component of the
// template or copy and return the same type found on the result.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Base {

enum class StartupPoolMode : std::int32_t { WhenCreated = 0, WhenStarted = 1, CallManually = 2 };

struct StartupPool {
    std::int32_t size = 0;
    engine::Ref<engine::GameObject> model;
};

template <typename C>
concept PoolComponent = std::derived_from<C, engine::Component>;

class ObjectPool final : public engine::Component {
    ENGINE_COMPONENT(ObjectPool)

public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete; // one pool; never copied with its object

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    /// Pools made ahead of time, in order.
    std::vector<StartupPool> startupPools;
    bool startupPoolsCreated = false;

    /// The pool: the known one, else one found in the loaded scenes, else a new
    /// object "ObjectPool" with one.
    static ObjectPool* instance();

    /// Makes the start-up pools once.
    static void CreateStartupPools();
    /// An idle list for the template with `initialPoolSize` inactive copies; the
    /// template keeps its active state. Nothing for a template that has a pool.
    static void CreatePool(engine::GameObject* model, std::int32_t initialPoolSize);

    /// A copy under `parent`, placed, with unit scale and active. From a pool:
    /// the oldest idle copy (or a new one), recorded as spawned. Without a
    /// pool: a plain copy, not recorded.
    static engine::GameObject* Spawn(engine::GameObject* model, engine::Transform* parent = nullptr,
                                     engine::Vector3 position = engine::Vector3::zero(),
                                     engine::Quaternion rotation = engine::Quaternion::identity());
    static engine::GameObject* Spawn(engine::GameObject* model, engine::Vector3 position,
                                     engine::Quaternion rotation = engine::Quaternion::identity());

    /// A spawned copy goes back to its pool's idle list (inactive, under the
    /// pool); any other object is destroyed.
    static void Recycle(engine::GameObject* copy);
    static void RecycleAll(engine::GameObject* model);
    static void RecycleAll();

    static bool IsSpawned(const engine::GameObject* copy);
    /// Idle copies of the template (0 without a pool).
    static int CountPooled(const engine::GameObject* model);
    static int CountSpawned(const engine::GameObject* model);
    static int CountAllPooled();
    /// Fills `list` (emptied first unless `appendList`) with the idle copies.
    static void GetPooled(const engine::GameObject* model, std::vector<engine::GameObject*>& list, bool appendList);
    static std::vector<engine::GameObject*> GetPooled(const engine::GameObject* model);
    /// Fills `list` (emptied first unless `appendList`) with the copies that are out.
    static void GetSpawned(const engine::GameObject* model, std::vector<engine::GameObject*>& list, bool appendList);
    static std::vector<engine::GameObject*> GetSpawned(const engine::GameObject* model);
    /// The pool object's children whose names contain `name`.
    static std::vector<engine::GameObject*> GetPooledByName(const std::string& name);
    /// After 0.05 s (scaled): destroys the pool object's children whose names
    /// contain `name` and removes the pools of templates so named.
    static void RemovePooledByName(const std::string& name);

    // Component forms.
    template <PoolComponent C>
    static void CreatePool(C* model, std::int32_t initialPoolSize) {
        CreatePool(ObjectOf(model), initialPoolSize);
    }
    template <PoolComponent C>
    static C* Spawn(C* model, engine::Transform* parent = nullptr, engine::Vector3 position = engine::Vector3::zero(),
                    engine::Quaternion rotation = engine::Quaternion::identity()) {
        return ComponentOn<C>(Spawn(ObjectOf(model), parent, position, rotation));
    }
    template <PoolComponent C>
    static C* Spawn(C* model, engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity()) {
        return ComponentOn<C>(Spawn(ObjectOf(model), position, rotation));
    }
    template <PoolComponent C>
    static void Recycle(C* copy) {
        Recycle(ObjectOf(copy));
    }
    template <PoolComponent C>
    static void RecycleAll(C* model) {
        RecycleAll(ObjectOf(model));
    }
    template <PoolComponent C>
    static int CountPooled(const C* model) {
        return CountPooled(ObjectOf(model));
    }
    template <PoolComponent C>
    static int CountSpawned(const C* model) {
        return CountSpawned(ObjectOf(model));
    }
    template <PoolComponent C>
    static void GetPooled(const C* model, std::vector<C*>& list, bool appendList) {
        FillComponents(GetPooled(ObjectOf(model)), list, appendList);
    }
    template <PoolComponent C>
    static void GetSpawned(const C* model, std::vector<C*>& list, bool appendList) {
        FillComponents(GetSpawned(ObjectOf(model)), list, appendList);
    }

    void Awake() override;
    void Start() override;

private:
    struct Pool {
        engine::Ref<engine::GameObject> model;
        std::deque<engine::Ref<engine::GameObject>> idle; // oldest first
    };
    struct SpawnedRecord {
        engine::Ref<engine::GameObject> copy;
        std::uint64_t model;
    };

    static engine::GameObject* ObjectOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }
    template <PoolComponent C>
    static C* ComponentOn(engine::GameObject* object) {
        return object ? object->GetComponent<C>() : nullptr;
    }
    template <PoolComponent C>
    static void FillComponents(const std::vector<engine::GameObject*>& objects, std::vector<C*>& list,
                               bool appendList) {
        if (!appendList) list.clear();
        for (engine::GameObject* o : objects) {
            if (C* c = o->GetComponent<C>()) list.push_back(c);
        }
    }
    static void Place(engine::GameObject& copy, engine::Transform* parent, engine::Vector3 position,
                      engine::Quaternion rotation);
    /// Live copies that are out (of one template, or of all when `model` is null).
    std::vector<engine::GameObject*> LiveSpawned(const engine::GameObject* model, bool all);
    /// Recycles those of `copies` that are still out when their turn comes.
    static void RecycleEach(const std::vector<engine::GameObject*>& copies);
    engine::Routine RemoveByName(std::string name);

    /// Idle copies per template (by instance id).
    std::map<std::uint64_t, Pool> pooledObjects;
    /// The template of every copy that is out (by the copy's instance id).
    std::map<std::uint64_t, SpawnedRecord> spawnedObjects;
};

} // namespace Base
