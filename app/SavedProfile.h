#pragma once
// The profile as the save file holds it, read back from the data folder
// after the run: what the next run starts from.
#include <string>

namespace racer {

/// "saved profile: Cash 930, Token 0, level point 0.5, levels finished 3 of 24", or why it cannot be read.
std::string SavedProfileLine();

} // namespace racer
