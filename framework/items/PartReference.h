#pragma once
// A reference from a vehicle to one of its parts: `modelName` names the chosen
// part item. Both fields are saved.
#include <string>

namespace game {

struct SpecialItem {
    std::string id;
    std::string modelName;
};

} // namespace game
