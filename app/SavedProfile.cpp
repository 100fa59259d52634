/*
 * Reads the save file afresh and condenses it into one line of text, so the figures come from the
 * file and not from objects still live in the run.
 */
#include "app/SavedProfile.h"

#include "data/managers/GameData.h"
#include "data/managers/SaveSchema.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "framework/save/DataManagerBase.h"
#include "framework/save/FileData.h"

#include <fmt/format.h>

namespace racer {

std::string SavedProfileLine() {
    const auto saved = game::FileData::Load<game::GameData>(Base::DataManagerBase::SAVEFILE);
    if (!saved || !saved->userData) return "saved profile: none (the save file is missing or cannot be read)";
    int levels = 0, finished = 0;
    for (const auto& stage : saved->stageDatas) {
        // Empty entries are passed over and not counted, so the total covers just the levels that
        // are present.
        if (!stage) continue;
        for (const auto& level : stage->saveLevels) {
            if (!level) continue;
            ++levels;
            // The comparison adds 0 or 1: ranks 0, 2 and 1 give 2 finished of 3.
            finished += level->currentRank() > 0;
        }
    }
    const game::UserData& user = *saved->userData;
    return fmt::format("saved profile: Cash {}, Token {}, level point {}, levels finished {} of {}",
                       user.totalSoftCurrency(), user.totalHardCurrency(), user.levelPoint(), finished, levels);
}

} // namespace racer
