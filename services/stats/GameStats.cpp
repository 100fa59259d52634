/*
 * Keeps the figures of the running game and reports game state changes to analytics. Awake
 * subscribes to the state manager; each change updates the current level's counters and then sends
 * two events. Their parameters come from paramBase, which also adds the time played to the game
 * data, so building them is not a mere read. The figure setters store a value and notify listeners
 * only when it differs.
 */
#include "services/stats/GameStats.h"

#include "data/managers/GameDataAccess.h"
#include "engine/base/ProcessState.h"
#include "engine/time/WallClock.h"
#include "framework/core/GameStateManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/FirebaseManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void GameStatsBase::SetProcess(float value) {
    if (value == process_) return;
    // Stored before the listeners run, so one that sets the same value again returns at once
    // instead of looping.
    process_ = value;
    OnProcessChanged.Invoke(value);
}

void GameStatsBase::SetRank(int value) {
    if (value == rank_) return;
    rank_ = value;
    OnRankChanged.Invoke(value);
}

double GameStatsBase::OpenTime() {
    // The clock starts on the first call, not at program start; later calls return the same moment
    // until paramBase moves it.
    if (!openTime_) openTime_ = engine::MonotonicClock::Seconds();
    return *openTime_;
}

std::optional<Base::EventParameters> GameStatsBase::paramBase() {
    auto* data = GameDataAccess::Current();
    LevelAccess* level = data ? data->CurrentLevel() : nullptr;
    // Without complete data nothing is built and openTime_ stays put, so time already being
    // counted goes into the next successful call.
    if (!data || !data->HasProfile() || !data->HasStages() || data->CurrentStageIndex() < 0 || !level ||
        !data->HasVehicles())
        return std::nullopt;
    // Elapsed time on the monotonic clock, never negative: a change of the
    // device clock cannot corrupt the saved play time.
    const double now = engine::MonotonicClock::Seconds();
    // On the first call OpenTime() reads the clock after `now`, so the difference can be slightly
    // below zero.
    const double elapsed = std::max(0.0, now - OpenTime());
    // Adds whole seconds: 12.7 adds 12.
    data->AddPlayTime(static_cast<std::int64_t>(std::floor(elapsed)));
    // Restarting the count here keeps the next call from adding the same time twice.
    openTime_ = now;
    return Base::EventParameters{
        {"stage", data->CurrentStageIndex()},
        {"level", level->GlobalIndex()},
        {"levelId", level->Id()},
        {"totalPlay", data->TotalPlay()},
        {"totalWin", data->TotalWin()},
        {"totalComplete", data->TotalComplete()},
        {"totalGameOver", data->TotalPlay() - data->TotalComplete()},
        {"gameStage", currentState_},
        {"totalVehicle", data->OwnedVehicleCount()},
    };
}

void GameStatsBase::LogEvent(const std::string& eventName, const std::optional<Base::EventParameters>& parameters) {
    // Missing parameters do not hold the event back; it goes out with none.
    Base::FirebaseManager::LogEvent(eventName, parameters.value_or(Base::EventParameters{}));
}

void GameStatsBase::Awake() {
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        this, [this](Base::GameState current, Base::GameState last, const std::any&) {
            OnGameStateChanged(Base::GameStateName(current), Base::GameStateName(last));
        });
}

void GameStatsBase::OnGameStateChanged(const std::string& current, const std::string& /*last*/) {
    // Set before paramBase() runs, so "gameStage" carries the new state.
    currentState_ = current;
    auto* data = GameDataAccess::Current();
    LevelAccess* level = data ? data->CurrentLevel() : nullptr;
    if (level) {
        if (current == "Complete")
            level->AddComplete();
        else if (current == "GameOver")
            level->AddLose();
        else if (current == "Play")
            level->AddPlay();
    }
    LogEvent(std::string(Base::AnalyticsEvents::LevelStatePrefix) + current, paramBase());
    // Without a level the mode is empty and the event name ends in an underscore.
    const std::string mode = level ? level->GameModeName() : std::string();
    // paramBase() runs a second time, but the first call has just restarted the count, so the play
    // time is not added twice.
    LogEvent(std::string(Base::AnalyticsEvents::GameStatePrefix) + current + "_" + mode, paramBase());
}

void GameStatsBase::OnApplicationQuit() { LogEvent(std::string(Base::AnalyticsEvents::Quit), paramBase()); }

void GameStatsBase::ResetForTests() {
    openTime_.reset();
    currentState_.clear();
    process_ = 0;
    rank_ = 0;
    // Dropping the listeners keeps those of one test from being called in the next.
    OnProcessChanged.Clear();
    OnRankChanged.Clear();
}

void GameStats::Awake() {
    instance = this;
    GameStatsBase::Awake();
}

void GameStats::SetSpeed(float value) { SetFigure(speed_, value, OnSpeedChanged); }
void GameStats::SetSpeedMax(float value) { SetFigure(speedMax_, value, OnSpeedMaxChanged); }
void GameStats::SetNitro(float value) { SetFigure(nitro_, value, OnNitroChanged); }

void GameStats::SetFigure(float& figure, float value, const FloatDelegate& changed) {
    if (value == figure) return;
    figure = value;
    changed.Invoke(value);
}

void GameStats::ResetForTests() {
    GameStatsBase::ResetForTests();
    instance.reset();
    speed_ = speedMax_ = nitro_ = 0;
    OnSpeedChanged.Clear();
    OnSpeedMaxChanged.Clear();
    OnNitroChanged.Clear();
    playerList.clear();
}

namespace {
// Static initialisation registers the reset under this name, so no other code has to call it to
// set that up.
const engine::ProcessState::Registrar kGameStatsReset{"game::GameStats", &GameStats::ResetForTests};
} // namespace

} // namespace game
