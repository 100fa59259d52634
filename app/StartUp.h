#pragma once
// What every racer run does first: the data folder, then the game's layers,
// prefabs and scenes registered with the running engine and the start scene
// loaded (it places the persistent managers and the UI root).
#include "app/RunnerOptions.h"

namespace racer {

/// Points the persistent data folder at --data-dir; call before the engine starts.
void UseDataFolder(const RunnerOptions& options);
/// Registers the game with the running engine and loads the start scene; false when it did not load.
bool LoadStartScene();

} // namespace racer
