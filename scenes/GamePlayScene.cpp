#include "scenes/GamePlayScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "scenes/prefabs/CameraRigPrefabs.h"
#include "scenes/prefabs/DrivingControls.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/MiniMapPrefab.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/RaceObjects.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/race/DrivingFeelSliders.h"

namespace game {

namespace {

/// The control settings on their own canvas, with the on-screen button
/// sensitivity slider beside the controller types and the driving feel.
void BuildSettingsCanvas() {
    engine::GameObject* canvas = ui_parts::Rect(names::kControlSettingsCanvas, nullptr, {1920, 1080});
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* settings = BuildControlSettings(canvas->transform());
    engine::GameObject* sensitivity = ui_parts::Rect(names::kSliderButtonSensitivity, settings->transform(), {400, 60});
    sensitivity->AddComponent<engine::Slider>();
    sensitivity->AddComponent<UIButtonSentivityComponent>();
}

} // namespace

void BuildGamePlayScene(engine::Scene&) {
    // Cameras and the mini map first: the cars the level spawns register with them.
    prefabs::BuildRaceCameras();
    prefabs::BuildMiniMap();
    // The HUD canvas carries the driving controls; the order list rides on it.
    if (engine::GameObject* hud = engine::Prefabs::Instantiate(kHudCanvasPrefab)) {
        prefabs::BuildRaceOrder(hud->transform());
    }
    BuildSettingsCanvas();
    engine::Prefabs::Instantiate(prefabs::kEndGameCanvasPrefab);
    // The gameplay controller sets the level up from the current level when it starts.
    engine::Prefabs::Instantiate(kRaceObjectsPrefab);
}

} // namespace game
