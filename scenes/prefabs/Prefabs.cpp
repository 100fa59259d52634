#include "scenes/prefabs/Prefabs.h"

#include "framework/core/GameStateManager.h"
#include "framework/debug/DebugMode.h"
#include "framework/delay/DelayComponents.h"
#include "framework/loading/LoadScene.h"
#include "scenes/prefabs/AdsPrefabs.h"
#include "scenes/prefabs/CarCustomisation.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/LevelPrefab.h"
#include "scenes/prefabs/RaceObjects.h"

namespace game {

namespace {

/// The framework's operations that scene action lists call by name. Each is
/// registered here, explicitly: a registration at static initialisation in a
/// file that nothing else references can be left out of a program.
void RegisterFrameworkOperations() {
    Base::GameStateManager::RegisterOperations();
    RegisterDebugModeOperations();
    RegisterDelayOperations();
    RegisterLoadSceneOperations();
}

} // namespace

void RegisterPrefabs() {
    RegisterFrameworkOperations();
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
