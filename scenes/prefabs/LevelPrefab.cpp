#include "scenes/prefabs/LevelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "gameplay/cameras/CameraZoneTypes.h"
#include "gameplay/effects/EffectObjectTypes.h"
#include "gameplay/race/RaceZones.h"
#include "gameplay/track/LevelObject.h"
#include "gameplay/traffic/CityTraffic.h"
#include "gameplay/traffic/TrafficObjectTypes.h"
#include "scenes/prefabs/CameraRigPrefabs.h"

namespace game {

namespace {

/// A map's level object with its cameras and its city traffic.
engine::GameObject* BuildLevel(const std::string& resourcePath) {
    engine::GameObject* level = BuildLevelObject(resourcePath);
    if (!level) return nullptr;
    prefabs::AddMapCameras(*level);
    BuildCityTraffic(*level, resourcePath);
    return level;
}

} // namespace

void RegisterLevelPrefabs() {
    engine::Prefabs::RegisterPrefix("Maps/", BuildLevel);
    // The types of objects that maps place, beside the track folder's own.
    RegisterRaceZoneObjectTypes();
    RegisterCameraZoneObjectTypes();
    RegisterTrafficObjectTypes();
    RegisterEffectObjectTypes();
}

} // namespace game
