#pragma once
// The level structure: an ordered list of stages, each an ordered list of
// levels with a game mode, a map, missions (rank targets) and the player's
// progress; the mission, reward and achievement records; the AI classes.
#include "data/stages/GameMode.h"
#include "engine/events/Event.h"
#include "framework/items/ItemDatas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class RewardData {
public:
    std::string name;
    bool isClaimed = false;
    /// The name lower-cased with " " turned into "_".
    std::string id() const;
};

class Reward : public RewardData {
public:
    std::string thumbnail;
    CurrencyType type = CurrencyType::Soft;
    float value = 1000;
};

class Mission {
public:
    std::string name;
    /// "complete", "rank_1", "rank_2" or "rank_3" for the level's targets.
    std::string id;
    std::string thumbnail;
    std::int32_t index = 0;
    /// Threshold: race position, seconds, count or metres depending on the mode.
    std::int32_t target = 1;
    std::vector<Reward> rewards = DefaultRewards();

    static std::vector<Reward> DefaultRewards();
};

/// Saved form of a level.
class StageLevelData : public ItemData {
public:
    /// Best rank reached: 0 not passed, 1 best.
    std::int32_t _currentRank = 0;
    /// Best result, lower is better (seconds or race position); 0 none yet.
    float bestRecord = 0;
    std::int32_t totalLose = 0;
    std::int32_t totalWin = 0;
    std::int32_t totalPlay = 0;
    std::int32_t totalComplete = 0;

    std::int32_t currentRank() const { return _currentRank; }
    void SetCurrentRank(std::int32_t value) { _currentRank = value; }
};

/// A level as authored.
class StageLevel : public StageLevelData {
public:
    GameMode mode = GameMode::Time;
    std::string thumbnail;
    /// Resource name of the level's map template.
    std::string model;
    std::vector<std::shared_ptr<Mission>> missions;
    std::shared_ptr<Mission> currentMission;

    /// The first mission whose target is at least `value`, else the first one.
    std::shared_ptr<Mission> GetMission(int value);
    /// The value of the current mission's first reward of `type`; 0 without one.
    float GetRewardValue(CurrencyType type) const;
};

/// Saved form of a stage.
class StageData : public ItemData {
public:
    std::vector<std::shared_ptr<StageLevelData>> saveLevels;
};

/// A stage as authored.
class Stage : public StageData {
public:
    std::string thumbnail;
    std::string icon;
    std::vector<std::shared_ptr<StageLevel>> levels;
    std::shared_ptr<StageLevel> _currentLevel;

    std::shared_ptr<StageLevel> currentLevel();
    void SetCurrentLevel(const std::shared_ptr<StageLevel>& level);
};

class StageDatas : public ItemDatas<Stage> {
public:
    std::vector<std::string> thumbSprites;

    /// Applies saved progress; a level's unlock is then recomputed from the
    /// rank of its previous level in the same stage and mode.
    void UpdateFromSaveData(const std::vector<std::shared_ptr<StageData>>& saved);
    /// Every stage and level with its progress; nothing for an empty collection.
    std::optional<std::vector<std::shared_ptr<StageData>>> saveDataList() const;
    std::shared_ptr<StageDatas> Clone() const;

    /// The current stage's current level.
    std::shared_ptr<StageLevel> currentLevel();
    void SetCurrentLevel(const std::shared_ptr<StageLevel>& level);

    /// The level after `current` in the global order (wrapping to the first);
    /// nothing when there are no levels.
    std::shared_ptr<StageLevel> GetNextLevel(const std::shared_ptr<StageLevel>& current, GameMode mode);
    /// The previous level of `mode` in the same stage, or nothing.
    std::shared_ptr<StageLevel> GetPrevLevel(const std::shared_ptr<StageLevel>& current, GameMode mode);
    /// The level with `id`, else the first level of the first stage (nothing
    /// when there are no levels).
    std::shared_ptr<StageLevel> GetLevelById(const std::string& id, GameMode mode);
    int totalLevel() const;

    void UpdateIndex() override;
    void UpdateThumb();
    void UpdateIdByName() override;
    void UpdateNameByIndex();
    void UnlockAll();
    void ResetData() override;

private:
    /// Names and ids every stage "STAGE n" and, after `nameLevel` named a level
    /// (given stage and level indices from 0), ids the level and its missions.
    void NameStages(const std::function<void(StageLevel&, std::size_t, std::size_t)>& nameLevel);
    std::shared_ptr<StageLevel> FirstLevel() const;
    void UnmarkLevelsOtherThan(const StageLevel& chosen);
};

class AchievementData {
public:
    /// Handlers take the achievement.
    static inline engine::Event<AchievementData&> OnAchievementChanged;

    std::string name;
    std::string id;
    float _process = 0;
    std::int32_t _level = 1;
    std::int32_t levelMax = 10;
    std::int32_t processBase = 1000;
    std::int32_t processStep = 0;
    float processScale = 1;
    Reward rewardBase;
    float scaleRewardOnNextLevel = 2;

    float process() const { return _process; }
    void SetProcess(float value);
    std::int32_t level() const { return std::min(_level, levelMax); }
    void SetLevel(std::int32_t value) { _level = value; }
    std::int32_t processComplete() const;
    float currentProcessPercent() const;
    bool canClaimp() const { return currentProcessPercent() >= 1.0f; }
    bool isLevelMax() const { return false; }
    /// rewardBase's type with rewardBase's value x scaleRewardOnNextLevel x level.
    Reward reward() const;
    /// The reward of a completed level, then the next level; nothing before completion.
    std::optional<Reward> Claim();
};

enum class AILevelType : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

/// One strength class of AI drivers.
struct AILevelData {
    /// Nitro strength of the class's bots.
    float boosterRate = 0;
    /// Factor applied to a bot's vehicle stats.
    float scaleValue = 1;
    /// Player level point from which the class applies.
    float pointRate = 0;
    /// Added to the player's level point when the class's strength is worked out.
    float pointExtra = 0;
    AILevelType type = AILevelType::LOW;
};

} // namespace game
