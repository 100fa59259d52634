#include "scenes/prefabs/LevelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "gameplay/cameras/CameraZoneTypes.h"
#include "gameplay/race/RaceZones.h"
#include "gameplay/track/LevelObject.h"
#include "scenes/prefabs/CameraRigPrefabs.h"

namespace game {

void RegisterLevelPrefabs() {
    engine::Prefabs::RegisterPrefix("Maps/", [](const std::string& name) {
        engine::GameObject* level = BuildLevelObject(name);
        if (level) prefabs::AddMapCameras(*level);
        return level;
    });
    // The types of objects that maps place, beside the track folder's own.
    RegisterRaceZoneObjectTypes();
    RegisterCameraZoneObjectTypes();
}

} // namespace game
