#include "gameplay/race/GameplayController.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MiniMapController.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayRaceHooks.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/race/modes/ModeRules.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/traffic/TrafficController.h"
#include "ui/race/UICountdown.h"

#include <algorithm>

namespace game {

namespace {

using Base::GameState;
using Base::GameStateManager;

/// Waits between set-up steps (scaled seconds).
constexpr float kSetupStepWait = 0.25f;
/// Unscaled seconds between a wait state and its end state.
constexpr float kEndStateDelay = 3.0f;
/// Traffic keeps this far from the first start slot (metres).
constexpr float kTrafficClearance = 30.0f;
/// The finish-ground probe: from 1 m above the car, 6 m down.
constexpr float kFlatProbeLift = 1.0f;
constexpr float kFlatProbeLength = 6.0f;
constexpr int kTargetFrameRate = 60;
/// A revived car sits this far above its checkpoint (metres), as after a checkpoint teleport.
constexpr float kCheckPointLift = 0.1f;
/// The car's camera mount the race camera follows (third person).
constexpr int kThirdPersonMount = 0;

bool InPlay() { return GameStateManager::CurrentState() == GameState::Play; }

std::shared_ptr<GameConfig> Config() { return DataManager::GameConfig; }

} // namespace

// ---- static accessors ---------------------------------------------------------

PlayerControllerBase* GameplayController::PlayerController() {
    Player* holder = player();
    return holder ? holder->controller.get() : nullptr;
}

Player* GameplayController::player() {
    GameplayController* controller = instance.get();
    return controller ? controller->_player.get() : nullptr;
}

game::LevelMap* GameplayController::LevelMap() {
    GameplayController* controller = instance.get();
    return controller ? controller->levelMap.get() : nullptr;
}

ModeData* GameplayController::modeData() {
    GameplayController* controller = instance.get();
    return controller ? controller->mode.get() : nullptr;
}

std::shared_ptr<VehicleBase> GameplayController::vehicleBase() {
    Player* holder = player();
    return holder ? holder->vehicleBase : nullptr;
}

GameMode GameplayController::Mode() {
    const ModeData* data = modeData();
    return data ? data->mode : GameMode::All;
}

engine::Vector3 GameplayController::GetPlayerPosition() {
    if (PlayerControllerBase* car = PlayerController(); car && car->carTranform) return car->carTranform->position();
    if (Player* holder = player()) return holder->transform()->position();
    return engine::Vector3::zero();
}

// ---- static operations ----------------------------------------------------------

void GameplayController::LevelComplete() {
    if (GameplayController* controller = instance.get()) controller->GameComplete();
}

void GameplayController::LevelFailed() {
    if (GameplayController* controller = instance.get()) controller->GameOver();
}

void GameplayController::SkipIntro() {
    GameplayController* controller = instance.get();
    if (!controller) return;
    controller->PostMessage(skipIntro);
    if (controller->introViewMap.IsRunning()) {
        controller->StopCoroutine(controller->introViewMap);
        controller->introViewMap = {};
        // The step it waits for runs on its own: it stops with the intro.
        controller->introStep_.Stop();
        controller->isSkipIntro = true;
    }
}

void GameplayController::SetControlSetting(int flags) {
    if (PlayerControllerBase* car = PlayerController()) car->SetControlSetting(flags, true);
}

void GameplayController::SetStartControl() {
    if (game::LevelMap* map = LevelMap()) SetControlSetting(map->startCarControl);
}

bool GameplayController::DoTimeSlow(const engine::AnimationCurve& curve, float minTimeScale, float duration,
                                    std::function<void()> onDone) {
    GameplayController* controller = instance.get();
    return controller && controller->StartSlowMotion(curve, minTimeScale, duration, std::move(onDone));
}

bool GameplayController::DoTimeSlow(float minTimeScale, float duration) {
    GameplayController* controller = instance.get();
    return controller &&
           controller->StartSlowMotion(controller->defaultTimeScaleCurve, minTimeScale, duration, nullptr);
}

int GameplayController::SettingToControlFlag(CarControlSetting setting) { return game::SettingToControlFlag(setting); }

int GameplayController::SettingToControlFlag(const std::vector<CarControlSetting>& settings) {
    return game::SettingToControlFlag(settings);
}

void GameplayController::ResetStatics() {
    instance.reset();
    OnModeDataChanged.Clear();
    GameplayMessage.Clear();
    StopResultCheck = false;
    pvpLap = 1;
    challengerLap = 1;
    DoTimeScale = false;
}

// ---- lifecycle ------------------------------------------------------------------------

void GameplayController::Awake() {
    if (!DataManager::VehicleDatas) {
        loadedStartScene_ = true;
        engine::SceneManager::LoadScene(0);
        return;
    }
    instance = this;
    RaceHooks::Register(gameObject()->GetOrAddComponent<GameplayRaceHooks>());
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void GameplayController::Start() {
    if (loadedStartScene_) return;
    StartCoroutine(InitLevel());
}

void GameplayController::OnApplicationFocus(bool focused) {
    if (focused) engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void GameplayController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(_player);
    map.Remap(racingManager);
}

void GameplayController::OnDestroy() {
    EndSlowMotion();
    if (game::LevelMap* map = levelMap.get()) engine::Destroy(map->gameObject());
    if (instance.get() == this) instance.reset();
}

// ---- set-up -------------------------------------------------------------------------------

engine::Routine GameplayController::InitLevel() {
    _trafficController = GetComponentInChildren<TrafficController>();
    Player::RaiseEvent(StatisticsId::CONTROLID, 0);
    StopResultCheck = false;
    EndSlowMotion();
    levelEnded_ = false;

    SelectFirstPlayLevel();
    const std::shared_ptr<StageLevel> level =
        DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    if (!level) {
        engine::Log::Error("GameplayController: no current level");
        co_return;
    }
    mode = std::make_shared<ModeData>();
    mode->mode = level->mode;
    mode->SetupTarget(*level);
    OnModeDataChanged.Invoke(*mode);

    if (!CreateLevelMap() || !HasStartSlotsForCars(*level)) {
        LevelLoadFailed(*level);
        co_return;
    }
    levelMap->Init();
    // A map that brings its own traffic has it under the level object.
    if (!_trafficController) _trafficController = GetComponentInChildren<TrafficController>();
    if (TrafficController* traffic = _trafficController.get(); traffic && !levelMap->startPositions.empty()) {
        if (engine::Transform* first = levelMap->startPositions.front().get())
            traffic->CreateVehicle(first->position(), kTrafficClearance);
    }

    co_await PlayerInit();
    if (!PlayerController()) co_return;
    co_await engine::WaitForSeconds{kSetupStepWait};
    RegisterTargetListener(*mode);
    co_await PrepareCars();
    co_await engine::WaitForSeconds{kSetupStepWait};
    GameStateManager::Ready();
    co_await PrePlay();
    GameStateManager::Play();
    StartLevel(mode->lap);
}

void GameplayController::SelectFirstPlayLevel() const {
    const std::shared_ptr<GameConfig> config = Config();
    if (!config || config->FTUELevel.empty() || !DataManager::UserData || !DataManager::StageDatas) return;
    if (DataManager::UserData->totalPlay() != 0) return;
    if (auto level = DataManager::StageDatas->GetLevelById(config->FTUELevel, GameMode::All)) {
        DataManager::StageDatas->SetCurrentLevel(level);
    }
}

bool GameplayController::CreateLevelMap() {
    const std::shared_ptr<StageLevel> level = DataManager::StageDatas->currentLevel();
    if (!level->model.empty()) {
        if (engine::GameObject* object = engine::Prefabs::Instantiate(level->model, transform())) {
            levelMap = object->GetComponent<game::LevelMap>();
        }
    }
    if (!levelMap) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("Level"))
            levelMap = tagged->GetComponent<game::LevelMap>();
    }
    if (!levelMap) {
        engine::Log::Error("Cannot Found LevelMap on Scene");
        return false;
    }
    return true;
}

