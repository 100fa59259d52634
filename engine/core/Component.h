#pragma once
// Components: behaviour attached to a game object, driven by the frame loop.
//
// Lifecycle: Awake when the object is first active in the hierarchy, OnEnable,
// Start before the first update, then every frame FixedUpdate (once per fixed
// step), Update, LateUpdate; OnDisable when the component or its object is
// switched off, OnDestroy when it goes (destruction requested during a frame
// happens at its end). A component destroyed before its start never starts.
// Routines a component starts are stopped when it is disabled or destroyed.
//
// Every concrete component declares ENGINE_COMPONENT(ClassName) in its body:
// it registers the type name (used by logs and singletons) and the copy used
// when a template is instantiated, and which physics messages it handles.
#include "engine/base/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct Collision;
class Collider;

/// Bits naming the physics messages a component handles.
enum ContactMessage : unsigned {
    kCollisionEnter = 1u << 0,
    kCollisionStay = 1u << 1,
    kCollisionExit = 1u << 2,
    kTriggerEnter = 1u << 3,
    kTriggerStay = 1u << 4,
    kTriggerExit = 1u << 5,
    kCollisionMessages = kCollisionEnter | kCollisionStay | kCollisionExit,
    kTriggerMessages = kTriggerEnter | kTriggerStay | kTriggerExit,
};

/// `bit` when `Handler` (a member pointer to a type's handler) is not the
/// base's empty one, that is when the type or one of its bases overrides it.
template <typename Handler, typename BaseHandler>
constexpr unsigned IfOverridden(unsigned bit) {
    return std::is_same_v<Handler, BaseHandler> ? 0u : bit;
}

class Component : public Object {
public:
    Component() = default;
    /// Copies settings only: the copy belongs to no object and has not run.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy (its OnEnable has run).
    bool isActiveAndEnabled() const { return live_; }

    virtual std::string_view TypeName() const = 0;
    /// A copy of this component's settings (for instantiation); nullptr when the
    /// type cannot be copied.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    /// Called on each copy after a whole hierarchy was cloned: point references
    /// into the template at the copy's objects.
    virtual void RemapReferences(const ObjectRemap&) {}

    // Routines. Starting one on an inactive object logs a warning and does nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Template helpers that forward to the game object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Lifecycle, overridden by concrete components.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics messages (sent by engine/physics after each step).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// The ContactMessage bits of the handlers this type overrides, so the
    /// physics step sends nothing to objects that would ignore it. A type
    /// without ENGINE_COMPONENT is taken to handle them all.
    virtual unsigned contactMessages() const { return kCollisionMessages | kTriggerMessages; }

    bool awakened() const { return awakened_; }
    bool started() const { return started_; }
    /// True once Destroy was requested for this component or its object.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class LifecycleDriver;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false; // OnDestroy ran
    int liveIndex_ = -1;     // slot in the engine's list of live components
};

} // namespace engine

#define ENGINE_COMPONENT(Type)                                                                              \
public:                                                                                                     \
    static constexpr std::string_view StaticTypeName() { return #Type; }                                    \
    std::string_view TypeName() const override { return #Type; }                                            \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                                  \
        if constexpr (std::is_copy_constructible_v<Type>) {                                                 \
            return std::make_unique<Type>(*this);                                                           \
        } else {                                                                                            \
            return nullptr;                                                                                 \
        }                                                                                                   \
    }                                                                                                       \
    unsigned contactMessages() const override {                                                             \
        using Base_ = ::engine::Component;                                                                  \
        using Hit_ = void (Base_::*)(const ::engine::Collision&);                                           \
        using Overlap_ = void (Base_::*)(::engine::Collider&);                                              \
        return ::engine::IfOverridden<decltype(&Type::OnCollisionEnter), Hit_>(::engine::kCollisionEnter) | \
               ::engine::IfOverridden<decltype(&Type::OnCollisionStay), Hit_>(::engine::kCollisionStay) |   \
               ::engine::IfOverridden<decltype(&Type::OnCollisionExit), Hit_>(::engine::kCollisionExit) |   \
               ::engine::IfOverridden<decltype(&Type::OnTriggerEnter), Overlap_>(::engine::kTriggerEnter) | \
               ::engine::IfOverridden<decltype(&Type::OnTriggerStay), Overlap_>(::engine::kTriggerStay) |   \
               ::engine::IfOverridden<decltype(&Type::OnTriggerExit), Overlap_>(::engine::kTriggerExit);    \
    }                                                                                                       \
                                                                                                            \
private:
