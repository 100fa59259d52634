/*
 * Runs scene switches and unloads one after another on a single instance that survives scene
 * loads. The static entry points put requests in a queue, and one worker coroutine takes them out
 * in order, awaiting Switch or UnloadAt to its end before the next. A switch reports its outcome
 * through a flag owned by the worker, which then calls the request's callback. Separately, the
 * scene manager's loaded and unloaded events update the shared isLoaded_ flag.
 */
#include "framework/loading/SceneHelper.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "framework/notices/LoadingProgress.h"

namespace game {

namespace {

engine::Ref<SceneHelper> g_instance;

constexpr float kSettleSeconds = 0.25f;
constexpr float kActivationTimeoutSeconds = 3.0f;

/// Waits frame by frame until the operation reaches 0.9, then until it is done,
/// then settles for a moment.
engine::Routine WaitFor(std::shared_ptr<engine::AsyncOperation> op) {
    while (op->progress() < 0.9f) co_await engine::NextFrame{};
    while (!op->isDone()) co_await engine::NextFrame{};
    co_await engine::WaitForSecondsRealtime{kSettleSeconds};
}

} // namespace

SceneHelper* SceneHelper::instance() { return g_instance.get(); }

void SceneHelper::Awake() {
    // A second instance destroys its object and returns before subscribing, so it does not handle
    // the scene events as well.
    if (SceneHelper* existing = g_instance.get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    g_instance = engine::Ref<SceneHelper>(this);
    engine::DontDestroyOnLoad(gameObject());
    loadedSubscription_ = engine::SceneManager::sceneLoaded.Subscribe(this, &SceneHelper::OnSceneLoaded);
    unloadedSubscription_ = engine::SceneManager::sceneUnloaded.Subscribe(this, &SceneHelper::OnSceneUnloaded);
}

void SceneHelper::OnDisable() {
    // Its routines stop with it; requests not yet run go with them.
    pending_.clear();
}

void SceneHelper::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    engine::Log::Info("OnSceneLoaded: " + scene->name());
    // Lowered here and raised again by the coroutine one frame later.
    isLoaded_ = false;
    StartCoroutine(MarkLoadedNextFrame());
}

void SceneHelper::OnSceneUnloaded(engine::Scene* scene) {
    engine::Log::Info("OnSceneUnloaded: " + scene->name());
    isLoaded_ = false;
}

engine::Routine SceneHelper::MarkLoadedNextFrame() {
    co_await engine::NextFrame{};
    isLoaded_ = true;
}

void SceneHelper::LoadScene(const std::string& sceneName, Completion onDone) {
    SceneHelper* helper = instance();
    if (!helper || !helper->isActiveAndEnabled()) {
        if (onDone) onDone(false);
        return;
    }
    helper->Enqueue({false, sceneName, 0, std::move(onDone)});
}

void SceneHelper::Unload(std::int32_t index) {
    SceneHelper* helper = instance();
    if (helper && helper->isActiveAndEnabled()) helper->Enqueue({true, {}, index, {}});
}

void SceneHelper::Enqueue(Request request) {
    pending_.push_back(std::move(request));
    // A running worker picks up the new entry itself, because its loop tests the queue again after
    // each request; a second worker would let two switches overlap.
    if (!worker_.IsRunning()) worker_ = StartCoroutine(Work());
}

engine::Routine SceneHelper::Work() {
    while (!pending_.empty()) {
        // Taken out of the queue before any wait, since Enqueue and OnDisable can change the queue
        // while the worker is suspended.
        Request request = std::move(pending_.front());
        pending_.pop_front();
        if (request.unload) {
            co_await UnloadAt(request.index);
            continue;
        }
        // Lives in this coroutine's frame, which stays suspended while Switch writes to it by
        // reference.
        bool succeeded = false;
        engine::Routine load = Switch(request.sceneName, succeeded);
        co_await std::move(load);
        if (request.onDone) request.onDone(succeeded);
    }
}

// Sets `succeeded` to true only as its last step, so each early return reports failure. The old
// content scene is unloaded before the new load starts, so a load that fails does not bring it
// back.
engine::Routine SceneHelper::Switch(std::string sceneName, bool& succeeded) {
    succeeded = false;
    co_await engine::WaitForSecondsRealtime{kSettleSeconds};
    LoadingProgress::Report(0.5f);
    if (engine::SceneManager::sceneCount() >= 2) {
        auto unload = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneAt(1));
        if (!unload) co_return;
        co_await WaitFor(unload);
    }
    LoadingProgress::Report(0.75f);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!load) co_return;
    co_await WaitFor(load);
    if (!load->succeeded()) co_return; // the load did not produce its scene
    const engine::Ref<engine::Scene> loaded(load->scene());

    co_await engine::WaitForEndOfFrame{};
    float remaining = kActivationTimeoutSeconds;
    while (!(loaded && loaded->isLoaded())) {
        if (remaining <= 0.0f) co_return;
        co_await engine::NextFrame{};
        // Frame time is subtracted after each wait, so the scene gets about 3 seconds to become
        // loaded before the switch counts as failed.
        remaining -= engine::Time::unscaledDeltaTime();
    }
    if (!engine::SceneManager::SetActiveScene(loaded.get())) {
        engine::Log::Error("[SceneHelper] SetActiveScene failed: " + sceneName);
        co_return;
    }
    LoadingProgress::Report(1.0f);
    co_await engine::WaitForSecondsRealtime{kSettleSeconds};
    succeeded = true;
}

engine::Routine SceneHelper::UnloadAt(std::int32_t index) {
    // With two scenes loaded, index 2 or higher unloads nothing.
    if (index >= engine::SceneManager::sceneCount()) {
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(0));
        co_await engine::WaitForSecondsRealtime{kSettleSeconds};
        co_return;
    }
    auto unload = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneAt(index));
    if (!unload) co_return;
    co_await WaitFor(unload);
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(0));
    co_await engine::WaitForSecondsRealtime{kSettleSeconds};
}

} // namespace game
