/*
 * Builds the object tree, turns changes in an object's effective active state into LifecycleDriver
 * calls, and searches the scenes. Create hands the new object to its owner before announcing it to
 * the lifecycle, while SetActive and Attach first work out activity along the parent chain. The
 * finders share ForEachObject's depth-first walk and differ in what they match and when they stop.
 * Destroy queues on the current FrameLoop, or destroys at once when there is none.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LoadedScenes.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // The transform bypasses Attach: it takes the first slot in components_ and counts as awakened
    // without going through Wake. transform_ is a non-owning pointer into that list.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->awakened_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Popping one by one fixes the order, which the vector's own clear leaves unspecified; the
// transform, added first, goes last.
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

// Nothing is cached: the call climbs towards the root and stops at the first object that is
// switched off.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Effective state is sampled before and after the flag changes. Under an inactive parent both
    // samples are false, so only the flag changes and no lifecycle call follows.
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
        // The whole object is queued, not the component; AddDeferred skips a repeat of its last
        // entry, so components added in a row share one.
        loop->AddDeferred(this);
        return;
    }
    LifecycleDriver::Wake(*c);
    // Wake may have changed the component's flag or the object's activity, so both are checked
    // afterwards.
    if (c->enabled_ && activeInHierarchy()) LifecycleDriver::Enable(*c);
}

void GameObject::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    bool go = true;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!go) return;
        // Returning here skips the whole subtree, so testing activeSelf_ is enough: the walk has
        // already passed every ancestor.
        if (!includeInactive && !o.activeSelf_) return;
        if (!visit(o)) {
            go = false;
            return;
        }
        // An index with the size read on each turn stays usable if visit appends a child and the
        // vector reallocates.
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
    // For "Ship/Deck/Gun", rootName is "Ship" and rest is "Deck/Gun", which is looked up from that
    // root's transform.
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& o) {
        if (o.parent_ == nullptr && o.name_ == rootName) {
            // An inactive match does not end the search; another root of the same name can still
            // supply the result.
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
        // Returning true keeps the walk going, so matches are gathered in visiting order.
        return true;
    });
    return out;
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
        // Checked here as well as in Destroy, because callers can reach this function directly.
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

} // namespace engine
