/*
 * Runs one car around its vehicle controller: drives control flags, inputs and placement, and
 * copies speed, nitro, drift and air values into the shared statistics, whose listeners hear of
 * changes. Damage leads through DoTakeDamage to CheckAndTeleport, which teleports the car, resets
 * it or fails the race; Teleport then restores the state saved by SetLastConfig and DoTeleport
 * moves the car. Shield, destruction and teleport each hold a flag that ghost() reads, and
 * RefreshGhostLayer carries the result to the contact body. Init has to find a vehicle controller
 * first, and SetLastConfig has to run before the first teleport. Race-wide effects go through
 * RaceHooks.
 */
#include "gameplay/player/PlayerControllerBase.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/cameras/CameraHub.h"
#include "gameplay/effects/CarContact.h"
#include "gameplay/effects/CarDeco.h"
#include "gameplay/effects/FxManager.h"
#include "ui/race/UIFakePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace game {

using engine::Vector3;

namespace {

constexpr int kBotTeleports = 99999;
constexpr float kShieldSeconds = 10;
constexpr float kEnergyFeedSeconds = 0.2f;
constexpr float kSlowMotionScale = 0.3f;

bool InPlay() { return Base::GameStateManager::CurrentState() == Base::GameState::Play; }

/// The loaded configuration, or its defaults while none is loaded.
GameConfig& Config() {
    // One shared object for the whole process, handed out by mutable reference: a change made to
    // it would stay for later callers.
    static GameConfig defaults;
    return DataManager::GameConfig ? *DataManager::GameConfig : defaults;
}

} // namespace

int SettingToControlFlag(CarControlSetting setting) {
    // For example Brake (4) gives 1 << 3 = 8 and HandBrake (5) gives 16. Full is answered before
    // the shift, and None falls to 0 because a shift by v − 1 would be negative.
    const int v = static_cast<int>(setting);
    if (setting == CarControlSetting::Full) return -1;
    return v >= 1 ? 1 << (v - 1) : 0;
}

// For example {Gas, Brake} gives 1 | 8 = 9. A repeated setting changes nothing, and a Full
// anywhere in the list ends the loop with −1.
int SettingToControlFlag(const std::vector<CarControlSetting>& settings) {
    int flags = 0;
    for (const CarControlSetting s : settings) {
        if (s == CarControlSetting::Full) return -1;
        flags |= SettingToControlFlag(s);
    }
    return flags;
}

PlayerControllerBase::PlayerControllerBase() : statistics(std::make_shared<Statistics>()) {}

// Copies the set-up but not the running state: shield, teleport and damage flags, timers and the
// saved configuration start at their defaults. The contact handler and decoration are not copied
// either; Init looks them up on the new object.
PlayerControllerBase::PlayerControllerBase(const PlayerControllerBase& other)
    : Component(other),
      statistics(std::make_shared<Statistics>(*other.statistics)),
      stoplap(other.stoplap),
      carTranform(other.carTranform),
      pointController(other.pointController),
      carController(other.carController),
      cameraHub(other.cameraHub),
      contactBody(other.contactBody),
      fakePlayer(other.fakePlayer),
      teleportTime(other.teleportTime),
      useLapStopCheck(other.useLapStopCheck),
      driverHelper(other.driverHelper),
      rotataionSpeed(other.rotataionSpeed),
      speedAimFoward(other.speedAimFoward),
      isBot_(other.isBot_) {}

PlayerControllerBase::~PlayerControllerBase() = default;

// Covers the same six references that the copy constructor takes over. A reference added there
// needs a line here too, or the copy would go on using the source car's object.
void PlayerControllerBase::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(carTranform);
    map.Remap(pointController);
    map.Remap(carController);
    map.Remap(cameraHub);
    map.Remap(contactBody);
    map.Remap(fakePlayer);
}

void PlayerControllerBase::Awake() { Init(); }

