#pragma once
// A player's identity; the profile derives from it. Every field is saved.
#include <string>

namespace game {

struct PlayerDataBase {
    std::string id;
    std::string name;
    std::string countryCode;
};

} // namespace game
