/*
 * Applies single effects to a car, or to the race's earnings, when a map's action list or a
 * contact fires. The registration function at the end does two jobs: it ties operation names to
 * methods, and it tells the map loader how to fill the components' fields from settings. At run
 * time a wrapper turns the action's argument into a car and calls the method, which reads those
 * fields. The effects reach state shared with the rest of the race: the earned currency counters,
 * the slow motion and the result check flag. Registration has to run before maps are built,
 * because types are looked up by name.
 */
#include "gameplay/track/TrackInteractables.h"

#include "data/currency/CurrencyManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <algorithm>

namespace game {

namespace {

/// Seconds before a car destroyed by a damage dealer is teleported.
constexpr float kDamageTeleportDelay = 3;
/// Seconds of slow motion when the player's car is hit.
constexpr float kPlayerHitSlowMotion = 2;

// Compares identity with the current race's player car, asked anew on each call. With no player
// controller set nothing matches, since the address of a reference is not null.
bool IsRacePlayer(const PlayerControllerBase& car) { return &car == RaceHooks::Current().PlayerController(); }
// The three CarEngineSetter methods test this before acting. The other operations here go ahead
// without asking.
bool Busy(const PlayerControllerBase& car) { return car.teleportProcess || car.damageProcess; }

// Zero and negative values are dropped, so a map setting can add to the race's tally but not take
// from it.
void AddEarned(CurrencyType type, int value) {
    if (value <= 0) return;
    if (type == CurrencyType::Soft) CurrencyManager::SoftEarned += value;
    if (type == CurrencyType::Hard) CurrencyManager::HardEarned += value;
}

/// Registers `Type.name` as an operation on the car passed by the action list.
template <typename T>
void RegisterCarOperation(const char* name, void (T::*method)(PlayerControllerBase&)) {
    // The method pointer is captured by value, so the stored operation does not depend on this
    // call's locals. An argument that yields no car makes the operation do nothing.
    engine::ActionRegistry::Register<T>(name, [method](T& component, const engine::ActionArgument& argument) {
        if (PlayerControllerBase* car = CarOf(argument)) (component.*method)(*car);
    });
}

} // namespace

// Takes no car, so the amount is added whichever car raised the event. InteractCurrency is the
// variant that checks who touched.
void AddCurrency::DoAdd() { AddEarned(type, value); }

// Both tests are needed: the race's player car earns nothing while isBot() is true for it.
void InteractCurrency::DoContact(PlayerControllerBase& car) {
    if (IsRacePlayer(car) && !car.isBot()) AddEarned(type, value);
}

void BoostEnergy::AddEnergy(PlayerControllerBase& car) { car.AddEnergy(energy, modifier, isActiveNow); }

// Both branches deal the same damage with the same 3 second teleport delay. A car with statistics
// id 0 gets vibration level 0 and −1 in place of the 2 seconds of slow motion. `statistics` must
// be set before a car can be hit.
void DamageDealer::DoHit(PlayerControllerBase& car) {
    if (car.statistics->id != 0) {
        car.DoTakeDamage(damage, vibrationLevel, kDamageTeleportDelay, kPlayerHitSlowMotion);
    } else {
        car.DoTakeDamage(damage, 0, kDamageTeleportDelay, -1);
    }
}

// The previous down force is not kept, so a zone that should end needs a second component holding
// the normal value.
void SetCarDownForce::DoContact(PlayerControllerBase& car) {
    if (car.carController) car.carController->SetDownForce(downForce);
}

void SpeedLimit::DolimitSpeed(PlayerControllerBase& car) {
    if (car.carController) car.carController->SetSpeedLimit(limitValue);
}

// Passes −1 instead of a limit. Earlier limits are not remembered here, so a car leaving one of
// two overlapping zones does not get the other zone's limit back.
void SpeedLimit::StoplimitSpeed(PlayerControllerBase& car) {
    if (car.carController) car.carController->SetSpeedLimit(-1);
}

// For a car other than the player's this returns before anything runs, OnDone included.
void TimeScaleModifile::SlowMotion(PlayerControllerBase& car) {
    if (!IsRacePlayer(car)) return;
    // The slow motion can outlast this component, for example when the map is unloaded, so the
    // callback holds a Ref and tests it before touching OnDone.
    engine::Ref<TimeScaleModifile> self(this);
    const bool started = GameplayController::DoTimeSlow(timeCurve, minTimeScale, duration, [self] {
        if (self) self->OnDone.Invoke();
    });
    // A refused start does not lead to the callback, so OnDone is invoked here and the actions
    // chained to it still run.
    if (!started) OnDone.Invoke();
}

// One operation both starts and stops the engine: the direction comes from `isRuning`, so a map
// uses two components to do both.
void CarEngineSetter::CarEngine(PlayerControllerBase& car) {
    if (!Busy(car) && car.carController) car.carController->SetEngineRunning(isRuning);
}

void CarEngineSetter::StopCar(PlayerControllerBase& car) {
    if (!Busy(car)) car.Stop();
}

// The busy test keeps a car that is being teleported or destroyed across the trigger from being
// credited with a lap.
void CarEngineSetter::SetCompleteLap(PlayerControllerBase& car) {
    if (!Busy(car)) car.CompleteLap();
}

void CarPhysicSetter::ApplyDrag(PlayerControllerBase& car) {
    if (engine::Rigidbody* body = CarBodyOf(car)) body->SetDrag(drag);
}

// SetConstraints is given the whole set. Locking freezes the Y and Z axes and leaves X free, so
// the car can still pitch; with `isLockRotation` false the body is given no constraints at all.
void CarPhysicSetter::LockRotation(PlayerControllerBase& car) {
    using engine::RigidbodyConstraints;
    if (engine::Rigidbody* body = CarBodyOf(car))
        body->SetConstraints(isLockRotation
                                 ? RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ
                                 : RigidbodyConstraints::None);
}

// Works in world axes, not the car's own. A velocity of (3, 0, 4) has speed 5 and keeps (0, 0, 4),
// which becomes (0, 0, 5). Motion purely along x leaves nothing to scale, so the car is stopped
// instead of dividing by a length near zero.
void CarStatsModifile::SetForwardVelocity(PlayerControllerBase& car) {
    engine::Rigidbody* body = CarBodyOf(car);
    if (!body) return;
    const engine::Vector3 v = body->velocity();
    const engine::Vector3 kept{0, v.y, v.z};
    body->SetVelocity(kept.magnitude() <= 0.00001f ? engine::Vector3{} : kept.normalized() * v.magnitude());
}

// The push is applied midway between the first two wheels, or at the body's position when there
// are fewer than two. Away from the centre of mass it also turns the car. `forceDirection` is in
// world space and is normalised, so its length has no effect and `force` alone sets the strength,
// independent of mass.
void CarStatsModifile::AddBonusForce(PlayerControllerBase& car) {
    engine::Rigidbody* body = CarBodyOf(car);
    if (!body || !car.carController) return;
    const auto& wheels = car.carController->wheels();
    const engine::Vector3 point =
        wheels.size() >= 2 ? (wheels[0].position + wheels[1].position) * 0.5f : body->position();
    body->AddForceAtPosition(forceDirection.normalized() * force, point, engine::ForceMode::Acceleration);
}

// Applies to bots as well; the second argument tells the car whether it is the race's player.
void ControlSetter::ControlSetting(PlayerControllerBase& car) {
    car.SetControlSetting(controlSetting, IsRacePlayer(car));
}

// The clamped value is written back to the component, so a `fixPath` of 1.4 reads as 1 from then
// on.
void ControlSetter::SetFreeFly(PlayerControllerBase& car) {
    fixPath = std::clamp(fixPath, 0.0f, 1.0f);
    if (car.pointController) car.pointController->fixToPath = fixPath;
}

// Passes a fixed 1, whatever `fixPath` holds.
void ControlSetter::FixFlyDirection(PlayerControllerBase& car) {
    if (car.pointController) car.pointController->FixObjectToPath(1);
}

// The flag is static, so it stays as written after this component is gone, until something sets it
// again.
void ControlSetter::SetStopResultCheck(PlayerControllerBase& car) {
    if (IsRacePlayer(car)) GameplayController::StopResultCheck = stopResultCheck;
}

// Uses the body's own forward, unlike CarStatsModifile's operation of the same name. Speed is a
// magnitude, so a car rolling backwards at 5 m/s leaves at 5 m/s forwards. The spin is cleared so
// that the car does not turn away from the new heading.
void ControlSetter::SetForwardVelocity(PlayerControllerBase& car) {
    engine::Rigidbody* body = CarBodyOf(car);
    if (!body) return;
    body->SetAngularVelocity({});
    body->SetVelocity(body->transform()->forward() * body->velocity().magnitude());
}

// `target` is optional and chooses between the two calls. Cars without a SpinController are
// ignored.
void CarSpinTrigger::DoCallSpin(PlayerControllerBase& car) {
    auto* spin = car.GetComponent<SpinController>();
    if (!spin) return;
    if (target) {
        spin->DoSpin(spinAxis, amount, duration, clockwise, target.get());
    } else {
        spin->Spin(spinAxis, amount, duration, clockwise);
    }
}

void PointUpdate::UpdatePathPoint(PlayerControllerBase& car) {
    if (car.pointController) car.pointController->UpdateClosestPoint();
}

// Fills two tables: operation names for action lists, then type names for map objects. Maps refer
// to these strings, so their spelling ("DolimitSpeed", "isRuning") must stay in step with the map
// data. InteractCurrency has no operation because it acts through its DoContact override.
void RegisterInteractableObjectTypes() {
    engine::ActionRegistry::RegisterVoid<AddCurrency>("DoAdd", &AddCurrency::DoAdd);
    RegisterCarOperation<BoostEnergy>("AddEnergy", &BoostEnergy::AddEnergy);
    RegisterCarOperation<DamageDealer>("DoHit", &DamageDealer::DoHit);
    RegisterCarOperation<SetCarDownForce>("DoContact", &SetCarDownForce::DoContact);
    RegisterCarOperation<SpeedLimit>("DolimitSpeed", &SpeedLimit::DolimitSpeed);
    RegisterCarOperation<SpeedLimit>("StoplimitSpeed", &SpeedLimit::StoplimitSpeed);
    RegisterCarOperation<TimeScaleModifile>("SlowMotion", &TimeScaleModifile::SlowMotion);
    RegisterCarOperation<CarEngineSetter>("CarEngine", &CarEngineSetter::CarEngine);
    RegisterCarOperation<CarEngineSetter>("StopCar", &CarEngineSetter::StopCar);
    RegisterCarOperation<CarEngineSetter>("SetCompleteLap", &CarEngineSetter::SetCompleteLap);
    RegisterCarOperation<CarPhysicSetter>("ApplyDrag", &CarPhysicSetter::ApplyDrag);
    RegisterCarOperation<CarPhysicSetter>("LockRotation", &CarPhysicSetter::LockRotation);
    // ControlSetter registers the same operation name below; the two stay apart because
    // registration is per component type.
    RegisterCarOperation<CarStatsModifile>("SetForwardVelocity", &CarStatsModifile::SetForwardVelocity);
    RegisterCarOperation<CarStatsModifile>("AddBonusForce", &CarStatsModifile::AddBonusForce);
    RegisterCarOperation<ControlSetter>("ControlSetting", &ControlSetter::ControlSetting);
    RegisterCarOperation<ControlSetter>("SetFreeFly", &ControlSetter::SetFreeFly);
    RegisterCarOperation<ControlSetter>("FixFlyDirection", &ControlSetter::FixFlyDirection);
    RegisterCarOperation<ControlSetter>("SetStopResultCheck", &ControlSetter::SetStopResultCheck);
    RegisterCarOperation<ControlSetter>("SetForwardVelocity", &ControlSetter::SetForwardVelocity);
    RegisterCarOperation<CarSpinTrigger>("DoCallSpin", &CarSpinTrigger::DoCallSpin);
    RegisterCarOperation<PointUpdate>("UpdatePathPoint", &PointUpdate::UpdatePathPoint);
    using S = TrackObjectSettings;
    // The readers below copy settings into fields. A setting the map leaves out keeps the initial
    // value from the class.
    TrackObjectTypes::Register("AddCurrency", ComponentType<AddCurrency>([](S& s, AddCurrency& c) {
                                   s.Read("type", c.type);
                                   s.Read("value", c.value);
                               }));
    TrackObjectTypes::Register("InteractCurrency", ContactObjectType<InteractCurrency>([](S& s, InteractCurrency& c) {
                                   s.Read("type", c.type);
                                   s.Read("value", c.value);
                               }));
    TrackObjectTypes::Register(
        "BoostEnergy", ComponentType<BoostEnergy>([](S& s, BoostEnergy& c) {
            s.Read("energy", c.energy);
            s.ReadEnum("modifier", c.modifier, {{"Point", ModifierType::Point}, {"Percent", ModifierType::Percent}});
            s.Read("isActiveNow", c.isActiveNow);
        }));
    TrackObjectTypes::Register("DamageDealer", ComponentType<DamageDealer>([](S& s, DamageDealer& c) {
                                   s.Read("damage", c.damage);
                                   s.Read("vibrationLevel", c.vibrationLevel);
                               }));
    TrackObjectTypes::Register("SetCarDownForce", ComponentType<SetCarDownForce>([](S& s, SetCarDownForce& c) {
                                   s.Read("downForce", c.downForce);
                               }));
    TrackObjectTypes::Register(
        "SpeedLimit", ComponentType<SpeedLimit>([](S& s, SpeedLimit& c) { s.Read("limitValue", c.limitValue); }));
    TrackObjectTypes::Register("TimeScaleModifile", ComponentType<TimeScaleModifile>([](S& s, TimeScaleModifile& c) {
                                   s.Read("timeCurve", c.timeCurve);
                                   s.Read("minTimeScale", c.minTimeScale);
                                   s.Read("duration", c.duration);
                                   s.ReadBindings("OnDone", c.OnDone);
                               }));
    TrackObjectTypes::Register("CarEngineSetter", ComponentType<CarEngineSetter>([](S& s, CarEngineSetter& c) {
                                   s.Read("isRuning", c.isRuning);
                               }));
    TrackObjectTypes::Register("CarPhysicSetter", ComponentType<CarPhysicSetter>([](S& s, CarPhysicSetter& c) {
                                   s.Read("drag", c.drag);
                                   s.Read("isLockRotation", c.isLockRotation);
                               }));
    TrackObjectTypes::Register("CarStatsModifile", ComponentType<CarStatsModifile>([](S& s, CarStatsModifile& c) {
                                   s.Read("forceDirection", c.forceDirection);
                                   s.Read("force", c.force);
                               }));
    TrackObjectTypes::Register("ControlSetter", ComponentType<ControlSetter>([](S& s, ControlSetter& c) {
                                   s.Read("controlSetting", c.controlSetting);
                                   s.Read("fixPath", c.fixPath);
                                   s.Read("stopResultCheck", c.stopResultCheck);
                               }));
    TrackObjectTypes::Register("CarSpinTrigger", ComponentType<CarSpinTrigger>([](S& s, CarSpinTrigger& c) {
                                   s.ReadEnum(
                                       "spinAxis", c.spinAxis,
                                       {{"Yaw", SpinAxis::Yaw}, {"Pitch", SpinAxis::Pitch}, {"Roll", SpinAxis::Roll}});
                                   s.Read("amount", c.amount);
                                   s.Read("clockwise", c.clockwise);
                                   s.Read("duration", c.duration);
                                   // The callback writes through a reference to the component, so
                                   // the component must still exist when the name is resolved.
                                   s.ReadReference("target", [&c](engine::GameObject& o) { c.target = o.transform(); });
                               }));
    // Has no settings, so no reader is passed.
    TrackObjectTypes::Register("PointUpdate", ComponentType<PointUpdate>());
}

} // namespace game
