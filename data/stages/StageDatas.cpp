/*
 * Runs the stage catalogue: numbering and naming, choosing the current level, finding neighbours,
 * and moving progress to and from save records. Look-ups rely on level indexes that run on across
 * all stages, so UpdateIndex must have run before neighbours are searched or saved data is merged.
 * Save records are matched by id, and ids are derived from names, so renaming a stage or level
 * cuts it off from its saved progress. Achievements are handled separately, with a target and a
 * reward that both depend on the level.
 */
#include "data/stages/StageDatas.h"

#include "engine/base/Log.h"
#include "framework/extensions/StringExtend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const char* ModeWord(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return "TIME";
    case GameMode::Destroy: return "BOOMB";
    case GameMode::Trial: return "STUNT";
    case GameMode::Jump: return "FLY";
    case GameMode::Pvp: return "RACE";
    default: return "FREE";
    }
}

bool ModeMatches(const StageLevel& level, GameMode mode) { return mode == GameMode::All || level.mode == mode; }

std::string IdOf(const std::shared_ptr<StageLevel>& level) { return level ? level->id : std::string("NULL"); }

// Skips null entries and returns the first match, or null when the id is unknown.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& items, const std::string& id) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item && item->id == id; });
    return it == items.end() ? nullptr : *it;
}

// Used in both directions, for merging a save and for writing one, so a progress field added here
// is carried both ways.
void CopyProgress(StageLevelData& to, const StageLevelData& from) {
    ApplySavedForm(to, from);
    to._currentRank = from._currentRank;
    to.bestRecord = from.bestRecord;
    to._timeTrial = from._timeTrial;
    to.totalLose = from.totalLose;
    to.totalWin = from.totalWin;
    to.totalPlay = from.totalPlay;
    to.totalComplete = from.totalComplete;
}

} // namespace

// Lower-cases A to Z and turns spaces into underscores: "Gold Box" gives "gold_box".
std::string RewardData::id() const {
    std::string text = name;
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ' ') c = '_';
    }
    return text;
}

std::vector<Reward> Mission::DefaultRewards() {
    Reward soft;
    soft.type = CurrencyType::Soft;
    soft.value = 1000;
    Reward level;
    level.type = CurrencyType::Level;
    level.value = 100;
    return {soft, level};
}

// Picks the first mission, in list order, whose target reaches `value`, and remembers it for
// GetRewardValue. With targets 10, 20 and 30, a value of 15 picks 20, while 40 exceeds them all
// and falls back to the first mission, 10. An empty list gives null.
std::shared_ptr<Mission> StageLevel::GetMission(int value) {
    currentMission = nullptr;
    for (const auto& mission : missions) {
        if (mission && mission->target >= value) {
            currentMission = mission;
            return currentMission;
        }
    }
    if (!missions.empty()) currentMission = missions.front();
    return currentMission;
}

// Depends on an earlier GetMission call: without a current mission every reward is 0. If a type is
// listed twice, only the first entry counts.
float StageLevel::GetRewardValue(CurrencyType type) const {
    if (!currentMission) return 0;
    for (const Reward& reward : currentMission->rewards) {
        if (reward.type == type) return reward.value;
    }
    return 0;
}

std::shared_ptr<StageLevel> Stage::currentLevel() {
    // A remembered level with an id is returned as it is. Otherwise the choice is rebuilt from the
    // isSelected marks, and failing those from the first level in the list.
    if (!_currentLevel || _currentLevel->id.empty()) {
        _currentLevel = nullptr;
        auto first = std::find_if(levels.begin(), levels.end(), [](const auto& l) { return l->isSelected; });
        if (first != levels.end()) {
            _currentLevel = *first;
            if (_currentLevel->id.empty()) {
                // The first marked level has no id, so the last marked one is taken instead. This
                // search can't come up empty, because the forward search has just found a marked
                // level.
                auto last = std::find_if(levels.rbegin(), levels.rend(), [](const auto& l) { return l->isSelected; });
                _currentLevel = *last;
            }
        }
        if (!_currentLevel && !levels.empty()) _currentLevel = levels.front();
    }
    if (_currentLevel) _currentLevel->isSelected = true;
    return _currentLevel;
}

