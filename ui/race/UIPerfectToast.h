#pragma once
// The HUD's short centre toast ("ROUND 2"). Until the HUD exists nothing is
// shown.
#include <string>

namespace game {

class UIPerfectToast {
public:
    /// Shows `text` for `seconds`.
    static void Set(const std::string& /*text*/, float /*seconds*/) {}
};

} // namespace game