bool GameplayController::HasStartSlotsForCars(const StageLevel& level) const {
    const int cars = GetCarCounr(mode->mode);
    const int slots = static_cast<int>(levelMap->startPositions.size());
    if (slots >= cars) return true;
    engine::Log::Error("[LevelMap] " + level.model + ": startSlots gives " + std::to_string(slots) + " of the " +
                       std::to_string(cars) + " start slots the level's cars need");
    return false;
}

void GameplayController::LevelLoadFailed(const StageLevel& level) {
    engine::Log::Error("GameplayController: level " + level.id + " failed to load; back to the menu");
    GameStateManager::Main();
}

engine::Routine GameplayController::PlayerInit() {
    if (!_player || !levelMap) co_return;
    engine::Quaternion rotation;
    const engine::Vector3 position = levelMap->GetStartPosition(rotation, GetCarCounr(mode->mode), true);
    startPosition_ = position;
    startRotation_ = rotation;
    co_await PrepareCarAt(position, rotation);
}

engine::Routine GameplayController::PrepareCarAt(engine::Vector3 position, engine::Quaternion rotation) {
    Player* holder = _player.get();
    if (!holder) co_return;
    co_await holder->SetupCar();
    PlayerControllerBase* car = PlayerController();
    if (!car) co_return;
    car->SetPosition(position, rotation);
    if (const std::shared_ptr<GameConfig> config = Config()) {
        car->statistics->SetHp(config->healthPlayer());
        car->statistics->SetTeleportCount(config->teleportCount());
    }
    const GameMode gameMode = mode->mode;
    const bool scoredRuns = gameMode == GameMode::Destroy || gameMode == GameMode::Jump;
    car->useLapStopCheck = !scoredRuns;
    car->SetTeleportByCheckPoint(levelMap->teleportCheckPoint);
    car->SetupToRun(gameMode);
    if (gameMode != GameMode::Pvp) car->driverHelper = 0;
    if (DataManager::UserData) car->statistics->SetShieldAmount(static_cast<float>(DataManager::UserData->shield()));
    car->InitCameraHub();
    if (scoredRuns && car->carController) car->carController->SetSteeringAssistance(false);
    ApplyPlayerCarStats(*car);
    co_await engine::NextFrame{};
}

