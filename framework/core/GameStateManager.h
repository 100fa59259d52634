#pragma once
// The one current game state of the application and the notification of its
// changes. The manager is a component placed once in the start scene; every
// request is static. Handlers of OnGameStateChanged take (current, last, data)
// and may subscribe before the manager exists.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "framework/core/GameState.h"

#include <any>
#include <functional>
#include <stdexcept>

namespace Base {

/// Thrown by a state request made while no manager exists.
class GameStateManagerMissing : public std::logic_error {
public:
    GameStateManagerMissing();
};

class GameStateManager final : public engine::Component {
    ENGINE_COMPONENT(GameStateManager)

public:
    using StateChangedEvent = engine::Event<GameState, GameState, const std::any&>;

    /// The state before the most recent change.
    GameState last = GameState::None;
    GameState current = GameState::None;
    /// Payload of the most recent request (empty, or a bool with the game-over requests).
    std::any data;

    /// (current, last, data), in subscription order.
    static StateChangedEvent OnGameStateChanged;

    static GameStateManager* instance();
    static void SetInstance(GameStateManager* manager);

    /// The current state, or None without a manager.
    static GameState CurrentState();
    /// Changes the state and notifies; a repeat of the current state, or no
    /// manager, does nothing. Like every request, one made while a change is
    /// being announced waits until that announcement (and the requests queued
    /// before it) has ended; requests then run whole, in the order made.
    static void SetCurrentState(GameState state);
    /// The previous state, or None without a manager.
    static GameState Last();

    // State requests. Each stores `data`, then sets the state; all but Ready
    // and Pause throw GameStateManagerMissing when no manager exists.
    /// With `force`, first passes through None so re-entering Main notifies twice.
    static void Main(bool force = false, std::any data = {});
    static void Load(std::any data = {});
    static void Init(std::any data = {});
    /// Does nothing without a manager.
    static void Ready(std::any data = {});
    static void Play(std::any data = {});
    /// Keeps the previous data.
    static void Pause();
    static void Restart(std::any data = {});
    static void Revice(bool isCheckpoint, std::any data = {});
    static void WaitGameOver(std::any data = {});
    static void GameOver(std::any data = {});
    static void WaitComplete(std::any data = {});
    static void Complete(std::any data = {});
    static void Next(std::any data = {});
    static void Shop(std::any data = {});
    static void Other(std::any data = {});

    // Forwarders for buttons and scene bindings (empty data).
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(std::any payload) { Ready(std::move(payload)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetGameOver() { GameOver(); }
    void SetComplete() { Complete(); }

    /// Registers the forwarders as scene operations ("GameStateManager.SetInit",
    /// ...); called at start-up.
    static void RegisterOperations();

    /// A second manager destroys its own object; the first survives scene changes.
    void Awake() override;

private:
    static GameStateManager& Require();
    static void Request(GameState state, std::any payload);
    /// Carries out `request` now, or queues it behind the request in progress.
    static void Run(std::function<void()> request);
    /// Sets the state and announces it, at once.
    static void ChangeState(GameState state);
};

} // namespace Base
