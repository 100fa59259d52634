/*
 * Builds the player's car, passes race commands on to it and links its statistics to listeners.
 * SetupCar picks a vehicle, has OnCarChanged instantiate and configure it, and resets the car;
 * later calls reuse it. The race commands do nothing while there is no car. Listeners live in a
 * static bus keyed by statistic id, so they can register before a car exists, and AttachBus copies
 * them to the new car. ResetStatics empties the bus and forgets the current car.
 */
#include "gameplay/player/Player.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/opponents/FakePlayerData.h"
#include "data/profile/UserData.h"
#include "data/settings/GameplaySettingManager.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/CarNames.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/LevelMap.h"
#include "services/stats/GameStats.h"
#include "ui/race/UIFakePlayer.h"
#include "ui/race/UIPerfectToast.h"

#include <algorithm>

namespace game {

namespace {

/// Where a new car waits until the race places it.
constexpr engine::Vector3 kParkingPosition{-100, -100, -100};
/// Seconds the run number stays on screen.
constexpr float kRoundToastSeconds = 3.0f;

engine::Ref<PlayerControllerBase>& CurrentCar() {
    static engine::Ref<PlayerControllerBase> car;
    return car;
}

// Exists for its side effect: initialising it registers ResetStatics.
const bool kRegistered = [] {
    engine::ProcessState::Register("Player", &Player::ResetStatics);
    return true;
}();

} // namespace

std::map<int, Player::ListenerChain>& Player::OnValueUpdateAction() {
    static std::map<int, ListenerChain> bus;
    return bus;
}

void Player::ResetStatics() {
    OnValueUpdateAction().clear();
    CurrentCar().reset();
}

PlayerControllerBase* Player::playerController() { return CurrentCar().get(); }

void Player::SetPlayerController(PlayerControllerBase* car) { CurrentCar() = car; }

// Stored in the bus for cars still to come and, if a car is current, added to its statistics too,
// since AttachBus runs only when a car is built.
void Player::RegisterValueUpdateListener(int id, const StatisticsListener& callback) {
    OnValueUpdateAction()[id].push_back(callback);
    if (PlayerControllerBase* car = playerController()) car->statistics->RegisterListener(id, callback);
}

// Takes one matching entry out of the bus, so a callback registered twice stays there once.
void Player::RemoveValueUpdateListener(int id, const StatisticsListener& callback) {
    auto& bus = OnValueUpdateAction();
    if (auto chain = bus.find(id); chain != bus.end()) {
        auto& listeners = chain->second;
        if (auto it = std::find(listeners.begin(), listeners.end(), callback); it != listeners.end())
            listeners.erase(it);
    }
    if (PlayerControllerBase* car = playerController()) car->statistics->RemoveListener(id, callback);
}

// Calls the bus's listeners directly, past the car's statistics, so it works without a car. An id
// nobody registered is ignored, and find leaves no empty chain behind.
void Player::RaiseEvent(int id, float value) {
    auto& bus = OnValueUpdateAction();
    auto chain = bus.find(id);
    if (chain == bus.end()) return;
    // A copy: a listener may register or remove listeners while it runs.
    const ListenerChain listeners = chain->second;
    for (const auto& listener : listeners) listener(value);
}

void Player::AttachBus() {
    PlayerControllerBase* car = controller.get();
    if (!car) return;
    // Clearing first keeps a repeated attach from registering the same listeners twice.
    car->statistics->ClearListener();
    for (const auto& [id, chain] : OnValueUpdateAction()) {
        for (const auto& listener : chain) car->statistics->RegisterListener(id, listener);
    }
}

// The first play uses the configured FTUECharacter if one is set, later plays the current vehicle.
// Without a vehicle list the result is null, which OnCarChanged reports as a failure.
std::shared_ptr<VehicleBase> Player::SelectVehicle() const {
    const auto& vehicles = DataManager::VehicleDatas;
    if (!vehicles) return nullptr;
    const auto& config = DataManager::GameConfig;
    const bool firstPlay = DataManager::UserData && DataManager::UserData->totalPlay() == 0;
    if (firstPlay && config && !config->FTUECharacter.empty()) return vehicles->GetById(config->FTUECharacter);
    return vehicles->current();
}

engine::Routine Player::SetupCar() {
    // Only a call that finds no car builds one and adds the card. A failed build ends the routine,
    // and the next call tries again.
    if (!controller) {
        if (!OnCarChanged(SelectVehicle())) co_return;
        // The player's own card joins the race's cards once, with the car.
        if (std::shared_ptr<FakePlayerBase> card = DataManager::FakeInfo()) GameStats::playerList.push_back(card);
    }
    PlayerControllerBase* car = controller.get();
    if (!car) co_return;
    // Control is taken away before the reset and the engine start, and this routine does not
    // itself give it back.
    if (engine::VehicleController* vehicle = car->carController.get()) vehicle->SetCanControl(false);
    car->Reset();
    if (UIFakePlayer* card = car->fakePlayer.get()) card->FillData(DataManager::FakeInfo());
    if (engine::VehicleController* vehicle = car->carController.get()) vehicle->StartEngine();
    co_await engine::NextFrame{};
}

// Members change only once the car component is found, so a missing vehicle, template or component
// returns false with `controller` and `vehicleBase` as they were. An object without the component
// is destroyed again.
bool Player::OnCarChanged(const std::shared_ptr<VehicleBase>& vehicle) {
    engine::Log::Info("OnCarChanged");
    if (!vehicle) {
        engine::Log::Error("Player: no vehicle to build the car from");
        return false;
    }
    // Built under the player, so that the car and its body belong to the race
    // scene's physics world even while another scene is still the active one.
    engine::GameObject* object = engine::Prefabs::Instantiate(vehicle->model, transform());
    if (object) object->transform()->SetPositionAndRotation(kParkingPosition, engine::Quaternion::identity());
    PlayerControllerBase* car = object ? object->GetComponent<PlayerControllerBase>() : nullptr;
    if (!car) {
        engine::Log::Error("Player: no car template " + vehicle->model);
        if (object) engine::Destroy(object);
        return false;
    }
    object->SetName(kPlayerCarName);
    vehicleBase = vehicle;
    controller = car;
    if (engine::VehicleController* carController = car->carController.get()) carController->CreateAudio(true);
    car->SetIsBot(false);
    // Needs `controller`, set above. It copies the listeners known so far; once the car is
    // current, RegisterValueUpdateListener reaches it directly.
    AttachBus();
    car->driverHelper = GameplaySettingManager::GetDrivelper();
    if (engine::VehicleController* carController = car->carController.get()) {
        carController->SetSteeringAssistanceLinear(GameplaySettingManager::GetUILinearVerlocity());
        carController->SetSteeringAssistanceAngular(GameplaySettingManager::GetUIAngularVerlocity());
    }
    car->statistics->id = 1;
    car->statistics->name = vehicle->name;
    SetPlayerController(car);
    if (AIPointController* points = car->pointController.get()) {
        teleportSubscription_ = points->OnTeleport.Subscribe([this] { OnCarTeleport(); });
    }
    return true;
}

// Camera and body are handled in every mode. Only in Destroy and Jump does a teleport also count
// as a new round: a stored ROUND of 1 becomes 2 and the toast reads "ROUND 2".
void Player::OnCarTeleport() {
    PlayerControllerBase* car = controller.get();
    GameplayCameraManager* camera = GameplayCameraManager::instance.get();
    if (camera) camera->Camera3rd();
    if (car && car->carController) {
        if (engine::Rigidbody* body = car->carController->rigidbody()) body->SetConstraints(0);
    }
    if (camera) camera->SetForcusTarget();
    const GameMode mode = GameplayController::Mode();
    if (!car || (mode != GameMode::Destroy && mode != GameMode::Jump)) return;
    const int round = static_cast<int>(car->statistics->GetValue(StatisticsId::ROUND, 1)) + 1;
    car->statistics->PostValue(StatisticsId::ROUND, static_cast<float>(round), true);
    UIPerfectToast::Set("ROUND " + std::to_string(round), kRoundToastSeconds);
}

void Player::Run(int lap) {
    PlayerControllerBase* car = controller.get();
    if (!car) return;
    // Lap and inputs are set before the car's own Run, so it starts with the new values.
    car->stoplap = lap;
    if (engine::VehicleController* vehicle = car->carController.get())
        vehicle->SetInputs(engine::MobileInput::current());
    car->Run();
}

void Player::Stop() {
    if (PlayerControllerBase* car = controller.get()) car->Stop();
}

void Player::SetPosition(engine::Vector3 position, engine::Quaternion rotation) {
    if (PlayerControllerBase* car = controller.get()) car->SetPosition(position, rotation);
}

void Player::RepairCar() {
    PlayerControllerBase* car = controller.get();
    if (car && car->carController) car->carController->Repair();
}

void Player::ResetCar() {
    PlayerControllerBase* car = controller.get();
    if (!car) return;
    const LevelMap* map = GameplayController::LevelMap();
    // Checkpoints are used only if the map asks for it and lists at least one; otherwise, or
    // without a map, the car resets by its own method.
    if (map && map->teleportCheckPoint && !map->checkPoints.empty()) {
        ResetClosestCheckPoint();
    } else {
        car->ResetCar();
    }
}

void Player::ResetClosestCheckPoint() {
    PlayerControllerBase* car = controller.get();
    const LevelMap* map = GameplayController::LevelMap();
    if (!car || !car->carTranform || !map) return;
    const engine::Vector3 at = car->carTranform->position();
    const engine::Transform* nearest = nullptr;
    float best = 0;
    for (const auto& ref : map->checkPoints) {
        const engine::Transform* point = ref.get();
        if (!point) continue;
        const float distance = engine::Vector3::Distance(at, point->position());
        // The first point is taken whatever its distance, since `best` means nothing yet. A tie
        // keeps the earlier one: distances 12, 7, 7 pick the second.
        if (!nearest || distance < best) {
            nearest = point;
            best = distance;
        }
    }
    // The car also takes the checkpoint's rotation, so each checkpoint must face the way the car
    // should.
    if (nearest) car->SetPosition(nearest->position(), nearest->rotation());
}

} // namespace game
