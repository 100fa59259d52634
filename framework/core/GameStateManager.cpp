/*
 * Holds the current and previous state of one manager object that outlives scene loads, and
 * announces each change through a static event. The named operations become requests that go
 * through Run, which carries them out one at a time, so a request made by a listener waits for the
 * running one to finish. Operations that call Require throw when there is no manager, while Ready,
 * Pause and SetCurrentState then do nothing. No lock guards the shared queue or instance, so calls
 * belong on one thread.
 */
#include "framework/core/GameStateManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"

#include <deque>
#include <functional>

namespace Base {

namespace {

engine::Ref<GameStateManager> g_instance;

/// Requests made while another request is being carried out (its changes
/// announced), kept in order until that request has ended.
struct PendingRequests {
    bool running = false;
    std::deque<std::function<void()>> queue;
};

PendingRequests& Pending() {
    static PendingRequests pending;
    // The initializer of a function-local static runs once, so the reset is registered a single
    // time, before the first request can be queued.
    static const bool registered = [] {
        engine::ProcessState::Register("Base::GameStateManager requests", [] { pending = {}; });
        return true;
    }();
    (void)registered;
    return pending;
}

/// Stores the payload of a request in the live manager, if any.
void StoreData(std::any payload) {
    if (GameStateManager* m = GameStateManager::instance()) m->data = std::move(payload);
}

std::any ToAny(const engine::ActionArgument& argument) {
    // A monostate argument becomes an empty any, for which has_value() is false. Other
    // alternatives keep their own type, which any_cast must name exactly.
    return std::visit(
        [](const auto& value) -> std::any {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else {
                return value;
            }
        },
        argument);
}

} // namespace

GameStateManagerMissing::GameStateManagerMissing()
    : std::logic_error(
          "GameStateManager could not find the GameStateManager object. "
          "Please add the Base/GameStateManager object to the scene.") {}

GameStateManager::StateChangedEvent GameStateManager::OnGameStateChanged;

GameStateManager* GameStateManager::instance() { return g_instance.get(); }
void GameStateManager::SetInstance(GameStateManager* manager) { g_instance = engine::Ref<GameStateManager>(manager); }

void GameStateManager::Awake() {
    GameStateManager* existing = g_instance.get();
    // A second manager destroys its whole game object and returns before SetInstance, so the first
    // one stays registered with its state and data.
    if (existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    SetInstance(this);
    engine::DontDestroyOnLoad(gameObject());
}

GameState GameStateManager::CurrentState() {
    const GameStateManager* m = instance();
    return m ? m->current : GameState::None;
}

GameState GameStateManager::Last() {
    const GameStateManager* m = instance();
    return m ? m->last : GameState::None;
}

void GameStateManager::SetCurrentState(GameState state) {
    // Stores no payload, so listeners receive whatever data the manager already holds.
    Run([state] { ChangeState(state); });
}

void GameStateManager::ChangeState(GameState state) {
    GameStateManager* m = instance();
    // Asking for the state already current announces nothing and leaves last as it was, though a
    // payload stored just before is kept.
    if (!m || m->current == state) return;
    m->last = m->current;
    m->current = state;
    engine::Log::Info("StateChanged: " + GameStateName(m->last) + " --> " + GameStateName(m->current));
    // Copies, so a handler that changes the manager directly does not change
    // what the later handlers of this notification see.
    const GameState current = m->current;
    const GameState last = m->last;
    const std::any payload = m->data;
    OnGameStateChanged.Invoke(current, last, payload);
}

void GameStateManager::Run(std::function<void()> request) {
    PendingRequests& pending = Pending();
    if (pending.running) {
        // Every listener hears the change being announced before the next one.
        pending.queue.push_back(std::move(request));
        return;
    }
    pending.running = true;
    // A handler that throws ends the announcement; the requests it caused are dropped.
    struct EndOfRun {
        PendingRequests& pending;
        bool finished = false;
        // Runs on normal return and on an exception alike. If running stayed true after a throw,
        // later requests would be queued and never carried out.
        ~EndOfRun() {
            pending.running = false;
            if (!finished) pending.queue.clear();
        }
    } end{pending};
    request();
    // Also picks up requests added by next(). If a listener of Load requests Init and then Ready,
    // both wait until the Load listeners have been called, then run in that order. Listeners that
    // keep requesting new changes keep this loop going.
    while (!pending.queue.empty()) {
        const std::function<void()> next = std::move(pending.queue.front());
        pending.queue.pop_front();
        next();
    }
    end.finished = true;
}

GameStateManager& GameStateManager::Require() {
    GameStateManager* m = instance();
    if (!m) throw GameStateManagerMissing();
    return *m;
}

void GameStateManager::Request(GameState state, std::any payload) {
    // Checked at call time, not inside the queued request, so the caller itself gets the
    // exception.
    Require();
    Run([state, payload = std::move(payload)]() mutable {
        // Stored when the request runs, not when it is made, so each payload stays paired with its
        // own state while several requests wait.
        StoreData(std::move(payload));
        ChangeState(state);
    });
}

void GameStateManager::Main(bool force, std::any data) {
    Require();
    // One request: both changes are announced before any request they cause.
    Run([force, payload = std::move(data)]() mutable {
        // Passing through None makes Main announce itself even when it is already current: Main to
        // None, then None to Main. The None change carries the old payload, because the new one is
        // stored after it, and last ends as None.
        if (force) ChangeState(GameState::None);
        StoreData(std::move(payload));
        ChangeState(GameState::Main);
    });
}

void GameStateManager::Load(std::any data) { Request(GameState::Load, std::move(data)); }
void GameStateManager::Init(std::any data) { Request(GameState::Init, std::move(data)); }

void GameStateManager::Ready(std::any data) {
    // A missing manager is ignored here, where Request would throw.
    if (!instance()) return;
    Run([payload = std::move(data)]() mutable {
        StoreData(std::move(payload));
        ChangeState(GameState::Ready);
    });
}

void GameStateManager::Play(std::any data) { Request(GameState::Play, std::move(data)); }
void GameStateManager::Pause() { SetCurrentState(GameState::Pause); }
void GameStateManager::Restart(std::any data) { Request(GameState::Restart, std::move(data)); }

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
    Request(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::WaitGameOver(std::any data) { Request(GameState::WaitGameOver, std::move(data)); }
void GameStateManager::GameOver(std::any data) { Request(GameState::GameOver, std::move(data)); }
void GameStateManager::WaitComplete(std::any data) { Request(GameState::WaitComplete, std::move(data)); }
void GameStateManager::Complete(std::any data) { Request(GameState::Complete, std::move(data)); }
void GameStateManager::Next(std::any data) { Request(GameState::Next, std::move(data)); }
void GameStateManager::Shop(std::any data) { Request(GameState::Shop, std::move(data)); }
void GameStateManager::Other(std::any data) { Request(GameState::Other, std::move(data)); }

void GameStateManager::RegisterOperations() {
    using engine::ActionArgument;
    using engine::ActionRegistry;
    // The string names are lookup keys, so renaming one must be matched wherever an action list
    // stores it. The lambdas convert the generic argument to the bool or any that the method
    // takes.
    ActionRegistry::Register<GameStateManager>(
        "SetMain", [](GameStateManager& m, const ActionArgument& a) { m.SetMain(engine::ActionArgBool(a)); });
    ActionRegistry::RegisterVoid<GameStateManager>("SetLoad", &GameStateManager::SetLoad);
    ActionRegistry::RegisterVoid<GameStateManager>("SetInit", &GameStateManager::SetInit);
    ActionRegistry::Register<GameStateManager>(
        "SetReady", [](GameStateManager& m, const ActionArgument& a) { m.SetReady(ToAny(a)); });
    ActionRegistry::RegisterVoid<GameStateManager>("SetPlay", &GameStateManager::SetPlay);
    ActionRegistry::RegisterVoid<GameStateManager>("SetRestart", &GameStateManager::SetRestart);
    ActionRegistry::Register<GameStateManager>(
        "SetRevice", [](GameStateManager& m, const ActionArgument& a) { m.SetRevice(engine::ActionArgBool(a)); });
    ActionRegistry::RegisterVoid<GameStateManager>("SetGameOver", &GameStateManager::SetGameOver);
    ActionRegistry::RegisterVoid<GameStateManager>("SetComplete", &GameStateManager::SetComplete);
}

} // namespace Base
