#pragma once
// Scene builders registered by name and build index (0 is the start scene), and
// the loaded scenes. A builder creates the objects, components and settings of
// its scene; components it adds wake up together when the builder returns, with
// the settings it gave them.
//
// Loads requested while a frame runs take effect at the end of that frame
// (synchronous loads) or over the following frames (asynchronous ones), never
// in the middle of a callback. Loading an unknown scene is refused: it logs an
// error and reports failure.
#include "engine/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous load or unload. Progress goes from 0 to 0.9
/// while loading, stops there while activation is not allowed, and reaches 1
/// when the scene is active (isDone).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    /// True when the operation ended with its scene loaded (or unloaded).
    bool succeeded() const { return succeeded_; }
    /// The scene it loaded, once done.
    Scene* scene() const;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
    Ref<Scene> scene_;
    // Load request.
    std::string name_;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    Ref<Scene> target_;
    int framesLeft_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registry (kept across engine instances).
    static void Register(std::string name, int buildIndex, Builder builder);
    static void ClearRegistry();
    static bool IsRegistered(const std::string& name);
    static int sceneCountInBuildSettings();
    /// Name of the scene registered at `buildIndex`, or empty.
    static std::string NameOfBuildIndex(int buildIndex);

    /// Loads now when no frame runs, else at the end of the current frame.
    /// Returns false (and logs) for an unknown scene.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// nullptr (and an error line) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    /// Frames an asynchronous load takes before it can activate (default 3).
    static void SetSimulatedLoadFrames(int frames);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    /// Loaded scenes in load order (the persistent scene is not counted).
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    /// The scene that holds objects kept across loads (created on demand).
    static Scene* PersistentScene();

    static Event<Scene*, LoadSceneMode> sceneLoaded;
    static Event<Scene*> sceneUnloaded;
    /// (previous, next)
    static Event<Scene*, Scene*> activeSceneChanged;

    // Frame-loop hooks (called by the engine).
    static void ProcessAsync();
    static void ProcessPendingLoads();
    static void UnloadAll();
    static Scene* SceneUnderConstruction();
};

} // namespace engine
