/*
 * Shows the player vehicle's speed each frame and forwards the HUD buttons to the race code.
 * LateUpdate reads vehicle and unit afresh every time, so a changed setting or a new car needs no
 * notification. The button methods hold no race state of their own: they look up the player or car
 * when they run and do nothing without one, or pass straight on to GameplayController.
 */
#include "ui/race/UIDashboard.h"

#include "engine/events/ActionList.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "ui/common/VideoReward.h"

#include <cmath>

namespace game {

void UIDashboard::Awake() {
    if (engine::Button* button = buttonRepairCar.get()) {
        repairSubscription_ = button->onClick.Subscribe([this] { RepairCar(); });
    }
}

// The state subscription lives only from here to OnDisable, while the repair button's one is made
// once in Awake.
void UIDashboard::OnEnable() {
    ResetUnitLabel();
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState, Base::GameState, const std::any&) { ResetUnitLabel(); });
}

void UIDashboard::OnDisable() { stateSubscription_.Reset(); }

void UIDashboard::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(buttonRepairCar);
    map.Remap(speedLabel);
    map.Remap(speedValue);
}

// Writes to the unit label, not to the number; the number keeps its last value until LateUpdate
// replaces both.
void UIDashboard::ResetUnitLabel() {
    if (engine::Text* label = speedLabel.get()) label->SetText("0");
}

void UIDashboard::LateUpdate() {
    const engine::VehicleController* vehicle = engine::VehicleController::playerVehicle();
    // Without a player vehicle both labels stay as they are.
    if (!vehicle) return;
    const bool miles = engine::VehicleSettings::Instance().useMPH;
    if (engine::Text* label = speedLabel.get()) label->SetText(miles ? MPH : KMH);
    // The vehicle's speed is taken as kilometres per hour and rounded down: 99 shows as 99, or in
    // miles 99 x 0.62 = 61.38 as 61.
    const float shown = miles ? vehicle->speed() * kMilesPerKilometre : vehicle->speed();
    speed = static_cast<int>(std::floor(shown));
    if (engine::Text* value = speedValue.get()) value->SetText(std::to_string(speed));
}

void UIDashboard::RepairCar() {
    // The callback captures nothing and looks the player up when it runs, so it depends on neither
    // this dashboard nor a player from the time of the click.
    VideoReward::Request("ingame", "repair_car", [] {
        if (Player* player = GameplayController::player()) player->RepairCar();
    });
}

void UIDashboard::SkipIntro() { GameplayController::SkipIntro(); }

void UIDashboard::ControlSettingStart() { GameplayController::SetStartControl(); }

void UIDashboard::Teleport() {
    if (PlayerControllerBase* car = GameplayController::PlayerController()) car->CheckAndTeleport(0, false);
}

void UIDashboard::GoToGara() {
    if (Base::GameStateManager::CurrentState() == Base::GameState::Play) GameplayController::LevelComplete();
}

// Each string is the name an operation is registered under, independent of the C++ name: renaming
// a method leaves it valid, changing the string does not.
void RegisterDashboardOperations() {
    engine::ActionRegistry::RegisterVoid<UIDashboard>("RepairCar", &UIDashboard::RepairCar);
    engine::ActionRegistry::RegisterVoid<UIDashboard>("SkipIntro", &UIDashboard::SkipIntro);
    engine::ActionRegistry::RegisterVoid<UIDashboard>("ControlSettingStart", &UIDashboard::ControlSettingStart);
    engine::ActionRegistry::RegisterVoid<UIDashboard>("Teleport", &UIDashboard::Teleport);
    engine::ActionRegistry::RegisterVoid<UIDashboard>("GoToGara", &UIDashboard::GoToGara);
}

} // namespace game
