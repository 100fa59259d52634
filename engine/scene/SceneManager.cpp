/*
 * Keeps a registry of scene builders and turns load and unload requests into changes to the
 * LoadedScenes list. LoadNow and Unload do the actual work, and the public calls decide when.
 * Outside a frame LoadScene loads at once, while inside one it queues the request for
 * ProcessPendingLoads at the frame's end. Asynchronous operations share one queue, and
 * ProcessAsync advances only the one at its front. Builders and event handlers can call back in
 * here, so names, entries and lists are copied or looked up again around those calls.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadedScenes.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;
// Handlers receive a scene whose objects are already destroyed and which is about to be deleted,
// so they must not keep the pointer.
Event<Scene*> SceneManager::sceneUnloaded;
Event<Scene*, Scene*> SceneManager::activeSceneChanged;

namespace {

struct Registered {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
};

struct State {
    std::vector<Registered> registry;
    std::deque<std::shared_ptr<AsyncOperation>> operations;
    std::vector<PendingLoad> pendingLoads;
    // Frames a simulated asynchronous load takes; each operation copies the value when it is
    // requested.
    int loadFrames = 3;
};

State& S() {
    static State state;
    return state;
}

// The result points into the registry vector, so the next Register or ClearRegistry can invalidate
// it.
const Registered* FindByName(const std::string& name) {
    for (const auto& r : S().registry) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

const Registered* FindByIndex(int index) {
    for (const auto& r : S().registry) {
        if (r.buildIndex == index) return &r;
    }
    return nullptr;
}

void ReportUnknown(const std::string& what) {
    Log::Error("[SceneManager] Scene '" + what +
               "' couldn't be loaded because it has not been registered as a scene builder");
}

} // namespace

class SceneLoading {
public:
    static void DestroyScene(Scene& scene) {
        // Systems are told first, while the scene's objects still exist.
        if (FrameLoop* loop = FrameLoop::Current())
            loop->ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloading(scene); });
        // The last root is fetched anew each round, since destroying one may add or remove others.
        // The pop below guarantees progress when the root is still listed.
        while (!scene.roots_.empty()) {
            GameObject* root = scene.roots_.back().get();
            DestroyImmediate(root);
            // A root that survived its own destruction (moved elsewhere) is no longer here.
            if (!scene.roots_.empty() && scene.roots_.back().get() == root) scene.roots_.pop_back();
        }
        // From here on SetActiveScene refuses the scene, including calls from sceneUnloaded
        // handlers.
        scene.loaded_ = false;
    }

    static void Unload(Scene* scene) {
        auto& loaded = LoadedScenes::list();
        auto it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& p) { return p.get() == scene; });
        if (it == loaded.end()) return;
        DestroyScene(*scene);
        SceneManager::sceneUnloaded.Invoke(scene);
        // A handler may have loaded a single scene meanwhile, which unloaded this one already.
        it = std::find_if(loaded.begin(), loaded.end(), [&](const auto& p) { return p.get() == scene; });
        if (it == loaded.end()) return;
        std::unique_ptr<Scene> doomed = std::move(*it);
        loaded.erase(it);
        // If no scene is active any more, the first one left takes over. activeSceneChanged is not
        // sent for this.
        if (!LoadedScenes::active() && !loaded.empty()) LoadedScenes::SetActive(loaded.front().get());
    }

    static Scene* LoadNow(const Registered& entry, LoadSceneMode mode) {
        auto& loaded = LoadedScenes::list();
        Registered copy = entry; // the builder may register scenes
        if (mode == LoadSceneMode::Single) {
            while (!loaded.empty()) Unload(loaded.back().get());
        }
        loaded.push_back(LoadedScenes::Make(copy.name, copy.buildIndex));
        Scene* raw = loaded.back().get();
        Scene* previous = LoadedScenes::active();
        // Done before the builder runs, so code in it that asks for the active scene gets the new
        // one. An additive load takes over only when nothing was active: with A active, loading B
        // leaves A active.
        if (mode == LoadSceneMode::Single || !previous) LoadedScenes::SetActive(raw);
        {
            // Holds back wake-up until the builder is through. The scope closes before sceneLoaded
            // is sent, so handlers meet objects that are already awake.
            ActivationScope scope;
            Scene* outer = LoadedScenes::underConstruction();
            LoadedScenes::SetUnderConstruction(raw);
            try {
                if (copy.builder) copy.builder(*raw);
            } catch (const std::exception& e) {
                // The scene stays loaded with whatever was built before the exception, and
                // sceneLoaded is still sent.
                Log::Exception("[SceneManager] building scene '" + copy.name + "' failed: " + e.what());
            }
            LoadedScenes::SetUnderConstruction(outer);
        }
        SceneManager::sceneLoaded.Invoke(raw, mode);
        // Checked again because a sceneLoaded handler may have activated another scene, in which
        // case SetActiveScene has sent its own event.
        if (LoadedScenes::active() == raw && previous != raw) SceneManager::activeSceneChanged.Invoke(previous, raw);
        return raw;
    }
};

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& reg = S().registry;
    // Drops entries that match either key, so names and build indices both stay unique. With Menu
    // at 0 and Race at 1, registering Race at 0 removes both and leaves one entry.
    reg.erase(std::remove_if(reg.begin(), reg.end(),
                             [&](const Registered& r) { return r.name == name || r.buildIndex == buildIndex; }),
              reg.end());
    reg.push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::ClearRegistry() { S().registry.clear(); }
bool SceneManager::IsRegistered(const std::string& name) { return FindByName(name) != nullptr; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    const Registered* r = FindByIndex(buildIndex);
    return r ? r->name : std::string();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const Registered* entry = FindByName(name);
    if (!entry) {
        ReportUnknown(name);
        return false;
    }
    FrameLoop* loop = FrameLoop::Current();
    if (loop && loop->inFrame()) {
        // Stores the name instead of the entry, because the registry may change before the frame
        // ends. The true returned then means accepted, not loaded.
        S().pendingLoads.push_back({name, mode});
    } else {
        SceneLoading::LoadNow(*entry, mode);
    }
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Registered* entry = FindByIndex(buildIndex);
    if (!entry) {
        ReportUnknown("#" + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(entry->name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const Registered* entry = FindByName(name);
    if (!entry) {
        ReportUnknown(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = entry->name;
    op->buildIndex_ = entry->buildIndex;
    op->mode_ = mode;
    op->framesLeft_ = S().loadFrames;
    S().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Registered* entry = FindByIndex(buildIndex);
    if (!entry) {
        ReportUnknown("#" + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(entry->name, mode);
}

// Waits in the same queue as the loads, so an unload requested after a load runs after it.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->isLoaded()) {
        Log::Error("[SceneManager] cannot unload a scene that is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->unload_ = true;
    op->target_ = Ref<Scene>(scene);
    op->name_ = scene->name();
    op->framesLeft_ = 1;
    S().operations.push_back(op);
    return op;
}

void SceneManager::SetSimulatedLoadFrames(int frames) { S().loadFrames = std::max(0, frames); }

Scene* AsyncOperation::scene() const { return scene_.get(); }

void SceneManager::ProcessAsync() {
    auto& ops = S().operations;
    if (ops.empty()) return;
    // A shared copy keeps the operation alive past pop_front, for the completed event.
    std::shared_ptr<AsyncOperation> op = ops.front();
    // At least 1, so that a loadFrames of 0 cannot divide by zero.
    const int total = std::max(1, S().loadFrames);
    if (op->framesLeft_ > 0) {
        --op->framesLeft_;
        // With 3 load frames, successive calls report 0.3, 0.6 and 0.9, and the third goes
        // straight on to load the scene.
        op->progress_ = op->unload_ ? 0.5f : 0.9f * static_cast<float>(total - op->framesLeft_) / total;
        if (op->framesLeft_ > 0) return;
    }
    if (op->unload_) {
        // If the scene has gone in the meantime, the operation still finishes but succeeded_ is
        // not set.
        if (Scene* target = op->target_.get()) {
            SceneLoading::Unload(target);
            op->succeeded_ = true;
        }
    } else {
        op->progress_ = 0.9f;
        // Without permission to activate, the operation stays at the front with progress 0.9 and
        // holds up everything queued behind it.
        if (!op->allowSceneActivation) return;
        // Looked up again because the scene may have been unregistered since the request; the
        // operation then completes without success.
        const Registered* entry = FindByName(op->name_);
        if (entry) {
            op->scene_ = Ref<Scene>(SceneLoading::LoadNow(*entry, op->mode_));
            op->succeeded_ = op->scene_.get() != nullptr;
        } else {
            ReportUnknown(op->name_);
        }
    }
    op->progress_ = 1.0f;
    op->done_ = true;
    // Removed and marked done before the event, so a handler sees a finished operation and can
    // queue a new one.
    ops.pop_front();
    op->completed.Invoke(*op);
}

void SceneManager::ProcessPendingLoads() {
    // The list is taken out first because a builder's LoadScene appends to pendingLoads during
    // this loop. Such a request waits until the next frame's end. Names no longer registered are
    // skipped without a message.
    auto pending = std::move(S().pendingLoads);
    S().pendingLoads.clear();
    for (const auto& load : pending) {
        if (const Registered* entry = FindByName(load.name)) SceneLoading::LoadNow(*entry, load.mode);
    }
}

void SceneManager::UnloadAll() {
    auto& st = S();
    // Dropped operations are never marked done and send no completed event.
    st.operations.clear();
    st.pendingLoads.clear();
    auto& loaded = LoadedScenes::list();
    while (!loaded.empty()) SceneLoading::Unload(loaded.back().get());
    if (LoadedScenes::hasPersistent()) {
        // The persistent scene goes after all others and, unlike them, without a sceneUnloaded
        // event.
        SceneLoading::DestroyScene(*LoadedScenes::Persistent());
        LoadedScenes::DropPersistent();
    }
    LoadedScenes::SetActive(nullptr);
}

Scene* SceneManager::SceneUnderConstruction() { return LoadedScenes::underConstruction(); }

Scene* SceneManager::GetActiveScene() { return LoadedScenes::ActiveOrDefault(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    Scene* previous = LoadedScenes::active();
    // Choosing the scene that is already active succeeds without sending an event.
    if (previous == scene) return true;
    LoadedScenes::SetActive(scene);
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes::list().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = LoadedScenes::list();
    if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
    return l[static_cast<std::size_t>(index)].get();
}

// When a scene is loaded more than once, the copy earliest in the list is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& s : LoadedScenes::list()) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& s : LoadedScenes::list()) {
        if (s->buildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::PersistentScene() { return LoadedScenes::Persistent(); }

namespace {
// Resets the registry alone; the queues and the loaded scenes are emptied by UnloadAll.
const ProcessState::Registrar kSceneManagerReset{"engine::SceneManager", &SceneManager::ClearRegistry};
} // namespace

} // namespace engine
