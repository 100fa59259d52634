#include "scenes/prefabs/LevelPrefab.h"

#include "engine/scene/Prefabs.h"
#include "gameplay/track/LevelObject.h"

namespace game {

void RegisterLevelPrefabs() { engine::Prefabs::RegisterPrefix("Maps/", BuildLevelObject); }

} // namespace game