void GameplayController::ApplyPlayerCarStats(PlayerControllerBase& car) const {
    RacingManager* racing = racingManager.get();
    const std::shared_ptr<VehicleBase> vehicle = vehicleBase();
    engine::VehicleController* controller = car.carController.get();
    if (!racing || !vehicle || !controller) return;
    const std::shared_ptr<UpgradeItem> acceleration = vehicle->acceleration();
    const std::shared_ptr<UpgradeItem> handling = vehicle->handling();
    const float handlingRatio =
        handling && handling->maxValue() != 0 ? handling->currentValue() / handling->maxValue() : 0.0f;
    racing->ApplyCarStats(*controller, vehicle->topSpeedValue(), acceleration ? acceleration->currentValue() : 0.0f,
                          handlingRatio, vehicle->nitroValue(),
                          DataManager::UserData ? DataManager::UserData->nitro() : 0);
}

engine::Routine GameplayController::PrepareCars() {
    if (RacingManager* racing = racingManager.get()) {
        engine::Routine bots = racing->Init(levelMap.get(), *mode, vehicleBase(), GetCarCounr(mode->mode));
        co_await std::move(bots);
    }
    co_await engine::NextFrame{};
}

engine::Routine GameplayController::PrePlay() {
    PlayerControllerBase* car = PlayerController();
    engine::Transform* carTransform = car ? car->carTranform.get() : nullptr;
    if (car) engine::VehicleController::SetPlayerVehicle(car->carController.get());
    if (GameplayCameraManager* camera = GameplayCameraManager::instance.get(); camera && car) {
        camera->InitCamera(mode->mode);
        engine::Transform* point = car->GetCameraPoint(kThirdPersonMount);
        camera->SetTargetFollow(point);
        camera->SetTargetLookat(point, 0, false, levelMap->cameraTrackDistance);
        camera->SetForcusTarget();
        camera->ResetSetSlowMotionFlag();
    }
    if (MiniMapController* miniMap = MiniMapController::instance.get(); miniMap && carTransform)
        miniMap->RegisterTrack(carTransform, true);

    isSkipIntro = false;
    PostMessage(intro);
    introViewMap = StartCoroutine(Intro());
    while (introViewMap.IsRunning()) co_await engine::NextFrame{};

    GameplayCameraManager* camera = GameplayCameraManager::instance.get();
    if (isSkipIntro) {
        if (camera) {
            camera->SetViewMapComplete(carTransform);
            camera->Camera3rd();
            camera->SetLastStateRun();
        }
        if (UICountdown* countdown = UICountdown::instance.get()) {
            co_await countdown->SetGo(1.0f);
        } else {
            SetStartControl();
            co_await engine::WaitForSeconds{1.0f};
        }
    } else if (camera) {
        camera->Camera3rd();
        camera->SetLastStateRun();
    }
    PostMessage(skipIntro);
    engine::Log::Info("Run");
}

engine::Routine GameplayController::Intro() {
    if (GameplayCameraManager* camera = GameplayCameraManager::instance.get()) {
        introStep_ = StartCoroutine(camera->IEViewMap());
        co_await introStep_;
        camera->DOCountDown();
    }
    if (UICountdown* countdown = UICountdown::instance.get()) {
        introStep_ = StartCoroutine(countdown->IECountDown());
        co_await introStep_;
    } else {
        // Without the HUD countdown nothing else gives the car its start controls.
        SetStartControl();
    }
    introViewMap = {};
}

