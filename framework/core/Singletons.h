#pragma once
// The three single-instance component bases. Each keeps one instance per
// derived type T (T derives from the base over itself and declares
// ENGINE_COMPONENT(T)). `Instance()` creates the instance on first use, on a new
// scene object named after T's full type name.
//
// - SimpleSingleton: the last component created wins; no duplicate is removed.
// - LazySingleton: the first wins and its object survives scene changes; a
//   later duplicate destroys its whole object. Once the instance has been
//   destroyed (as on quit), Instance() returns nothing for the rest of the run.
// - PersistentLazySingleton: like LazySingleton, but a duplicate destroys only
//   itself, and only instances made by Instance() are kept across scene changes.
//
// Derived components that override Awake or OnDestroy call the base's first.
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/RunFlag.h"
#include "framework/core/TypeName.h"

namespace Base {

namespace detail {
inline constexpr const char* kSingletonDestroyed =
    "[Singleton] Singleton was already destroyed by quiting game. Returning null";

/// A new object named after T with a T on it. While activation is deferred (a
/// scene being built) the component has not woken yet, so `instance` is set here.
template <typename T>
T* CreateSingletonObject(engine::Ref<T>& instance) {
    engine::GameObject* object = engine::GameObject::Create(FullTypeName<T>());
    T* created = object->AddComponent<T>();
    if (!instance) instance = engine::Ref<T>(created);
    return instance.get();
}
} // namespace detail

template <typename T>
class SimpleSingleton : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    static T* Instance() {
        if (T* live = instance.get()) return live;
        return detail::CreateSingletonObject<T>(instance);
    }

protected:
    void Awake() override { instance = engine::Ref<T>(static_cast<T*>(this)); }
};

namespace detail {
/// What the two lazy bases share: the instance, the destroyed-for-the-run flag,
/// the guarded Instance() and the destruction reaction.
template <typename T>
class LazyInstance : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    /// True once the instance was destroyed in this run.
    static bool singletonDestroyed() { return destroyed_.isSet(); }

protected:
    /// Nothing (with a warning) once the instance was destroyed in this run;
    /// else the live instance, or a new one.
    static T* FindOrCreate() {
        if (singletonDestroyed()) {
            engine::Log::Warning(kSingletonDestroyed);
            return nullptr;
        }
        if (T* live = instance.get()) return live;
        return CreateSingletonObject<T>(instance);
    }
    /// Becomes the instance when there is none and the run has not lost it.
    bool Claim() {
        T* self = static_cast<T*>(this);
        if ((instance && instance.get() != self) || singletonDestroyed()) return false;
        instance = engine::Ref<T>(self);
        return true;
    }
    /// Another component is the instance.
    bool IsDuplicate() const { return instance && instance.get() != static_cast<const T*>(this); }

    void OnDestroy() override {
        if (instance.get() == static_cast<T*>(this)) {
            destroyed_.Set();
            instance.reset();
        }
    }

private:
    static inline RunFlag destroyed_;
};
} // namespace detail

template <typename T>
class LazySingleton : public detail::LazyInstance<T> {
public:
    static T* Instance() { return detail::LazyInstance<T>::FindOrCreate(); }

protected:
    void Awake() override {
        if (this->Claim()) {
            engine::DontDestroyOnLoad(this->gameObject());
        } else if (this->IsDuplicate()) {
            engine::Destroy(this->gameObject());
        }
    }
};

template <typename T>
class PersistentLazySingleton : public detail::LazyInstance<T> {
public:
    static T* Instance() {
        const bool existed = static_cast<bool>(detail::LazyInstance<T>::instance);
        T* found = detail::LazyInstance<T>::FindOrCreate();
        if (found && !existed) engine::DontDestroyOnLoad(found->gameObject());
        return found;
    }

protected:
    void Awake() override {
        if (!this->Claim() && this->IsDuplicate()) engine::Destroy(this);
    }
};

} // namespace Base
