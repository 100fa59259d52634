#pragma once
// The car's visuals as on/off events bound in scene data: brake, reverse and
// head lights, the blinking indicators while steering hard, nitro, shield and
// damage. Each flag raises its event with the new value only when it changes
// (the brake and reverse lights once more when the component starts). It
// also plays the car's explosion: effect, sound, vibration and push.
//
// Units: times seconds, forces as the physics engine's explosion force.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
class VehicleController;
} // namespace engine

namespace game {

class AutoPilot;

/// A wheel that can fly off: its loose body and collider, the wheel collider
/// object, and where its collider sat on the car.
struct WheelExplosionFx {
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::GameObject> wheelCollider;
    engine::Ref<engine::Transform> parent;
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
};

class CarDeco : public engine::Component {
    ENGINE_COMPONENT(CarDeco)

public:
    static constexpr float kExplosionRadius = 10;
    static constexpr float kExplosionEffectSeconds = 3;

    engine::ActionList BrakeLight, ReverseLight, HeadLight, IndicatorLightLeft, IndicatorLightRight, Booster, Shield,
        OnCarDamaged;

    engine::Ref<AutoPilot> playerController;
    engine::Ref<engine::VehicleController> carController;
    /// −1 left, 0 none, 1 right.
    int lastIndicatorLightState = 0;
    int indicatorLightState = 0;
    /// Off and on phases of the blinking.
    float indicatorLightDelayTime = 0.2f;
    float indicatorLightOnTime = 0.2f;
    float indicatorLightDelayTimeLeft = 0.2f;
    float indicatorLightOnTimeLeft = 0.2f;
    std::vector<WheelExplosionFx> WheelFxs;
    /// Receives the explosion's push.
    engine::Ref<engine::Rigidbody> body;

    bool isCarDamage() const { return isCarDamage_; }
    bool headLightOn() const { return headLightOn_; }
    bool brakeLightOn() const { return brakeLightOn_; }
    bool reverseLightOn() const { return reverseLightOn_; }
    bool booster() const { return booster_; }
    bool shield() const { return shield_; }
    bool indicatorLightLeftOn() const { return indicatorLightLeftOn_; }
    bool indicatorLightRightOn() const { return indicatorLightRightOn_; }
    void SetIsCarDamage(bool on) { Set(isCarDamage_, on, OnCarDamaged); }
    void SetHeadLightOn(bool on) { Set(headLightOn_, on, HeadLight); }
    void SetBrakeLightOn(bool on) { Set(brakeLightOn_, on, BrakeLight); }
    void SetReverseLightOn(bool on) { Set(reverseLightOn_, on, ReverseLight); }
    void SetBooster(bool on) { Set(booster_, on, Booster); }
    void SetShield(bool on) { Set(shield_, on, Shield); }
    void SetIndicatorLightLeftOn(bool on) { Set(indicatorLightLeftOn_, on, IndicatorLightLeft); }
    void SetIndicatorLightRightOn(bool on) { Set(indicatorLightRightOn_, on, IndicatorLightRight); }

    /// Puts every loose wheel in place on the car (kinematic, collider off).
    void Init();
    /// The car blows up: effect 1 above it for 3 s, sound, vibration at
    /// `vibrationLevel`, and a push of `force` from 1 below it.
    void Explosion(float force, int vibrationLevel);
    void ResetIndicatorLightTime();
    void ResetWheelRender() {}

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    static void Set(bool& flag, bool on, const engine::ActionList& event);
    void UpdateIndicators(float steer, float dt);

    bool isCarDamage_ = false;
    bool headLightOn_ = false;
    bool brakeLightOn_ = false;
    bool reverseLightOn_ = false;
    bool booster_ = false;
    bool shield_ = false;
    bool indicatorLightLeftOn_ = false;
    bool indicatorLightRightOn_ = false;
};

/// Turns one on/off event into two: `TriggerOn` for on, `TriggerOff` for off.
class CarDecoHelper : public engine::Component {
    ENGINE_COMPONENT(CarDecoHelper)

public:
    engine::ActionList TriggerOn, TriggerOff;

    void Switch(bool on);
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