// ---- race ---------------------------------------------------------------------------------------

void GameplayController::SetControlSetting(CarControlSetting setting) {
    if (PlayerControllerBase* car = PlayerController()) car->SetControlSetting(SettingToControlFlag(setting), false);
}

void GameplayController::PostMessage(const std::string& message) { GameplayMessage.Invoke(message); }

void GameplayController::StartLevel(int lap) {
    if (PlayerControllerBase* car = PlayerController()) car->SetLastConfig();
    if (Player* holder = _player.get()) holder->Run(lap);
    if (RacingManager* racing = racingManager.get()) {
        racing->Run(lap);
        racing->isRun = true;
    }
}

void GameplayController::Stop() {
    if (PlayerControllerBase* car = PlayerController()) car->Stop();
    if (RacingManager* racing = racingManager.get()) racing->isRun = false;
}

bool GameplayController::LatchLevelEnd() {
    if (levelEnded_ || !InPlay()) return false;
    levelEnded_ = true;
    return true;
}

void GameplayController::GameComplete() {
    if (!LatchLevelEnd()) return;
    PostMessage(ShowFlag);
    RacingManager* racing = racingManager.get();
    if (racing) {
        racing->isRun = false;
        if (Mode() == GameMode::Pvp) racing->UpdateTargetsGameover(false);
        racing->GetResult();
    }
    GameStateManager::WaitComplete();
    engine::Tweens::DelayedCall(
        kEndStateDelay,
        [] {
            if (Mode() != GameMode::Pvp) {
                if (PlayerControllerBase* car = PlayerController()) car->statistics->ClearListener();
            }
            GameStateManager::Complete();
        },
        true)
        .SetTarget(this);
}

void GameplayController::GameOver() {
    if (!LatchLevelEnd()) return;
    PostMessage(ShowFlag);
    Stop();
    UpdateTargetsGameover();
    if (RacingManager* racing = racingManager.get()) racing->GetResult();
    const int stars = mode ? mode->GetStar() : 0;
    engine::Log::Info("GameOver: " + std::to_string(stars));
    if (RacingManager* racing = racingManager.get()) racing->isRun = false;
    GameStateManager::WaitGameOver(true);
    engine::Tweens::DelayedCall(
        kEndStateDelay,
        [] {
            if (PlayerControllerBase* car = PlayerController()) car->statistics->ClearListener();
            GameStateManager::GameOver(true);
        },
        true)
        .SetTarget(this);
}

void GameplayController::RebornAtCheckPoint() {
    if (reborn_.IsRunning() || !mode || !levelMap) return;
    reborn_ = StartCoroutine(Reborn());
}

engine::Routine GameplayController::Reborn() {
    Player* holder = _player.get();
    PlayerControllerBase* car = PlayerController();
    if (!holder || !car) co_return;
    // The last checkpoint the car passed, else where it first started; no grid slot.
    engine::Vector3 position = startPosition_;
    engine::Quaternion rotation = startRotation_;
    LastCheckPointPose(*car, position, rotation);
    co_await PrepareCarAt(position, rotation);
    if (!PlayerController()) co_return;
    holder->AttachBus();
    RegisterTargetListener(*mode);
    StopResultCheck = false;
    if (GameplayCameraManager* camera = GameplayCameraManager::instance.get()) camera->SetForcusTarget();
    co_await engine::WaitForSeconds{1.0f};
    holder->Run(mode->lap);
    levelEnded_ = false;
    GameStateManager::Play();
    if (RacingManager* racing = racingManager.get()) racing->isRun = true;
}

void GameplayController::LastCheckPointPose(const PlayerControllerBase& car, engine::Vector3& position,
                                            engine::Quaternion& rotation) const {
    const AIPointController* points = car.pointController.get();
    if (!points || !levelMap) return;
    const auto& checkPoints = levelMap->checkPoints;
    const int index = points->checkPointIndex;
    if (index < 0 || index >= static_cast<int>(checkPoints.size())) return;
    const engine::Transform* checkPoint = checkPoints[static_cast<std::size_t>(index)].get();
    if (!checkPoint) return;
    // Where a checkpoint teleport puts the car.
    position = checkPoint->position() + engine::Vector3(0, kCheckPointLift, 0);
    rotation = engine::Quaternion::LookRotation(checkPoint->forward());
}

