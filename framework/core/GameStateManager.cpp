#include "framework/core/GameStateManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"

namespace Base {

namespace {

engine::Ref<GameStateManager> g_instance;

std::any ToAny(const engine::ActionArgument& argument) {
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

const bool g_actionsRegistered = [] {
    using engine::ActionArgument;
    using engine::ActionRegistry;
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
    return true;
}();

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
    GameStateManager* m = instance();
    if (!m || m->current == state) return;
    m->last = m->current;
    m->current = state;
    engine::Log::Info("StateChanged: " + GameStateName(m->last) + " --> " + GameStateName(m->current));
    // Copies, so a handler that changes the state again does not change what
    // the later handlers of this notification see.
    const GameState current = m->current;
    const GameState last = m->last;
    const std::any payload = m->data;
    OnGameStateChanged.Invoke(current, last, payload);
}

GameStateManager& GameStateManager::Require() {
    GameStateManager* m = instance();
    if (!m) throw GameStateManagerMissing();
    return *m;
}

void GameStateManager::Request(GameState state, std::any payload) {
    Require().data = std::move(payload);
    SetCurrentState(state);
}

void GameStateManager::Main(bool force, std::any data) {
    GameStateManager& m = Require();
    if (force) SetCurrentState(GameState::None);
    m.data = std::move(data);
    SetCurrentState(GameState::Main);
}

void GameStateManager::Load(std::any data) { Request(GameState::Load, std::move(data)); }
void GameStateManager::Init(std::any data) { Request(GameState::Init, std::move(data)); }

void GameStateManager::Ready(std::any data) {
    GameStateManager* m = instance();
    if (!m) return;
    m->data = std::move(data);
    SetCurrentState(GameState::Ready);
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

} // namespace Base
