#include "scenes/prefabs/Prefabs.h"

#include "scenes/prefabs/AdsPrefabs.h"
#include "scenes/prefabs/CarCustomisation.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/LevelPrefab.h"
#include "scenes/prefabs/RaceObjects.h"

namespace game {

void RegisterPrefabs() {
    RegisterCarPrefabs();
    RegisterWheelPrefabs();
    RegisterLevelPrefabs();
    prefabs::RegisterAdsManager();
    prefabs::RegisterAdvertyHelper();
    RegisterRacePrefabs();
    RegisterHudPrefabs();
    prefabs::RegisterEndGameCanvas();
}

} // namespace game