void Stage::SetCurrentLevel(const std::shared_ptr<StageLevel>& level) {
    // The old mark is cleared before the new one is set, so choosing the same level again leaves
    // it marked.
    if (_currentLevel) _currentLevel->isSelected = false;
    _currentLevel = level;
    if (level) level->isSelected = true;
    engine::Log::Info(fmt::format("StageLevelData Changed: {} - {}", id, level ? level->id : std::string()));
}

void StageDatas::UpdateFromSaveData(const std::vector<std::shared_ptr<StageData>>& saved) {
    for (const auto& record : saved) {
        if (!record) continue;
        auto stage = FindById(list, record->id);
        // Records whose id is no longer in the catalogue are skipped, and stages or levels without
        // a record keep their present state.
        if (!stage) continue;
        ApplySavedForm(*stage, *record);
        for (const auto& savedLevel : record->saveLevels) {
            if (!savedLevel) continue;
            auto level = FindById(stage->levels, savedLevel->id);
            if (!level) continue;
            CopyProgress(*level, *savedLevel);
            auto previous = GetPrevLevel(level, level->mode);
            // The unlock state is worked out anew here, whatever the record held: a level opens
            // when it has no earlier level of its mode in the stage, or when that level has a
            // rank. The earlier level must already be merged, so saved levels need to come in
            // catalogue order, as saveDataList writes them.
            level->isUnlocked = !previous || level->index == 0 || previous->currentRank() != 0;
        }
    }
    // Each stage's remembered level comes from the merged marks.
    for (const auto& stage : list) stage->_currentLevel = nullptr;
    _current = nullptr;
    if (auto stage = current()) stage->isSelected = true;
}

