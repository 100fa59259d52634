/*
 * Turns game state changes into one record per level. Start opens a record and notes the time and
 * balances, End stamps the outcome, and Finish works out the differences, stores the record and
 * hands it to the callback. Leaving the result screen only notes the time; Tick closes the record
 * after the settling delay, unless a new start or the main menu closes it sooner. An open record
 * without an end state counts as a failed load when it is closed.
 */
#include "app/ProgressReport.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "scenes/prefabs/PressableNames.h"
#include "ui/results/UIResult.h"

#include <fmt/format.h>

namespace racer {

using Base::GameState;

namespace {

/// Ranks the result screen gives a player without a place (a game over, no row).
constexpr int kNoPlace = 9;

std::optional<float> EndScore() {
    game::ModeData* mode = game::GameplayController::modeData();
    // The last target supplies the score; with no mode, no targets or a null last one there is no
    // score.
    if (!mode || mode->targets.empty() || !mode->targets.back()) return std::nullopt;
    return mode->targets.back()->curentValue();
}

/// The place the result screen on screen shows, once it has read it from its table.
std::optional<int> ResultPlace() {
    auto* result = engine::UiQuery::Find<game::UIResult>(game::names::kResultPanel);
    if (result && !result->gameObject()->activeInHierarchy()) return std::nullopt;
    // The rank counts from 0, so 0 gives place 1 and 8 gives place 9; negative values and 9 or
    // more mean no place.
    if (!result || result->playerRank < 0 || result->playerRank >= kNoPlace) return std::nullopt;
    return result->playerRank + 1;
}

} // namespace

std::string FormatLevelLine(const LevelRecord& r) {
    std::string outcome;
    if (r.endState == GameState::None) {
        outcome = "failed to load";
    } else {
        outcome = Base::GameStateName(r.endState);
        if (r.place) outcome += fmt::format(", place {}", *r.place);
        if (r.score) outcome += fmt::format(", score {:.1f}", *r.score);
    }
    // The sign is printed even for gains, so 330 reads +330 and a net loss reads with a minus; a
    // zero Token change is left out.
    std::string reward = fmt::format("reward {:+d} Cash", r.cashEarned);
    if (r.tokenEarned != 0) reward += fmt::format(" {:+d} Token", r.tokenEarned);
    return fmt::format(
        "level {} {} {}: {}, rank {}, {}, then Cash {}, Token {}, level point {}; {:.1f} s simulated, "
        "{:.2f} s wall",
        r.number, r.levelId, game::GameModeName(r.mode), outcome, r.rank, reward, r.cash, r.token, r.levelPoint,
        r.simulatedSeconds, r.wallSeconds);
}

ProgressReport::ProgressReport(std::function<double()> simulatedNow, std::function<void(const LevelRecord&)> onLevel,
                               std::function<int()> picksSoFar)
    : simulatedNow_(std::move(simulatedNow)), onLevel_(std::move(onLevel)), picksSoFar_(std::move(picksSoFar)) {
    subscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](GameState current, GameState, const std::any&) { OnStateChanged(current); });
}

void ProgressReport::OnStateChanged(GameState state) {
    switch (state) {
    case GameState::Init:
        // A record still settling from the previous level is closed first, since Start overwrites
        // the open record and its starting balances.
        if (current_) Finish();
        Start();
        break;
    case GameState::Complete:
    case GameState::GameOver: End(state); break;
    case GameState::ReviceContinue:
        // The revive takes back the end state, so the level goes on under the same record and the
        // next end state sets the outcome.
        if (current_) current_->endState = GameState::None;
        break;
    case GameState::Restart:
        // The same level again: a level that ended is one played.
        if (current_ && current_->endState != GameState::None) Finish();
        Start();
        break;
    case GameState::Next:
        // Only the first departure is timed, so a repeated Next does not put off the closing.
        if (current_ && !leftAt_) leftAt_ = simulatedNow_();
        break;
    case GameState::Main:
        // Back in the menu everything the level pays has been paid; what the
        // player buys or is given there is not the level's.
        if (current_) Finish();
        break;
    default: break;
    }
}

void ProgressReport::Tick() {
    if (!current_) return;
    if (leftAt_) {
        // A level left at 100 s closes on the first tick at 103 s or later.
        if (simulatedNow_() - *leftAt_ >= kSettleSeconds) Finish();
    } else if (current_->mode == game::GameMode::Pvp && current_->endState != GameState::None) {
        // Read on each tick because the result screen may fill in its rank after the end state
        // arrives. A reading without a place leaves the earlier one in force.
        if (auto place = ResultPlace()) current_->place = place;
    }
}

void ProgressReport::Start() {
    LevelRecord record;
    // Numbers follow the closed records, so a restart that drops an unfinished attempt uses the
    // same number again.
    record.number = static_cast<int>(levels_.size()) + 1;
    if (auto level = game::DataManager::StageDatas ? game::DataManager::StageDatas->currentLevel() : nullptr) {
        record.levelId = level->id;
        record.mode = level->mode;
    }
    if (picksSoFar_) {
        const int picks = picksSoFar_();
        // A pick made since the last start marks this level as picked: 2 counted then and 3 now
        // gives true, 2 and 2 gives false.
        record.picked = picks > picksAtStart_;
        picksAtStart_ = picks;
    }
    current_ = record;
    startedAt_ = simulatedNow_();
    wallStart_ = std::chrono::steady_clock::now();
    // The rewards are measured against these balances, so they are net of anything spent during
    // the level.
    cashAtStart_ = game::CurrencyManager::TotalSoft();
    tokenAtStart_ = game::CurrencyManager::TotalHard();
}

void ProgressReport::End(GameState state) {
    if (!current_) return;
    current_->endState = state;
    // Pvp races have no score; Tick fills in their place instead.
    current_->score = current_->mode == game::GameMode::Pvp ? std::nullopt : EndScore();
}

void ProgressReport::Finish() {
    // Needs an open record, which every caller checks. It is copied out and cleared before the
    // callback runs, so the callback already sees no level in play.
    LevelRecord record = *current_;
    current_.reset();
    leftAt_.reset();
    if (record.endState == GameState::None) ++failedLoads_;
    if (auto& stages = game::DataManager::StageDatas) {
        if (auto level = stages->GetLevelById(record.levelId, game::GameMode::All);
            level && level->id == record.levelId)
            record.rank = level->currentRank();
    }
    record.cash = game::CurrencyManager::TotalSoft();
    record.token = game::CurrencyManager::TotalHard();
    // For example, 600 at the start and 930 now gives 330 earned.
    record.cashEarned = record.cash - cashAtStart_;
    record.tokenEarned = record.token - tokenAtStart_;
    if (auto& user = game::DataManager::UserData) record.levelPoint = user->levelPoint();
    record.simulatedSeconds = simulatedNow_() - startedAt_;
    record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    levels_.push_back(record);
    if (onLevel_) onLevel_(levels_.back());
}

std::string ProgressReport::CurrentLevelText() const {
    const std::string state = Base::GameStateName(Base::GameStateManager::CurrentState());
    if (!current_) return "no level, game state " + state;
    return fmt::format("level {} {} {}, game state {}", current_->number, current_->levelId,
                       game::GameModeName(current_->mode), state);
}

double ProgressReport::SecondsInLevel() const { return current_ ? simulatedNow_() - startedAt_ : 0; }

} // namespace racer
