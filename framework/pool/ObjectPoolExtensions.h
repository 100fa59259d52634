/*
 * Forwards free function calls to ObjectPool, where the argument's type selects the form: a
 * GameObject goes to the plain functions, and a type derived from Component to the constrained
 * templates. A call with any other type does not compile.
 */
#pragma once
// The object pool's operations as calls on the template, copy or component
// itself: Base::Spawn(prefab, parent) is ObjectPool::Spawn(prefab, parent).
#include "framework/pool/ObjectPool.h"

namespace Base {

template <typename T>
void CreatePool(T* model, std::int32_t initialPoolSize) {
    ObjectPool::CreatePool(model, initialPoolSize);
}
// The result has the type of the argument, so spawning from a component gives that component on
// the copy, or null if none is found.
template <typename T>
T* Spawn(T* model, engine::Transform* parent = nullptr, engine::Vector3 position = engine::Vector3::zero(),
         engine::Quaternion rotation = engine::Quaternion::identity()) {
    return ObjectPool::Spawn(model, parent, position, rotation);
}
template <typename T>
T* Spawn(T* model, engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity()) {
    return ObjectPool::Spawn(model, position, rotation);
}
// Given a component, this returns its whole object to the pool.
template <typename T>
void Recycle(T* copy) {
    ObjectPool::Recycle(copy);
}
template <typename T>
void RecycleAll(T* model) {
    ObjectPool::RecycleAll(model);
}
template <typename T>
int CountPooled(const T* model) {
    return ObjectPool::CountPooled(model);
}
template <typename T>
int CountSpawned(const T* model) {
    return ObjectPool::CountSpawned(model);
}
// List is deduced on its own, but must match: a vector of T pointers. For a component type, copies
// without that component are left out.
template <typename T, typename List>
void GetPooled(const T* model, List& list, bool appendList) {
    ObjectPool::GetPooled(model, list, appendList);
}
template <typename T, typename List>
void GetSpawned(const T* model, List& list, bool appendList) {
    ObjectPool::GetSpawned(model, list, appendList);
}

} // namespace Base
