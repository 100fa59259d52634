/*
 * Serves the cards a level lookup and upper-casing; the unsigned char cast keeps toupper defined
 * for negative chars.
 */
#include "ui/garage/UISelectItemBase.h"

namespace game {

int PlayerLevel() { return DataManager::UserData ? DataManager::UserData->levelData.level() : 1; }

std::string UpperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace game
