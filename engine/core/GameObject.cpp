#include "engine/core/GameObject.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/LoadedScenes.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {

// --- lifecycle ----------------------------------------------------------------

template <typename F>
void LifecycleDriver::Guard(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(component.TypeName()) + "." + what + " on '" + component.name() + "': " + e.what());
    }
}

void LifecycleDriver::OnEnteredHierarchy(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    FrameLoop* loop = FrameLoop::Current();
    if (loop && loop->activationDeferred()) {
        loop->AddDeferred(&object);
        return;
    }
    Activate(object);
}

void LifecycleDriver::Wake(Component& c) {
    if (c.awakened_ || c.destroyed_) return;
    c.awakened_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
}

void LifecycleDriver::Enable(Component& c) {
    if (c.live_ || c.destroyed_) return;
    c.live_ = true;
    FrameLoop* loop = FrameLoop::Current();
    if (loop) loop->AddLive(&c);
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    if (loop && c.live_ && !c.started_ && !c.pendingStart_) loop->QueueStart(&c);
}

void LifecycleDriver::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    FrameLoop* loop = FrameLoop::Current();
    if (loop) loop->RemoveLive(&c);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
    if (loop) loop->StopRoutines(c);
}

void LifecycleDriver::Activate(GameObject& object) {
    Ref<GameObject> self(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (&c == object.transform_ || c.destroyed_) continue;
        Wake(c);
        if (!self || !object.activeInHierarchy()) return;
        if (c.enabled_) Enable(c);
        if (!self || !object.activeInHierarchy()) return;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) Activate(child);
        if (!self || !object.activeInHierarchy()) return;
    }
}

void LifecycleDriver::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.live_) Disable(c);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) Deactivate(child);
    }
}

