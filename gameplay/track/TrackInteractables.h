#pragma once
// Small track actions, each performing one thing on the car that touched:
// pay money, add nitro energy, deal damage, change grip, limit speed, slow
// time, stop the engine, change the controls, spin the car. They have no
// triggers of their own: maps bind their operations to the events of contact
// objects (onContact, onExit), which pass the car's object. "Player only"
// operations ignore every car but the race's player car; "not while busy"
// ones ignore a car being teleported or destroyed.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/items/CurrencyType.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/player/SpinController.h"
#include "gameplay/track/ContactObject.h"

namespace game {

/// Adds `value` to the race's earned soft or hard currency.
class AddCurrency final : public engine::Component {
    ENGINE_COMPONENT(AddCurrency)
public:
    CurrencyType type = CurrencyType::Soft;
    int value = 0;

    void DoAdd();
};

/// A contact object that pays the player's car (never a bot) when it touches.
class InteractCurrency final : public ContactObject {
    ENGINE_COMPONENT(InteractCurrency)
public:
    CurrencyType type = CurrencyType::Soft;
    int value = 0;

protected:
    void DoContact(PlayerControllerBase& car) override;
};

class BoostEnergy final : public engine::Component {
    ENGINE_COMPONENT(BoostEnergy)
public:
    float energy = 30;
    ModifierType modifier = ModifierType::Percent;
    bool isActiveNow = true;

    void AddEnergy(PlayerControllerBase& car);
};

class DamageDealer final : public engine::Component {
    ENGINE_COMPONENT(DamageDealer)
public:
    int damage = 1;
    int vibrationLevel = 0;

    void DoHit(PlayerControllerBase& car);
};

class SetCarDownForce final : public engine::Component {
    ENGINE_COMPONENT(SetCarDownForce)
public:
    float downForce = 5;

    void DoContact(PlayerControllerBase& car);
};

class SpeedLimit final : public engine::Component {
    ENGINE_COMPONENT(SpeedLimit)
public:
    /// km/h.
    float limitValue = 150;

    void DolimitSpeed(PlayerControllerBase& car);
    void StoplimitSpeed(PlayerControllerBase& car);
};

/// Slow motion for the player's car, then OnDone (at once when another slow motion runs).
class TimeScaleModifile final : public engine::Component {
    ENGINE_COMPONENT(TimeScaleModifile)
public:
    engine::AnimationCurve timeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float minTimeScale = 0.15f;
    /// Unscaled seconds.
    float duration = 1;
    engine::ActionList OnDone;

    void SlowMotion(PlayerControllerBase& car);
    void RemapReferences(const engine::ObjectRemap& map) override { OnDone.Remap(map); }
};

class CarEngineSetter final : public engine::Component {
    ENGINE_COMPONENT(CarEngineSetter)
public:
    bool isRuning = true;

    void CarEngine(PlayerControllerBase& car);
    void StopCar(PlayerControllerBase& car);
    void SetCompleteLap(PlayerControllerBase& car);
};

class CarPhysicSetter final : public engine::Component {
    ENGINE_COMPONENT(CarPhysicSetter)
public:
    float drag = 0.05f;
    bool isLockRotation = true;

    void ApplyDrag(PlayerControllerBase& car);
    void LockRotation(PlayerControllerBase& car);
};

class CarStatsModifile final : public engine::Component {
    ENGINE_COMPONENT(CarStatsModifile)
public:
    engine::Vector3 forceDirection{};
    /// m/s² (an acceleration).
    float force = 0;

    /// Removes the world-x part of the velocity, keeping the speed.
    void SetForwardVelocity(PlayerControllerBase& car);
    void AddBonusForce(PlayerControllerBase& car);
};

class ControlSetter final : public engine::Component {
    ENGINE_COMPONENT(ControlSetter)
public:
    /// Control flags (CarControlSetting bits; −1 all).
    int controlSetting = -1;
    float fixPath = 0;
    bool stopResultCheck = true;

    void ControlSetting(PlayerControllerBase& car);
    void SetFreeFly(PlayerControllerBase& car);
    void FixFlyDirection(PlayerControllerBase& car);
    void SetStopResultCheck(PlayerControllerBase& car);
    /// No turning; the body's speed (m/s) along the car's forward.
    void SetForwardVelocity(PlayerControllerBase& car);
};

class CarSpinTrigger final : public engine::Component {
    ENGINE_COMPONENT(CarSpinTrigger)
public:
    SpinAxis spinAxis = SpinAxis::Yaw;
    float amount = 1;
    int clockwise = 1;
    float duration = 1;
    engine::Ref<engine::Transform> target;

    void DoCallSpin(PlayerControllerBase& car);
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(target); }
};

class PointUpdate final : public engine::Component {
    ENGINE_COMPONENT(PointUpdate)
public:
    void UpdatePathPoint(PlayerControllerBase& car);
};

/// Makes these components placeable on maps.
void RegisterInteractableObjectTypes();

} // namespace game
