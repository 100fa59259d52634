/*
 * Builds a named template the first time it is asked for and copies it on each Instantiate.
 * TemplateFor returns the stored template or finds a builder and hands it to Build, which
 * redirects object construction into a private holder scene. Wake-up is held back until
 * SettleHolder has switched the new roots off. All of it shares one PrefabState, and a template
 * whose root has been destroyed is built again on the next request.
 */
#include "engine/scene/Prefabs.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadedScenes.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

struct Template {
    Ref<GameObject> root;
    bool active = true; // whether copies start active
};

struct PrefabState {
    std::map<std::string, Prefabs::Builder> byName;
    std::map<std::string, Prefabs::Builder> byPrefix;
    std::map<std::string, Template> built;
    std::set<std::string> building; // names whose builder runs now
    /// Holds the templates; not one of the scene manager's scenes.
    std::unique_ptr<Scene> holder;
};

// The inner lambda runs once, on first use, so the reset is registered with ProcessState a single
// time and only if prefabs are used at all.
PrefabState& S() {
    static PrefabState& state = []() -> PrefabState& {
        static PrefabState s;
        ProcessState::Register("Prefabs", [] { Prefabs::Reset(); });
        return s;
    }();
    return state;
}

// An exact name beats any prefix. With prefixes "Cars/" and "Cars/r", "Cars/rookie" gets the
// builder of the second, since 6 characters beat 5. The pointer leads into the maps and does not
// outlive a Reset.
const Prefabs::Builder* FindBuilder(const std::string& name) {
    auto& st = S();
    if (auto it = st.byName.find(name); it != st.byName.end()) return &it->second;
    const Prefabs::Builder* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, builder] : st.byPrefix) {
        if (name.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
            best = &builder;
            bestLength = prefix.size();
        }
    }
    return best;
}

void DropTemplate(const std::string& name) {
    auto& st = S();
    auto it = st.built.find(name);
    if (it == st.built.end()) return;
    // The root is fetched before the erase, which ends the stored reference. Destroying it last
    // means that code run by the destruction no longer finds the template in `built`.
    GameObject* root = it->second.root.get();
    st.built.erase(it);
    if (root) DestroyImmediate(root);
}

bool IsTemplateRoot(const GameObject* object) {
    for (const auto& [name, t] : S().built) {
        if (t.root.get() == object) return true;
    }
    return false;
}

/// Deactivates the new template and drops whatever else its builder left among
/// the holder's roots (`before` are the roots it found there), before anything
/// it created could wake. Templates built on the way (a car's wheels) stay.
void SettleHolder(GameObject* root, const std::set<GameObject*>& before) {
    for (GameObject* other : S().holder->GetRootGameObjects()) {
        // When builds nest, `before` also holds the outer builder's unfinished roots, which the
        // inner build must leave alone.
        if (before.count(other)) continue;
        // The new root needs its own test because Build enters it in `built` only after this call.
        // When the build failed, root is null and all of the builder's own leftovers are
        // destroyed.
        if (other == root || IsTemplateRoot(other)) {
            other->SetActive(false);
        } else {
            DestroyImmediate(other);
        }
    }
}