std::optional<std::vector<std::shared_ptr<StageData>>> StageDatas::saveDataList() const {
    // An empty catalogue gives no value at all rather than an empty list, so a caller can tell
    // "nothing loaded" from real records.
    if (list.empty()) return std::nullopt;
    std::vector<std::shared_ptr<StageData>> records;
    for (const auto& stage : list) {
        auto record = std::make_shared<StageData>();
        record->id = stage->id;
        record->isUnlocked = stage->isUnlocked;
        record->isSelected = stage->isSelected;
        record->isOwner = stage->isOwner;
        record->count = stage->count;
        record->isOwnerPay = stage->isOwnerPay;
        for (const auto& level : stage->levels) {
            auto saved = std::make_shared<StageLevelData>();
            saved->id = level->id;
            // Only the id and the progress go into the record; names, models and missions stay in
            // the catalogue.
            CopyProgress(*saved, *level);
            saved->isOwnerBy = ItemData{}.isOwnerBy; // not part of a level's saved form
            record->saveLevels.push_back(std::move(saved));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::shared_ptr<StageDatas> StageDatas::Clone() const {
    auto copy = std::make_shared<StageDatas>(*this);
    for (auto& stage : copy->list) {
        stage->_currentLevel = nullptr;
        for (auto& level : stage->levels) {
            level = std::make_shared<StageLevel>(*level);
            // The copied pointer would still refer to a mission of the source level, so it is
            // cleared and GetMission has to choose again.
            level->currentMission = nullptr;
            for (auto& mission : level->missions) mission = std::make_shared<Mission>(*mission);
        }
    }
    return copy;
}

std::shared_ptr<StageLevel> StageDatas::currentLevel() {
    auto stage = current();
    return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::SetCurrentLevel(const std::shared_ptr<StageLevel>& level) {
    if (!level || level == currentLevel()) return;
    for (const auto& stage : list) {
        // Indexes rise across stages, so the first stage with an index at or above the wanted one
        // is its holder. With levels 0 to 4 in one stage and 5 to 9 in the next, level 6 passes
        // over the first stage and stops at the second.
        const bool holds = std::any_of(stage->levels.begin(), stage->levels.end(),
                                       [&](const auto& l) { return l->index >= level->index; });
        if (!holds) continue;
        UnmarkLevelsOtherThan(*level);
        SetCurrent(stage);
        stage->isOwner = true;
        stage->SetCurrentLevel(level);
        level->isOwner = true;
        return;
    }
}

void StageDatas::UnmarkLevelsOtherThan(const StageLevel& chosen) {
    // One level is chosen over all stages: a mark left in another stage would
    // come back as that stage's level after a restart.
    for (const auto& stage : list) {
        for (const auto& other : stage->levels) {
            if (other.get() != &chosen) other->isSelected = false;
        }
        // The remembered level has to go together with its mark, because Stage::currentLevel()
        // would mark a remembered level again.
        if (stage->_currentLevel.get() != &chosen) stage->_currentLevel = nullptr;
    }
}

int StageDatas::totalLevel() const {
    int total = 0;
    for (const auto& stage : list) total += static_cast<int>(stage->levels.size());
    return total;
}

std::shared_ptr<StageLevel> StageDatas::FirstLevel() const {
    if (list.empty() || list.front()->levels.empty()) return nullptr;
    return list.front()->levels.front();
}

std::shared_ptr<StageLevel> StageDatas::GetNextLevel(const std::shared_ptr<StageLevel>& level, GameMode mode) {
    const int total = totalLevel();
    if (total == 0) return nullptr;
    // A null level counts as index -1, so its successor is 0. The remainder wraps the end round:
    // with 10 levels, index 9 leads back to 0.
    const int nextIndex = ((level ? level->index : -1) + 1) % total;
    std::shared_ptr<StageLevel> result;
    for (const auto& stage : list) {
        const bool holds = std::any_of(stage->levels.begin(), stage->levels.end(),
                                       [&](const auto& l) { return l->index >= nextIndex && ModeMatches(*l, mode); });
        if (!holds) continue;
        auto it = std::find_if(stage->levels.begin(), stage->levels.end(),
                               [&](const auto& l) { return l->index == nextIndex; });
        if (it != stage->levels.end()) result = *it;
        break;
    }
    if (!result) result = FirstLevel();
    engine::Log::Info(fmt::format("Get Next Level: {} --> {}", IdOf(level), IdOf(result)));
    return result;
}

// Searches only the stage that holds the level, so the first level of a stage has no predecessor
// even when another stage comes before it.
std::shared_ptr<StageLevel> StageDatas::GetPrevLevel(const std::shared_ptr<StageLevel>& level, GameMode mode) {
    std::shared_ptr<StageLevel> result;
    if (level) {
        std::shared_ptr<Stage> holder;
        for (const auto& stage : list) {
            if (std::any_of(stage->levels.begin(), stage->levels.end(),
                            [&](const auto& l) { return l->index == level->index && ModeMatches(*l, mode); })) {
                holder = stage;
            }
        }
        if (holder) {
            for (const auto& l : holder->levels) {
                // Each match replaces the one before, leaving the nearest lower index. For indexes
                // 5 (Time), 6 (Jump) and 7 (Time), the one before 7 in mode Time is 5.
                if (l->index < level->index && ModeMatches(*l, mode)) result = l;
            }
        }
    }
    engine::Log::Info(fmt::format("Get Prev Level: {} --> {}", IdOf(level), IdOf(result)));
    return result;
}

std::shared_ptr<StageLevel> StageDatas::GetLevelById(const std::string& id, GameMode mode) {
    std::shared_ptr<StageLevel> result;
    for (const auto& stage : list) {
        auto it = std::find_if(stage->levels.begin(), stage->levels.end(),
                               [&](const auto& l) { return l->id == id && ModeMatches(*l, mode); });
        if (it != stage->levels.end()) {
            result = *it;
            break;
        }
    }
    // An unknown id yields the first level of the first stage, so a non-null result doesn't prove
    // that the id exists.
    if (!result) result = FirstLevel();
    auto stage = current();
    engine::Log::Info(fmt::format("Get Level By Id: {} --> {}", stage ? stage->id : std::string(), IdOf(result)));
    return result;
}

void StageDatas::UpdateIndex() {
    int global = 0;
    for (std::size_t s = 0; s < list.size(); ++s) {
        list[s]->index = static_cast<std::int32_t>(s);
        for (const auto& level : list[s]->levels) {
            // Stage indexes count stages and mission indexes restart in each level, but level
            // indexes never restart: stages of 3 and 2 levels get 0, 1, 2 and then 3, 4.
            level->index = global++;
            for (std::size_t m = 0; m < level->missions.size(); ++m) {
                level->missions[m]->index = static_cast<std::int32_t>(m);
            }
        }
    }
}

void StageDatas::UpdateThumb() {
    // Thumbnails are chosen by level index, so the numbering has to be current first.
    UpdateIndex();
    if (thumbSprites.empty()) return;
    for (const auto& stage : list) {
        for (const auto& level : stage->levels) {
            // Pictures repeat when there are fewer of them than levels: with 4 pictures, index 6
            // takes picture 2.
            level->thumbnail = thumbSprites[static_cast<std::size_t>(level->index) % thumbSprites.size()];
        }
    }
}

// Gives each stage its numbered name and lets the callback name each level, passing the zero-based
// stage and level positions.
void StageDatas::NameStages(const std::function<void(StageLevel&, std::size_t, std::size_t)>& nameLevel) {
    for (std::size_t s = 0; s < list.size(); ++s) {
        Stage& stage = *list[s];
        stage.name = fmt::format("STAGE {}", s + 1);
        stage.id = Base::StringExtend::RegexToId(stage.name);
        for (std::size_t p = 0; p < stage.levels.size(); ++p) {
            StageLevel& level = *stage.levels[p];
            // Must come before the id is built, since the id is made from the name the callback
            // sets.
            nameLevel(level, s, p);
            level.id = Base::StringExtend::RegexToId(level.name);
            for (const auto& mission : level.missions) mission->id = Base::StringExtend::RegexToId(mission->name);
        }
    }
}

void StageDatas::UpdateIdByName() {
    NameStages([](StageLevel& level, std::size_t, std::size_t p) {
        level.name = level.model;
        // The number is the place within the stage, starting at 1, so the first Time level of any
        // stage reads "TIME 001".
        level.description = fmt::format("{} {:03d}", ModeWord(level.mode), p + 1);
    });
}

// Names levels by stage and place, both counted from 1: the third level of the second stage
// becomes "TRACK 2-3". Level ids change along with the names.
void StageDatas::UpdateNameByIndex() {
    NameStages(
        [](StageLevel& level, std::size_t s, std::size_t p) { level.name = fmt::format("TRACK {}-{}", s + 1, p + 1); });
}

void StageDatas::UnlockAll() {
    for (const auto& stage : list) {
        // Ownership is granted to stages only; the levels below are unlocked and ranked, but their
        // isOwner is left alone.
        stage->isUnlocked = stage->isOwner = true;
        for (const auto& level : stage->levels) {
            level->isUnlocked = true;
            level->_currentRank = 3;
        }
    }
}

void StageDatas::ResetData() {
    UpdateIndex();
    ItemDatas<Stage>::ResetData();
    for (const auto& stage : list) {
        stage->count = 0;
        stage->isUnlocked = stage->isOwner = false;
        for (const auto& level : stage->levels) {
            level->count = 0;
            level->isUnlocked = level->isOwner = false;
            // A level without a model is only reported, and the reset carries on.
            if (level->model.empty()) engine::Log::Error(level->name + " NULL!");
        }
    }
}

void AchievementData::SetProcess(float value) {
    if (value == _process) return;
    // Stored before the event, so handlers that receive this object read the new progress.
    _process = value;
    OnAchievementChanged.Invoke(*this);
}

// The target grows in a straight line with the level. Base 10, scale 2, step 5 and level 3 give 10
// + 30 = 40; a fraction in the product is rounded down before the base is added.
std::int32_t AchievementData::processComplete() const {
    return processBase + static_cast<std::int32_t>(
                             std::floor(processScale * static_cast<float>(processStep) * static_cast<float>(level())));
}

// Not capped at 1: progress 50 towards a target of 40 gives 1.25.
float AchievementData::currentProcessPercent() const { return _process / static_cast<float>(processComplete()); }

Reward AchievementData::reward() const {
    Reward r = rewardBase;
    // The scale multiplies the level and isn't compounded: a base of 100, a scale of 1.5 and level
    // 2 pay 300.
    r.value = rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(level());
    return r;
}

// Pays nothing and changes nothing until the target is reached. The reward and the target both
// depend on the level, so both are taken before the level rises.
std::optional<Reward> AchievementData::Claim() {
    if (currentProcessPercent() < 1.0f) return std::nullopt;
    Reward paid = reward();
    // Surplus progress carries over: 50 against a target of 40 leaves 10. The change event fires
    // here, before the level is raised.
    SetProcess(_process - static_cast<float>(processComplete()));
    // The level stops at levelMax + 1: with levelMax 5, both 5 and 6 lead to 6.
    _level = std::min(_level, levelMax) + 1;
    return paid;
}

} // namespace game
