#pragma once
// racer --window: the game from boot in a desktop window, played by a person
// with mouse and keyboard, paced to the wall clock until the window closes
// (or the frame cap). Nothing is played for them.
#include "app/RunnerOptions.h"

namespace racer {

/// The exit status: 0 after the window closed, 2 when it could not open.
int PlayInWindow(const RunnerOptions& options);

} // namespace racer
