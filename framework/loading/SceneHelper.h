#pragma once
// The scene switcher. One base scene stays loaded for the whole run (index 0);
// one content scene at a time is shown on top of it (index 1). A switch
// unloads the content scene, loads the next one additively, makes it active
// and reports progress 0.5, 0.75 and 1.0 to the loading screen. Requests run
// one at a time in the order they were made; every wait runs on unscaled time,
// so a paused game (time scale 0) still switches scenes.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace game {

class SceneHelper final : public engine::Component {
    ENGINE_COMPONENT(SceneHelper)

public:
    /// Told whether the scene was loaded and made active.
    using Completion = std::function<void(bool)>;

    SceneHelper() = default;
    SceneHelper(const SceneHelper&) = delete; // one switcher

    static SceneHelper* instance();
    /// A scene finished loading at least one frame ago and none was unloaded since.
    static bool isLoaded() { return isLoaded_; }
    static void SetIsLoaded(bool loaded) { isLoaded_ = loaded; }

    /// Queues a switch to `sceneName`; `onDone` (may be empty) gets the result.
    /// Without a switcher it gets false at once.
    static void LoadScene(const std::string& sceneName, Completion onDone = {});
    /// Queues the unload of the scene at `index`, then re-activates the base
    /// scene. An index beyond the loaded scenes only re-activates it.
    static void Unload(std::int32_t index);

    void Awake() override;
    void OnDisable() override;

private:
    engine::Subscription loadedSubscription_;
    engine::Subscription unloadedSubscription_;
    struct Request {
        bool unload = false;
        std::string sceneName;
        std::int32_t index = 0;
        Completion onDone;
    };

    void Enqueue(Request request);
    engine::Routine Work();
    engine::Routine Switch(std::string sceneName, bool& succeeded);
    engine::Routine UnloadAt(std::int32_t index);
    engine::Routine MarkLoadedNextFrame();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene* scene);

    static inline bool isLoaded_ = false;
    std::deque<Request> pending_;
    engine::RoutineHandle worker_;
};

} // namespace game
