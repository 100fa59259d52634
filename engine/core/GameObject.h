#pragma once
// Scene objects: a name, tag, layer, active flag, ordered children and
// components. Objects are owned by their scene (roots) or their parent; code
// holds Ref<GameObject> across frames and raw pointers only within a call.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// A new active root object in the scene being built or the active scene.
    static GameObject* Create(std::string name = "GameObject");
    /// A new object under `parent` (a root of the active scene when null).
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The ContactMessage bits handled by any of its components.
    unsigned contactMessages() const {
        unsigned bits = 0;
        for (const auto& c : components_) bits |= c->contactMessages();
        return bits;
    }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return found;
        return AddComponent<T>();
    }

    // Finders over every loaded scene.
    /// Active object by name, or by path "a/b/c" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    /// Any object (active or not) by name.
    static GameObject* FindIncludingInactive(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// Visits objects depth-first, scene by scene; stops when `visit` returns false.
    static void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class LifecycleDriver;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    Scene* scene_ = nullptr; // set on roots; children ask their root
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

/// A deep copy of `original` (components with their settings, children), under
/// `parent` or as a root of the active scene. An inactive original gives an
/// inactive copy whose components wait for its activation.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// Copies the component's object and returns the matching component of the copy.
template <typename T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    if (!component) return nullptr;
    const GameObject* owner = component->gameObject();
    GameObject* copy = Instantiate(owner, parent);
    if (!copy) return nullptr;
    // Same position in the component list.
    const auto& originals = owner->components();
    for (std::size_t i = 0; i < originals.size() && i < copy->components().size(); ++i) {
        if (originals[i].get() == component) return dynamic_cast<T*>(copy->components()[i].get());
    }
    return copy->GetComponent<T>();
}

/// Destroys a game object or component at the end of the frame (or after
/// `delaySeconds` of scaled time). Destroying a Transform is refused.
void Destroy(Object* object, float delaySeconds = 0.0f);
/// Destroys now. Never call it on the object whose callback is running.
void DestroyImmediate(Object* object);
/// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);

} // namespace engine
