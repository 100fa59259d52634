/*
 * Drives the frames over a flat array of raw component pointers. Removal leaves a null hole
 * instead of shifting the array, so hooks may add and remove components while a pass walks it, and
 * CompactLive closes the holes after the frame. First starts and requested destruction wait in
 * queues that Step empties at set points. The clock, random generator, main-thread queue and
 * scenes are process-wide, so the constructor and destructor reset them around each run.
 */
#include "engine/runtime/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
Engine* g_engine = nullptr;
} // namespace

Engine::Engine(EngineSettings settings) : settings_(settings) {
    g_engine = this;
    TimeDriver::Reset();
    Random::InitState(settings_.seed);
    MainThread::Clear();
    Application::SetQuitting(false);
    Application::ClearQuitRequest();
}

// Scenes go first because unloading still notifies the systems that ClearSystems then takes away.
// The comparison keeps an older engine from wiping the pointer of one built after it.
Engine::~Engine() {
    SceneManager::UnloadAll();
    routines_.StopEverything();
    ClearSystems();
    MainThread::Clear();
    if (g_engine == this) g_engine = nullptr;
    Retire();
}

Engine* Engine::Get() { return g_engine; }

template <typename F>
void Engine::ForEachLive(F&& call) {
    ++iterating_;
    // The count is fixed before the pass, so a component added by a hook waits for the next pass.
    // Indexing stays valid when that addition makes the vector reallocate.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        // A component marked by QueueDestroy gets no more hooks, although it exists until
        // ProcessDestroys.
        if (!c || c->destroyRequested_) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(c->TypeName()) + " on '" + c->name() + "': " + e.what());
        }
    }
    --iterating_;
}

void Engine::Step(float unscaledDelta) {
    inFrame_ = true;
    MainThread::Drain();
    const int steps = TimeDriver::BeginFrame(unscaledDelta);
    SceneManager::ProcessAsync();
    RunStarts();
    for (int i = 0; i < steps; ++i) {
        TimeDriver::BeginFixedStep();
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        const float dt = Time::fixedDeltaTime();
        ForEachSystem([dt](EngineSystem& s) { s.OnFixedStep(dt); });
        routines_.ResumeFixedStep();
        TimeDriver::EndFixedStep();
    }
    // Components created during the fixed steps get their Start here, ahead of this frame's
    // Update.
    RunStarts();
    ForEachSystem([](EngineSystem& s) { s.OnBeforeUpdate(); });
    ForEachLive([](Component& c) { c.Update(); });
    ForEachSystem([](EngineSystem& s) { s.OnUpdate(); });
    routines_.ResumeFrame();
    ForEachLive([](Component& c) { c.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.OnLateFrame(); });
    routines_.ResumeEndOfFrame();
    ProcessDestroys(false);
    // inFrame_ is still set, so a LoadScene call made by a scene builder here is queued for the
    // next frame instead of nesting.
    SceneManager::ProcessPendingLoads();
    TimeDriver::EndFrame();
    inFrame_ = false;
    CompactLive();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// The condition is also asked before the first frame: if it already holds, no frame runs, and with
// maxFrames 0 the result is just done().
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void Engine::RunSeconds(float seconds) {
    // The small tolerance in the loop stops a rounded sum just short of the end from costing an
    // extra frame. With frames of 0.25, 0.5 seconds takes two.
    const float end = Time::unscaledTime() + seconds;
    while (Time::unscaledTime() < end - 1e-6f) Step();
}

void Engine::RunStarts() {
    // size() is read again each round, so components queued by a Start are started in this same
    // call.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->pendingStart_ = false;
        if (!c->live_ || c->started_ || c->destroyRequested_) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            Log::Exception(std::string(c->TypeName()) + ".Start on '" + c->name() + "': " + e.what());
        }
    }
    pendingStarts_.clear();
}

void Engine::AddLive(Component* c) {
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    ++liveCount_;
}

void Engine::RemoveLive(Component* c) {
    // The slot must still hold this component. A second removal finds index -1 and leaves the
    // counts alone.
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c) {
        live_[c->liveIndex_] = nullptr;
        ++liveHoles_;
        --liveCount_;
    }
    c->liveIndex_ = -1;
}

// Keeps the order: [A, null, B] becomes [A, B] and B's liveIndex_ drops from 2 to 1. Moving
// entries during a pass would make it skip components, hence the iterating_ test.
void Engine::CompactLive() {
    if (iterating_ > 0 || liveHoles_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            c->liveIndex_ = static_cast<int>(out);
            live_[out++] = c;
        }
    }
    live_.resize(out);
    liveHoles_ = 0;
}

void Engine::QueueStart(Component* c) {
    c->pendingStart_ = true;
    pendingStarts_.emplace_back(c);
}

void Engine::QueueDestroy(Object* object, float delaySeconds) {
    // Only immediate requests mark the object; with a delay it keeps receiving hooks until it is
    // due.
    if (delaySeconds <= 0.0f) {
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            go->destroyRequested_ = true;
            for (auto& c : go->components_) c->destroyRequested_ = true;
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            c->destroyRequested_ = true;
        }
    }
    pendingDestroys_.push_back({Ref<Object>(object), static_cast<double>(Time::time()) + std::max(0.0f, delaySeconds)});
}

void Engine::ProcessDestroys(bool all) {
    // Destruction may request more destruction; keep going until none is due.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) {
            if (all || p.dueTime <= Time::time() + 1e-6) {
                due.push_back(std::move(p));
            } else {
                later.push_back(std::move(p));
            }
        }
        // The member list is replaced before anything is destroyed, because DestroyImmediate can
        // lead back to QueueDestroy, which appends to it.
        pendingDestroys_ = std::move(later);
        if (due.empty()) return;
        for (auto& p : due) {
            if (Object* o = p.object.get()) DestroyImmediate(o);
        }
    }
}

void Engine::BroadcastAwake(const std::function<void(Component&)>& fn) { ForEachLive(fn); }

void Engine::SetPaused(bool paused) {
    BroadcastAwake([paused](Component& c) { c.OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void Engine::SetFocus(bool focused) {
    BroadcastAwake([focused](Component& c) { c.OnApplicationFocus(focused); });
    applicationFocused.Invoke(focused);
}

void Engine::Quit() {
    // The flag goes up before the notifications so that hooks can already see it, and the scenes
    // are unloaded after them so that the components are still there to be told.
    Application::SetQuitting(true);
    BroadcastAwake([](Component& c) { c.OnApplicationQuit(); });
    applicationQuitting.Invoke();
    SceneManager::UnloadAll();
    routines_.StopEverything();
}

void Engine::StopRoutines(const Component& component) { routines_.StopAll(&component); }

} // namespace engine
