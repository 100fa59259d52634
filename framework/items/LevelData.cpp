/*
 * Computes the progress a level needs and moves up one level once it is reached.
 */
#include "framework/items/LevelData.h"

#include "framework/core/SafeConvert.h"

namespace game {

std::int32_t LevelData::processComplete() const {
    const float steps = static_cast<float>(static_cast<std::int64_t>(processStep) * level());
    return processBase + Base::FloorToInt(processScale * steps);
}

void LevelData::LevelUp() {
    if (!isLevelUp()) return;
    // Subtracted before _level changes, because processComplete() depends on the level.
    SetProcess(process() - static_cast<float>(processComplete()));
    _level = level() + 1;
}

} // namespace game