int GameplayController::GetCarCounr(GameMode gameMode) const {
    const std::shared_ptr<GameConfig> config = Config();
    if (!config) return 1;
    const ModeRules* rules = ModeRules::ForMode(gameMode);
    return rules && rules->UsesTrialCarCount() ? config->carTrialCount() : config->carCount();
}

// ---- slow motion --------------------------------------------------------------------------------

bool GameplayController::StartSlowMotion(const engine::AnimationCurve& curve, float minTimeScale, float duration,
                                         std::function<void()> onDone) {
    if (DoTimeScale) return false;
    if (duration <= 0) {
        if (onDone) onDone();
        return false;
    }
    const float minimum = engine::Mathf::Clamp01(minTimeScale);
    DoTimeScale = true;
    engine::Time::SetTimeScale(minimum);
    engine::Tween& tween =
        engine::Tweens::Between<float>(0.0f, 1.0f, duration,
                                       [minimum](float v) { engine::Time::SetTimeScale(minimum + (1 - minimum) * v); })
            .SetEase(curve)
            .SetUnscaled(true)
            .SetTarget(this)
            .OnComplete([onDone = std::move(onDone)] {
                DoTimeScale = false;
                engine::Time::SetTimeScale(1);
                if (onDone) onDone();
            });
    slowMotion_ = engine::TweenHandle(tween);
    return true;
}

void GameplayController::EndSlowMotion() {
    if (!slowMotion_.IsActive() && !DoTimeScale) return;
    slowMotion_.Kill();
    slowMotion_.reset();
    DoTimeScale = false;
    engine::Time::SetTimeScale(1);
}

// ---- targets and results ----------------------------------------------------------------------

void GameplayController::RegisterTargetListener(ModeData& modeData) {
    engine::Log::Info("RegisterTargetListener");
    for (const auto& target : modeData.targets) {
        if (const ModeRules* rules = ModeRules::ForTarget(target->target()))
            rules->RegisterTargetListener(*this, target);
    }
}

void GameplayController::ListenWhilePlaying(int id, std::function<void(float)> listener) {
    PlayerControllerBase* car = PlayerController();
    if (!car) return;
    car->statistics->RegisterListener(id, StatisticsListener([listener = std::move(listener)](float value) {
                                          if (InPlay()) listener(value);
                                      }));
}

void GameplayController::RegisterStatisticValue(int id) {
    PlayerControllerBase* car = PlayerController();
    if (!car || car->statistics->HasValue(id)) return;
    car->statistics->RegisterValue(id, 0);
}

void GameplayController::GameResultUpdate(bool onlyWinLoss) {
    if (!mode) return;
    const int result = mode->IsPass(onlyWinLoss);
    if (result < 0) GameOver();
    if (result > 0) GameComplete();
}

bool GameplayController::CompleteCheck(LevelTargetType type) const {
    const std::shared_ptr<LevelTarget> target = mode ? mode->Find(type) : nullptr;
    return target && target->IsCompleted();
}

void GameplayController::CheckResultFailed() {
    ModeData* data = modeData();
    const ModeRules* rules = ModeRules::ForMode(Mode());
    LevelTargetType type{};
    if (data && rules && rules->HasFailureTarget(type)) {
        const std::shared_ptr<LevelTarget> target = data->Find(type);
        PlayerControllerBase* car = PlayerController();
        const bool stopped = car && car->carController && car->carController->speed() < kStoppedSpeed;
        if (target && stopped && target->IsPass()) {
            LevelComplete();
            return;
        }
    }
    LevelFailed();
}

bool GameplayController::EndFlatCheck(engine::Vector3 position) const {
    const auto hits =
        engine::Physics::RaycastAll(position + engine::Vector3(0, kFlatProbeLift, 0), engine::Vector3::down(),
                                    kFlatProbeLength, groundLayer, engine::QueryTriggerInteraction::Collide);
    return std::any_of(hits.begin(), hits.end(), [this](const engine::RaycastHit& hit) {
        return hit.transform && hit.transform->gameObject()->CompareTag(completeTag);
    });
}

void GameplayController::UpdateTargetsGameover() {
    if (!mode) return;
    for (const auto& target : mode->targets) {
        if (const ModeRules* rules = ModeRules::ForTarget(target->target()))
            rules->UpdateTargetGameover(*this, *target);
        target->UpdateTarget();
    }
}

void GameplayController::TestTarget(LevelTargetType type) {
    const std::shared_ptr<LevelTarget> target = mode ? mode->Find(type) : nullptr;
    if (!target) return;
    target->UpdateTarget(testValue);
    engine::Log::Info(std::to_string(target->GetStar()));
}

} // namespace game
