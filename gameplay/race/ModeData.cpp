/*
 * Turns a stage level's missions into shared targets and condenses their state into one pass, fail
 * or play-on answer and a star count. Setup fills the list, measured values are then fed to the
 * targets, and the queries walk the list in order. That order carries meaning: the lap target has
 * to precede the mission target for the pass check and for CompletedTrack to work.
 */
#include "gameplay/race/ModeData.h"

#include "data/stages/StageDatas.h"
#include "engine/base/Random.h"
#include "engine/text/TextFormat.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/modes/ModeRules.h"

namespace game {

namespace {

int StarsOfRank(const std::string& id) {
    if (id == "rank_1") return 3;
    if (id == "rank_2") return 2;
    if (id == "rank_3") return 1;
    return 0;
}

} // namespace

void ModeData::SetupTarget(const StageLevel& level) {
    lap = level.mode == GameMode::Pvp ? GameplayController::pvpLap : GameplayController::challengerLap;
    auto lapTarget = std::make_shared<LevelTarget>();
    lapTarget->SetTarget(LevelTargetType::CompleteTrack);
    lapTarget->values = {static_cast<float>(lap)};
    lapTarget->stars = {0};
    lapTarget->isSummary = false;
    lapTarget->optional = level.mode != GameMode::Pvp;

    auto missionTarget = std::make_shared<LevelTarget>();
    missionTarget->optional = true;
    for (const auto& mission : level.missions) {
        if (!mission) continue;
        // The lap target joins the list only through a "complete" mission, whereas the mission
        // target is appended after the loop in every case, even with no thresholds.
        if (mission->id == "complete") {
            targets.push_back(lapTarget);
        } else if (const int stars = StarsOfRank(mission->id); stars > 0) {
            SetupMisstion(*missionTarget, level.mode, stars, mission->target);
        }
    }
    // Read after the loop because the mode's rules receive the target by reference and can set its
    // type while thresholds are added.
    const auto type = missionTarget->target();
    if (type == LevelTargetType::RaceOrder || type == LevelTargetType::Time)
        lapTarget->isSummary = !missionTarget->isSummary;
    targets.push_back(missionTarget);
}

void ModeData::SetupMisstion(LevelTarget& target, GameMode levelMode, int star, int value) {
    target.values.push_back(static_cast<float>(value));
    target.stars.push_back(star);
    if (const ModeRules* rules = ModeRules::ForMode(levelMode))
        rules->ShapeMissionTarget(target, *this, static_cast<float>(value));
}

void ModeData::SetupFreeTarget(const StageLevel& level) {
    if (level.missions.empty()) return;
    // The result is used directly as an index, so this relies on Range excluding its upper bound.
    const int pick = engine::Random::Range(0, static_cast<int>(level.missions.size()));
    const auto& mission = level.missions[static_cast<std::size_t>(pick)];
    auto target = std::make_shared<LevelTarget>();
    target->SetTarget(LevelTargetType::Distance);
    target->optional = false;
    target->stars = {3};
    target->values = {mission ? static_cast<float>(mission->target) : 0.0f};
    targets.push_back(std::move(target));
}

int ModeData::IsPass(bool onlyWinLoss) {
    bool lapPassed = false;
    for (const auto& target : targets) {
        const bool pass = target->IsPass();
        // Recorded before the failure check, so a later target can see it: with the lap target
        // passed and a time target missed the result is -1, while a missed lap target on its own
        // gives 0. An empty list gives 1.
        if (target->target() == LevelTargetType::CompleteTrack) lapPassed = pass;
        if (!pass) return isSummary || onlyWinLoss || lapPassed ? -1 : 0;
    }
    return 1;
}

int ModeData::GetStar() {
    int best = 0;
    for (const auto& target : targets) {
        if (target->IsPass()) best = std::max(best, target->GetStar());
    }
    return best;
}

void ModeData::CompletedTrack() {
    if (!targets.empty() && targets.front()->target() == LevelTargetType::CompleteTrack)
        targets.front()->optional = true;
}

std::shared_ptr<LevelTarget> ModeData::Find(LevelTargetType type) const {
    for (const auto& target : targets) {
        if (target->target() == type) return target;
    }
    return nullptr;
}

std::string ModeData::ToString() const {
    std::string text = std::string(GameModeName(mode)) + ", lap " + std::to_string(lap) + ", targets [";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(static_cast<int>(targets[i]->target())) + ":" +
                engine::TextFormat::ToString(targets[i]->curentValue());
    }
    return text + "]";
}

} // namespace game
