/*
 * Keeps a list of idle copies per template and a record of each pooled copy that is out, both
 * keyed by instance id. Spawn takes a copy off the idle list and records it; Recycle uses that
 * record to find the way back and destroys an object that has none. The static calls share the one
 * pool that instance() finds or creates. References can outlast their objects, so code that reads
 * the lists skips those that no longer resolve.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace Base {

namespace {
engine::Ref<ObjectPool> g_instance;

bool NameContains(const engine::GameObject* object, const std::string& part) {
    return object && object->name().find(part) != std::string::npos;
}
} // namespace

ObjectPool* ObjectPool::instance() {
    if (ObjectPool* live = g_instance.get()) return live;
    if (ObjectPool* found = engine::GameObject::FindObjectOfType<ObjectPool>()) {
        g_instance = engine::Ref<ObjectPool>(found);
        return found;
    }
    auto* object = engine::GameObject::Create("ObjectPool");
    ObjectPool* created = object->AddComponent<ObjectPool>();
    if (!g_instance) g_instance = engine::Ref<ObjectPool>(created); // not awake yet while a scene is built
    return g_instance.get();
}

// The pool that woke last becomes the one the static calls use.
void ObjectPool::Awake() {
    g_instance = engine::Ref<ObjectPool>(this);
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::WhenStarted) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool* pool = instance();
    if (pool->startupPoolsCreated) return;
    // Set before any copy is made, so a call that arrives while the pools are being built returns
    // at once.
    pool->startupPoolsCreated = true;
    // A copy of the list, so code run by the new objects can change startupPools without
    // disturbing this loop.
    const std::vector<StartupPool> records = pool->startupPools;
    for (const auto& record : records) CreatePool(record.model.get(), record.size);
}

void ObjectPool::CreatePool(engine::GameObject* model, std::int32_t initialPoolSize) {
    if (!model) return;
    ObjectPool* pool = instance();
    const std::uint64_t key = model->instanceId();
    if (pool->pooledObjects.contains(key)) return;
    pool->pooledObjects[key].model = engine::Ref<engine::GameObject>(model);
    // The pool entry already exists at this point, so a size of 0 still makes Spawn record its
    // copies and Recycle keep them.
    if (initialPoolSize <= 0) return;
    const bool wasActive = model->activeSelf();
    // The template is switched off first so that its copies start inactive; its own state is
    // restored after the loop.
    model->SetActive(false);
    for (std::int32_t i = 0; i < initialPoolSize; ++i) {
        engine::GameObject* copy = engine::Instantiate(model, pool->transform());
        pool->pooledObjects[key].idle.emplace_back(copy);
    }
    model->SetActive(wasActive);
}

void ObjectPool::Place(engine::GameObject& copy, engine::Transform* parent, engine::Vector3 position,
                       engine::Quaternion rotation) {
    engine::Transform* t = copy.transform();
    // The parent comes first because the values below are local to it. Activation comes last, so
    // code that runs on enabling sees the final placement.
    t->SetParent(parent);
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    t->SetLocalScale(engine::Vector3::one());
    copy.SetActive(true);
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject* model, engine::Transform* parent, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    if (!model) return nullptr;
    ObjectPool* pool = instance();
    auto it = pool->pooledObjects.find(model->instanceId());
    if (it == pool->pooledObjects.end()) {
        engine::GameObject* copy = engine::Instantiate(model, parent);
        Place(*copy, parent, position, rotation);
        return copy;
    }
    engine::GameObject* copy = nullptr;
    auto& idle = it->second.idle;
    // With an idle list of a destroyed copy, A and B, the first entry is dropped, A is returned
    // and B stays for the next call.
    while (!copy && !idle.empty()) {
        copy = idle.front().get(); // copies destroyed meanwhile are dropped
        idle.pop_front();
    }
    if (!copy) copy = engine::Instantiate(model);
    Place(*copy, parent, position, rotation);
    // The template is stored by id rather than by reference, so Recycle can find the right pool
    // even after the template is gone.
    pool->spawnedObjects[copy->instanceId()] = {engine::Ref<engine::GameObject>(copy), model->instanceId()};
    return copy;
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject* model, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    return Spawn(model, nullptr, position, rotation);
}

// Hand a copy back once: the first call erases its record, so a second call finds none and
// destroys the object.
void ObjectPool::Recycle(engine::GameObject* copy) {
    if (!copy) return;
    ObjectPool* pool = instance();
    auto it = pool->spawnedObjects.find(copy->instanceId());
    copy->transform()->SetParent(pool->transform());
    if (it == pool->spawnedObjects.end()) {
        engine::Destroy(copy);
        return;
    }
    auto home = pool->pooledObjects.find(it->second.model);
    if (home != pool->pooledObjects.end()) home->second.idle.emplace_back(copy);
    pool->spawnedObjects.erase(it);
    // Disabling comes after the lists are updated, so code that runs on it already sees the copy
    // as idle and no longer as spawned.
    copy->SetActive(false);
}

// Listing also tidies: records of copies destroyed elsewhere are erased on the way. The result is
// a separate vector, so callers may recycle from it while the records change. Its order follows
// the copies' instance ids, not the time they were spawned.
std::vector<engine::GameObject*> ObjectPool::LiveSpawned(const engine::GameObject* model, bool all) {
    std::vector<engine::GameObject*> out;
    for (auto it = spawnedObjects.begin(); it != spawnedObjects.end();) {
        engine::GameObject* copy = it->second.copy.get();
        if (!copy) { // destroyed elsewhere
            it = spawnedObjects.erase(it);
            continue;
        }
        if (all || (model && it->second.model == model->instanceId())) out.push_back(copy);
        ++it;
    }
    return out;
}

void ObjectPool::RecycleAll(engine::GameObject* model) {
    if (!model) return;
    RecycleEach(instance()->LiveSpawned(model, false));
}

void ObjectPool::RecycleAll() { RecycleEach(instance()->LiveSpawned(nullptr, true)); }

void ObjectPool::RecycleEach(const std::vector<engine::GameObject*>& copies) {
    // Handles, and a list of this call's own: a copy's OnDisable may recycle
    // (or destroy) others, even all of them, while this loop runs.
    std::vector<engine::Ref<engine::GameObject>> handles(copies.begin(), copies.end());
    for (const auto& handle : handles) {
        // The IsSpawned test matters because Recycle destroys what has no record; a copy already
        // returned by another's OnDisable would otherwise be lost from the pool.
        if (engine::GameObject* copy = handle.get(); copy && IsSpawned(copy)) Recycle(copy);
    }
}

bool ObjectPool::IsSpawned(const engine::GameObject* copy) {
    if (!copy) return false;
    const auto& spawned = instance()->spawnedObjects;
    auto it = spawned.find(copy->instanceId());
    // A record can remain after its copy was destroyed, so the reference is checked too.
    return it != spawned.end() && it->second.copy;
}

// Counts the resolved list rather than taking the size of the idle queue, which may still hold
// destroyed copies.
int ObjectPool::CountPooled(const engine::GameObject* model) { return static_cast<int>(GetPooled(model).size()); }

int ObjectPool::CountSpawned(const engine::GameObject* model) { return static_cast<int>(GetSpawned(model).size()); }

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [key, pool] : instance()->pooledObjects) {
        for (const auto& copy : pool.idle) count += copy ? 1 : 0;
    }
    return count;
}

void ObjectPool::GetPooled(const engine::GameObject* model, std::vector<engine::GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    if (!model) return;
    const auto& pools = instance()->pooledObjects;
    auto it = pools.find(model->instanceId());
    if (it == pools.end()) return;
    for (const auto& copy : it->second.idle) {
        if (engine::GameObject* live = copy.get()) list.push_back(live);
    }
}

std::vector<engine::GameObject*> ObjectPool::GetPooled(const engine::GameObject* model) {
    std::vector<engine::GameObject*> list;
    GetPooled(model, list, false);
    return list;
}

void ObjectPool::GetSpawned(const engine::GameObject* model, std::vector<engine::GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    if (!model) return;
    for (engine::GameObject* copy : instance()->LiveSpawned(model, false)) list.push_back(copy);
}

std::vector<engine::GameObject*> ObjectPool::GetSpawned(const engine::GameObject* model) {
    std::vector<engine::GameObject*> list;
    GetSpawned(model, list, false);
    return list;
}

// Looks only at direct children of the pool object, by case-sensitive substring. A spawned copy
// under another parent is not found.
std::vector<engine::GameObject*> ObjectPool::GetPooledByName(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (const auto& child : instance()->gameObject()->children()) {
        if (NameContains(child.get(), name)) found.push_back(child.get());
    }
    return found;
}

void ObjectPool::RemovePooledByName(const std::string& name) {
    ObjectPool* pool = instance();
    pool->StartCoroutine(pool->RemoveByName(name));
}

// The name is taken by value so that it lives in the coroutine across the wait.
engine::Routine ObjectPool::RemoveByName(std::string name) {
    co_await engine::WaitForSeconds{0.05f};
    // Collected after the wait, so children added in the meantime are included. It is a separate
    // list because detaching an object below changes the children.
    const std::vector<engine::GameObject*> doomed = GetPooledByName(name);
    for (engine::GameObject* object : doomed) {
        // Detached first, so the object leaves the pool's children whenever the destruction itself
        // takes effect.
        object->transform()->SetParent(nullptr);
        engine::Destroy(object);
    }
    int removedPools = 0;
    for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
        // Matches the template's name, so a pool whose template is gone stays. Once a pool is
        // erased, Spawn gives plain, unrecorded copies of that template until CreatePool is called
        // again.
        if (NameContains(it->second.model.get(), name)) {
            it = pooledObjects.erase(it);
            ++removedPools;
        } else {
            ++it;
        }
    }
    engine::Log::Info("--RemovePooledByName '" + name + "' realObj: " + std::to_string(doomed.size()) +
                      "   poolObj: " + std::to_string(removedPools));
}

} // namespace Base
