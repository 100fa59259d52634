/*
 * Judges a measured value against a threshold list and remembers the index of the first one
 * reached. Initialisation happens on the first judgement or query that needs it, so thresholds and
 * direction have to be set before that.
 */
#include "gameplay/race/LevelTarget.h"

namespace game {

void LevelTarget::SetTarget(LevelTargetType type) {
    target_ = type;
    isUpdateRevese_ = type == LevelTargetType::RaceOrder || type == LevelTargetType::Time;
}

void LevelTarget::Init() {
    currentTarget = isUpdateRevese_ ? static_cast<int>(values.size()) - 1 : -1;
    isInit = true;
}

void LevelTarget::UpdateTarget() { UpdateTarget(curentValue_); }

void LevelTarget::UpdateTarget(float value) {
    if (!isInit) Init();
    curentValue_ = value;
    // The list runs best first, so the first match wins: reversed thresholds {1, 2, 3} give index
    // 1 for value 2 and -1 for value 4.
    currentTarget = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (Reaches(value, values[i])) {
            currentTarget = static_cast<int>(i);
            break;
        }
    }
}

bool LevelTarget::IsPass() {
    if (!isInit) Init();
    return optional || currentTarget >= 0;
}

bool LevelTarget::IsCompleted() {
    if (!isInit) Init();
    return !values.empty() && Reaches(curentValue_, values.front());
}

int LevelTarget::GetStar() const {
    if (currentTarget < 0 || currentTarget >= static_cast<int>(values.size())) return 0;
    if (currentTarget >= static_cast<int>(stars.size())) return 0;
    return stars[static_cast<std::size_t>(currentTarget)];
}

} // namespace game
