/*
 * Update polls the vehicle controller and passes its state to one setter for each light or effect.
 * Set() raises an action list only when its flag changes, so a steady state does not fire it
 * again. Indicators blink on two countdowns, and Explosion is a one-off call that does not touch
 * the flags. CarDecoHelper is a separate switch between two action lists.
 */
#include "gameplay/effects/CarDeco.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/VibrationManager.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/effects/FxManager.h"

#include <string>

namespace game {

namespace {

/// Steering beyond half lock shows that side's indicator.
int IndicatorState(float steer) { return steer > 0.5f ? 1 : steer < -0.5f ? -1 : 0; }

} // namespace

void CarDeco::Set(bool& flag, bool on, const engine::ActionList& event) {
    if (flag == on) return;
    // Stored before the event, so a handler that reads the flag sees the new state, and setting
    // the same value again from inside it ends at the check above.
    flag = on;
    event.Invoke(on);
}

void CarDeco::Start() {
    if (!playerController) playerController = GetComponent<AutoPilot>();
    if (!carController && playerController) carController = playerController->carController;
    // Invoked directly, because Set() would skip a flag that has not changed; this brings the
    // light objects in line with the flags at start.
    ReverseLight.Invoke(reverseLightOn_);
    BrakeLight.Invoke(brakeLightOn_);
}

void CarDeco::Init() {
    for (auto& wheel : WheelFxs) {
        if (wheel.rigidbody) {
            // Keeps the wheel bodies out of the simulation: kinematic, without gravity, and with
            // their own colliders off. The parent and local pose are recorded at the same time.
            wheel.rigidbody->SetIsKinematic(true);
            wheel.rigidbody->SetUseGravity(false);
        }
        if (wheel.collider) {
            wheel.collider->SetEnabled(false);
            engine::Transform* t = wheel.collider->transform();
            wheel.parent = t->parent();
            wheel.localPosition = t->localPosition();
            wheel.localEulerAngles = t->localEulerAngles();
        }
        if (wheel.wheelCollider) wheel.wheelCollider->SetActive(true);
    }
}

void CarDeco::Update() {
    engine::VehicleController* car = carController.get();
    if (!car) return;
    SetBrakeLightOn(car->appliedBrake() >= 0.1f);
    SetReverseLightOn(car->direction() == -1);
    UpdateIndicators(car->inputs()->steerInput, engine::Time::deltaTime());
    SetBooster(car->nitroActive());
    SetIsCarDamage(car->damage().repaired);
    // Without a player controller the shield counts as off.
    SetShield(playerController && playerController->statistics->shield() > 0);
}

void CarDeco::UpdateIndicators(float steer, float dt) {
    // Exactly half lock is still neutral: 0.5 gives 0, 0.6 gives 1 and -0.6 gives -1.
    indicatorLightState = IndicatorState(steer);
    // On a change only the side that was lit is switched off, and both countdowns restart so the
    // new side begins with a full lit phase.
    if (indicatorLightState != lastIndicatorLightState) {
        if (lastIndicatorLightState == -1) SetIndicatorLightLeftOn(false);
        if (lastIndicatorLightState == 1) SetIndicatorLightRightOn(false);
        ResetIndicatorLightTime();
        lastIndicatorLightState = indicatorLightState;
    }
    if (indicatorLightState == 0) return;
    // The lit phase runs out first, then the dark one. With both times at 0.5 and a `dt` of 0.2,
    // the lit time goes 0.3, 0.1, -0.1, which is three lit frames; the dark time does the same,
    // and its drop below 0 restarts the cycle.
    if (indicatorLightOnTimeLeft > 0) {
        indicatorLightOnTimeLeft -= dt;
        SetIndicatorLightLeftOn(indicatorLightState == -1);
        SetIndicatorLightRightOn(indicatorLightState == 1);
    } else if (indicatorLightDelayTimeLeft > 0) {
        indicatorLightDelayTimeLeft -= dt;
        SetIndicatorLightLeftOn(false);
        SetIndicatorLightRightOn(false);
        if (indicatorLightDelayTimeLeft < 0) ResetIndicatorLightTime();
    }
}

void CarDeco::ResetIndicatorLightTime() {
    indicatorLightDelayTimeLeft = indicatorLightDelayTime;
    indicatorLightOnTimeLeft = indicatorLightOnTime;
}

void CarDeco::Explosion(float force, int vibrationLevel) {
    const engine::Vector3 position = transform()->position();
    FxManager::PlayExplosionFx(position + engine::Vector3::up(), transform(), kExplosionEffectSeconds);
    Base::SoundManager::Play("eff_explosion_0" + std::to_string(engine::Random::Range(1, 4)));
    Base::VibrationManager::Vibrate(vibrationLevel);
    // The blast sits one unit below the car, so it throws the body upwards, while the visible
    // effect is placed one unit above. Without a body the effect, sound and vibration still play.
    if (body) body->AddExplosionForce(force, position - engine::Vector3::up(), kExplosionRadius);
}

void CarDeco::RemapReferences(const engine::ObjectRemap& map) {
    // The list holds pointers, so the members themselves are remapped and not copies.
    for (engine::ActionList* list : {&BrakeLight, &ReverseLight, &HeadLight, &IndicatorLightLeft, &IndicatorLightRight,
                                     &Booster, &Shield, &OnCarDamaged}) {
        list->Remap(map);
    }
    map.Remap(playerController);
    map.Remap(carController);
    map.Remap(body);
    for (auto& wheel : WheelFxs) {
        map.Remap(wheel.rigidbody);
        map.Remap(wheel.collider);
        map.Remap(wheel.wheelCollider);
        map.Remap(wheel.parent);
    }
}

// Only the chosen list runs; the other is not told about the switch.
void CarDecoHelper::Switch(bool on) { (on ? TriggerOn : TriggerOff).Invoke(); }

void CarDecoHelper::RemapReferences(const engine::ObjectRemap& map) {
    TriggerOn.Remap(map);
    TriggerOff.Remap(map);
}

} // namespace game