void PlayerControllerBase::Init() {
    uncontactLayer = engine::PhysicsLayers::NameToLayer("UnContactPlayer");
    carLayer = engine::PhysicsLayers::NameToLayer("Player");
    // A reference set beforehand is kept; the search only fills an empty one, on this object first
    // and then among its children.
    if (!carController) {
        carController = GetComponent<engine::VehicleController>();
        if (!carController) carController = GetComponentInChildren<engine::VehicleController>(true);
    }
    if (!carController) {
        engine::Log::Error(fmt::format("[PlayerControllerBase] {} has no vehicle controller", name()));
        // The object stays in use without a vehicle: calls such as Run, Stop and ResetCar test
        // carController and skip the vehicle's part.
        return;
    }
    // The car accepts no controls until SetControlSetting or ResetToLastConfig gives it flags.
    carController->SetControlFlags(0);
    if (!deco) deco = GetComponent<CarDeco>();
    if (deco) deco->Init();
    if (!carTranform) carTranform = carController->transform();
    if (!pointController) pointController = carTranform->gameObject()->GetComponent<AIPointController>();
    if (!contactController) contactController = carTranform->gameObject()->GetComponent<CarContact>();
    // The handler's collider wins even over a contactBody set earlier. The "Body" child is looked
    // for only when none is set, and the car body itself serves when there is no such child.
    if (contactController && contactController->bodyCollider()) {
        contactBody = contactController->bodyCollider()->gameObject();
    } else if (!contactBody) {
        engine::Transform* bodyObject = carTranform->Find("Body");
        contactBody = bodyObject ? bodyObject->gameObject() : carTranform->gameObject();
    }
    // The callbacks are held by the vehicle controller, so they keep a checked reference instead
    // of a bare this and do nothing once this component is gone.
    engine::Ref<PlayerControllerBase> self(this);
    carController->onResetRequest = [self] {
        if (self) self->CheckAndTeleport(0, false);
    };
    carController->onWheelDetached = [self](int count) {
        if (self) self->OnWheelDetachment(count);
    };
    teleportProcess = false;
    damageProcess = false;
    carController->SetNitroClickToActivate(Config().NOSClickToActive());
}

void PlayerControllerBase::OnEnable() { RaceHooks::Current().RegisterCar(*this); }

// Undoes the registration of OnEnable and ends the shield. Killing the object's tweens also
// cancels a delayed teleport and the timer that ends the ghost time, as both are targeted at this
// game object.
void PlayerControllerBase::OnDisable() {
    RaceHooks::Current().RemoveCar(*this);
    StopShield();
    engine::Tweens::Kill(gameObject());
}

engine::Rigidbody* PlayerControllerBase::body() const { return carController ? carController->rigidbody() : nullptr; }

int PlayerControllerBase::currentLap() const { return pointController ? pointController->lapCount() : 0; }

// The large count suits Teleport, which takes one from bots as well. Setting false leaves the
// count as it is.
void PlayerControllerBase::SetIsBot(bool value) {
    isBot_ = value;
    if (value) statistics->SetTeleportCount(kBotTeleports);
}

void PlayerControllerBase::SetInfo(const std::string& carName, const std::string& countryID) {
    statistics->name = carName;
    statistics->countryID = countryID;
}

// ---- control ---------------------------------------------------------------------

void PlayerControllerBase::SetControlSetting(int flags, bool isPost) {
    // The vehicle gets the flags in either case; isPost only decides whether the statistics report
    // them too.
    if (carController) carController->SetControlFlags(flags);
    if (isPost) statistics->PostValue(StatisticsId::CONTROLID, static_cast<float>(flags), true);
}

void PlayerControllerBase::SetControlSetting(CarControlSetting setting, bool isPost) {
    SetControlSetting(SettingToControlFlag(setting), isPost);
}

void PlayerControllerBase::SetControlSetting(const std::vector<CarControlSetting>& settings, bool isPost) {
    SetControlSetting(SettingToControlFlag(settings), isPost);
}

int PlayerControllerBase::controlSetting() const { return carController ? carController->controlFlags() : 0; }

