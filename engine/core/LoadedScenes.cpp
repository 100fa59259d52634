/*
 * Keeps one process-wide record of the scenes that hold objects and picks the scene for a new
 * root. The scene under construction comes first, then the active one, then the first loaded, and
 * last an untitled scene made on the spot.
 */
#include "engine/core/LoadedScenes.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct State {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    Ref<Scene> active;
    Scene* building = nullptr;
    int nextHandle = 1;
};

State& S() {
    // Built on first use, so code running during static initialisation can call in here too.
    static State state;
    return state;
}

} // namespace

std::vector<std::unique_ptr<Scene>>& LoadedScenes::list() { return S().loaded; }

std::unique_ptr<Scene> LoadedScenes::Make(std::string name, int buildIndex) {
    // Handles start at 1 and come from one counter, which the untitled and persistent scenes use
    // up as well.
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex, S().nextHandle++);
    scene->loaded_ = true;
    return scene;
}

Scene* LoadedScenes::active() { return S().active.get(); }

void LoadedScenes::SetActive(Scene* scene) { S().active = Ref<Scene>(scene); }

Scene* LoadedScenes::ActiveOrDefault() {
    auto& st = S();
    if (Scene* active = st.active.get()) return active;
    if (!st.loaded.empty()) {
        // The fallback is stored, so active() returns this scene from now on, even when more
        // scenes are loaded.
        st.active = Ref<Scene>(st.loaded.front().get());
        return st.active.get();
    }
    // Objects made before any scene was loaded go to an untitled scene.
    st.loaded.push_back(Make("Untitled", -1));
    st.active = Ref<Scene>(st.loaded.back().get());
    return st.active.get();
}

Scene* LoadedScenes::underConstruction() { return S().building; }

void LoadedScenes::SetUnderConstruction(Scene* scene) { S().building = scene; }

Scene* LoadedScenes::TargetForNewRoots() {
    if (Scene* building = underConstruction()) return building;
    return ActiveOrDefault();
}

Scene* LoadedScenes::Persistent() {
    auto& st = S();
    if (!st.persistent) st.persistent = Make("DontDestroyOnLoad", -1);
    return st.persistent.get();
}

bool LoadedScenes::hasPersistent() { return S().persistent != nullptr; }

void LoadedScenes::DropPersistent() { S().persistent.reset(); }

} // namespace engine
