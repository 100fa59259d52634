#include "scenes/prefabs/LevelPrefab.h"

#include "engine/scene/Prefabs.h"
#include "gameplay/race/RaceZones.h"
#include "gameplay/track/LevelObject.h"

namespace game {

void RegisterLevelPrefabs() {
    engine::Prefabs::RegisterPrefix("Maps/", BuildLevelObject);
    // The types of objects that maps place, beside the track folder's own.
    RegisterRaceZoneObjectTypes();
}

} // namespace game
