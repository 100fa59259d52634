#pragma once
// The game's component on every car, the player's and the AI cars' alike. It
// wraps the car's vehicle controller and adds what the race needs around it:
// the car's statistics, its control flags, start and stop, placement, the
// teleport back to the track after a failure, damage and destruction, a timed
// shield and nitro energy boosts. AutoPilot derives from it and drives.
//
// The ghost layer: the contact body (the object of the car contact handler's
// body collider; without a handler the car's "Body" child) is on
// "UnContactPlayer", passing through other cars, while any of its reasons
// holds (the shield, a destruction awaiting its teleport, or the 4 s of
// unscaled time after a teleport), and on "Player" otherwise.
//
// Units: speed km/h, times seconds, nitro in units of the vehicle controller.
#include "data/stages/GameMode.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/vehicle/VehicleInputs.h"
#include "gameplay/player/Statistics.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
class VehicleController;
} // namespace engine

namespace game {

class AIPointController;
class CameraHub;
class CarContact;
class CarDeco;
class UIFakePlayer;

/// The controls a car accepts. A setting v ≥ 1 is bit v − 1 of the control
/// flags; None adds nothing; Full is −1 (every bit).
enum class CarControlSetting : int {
    Full = -1,
    None = 0,
    Gas = 1,
    Steering = 2,
    Nitro = 3,
    Brake = 4,
    HandBrake = 5,
    Shield = 6
};

/// Control flags of one setting.
int SettingToControlFlag(CarControlSetting setting);
/// Control flags of a list: 0 when empty, −1 when any is Full, else the OR.
int SettingToControlFlag(const std::vector<CarControlSetting>& settings);

/// How AddEnergy reads its amount: units, or percent of the tank.
enum class ModifierType : int { Point = 0, Percent = 1 };

class PlayerControllerBase : public engine::Component {
    ENGINE_COMPONENT(PlayerControllerBase)

public:
    using Statistics = game::Statistics;
    using StatisticsId = game::StatisticsId;

    /// Seconds of the ghost layer after a teleport (unscaled).
    static constexpr float kTeleportGhostSeconds = 4;
    /// Force of a car's explosion.
    static constexpr float kExplosionForce = 1000000;
    /// Seconds of game time the teleport's explosion effect plays.
    static constexpr float kTeleportEffectSeconds = 2;

    PlayerControllerBase();
    /// A copy has its own statistics (the same figures, no listeners).
    PlayerControllerBase(const PlayerControllerBase& other);
    ~PlayerControllerBase() override;

    // ---- fields ------------------------------------------------------------------
    std::shared_ptr<Statistics> statistics;
    /// Lap count at which the driver stops the car (−1: none).
    int stoplap = -1;
    /// The moving car body (the vehicle controller's transform when unset).
    engine::Ref<engine::Transform> carTranform;
    engine::Ref<AIPointController> pointController;
    engine::Ref<engine::VehicleController> carController;
    /// The camera mount points (the car body stands in without one).
    engine::Ref<CameraHub> cameraHub;
    /// The car's contact handler (on carTranform) and decoration (on this object).
    engine::Ref<CarContact> contactController;
    engine::Ref<CarDeco> deco;
    /// The object whose physics layer the ghost layer switches.
    engine::Ref<engine::GameObject> contactBody;
    /// The name card above the car (none on a car without one).
    engine::Ref<UIFakePlayer> fakePlayer;
    /// Seconds a stuck car waits before it is teleported.
    float teleportTime = 5;
    /// A teleport is pending or running.
    bool teleportProcess = false;
    /// The car was destroyed and awaits its teleport.
    bool damageProcess = false;
    float teleportCountdown = 0;
    bool useLapStopCheck = false;
    int hitStack = 0;
    bool isRun = false;
    /// Steering assistance strength of the driver (0 off).
    float driverHelper = 0;
    float rotataionSpeed = 30;
    bool speedAimFoward = false;
    int uncontactLayer = -1;
    int carLayer = -1;
    float totalShieldTime = 0;
    float shieldTime = 0;
    // Saved by SetLastConfig.
    float downForce = 0;
    int lastControlSetting = 0;
    int lastRigidbodyConstraints = 0;
    engine::VehicleInputsRef lastInput;

    // ---- virtual operations ----------------------------------------------------------
    virtual bool isBot() const { return isBot_; }
    /// A bot never runs out of teleports (99999).
    virtual void SetIsBot(bool value);
    virtual void Run();
    virtual void Stop();
    virtual void AutoActive(bool /*on*/) {}

    // ---- set-up --------------------------------------------------------------------
    /// Binds the vehicle controller, transforms and point controller, and sets
    /// the vehicle callbacks (assigned, so a second Init replaces them).
    void Init();
    bool IsPlayer() const { return statistics->id == 1; }
    int currentLap() const;
    void SetupToRun(GameMode mode);
    void SetTeleportByCheckPoint(bool on);
    void SetInfo(const std::string& name, const std::string& countryID);

    // ---- control -------------------------------------------------------------------
    void SetControlSetting(int flags, bool isPost);
    void SetControlSetting(CarControlSetting setting, bool isPost);
    void SetControlSetting(const std::vector<CarControlSetting>& settings, bool isPost);
    int controlSetting() const;
    void LockControl();
    void SetLastConfig();
    void ResetToLastConfig();

    // ---- placement -------------------------------------------------------------------
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);
    /// Stops the body, clears speed, race time and both busy flags.
    void Reset();
    void RepairCar();
    void ResetCar();

    // ---- nitro and shield ------------------------------------------------------------
    void AddNOSAmount(int amount);
    void AddShieldAmount(int amount);
    /// Feeds nitro energy over 0.2 s (Percent: of the tank size); with
    /// isActiveNow soft nitro fires once it is in.
    void AddEnergy(float energy, ModifierType modifier, bool isActiveNow);
    void ActiveShield();
    void DoShield(float seconds);
    void StopShield();
    bool shieldRunning() const { return shieldOn_; }

    // ---- damage and teleport ---------------------------------------------------------
    void DoTakeDamage(int damage, int vibrationLevel, float delayTeleport, float slowMotionTime);
    void CheckAndTeleport(float delayTeleport, bool isTrigger);
    void Teleport();
    void DoTeleport();
    void OnWheelDetachment(int count);
    /// The contact body is on the ghost layer now.
    bool ghost() const;

    // ---- race figures ------------------------------------------------------------------
    void CompleteLap();
    /// Once a frame: speed, lap, race time, nitro, drift, air and distance.
    void UpdateStatistis();

    // ---- camera mounts -------------------------------------------------------------------
    /// The camera mount of a kind (`CameraHubType`); the car body without a camera hub.
    engine::Transform* GetCameraPoint(int hubType) const;
    /// Gives the hub this car and sets its lean running.
    void InitCameraHub();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    /// The car's explosion (decoration) with kExplosionForce.
    void Explode(int vibrationLevel);
    /// The teleport's explosion effect at the car, for 2 s.
    void PlayExplosionEffect();
    /// The car finished its last lap (it is not sent back into the race).
    bool finishedRace() const;
    void RefreshGhostLayer();
    engine::Rigidbody* body() const;

private:
    engine::Routine ShieldRoutine();
    engine::Routine EnergyRoutine(float energy, bool isActiveNow);

    bool isBot_ = false;
    bool teleportGhost_ = false;
    bool shieldOn_ = false;
    engine::RoutineHandle shieldRoutine_;
    engine::TweenHandle ghostRestore_;
};

} // namespace game