// Works on the control flags, inputs and engine, and leaves isRun alone. Run does not undo it,
// since it restores neither flags nor engine; ResetToLastConfig does both.
void PlayerControllerBase::LockControl() {
    SetControlSetting(0, false);
    if (!carController) return;
    carController->NewInputs();
    carController->KillEngine();
    driverHelper = 0;
}

void PlayerControllerBase::Run() {
    if (carController) carController->SetCanControl(true);
    // Lets UpdateStatistis count race time, which it does only while this is set and the game is
    // in play.
    isRun = true;
}

void PlayerControllerBase::Stop() {
    isRun = false;
    if (!carController) return;
    carController->SetCanControl(false);
    auto& in = *carController->NewInputs();
    in.throttleInput = 0;
    // Taking control away is not enough to halt the car, so the fresh inputs hold the handbrake
    // with throttle and boost at zero.
    in.handbrakeInput = 1;
    in.boostInput = 0;
}

// Takes the snapshot that each Teleport puts back. Without an earlier call the defaults would be
// applied: no down force, control flags 0 and constraints 0.
void PlayerControllerBase::SetLastConfig() {
    if (!carController) return;
    downForce = carController->downForce();
    lastControlSetting = carController->controlFlags();
    if (auto* rb = body()) lastRigidbodyConstraints = rb->constraints();
    lastInput = carController->inputs();
}

void PlayerControllerBase::ResetToLastConfig() {
    if (!carController) return;
    if (auto* rb = body()) {
        rb->SetConstraints(lastRigidbodyConstraints);
        rb->ResetInertiaTensor();
    }
    carController->SetDownForce(downForce);
    SetControlSetting(lastControlSetting, true);
    // LockControl or a failure may have left the engine off, and a teleported car must be able to
    // drive on at once.
    if (!carController->engineRunning()) carController->StartEngine();
    carController->SetInputs(lastInput);
}

// ---- placement -----------------------------------------------------------------------

void PlayerControllerBase::SetupToRun(GameMode mode) {
    if (pointController) pointController->SetupPoint();
    speedAimFoward = mode == GameMode::Destroy;
}

void PlayerControllerBase::SetTeleportByCheckPoint(bool on) {
    if (carController) carController->SetResetByCheckpoint(on);
    if (pointController) pointController->telepointCheckPoint = on;
}

// The velocity is cleared so that the car does not carry its old motion to the new place, and the
// body is kinematic during the move so that physics does not act on it. Afterwards it is always
// dynamic with gravity, whatever it was before. Angular velocity is left to Reset.
void PlayerControllerBase::SetPosition(Vector3 position, engine::Quaternion rotation) {
    auto* rb = body();
    if (rb) {
        rb->SetVelocity(Vector3::zero());
        rb->SetUseGravity(false);
        rb->SetIsKinematic(true);
    }
    if (carTranform) carTranform->SetPositionAndRotation(position, rotation);
    if (rb) {
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
    }
}

