#pragma once
// What the services read and change of the game's data: the profile, the
// current stage and level, the vehicle collection and the live configuration.
// The data manager provides it; until one is installed, there is no data.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

/// Counters and identity of the current level.
class LevelAccess {
public:
    virtual ~LevelAccess() = default;
    /// Index in the global level order.
    virtual int GlobalIndex() const = 0;
    virtual std::string Id() const = 0;
    /// Name of the level's game mode ("Time", "Destroy", ...).
    virtual std::string GameModeName() const = 0;
    virtual void AddPlay() = 0;
    virtual void AddComplete() = 0;
    virtual void AddLose() = 0;
};

class GameDataAccess {
public:
    virtual ~GameDataAccess() = default;
    virtual bool HasProfile() const = 0;
    virtual bool HasStages() const = 0;
    virtual bool HasVehicles() const = 0;
    /// Index of the current stage, or -1 when there is none.
    virtual int CurrentStageIndex() const = 0;
    /// The current level, or nullptr.
    virtual LevelAccess* CurrentLevel() = 0;
    /// Adds whole seconds to the profile's total play time.
    virtual void AddPlayTime(std::int64_t seconds) = 0;
    virtual std::int64_t TotalPlay() const = 0;
    virtual int TotalWin() const = 0;
    virtual int TotalComplete() const = 0;
    virtual int OwnedVehicleCount() const = 0;
    /// The live game configuration as JSON.
    virtual nlohmann::json GameConfigJson() const = 0;
    /// True only in builds under store review.
    virtual bool InReview() const { return false; }

    /// The installed access, or nullptr.
    static GameDataAccess* Current() { return current_.get(); }
    static void Install(std::shared_ptr<GameDataAccess> access) { current_ = std::move(access); }

private:
    static inline std::shared_ptr<GameDataAccess> current_;
};

} // namespace game
