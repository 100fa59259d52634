#pragma once
// The run's progress as the player lives it: it follows the game states and
// keeps one record per level played, from the race's start (`Init`) through
// its end state (`Complete` or `GameOver`; a revive continues the same level)
// to the moment the player leaves the result screen; the record is closed
// and its line printed once the payment's coins have landed (a few seconds
// later, or at once when the next level starts or the menu opens). A race
// that went back to the menu without an end state is a level that failed to
// load.
#include "data/stages/GameMode.h"
#include "engine/events/Subscription.h"
#include "framework/core/GameState.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace racer {

/// One level played, as the progress line reports it.
struct LevelRecord {
    int number = 0;
    std::string levelId;
    game::GameMode mode = game::GameMode::All;
    /// Whether the player picked the level in the level list (else it started at once).
    bool picked = false;
    /// `Complete` or `GameOver`; `None` when the level did not load.
    Base::GameState endState = Base::GameState::None;
    /// Finishing place from 1 (Pvp races); nothing when the player has none.
    std::optional<int> place;
    /// The mode's measured value at the end (seconds, metres, count).
    std::optional<float> score;
    /// The level's saved rank after the level: 1 best, higher worse, 0 not passed.
    int rank = 0;
    int cashEarned = 0;
    int tokenEarned = 0;
    /// The profile after the level.
    int cash = 0;
    int token = 0;
    float levelPoint = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
};

/// "level 2 track_1_2 Time: Complete, score 41.3, rank 1, reward +330 Cash, then Cash 930, Token 0, level point
/// 0.5; 48.2 s simulated, 0.52 s wall".
std::string FormatLevelLine(const LevelRecord& record);

class ProgressReport {
public:
    /// `simulatedNow` gives the run's simulated seconds; `onLevel` gets each finished record;
    /// `picksSoFar`, when given, counts the player's picks in the level list.
    ProgressReport(std::function<double()> simulatedNow, std::function<void(const LevelRecord&)> onLevel,
                   std::function<int()> picksSoFar = {});
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    /// Seconds after leaving the result screen at which the record closes.
    static constexpr double kSettleSeconds = 3;

    /// Closes a left level's record once it has settled; call every frame.
    void Tick();
    const std::vector<LevelRecord>& levels() const { return levels_; }
    /// Whether a level is being played (started, not yet left).
    bool inLevel() const { return current_.has_value(); }
    /// The level being played: its id and the state it is in, for a stuck run's reason.
    std::string CurrentLevelText() const;
    /// Simulated seconds since the level being played started (0 outside one).
    double SecondsInLevel() const;
    int failedLoads() const { return failedLoads_; }

private:
    void OnStateChanged(Base::GameState current);
    void Start();
    void End(Base::GameState state);
    void Finish();

    std::function<double()> simulatedNow_;
    std::function<void(const LevelRecord&)> onLevel_;
    std::function<int()> picksSoFar_;
    /// Picks counted when the last level started.
    int picksAtStart_ = 0;
    engine::Subscription subscription_;
    std::optional<LevelRecord> current_;
    double startedAt_ = 0;
    /// When the result screen was left (simulated seconds), while the record settles.
    std::optional<double> leftAt_;
    std::chrono::steady_clock::time_point wallStart_;
    int cashAtStart_ = 0;
    int tokenAtStart_ = 0;
    std::vector<LevelRecord> levels_;
    int failedLoads_ = 0;
};

} // namespace racer