void LifecycleDriver::DestroyObjectNow(GameObject& object) {
    object.destroyRequested_ = true;
    Ref<GameObject> self(&object);
    if (object.activeInHierarchy()) Deactivate(object);
    if (!self) return;
    // OnDestroy for every component below; components stay in place until freed.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (&c == o->transform_ || c.destroyed_) continue;
            c.destroyRequested_ = true;
            c.destroyed_ = true;
            if (c.awakened_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
            if (FrameLoop* loop = FrameLoop::Current()) loop->StopRoutines(c);
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (!self) return;
    Scene* scene = object.scene();
    auto& list = object.parent_ ? object.parent_->children_ : scene->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void LifecycleDriver::DestroyComponentNow(Component& c) {
    GameObject* owner = c.gameObject_;
    if (!owner || &c == owner->transform_) return;
    Ref<Component> self(&c);
    if (c.live_) Disable(c);
    if (!self) return;
    if (!c.destroyed_) {
        c.destroyed_ = true;
        c.destroyRequested_ = true;
        if (c.awakened_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
        if (FrameLoop* loop = FrameLoop::Current()) loop->StopRoutines(c);
    }
    if (!self) return;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

// --- game object ---------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->awakened_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    LifecycleDriver::Adopt(std::move(object), parent);
    LifecycleDriver::OnEnteredHierarchy(*raw);
    return raw;
}

void LifecycleDriver::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent->gameObject();
        raw->parent_->children_.push_back(std::move(object));
    } else {
        Scene* scene = LoadedScenes::TargetForNewRoots();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (!was && now) {
        LifecycleDriver::OnEnteredHierarchy(*this);
    } else if (was && !now) {
        LifecycleDriver::Deactivate(*this);
    }
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (!activeInHierarchy()) return;
    FrameLoop* loop = FrameLoop::Current();
    if (loop && loop->activationDeferred()) {
        loop->AddDeferred(this);
        return;
    }
    LifecycleDriver::Wake(*c);
    if (c->enabled_ && activeInHierarchy()) LifecycleDriver::Enable(*c);
}

void GameObject::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    bool go = true;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!go) return;
        if (!includeInactive && !o.activeSelf_) return;
        if (!visit(o)) {
            go = false;
            return;
        }
        for (std::size_t i = 0; i < o.children_.size() && go; ++i) walk(*o.children_[i]);
    };
    auto walkScene = [&](Scene* scene) {
        if (!scene) return;
        for (std::size_t i = 0; i < scene->roots_.size() && go; ++i) walk(*scene->roots_[i]);
    };
    auto& loaded = LoadedScenes::list();
    for (std::size_t i = 0; i < loaded.size() && go; ++i) walkScene(loaded[i].get());
    if (go) walkScene(LoadedScenes::Persistent());
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        GameObject* found = nullptr;
        ForEachObject(false, [&](GameObject& o) {
            if (o.name_ == nameOrPath) found = &o;
            return found == nullptr;
        });
        return found;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& o) {
        if (o.parent_ == nullptr && o.name_ == rootName) {
            if (Transform* t = o.transform_->Find(rest); t && t->gameObject()->activeInHierarchy()) {
                found = t->gameObject();
            }
        }
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    GameObject* found = nullptr;
    ForEachObject(true, [&](GameObject& o) {
        if (o.name_ == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& o) {
        if (o.tag_ == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(false, [&](GameObject& o) {
        if (o.tag_ == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// --- instantiate and destroy -----------------------------------------------------------

GameObject* LifecycleDriver::Clone(const GameObject& original, ObjectRemap& map) {
    auto* copy = new GameObject(original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_->SetLocalPosition(original.transform_->localPosition());
    copy->transform_->SetLocalRotation(original.transform_->localRotation());
    copy->transform_->SetLocalScale(original.transform_->localScale());
    map.Add(&original, copy);
    map.Add(original.transform_, copy->transform_);
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->destroyed_) continue;
        std::unique_ptr<Component> cloned = c->CloneComponent();
        if (!cloned) {
            Log::Error("[Instantiate] component " + std::string(c->TypeName()) + " on '" + original.name_ +
                       "' cannot be copied; the copy goes without it");
            continue;
        }
        cloned->gameObject_ = copy;
        map.Add(c.get(), cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        GameObject* childCopy = Clone(*child, map);
        childCopy->parent_ = copy;
        copy->children_.emplace_back(childCopy);
    }
    return copy;
}

namespace {
void RemapAll(GameObject& object, const ObjectRemap& map) {
    for (const auto& c : object.components()) c->RemapReferences(map);
    for (const auto& child : object.children()) RemapAll(*child, map);
}

GameObject* InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation, bool worldPositionStays) {
    if (!original) {
        Log::Error("[Instantiate] the object to instantiate is null");
        return nullptr;
    }
    ActivationScope scope;
    ObjectRemap map;
    std::unique_ptr<GameObject> copy(LifecycleDriver::Clone(*original, map));
    RemapAll(*copy, map);
    GameObject* raw = copy.get();
    // Pose of the original, kept in world space when asked.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    LifecycleDriver::Adopt(std::move(copy), parent);
    if (position && rotation) {
        raw->transform()->SetPositionAndRotation(*position, *rotation);
    } else if (worldPositionStays) {
        raw->transform()->SetPositionAndRotation(worldPos, worldRot);
    }
    LifecycleDriver::OnEnteredHierarchy(*raw);
    return raw;
}
} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiateImpl(original, parent, nullptr, nullptr, worldPositionStays);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateImpl(original, parent, &position, &rotation, false);
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("[Destroy] destroying the transform of '" + t->name() + "' is not allowed; destroy its object");
        return;
    }
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) {
        DestroyImmediate(object);
        return;
    }
    loop->QueueDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        LifecycleDriver::DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("[Destroy] destroying the transform of '" + c->name() + "' is not allowed; destroy its object");
            return;
        }
        LifecycleDriver::DestroyComponentNow(*c);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    LifecycleDriver::MoveToScene(*object, LoadedScenes::Persistent());
}

void LifecycleDriver::MoveToScene(GameObject& object, Scene* to) {
    Scene* from = object.scene();
    if (!to || from == to || object.parent_) return;
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    list.erase(it);
    object.scene_ = to;
    to->roots_.push_back(std::move(moved));
}

} // namespace engine
