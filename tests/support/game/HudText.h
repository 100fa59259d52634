#pragma once
// The race HUD's texts as a player reads them, by object name.
#include <string>

namespace testing_support {

/// The text of the active object `name`, "" when it is not shown.
std::string Shown(const char* name);
/// The countdown sign on screen ("3", "2", "1", "GO"), "" when none.
std::string CountdownSign();

} // namespace testing_support