GameObject* Build(const std::string& name, const Prefabs::Builder& builder) {
    auto& st = S();
    if (!FrameLoop::Current()) {
        Log::Error("[Prefabs] '" + name + "' cannot be built while no frame loop runs");
        return nullptr;
    }
    if (!st.holder) st.holder = std::make_unique<Scene>("Prefabs", -1, 0);
    st.building.insert(name);
    std::set<GameObject*> before;
    for (GameObject* existing : st.holder->GetRootGameObjects()) before.insert(existing);
    GameObject* root = nullptr;
    bool active = true;
    {
        // Deferred wake-up: the template is switched off before it ends.
        ActivationScope scope;
        // A build may start inside a scene builder or another template's builder, so the previous
        // target is kept and put back, also after a caught exception.
        Scene* outer = LoadedScenes::underConstruction();
        LoadedScenes::SetUnderConstruction(st.holder.get());
        try {
            root = builder(name);
        } catch (const std::exception& e) {
            Log::Exception("[Prefabs] building '" + name + "' failed: " + e.what());
            root = nullptr;
        }
        LoadedScenes::SetUnderConstruction(outer);
        // A child, or an object that landed in another scene, cannot serve as a template. It
        // counts as a failed build.
        if (root && (root->parentObject() || root->scene() != st.holder.get())) {
            Log::Error("[Prefabs] the builder of '" + name + "' must return a new root object");
            root = nullptr;
        }
        // Must be read before SettleHolder, which deactivates the root and would lose the state
        // that copies start with.
        if (root) active = root->activeSelf();
        SettleHolder(root, before);
    }
    st.building.erase(name);
    if (!root) {
        Log::Error("[Prefabs] the builder of '" + name + "' gave no object");
        return nullptr;
    }
    st.built[name] = Template{Ref<GameObject>(root), active};
    return root;
}

// Returns a copy of the entry, so the caller does not depend on the map while it instantiates.
std::optional<Template> TemplateFor(const std::string& name) {
    auto& st = S();
    if (auto it = st.built.find(name); it != st.built.end() && it->second.root) return it->second;
    const Prefabs::Builder* builder = FindBuilder(name);
    if (!builder) {
        Log::Error("[Prefabs] no template is registered under '" + name + "'");
        return std::nullopt;
    }
    // Catches indirect cycles too: if A's builder instantiates B and B's asks for A, `building`
    // holds both names and the inner request for A fails instead of recursing without end.
    if (st.building.count(name)) {
        Log::Error("[Prefabs] '" + name + "' instantiates itself while it is built");
        return std::nullopt;
    }
    Prefabs::Builder call = *builder; // the builder may register others
    if (!Build(name, call)) return std::nullopt;
    return st.built[name];
}

// The copy comes from a switched-off template, so it has to be switched on here if the builder
// left its root active.
GameObject* Activated(GameObject* copy, const Template& t) {
    if (copy && t.active) copy->SetActive(true);
    return copy;
}

} // namespace

void Prefabs::Register(std::string name, Builder builder) {
    // Has to come before the next line, which moves the name away.
    DropTemplate(name);
    S().byName[std::move(name)] = std::move(builder);
}

void Prefabs::RegisterPrefix(std::string prefix, Builder builder) {
    auto& st = S();
    // Names are collected first because DropTemplate erases from the map this loop walks.
    // Templates with a builder of their own are kept; one served by a longer prefix is dropped as
    // well and simply built again by that prefix when next needed.
    std::vector<std::string> served;
    for (const auto& [name, t] : st.built) {
        if (name.compare(0, prefix.size(), prefix) == 0 && !st.byName.count(name)) served.push_back(name);
    }
    for (const auto& name : served) DropTemplate(name);
    st.byPrefix[std::move(prefix)] = std::move(builder);
}

GameObject* Prefabs::Instantiate(const std::string& name, Transform* parent) {
    std::optional<Template> t = TemplateFor(name);
    if (!t) return nullptr;
    return Activated(engine::Instantiate(t->root.get(), parent), *t);
}

GameObject* Prefabs::Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation) {
    std::optional<Template> t = TemplateFor(name);
    if (!t) return nullptr;
    return Activated(engine::Instantiate(t->root.get(), position, rotation), *t);
}

// Builds nothing: true means that a builder would be tried, not that it succeeds.
bool Prefabs::Has(const std::string& name) { return FindBuilder(name) != nullptr; }

void Prefabs::Reset() {
    auto& st = S();
    st.byName.clear();
    st.byPrefix.clear();
    st.built.clear();
    st.building.clear();
    // The holder goes last, after the references to the templates that live in it.
    st.holder.reset();
}

} // namespace engine