void PlayerControllerBase::Reset() {
    if (auto* rb = body()) {
        rb->SetAngularVelocity(Vector3::zero());
        rb->SetVelocity(Vector3::zero());
    }
    // A holder above the moving body goes back onto it; a component on the body itself stays put.
    if (carTranform.get() != transform()) {
        transform()->SetLocalPosition(Vector3::zero());
        transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    if (carController) carController->SetSpeed(0);
    statistics->SetRaceTime(0);
    teleportProcess = false;
    damageProcess = false;
    // Comes after the flags are cleared because ghost() reads damageProcess. A running shield or
    // the time after a teleport can still keep the car on the ghost layer.
    RefreshGhostLayer();
}

void PlayerControllerBase::RepairCar() {
    if (carController) carController->Repair();
}

void PlayerControllerBase::ResetCar() {
    if (carController) carController->ResetCar(true);
}

// ---- nitro and shield --------------------------------------------------------------------

void PlayerControllerBase::AddNOSAmount(int amount) {
    if (carController) carController->AddNitroCharges(amount);
}

void PlayerControllerBase::AddShieldAmount(int amount) {
    statistics->SetShieldAmount(statistics->shieldAmount() + static_cast<float>(amount));
}

void PlayerControllerBase::AddEnergy(float energy, ModifierType modifier, bool isActiveNow) {
    if (!carController) return;
    // For example 50 percent of a tank of 200 becomes 100 units; the routine below works in units
    // only.
    if (modifier == ModifierType::Percent) energy = energy * carController->maxNitro() / 100;
    StartCoroutine(EnergyRoutine(energy, isActiveNow));
}

// Feeds at a steady rate and gives the remainder in the last frame, so the sum is exact at any
// frame rate. With 50 units and frames of 0.08 s it adds 20, 20 and then the last 10, as 0.24 s
// passes the limit. One frame longer than 0.2 s gets everything at once.
engine::Routine PlayerControllerBase::EnergyRoutine(float energy, bool isActiveNow) {
    // A nitro that is already burning is not switched to soft.
    if (!carController->nitroActive()) carController->SetSoftNitro(true);
    float left = energy;
    for (float used = 0; used < kEnergyFeedSeconds;) {
        co_await engine::NextFrame{};
        // The vehicle can disappear during the wait; the rest of the energy is then dropped.
        if (!carController) co_return;
        const float dt = engine::Time::deltaTime();
        used += dt;
        const float feed = used >= kEnergyFeedSeconds ? left : std::min(left, energy / kEnergyFeedSeconds * dt);
        carController->AddNitroEnergy(feed);
        left -= feed;
    }
    if (isActiveNow) carController->ActivateSoftNitro();
}

// Spends one charge, and for the player also one from the saved profile. Using it while a shield
// runs is allowed and lengthens that shield.
void PlayerControllerBase::ActiveShield() {
    if (statistics->shieldAmount() <= 0) return;
    statistics->SetShieldAmount(statistics->shieldAmount() - 1);
    if (IsPlayer() && DataManager::UserData) DataManager::UserData->SetShield(DataManager::UserData->shield() - 1);
    DoShield(kShieldSeconds);
}

// Extends a running shield instead of starting a second routine. With 4 s of 10 left, another 10 s
// gives 14 of 20, so the shown fraction becomes 0.7.
void PlayerControllerBase::DoShield(float seconds) {
    totalShieldTime += seconds;
    shieldTime += seconds;
    if (shieldOn_) return;
    // Set before the routine starts, because the routine's first step refreshes the ghost layer
    // from this flag.
    shieldOn_ = true;
    shieldRoutine_ = StartCoroutine(ShieldRoutine());
}

engine::Routine PlayerControllerBase::ShieldRoutine() {
    RefreshGhostLayer();
    statistics->PostValue(StatisticsId::SHIELDSTATE, 1);
    while (true) {
        co_await engine::NextFrame{};
        shieldTime -= engine::Time::deltaTime();
        statistics->SetShield(totalShieldTime > 0 ? shieldTime / totalShieldTime : 0);
        if (shieldTime <= 0) break;
    }
    // The last frame can take shieldTime below zero, so the fraction is put to exactly 0 here.
    statistics->SetShield(0);
    totalShieldTime = 0;
    shieldTime = 0;
    shieldRoutine_ = {};
    // Must be cleared before the refresh, or the body would stay on the ghost layer after the
    // shield.
    shieldOn_ = false;
    RefreshGhostLayer();
    statistics->PostValue(StatisticsId::SHIELDSTATE, 0);
}

// Ends the shield early with the same clean-up as the routine's own end. It also runs when no
// shield is on, so listeners can receive a 0 without a 1 before it.
void PlayerControllerBase::StopShield() {
    shieldRoutine_.Stop();
    shieldRoutine_ = {};
    shieldOn_ = false;
    RefreshGhostLayer();
    statistics->SetShield(0);
    totalShieldTime = 0;
    shieldTime = 0;
    statistics->PostValue(StatisticsId::SHIELDSTATE, 0);
}

// ---- ghost layer ---------------------------------------------------------------------------

bool PlayerControllerBase::ghost() const { return shieldOn_ || damageProcess || teleportGhost_; }

// The layer is not polled: a changed flag reaches the contact body only through this call, so it
// belongs after the change.
void PlayerControllerBase::RefreshGhostLayer() {
    if (!contactBody) return;
    const int layer = ghost() ? uncontactLayer : carLayer;
    // The layer numbers are −1 until Init has looked them up; a negative one leaves the body where
    // it is.
    if (layer >= 0) contactBody->SetLayer(layer);
}

// ---- damage and teleport ------------------------------------------------------------------

bool PlayerControllerBase::finishedRace() const {
    // A stoplap of 0 or −1 never counts as finished. With stoplap 3 the race is over from lap
    // count 3 on.
    return useLapStopCheck && stoplap > 0 && pointController && pointController->lapCount() >= stoplap;
}

void PlayerControllerBase::DoTakeDamage(int damage, int vibrationLevel, float delayTeleport, float slowMotionTime) {
    // A car that is already destroyed or being teleported takes no damage, so one destruction
    // cannot set off a second explosion or teleport.
    if (teleportProcess || damageProcess) return;
    statistics->SetHp(statistics->hp() - damage);
    if (statistics->hp() > 0) return;
    // Set before the refresh, which needs it for the ghost layer, and before CheckAndTeleport,
    // which clears it again when no teleport is to follow.
    damageProcess = true;
    if (slowMotionTime > 0) RaceHooks::Current().DoTimeSlow(kSlowMotionScale, slowMotionTime);
    RefreshGhostLayer();
    hitStack = 0;
    Explode(vibrationLevel);
    CheckAndTeleport(delayTeleport, false);
}

// Chooses by the teleports left: above 0, or for any bot, the car teleports; below 0 the race
// resets the player's car without spending one; at exactly 0 the race is checked as failed.
void PlayerControllerBase::CheckAndTeleport(float delayTeleport, bool isTrigger) {
    if (teleportProcess) return;
    if (!InPlay() || finishedRace()) {
        damageProcess = false;
        RefreshGhostLayer();
        return;
    }
    try {
        if (statistics->teleportCount() > 0 || isBot()) {
            // Set already for the waiting time, so further requests, damage and lost wheels are
            // ignored until the teleport is done.
            teleportProcess = true;
            if (delayTeleport > 0) {
                engine::Ref<PlayerControllerBase> self(this);
                engine::Tweens::DelayedCall(delayTeleport, [self] {
                    if (self) self->Teleport();
                }).SetTarget(gameObject());
            } else {
                Teleport();
            }
        } else if (statistics->teleportCount() < 0) {
            damageProcess = false;
            RefreshGhostLayer();
            RaceHooks::Current().ResetPlayerCar();
        } else {
            // isTrigger matters only here, where it adds the explosion. A caller such as
            // DoTakeDamage has already exploded the car and passes false.
            if (isTrigger) Explode(1);
            RaceHooks::Current().CheckResultFailed();
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(fmt::format("[PlayerControllerBase] teleport of {} failed: {}", name(), e.what()));
        // Left set, this flag would make the first test refuse each later request.
        teleportProcess = false;
        damageProcess = false;
        RefreshGhostLayer();
    }
}

void PlayerControllerBase::Teleport() {
    // Checked again because the game may have left play, or the car finished, during the delay.
    if (!InPlay() || finishedRace()) {
        teleportProcess = false;
        damageProcess = false;
        RefreshGhostLayer();
        return;
    }
    statistics->SetTeleportCount(statistics->teleportCount() - 1);
    if (carController && !carController->engineRunning()) carController->StartEngine();
    ResetToLastConfig();
    if (IsPlayer()) {
        RaceHooks& race = RaceHooks::Current();
        race.ResetPlayerCamera();
        race.ClearStopResultCheck();
        race.StopFlightCounter();
        statistics->SetHp(Config().healthPlayer());
    } else {
        statistics->SetHp(Config().healthBot());
    }
    // Follows the restored configuration because it ends by calling Run, and its new ghost time
    // takes over before damageProcess is cleared below, so the car does not become solid in
    // between.
    DoTeleport();
    teleportProcess = false;
    damageProcess = false;
    RefreshGhostLayer();
}

void PlayerControllerBase::DoTeleport() {
    StopShield();
    teleportCountdown = teleportTime;
    // Played before the move, so the effect appears where the car was lost and not at the point it
    // returns to.
    PlayExplosionEffect();
    if (pointController) pointController->TeleportClosestPoint();
    teleportGhost_ = true;
    RefreshGhostLayer();
    Run();
    // An older timer would cut the new ghost time short: after a second teleport 3 s later, it
    // would end the ghost layer after just 1 s.
    ghostRestore_.Kill();
    engine::Ref<PlayerControllerBase> self(this);
    ghostRestore_ = engine::Tweens::DelayedCall(
                        kTeleportGhostSeconds,
                        [self] {
                            if (!self) return;
                            self->teleportGhost_ = false;
                            self->RefreshGhostLayer();
                        },
                        true)
                        .SetTarget(gameObject());
}

void PlayerControllerBase::Explode(int vibrationLevel) {
    if (deco) deco->Explosion(kExplosionForce, vibrationLevel);
}

void PlayerControllerBase::PlayExplosionEffect() {
    if (carTranform) FxManager::PlayExplosionFx(carTranform->position(), nullptr, kTeleportEffectSeconds);
}

void PlayerControllerBase::OnWheelDetachment(int count) {
    if (!InPlay() || teleportProcess || damageProcess) return;
    // One lost wheel is tolerated; from the second on the car explodes and the race is checked as
    // failed, whatever teleports remain.
    if (count <= 1 || statistics->id == 0) return;
    Explode(1);
    RaceHooks::Current().CheckResultFailed();
}

// ---- race figures -------------------------------------------------------------------------

void PlayerControllerBase::CompleteLap() {
    if (pointController) pointController->CompleteLap(stoplap);
    UpdateStatistis();
}

void PlayerControllerBase::UpdateStatistis() {
    if (!carController) return;
    Statistics& s = *statistics;
    const float dt = engine::Time::deltaTime();
    const float speed = carController->speed();
    s.SetSpeed(speed);
    // The lap figure is held while a teleport is pending or running, so moving the car cannot
    // disturb it.
    if (!teleportProcess) s.SetLap(currentLap());
    const bool play = InPlay();
    if (play && isRun) s.SetRaceTime(s.raceTime() + dt);
    s.nitroMaxTime = carController->maxNitro();
    s.nitroType = carController->softNitro() ? 1 : 0;
    s.SetNitroTime(carController->currentNitro());
    // Counts up only while drifting and falls to 0 in the first frame without it. The distance is
    // that time multiplied by the present speed, not a running sum, so the time has to be set
    // first.
    s.SetDriffTime(carController->isDrifting() ? s.driffTime() + dt : 0);
    s.SetDriffDistance(s.driffTime() * speed);
    // Works like the drift pair, with the time also held at 0 outside play.
    s.SetAirTime(carController->isGrounded() || !play ? 0 : s.airTime() + dt);
    s.SetAirDistance(s.airTime() * speed);
    s.SetNosAmount(carController->nitroCharges());
    s.SetNoState(carController->nitroActive() ? 1 : 0);
    // Dividing by 3.6 turns km/h into metres per second: at 72 km/h a frame of 0.02 s adds 0.4 m.
    s.SetDistance(s.distance() + dt * speed / 3.6f);
}

engine::Transform* PlayerControllerBase::GetCameraPoint(int hubType) const {
    if (const CameraHub* hub = cameraHub.get()) return hub->GetCameraPoint(static_cast<CameraHubType>(hubType));
    return carTranform.get();
}

void PlayerControllerBase::InitCameraHub() {
    CameraHub* hub = cameraHub.get();
    if (!hub) return;
    // The hub receives its vehicle before its updates are switched on.
    hub->Init(carController.get());
    hub->ActiveUpdate(true);
}

} // namespace game
