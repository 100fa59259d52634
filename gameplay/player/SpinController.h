#pragma once
// Airborne stunts of a car: once the car leaves the ground after a spin
// trigger, it turns `amount` full turns about one of its axes while its nose
// swings from its flight direction to its landing direction, so it lands
// straight. The landing point and flight time are predicted from the car's
// ballistic path, or the trigger names a target. The car is turned once per
// physics step (elapsed time in physics steps), so a spin lasts its duration
// at any frame rate. A teleport of the car ends its spin.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PlayerControllerBase;

enum class SpinAxis : std::int32_t { Yaw = 0, Pitch = 1, Roll = 2 };

class SpinController final : public engine::Component {
    ENGINE_COMPONENT(SpinController)
public:
    /// A predicted landing.
    struct Landing {
        /// Seconds from the start of the prediction to the landing.
        float flightTime = 0;
        engine::Vector3 direction;
        engine::Vector3 point;
    };

    engine::Ref<PlayerControllerBase> controller;
    /// Layers that count as ground for the landing.
    std::uint32_t groundLayer = 0;
    engine::Ref<engine::GameObject> wheelHolder;
    /// Elapsed fraction of the spin -> fraction of the rotation done.
    engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    /// Predicted spin: dropped when no landing is found or the flight is
    /// shorter than `minDuration` seconds.
    void Spin(SpinAxis axis, float amount, float minDuration, int clockwise);
    /// Fixed spin of `duration` seconds toward `target`'s facing.
    void DoSpin(SpinAxis axis, float amount, float duration, int clockwise, engine::Transform* target);
    void DoSpin(SpinAxis axis, float amount, int clockwise, float minDuration) {
        Spin(axis, amount, minDuration, clockwise);
    }
    /// Ends a running spin and stops the car turning.
    void StopSpin();
    void ResetAngularVelocity();
    bool spinning() const { return spin_.IsRunning(); }
    /// Where a body launched from `start` at `velocity` first meets the
    /// ground within 30 s, probing the path step by step.
    bool PredictSpinTargetPosition(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 up,
                                   Landing& landing) const;

    void Awake() override;
    void OnDisable() override { StopSpin(); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    struct Motion {
        SpinAxis axis;
        /// Degrees of the whole spin.
        float totalAngle;
        int clockwise;
        engine::Vector3 from;
        engine::Vector3 to;
        float duration;
    };
    engine::Routine Run(Motion motion, bool predicted, float minDuration);
    /// Poses the car at progress `t` of the spin.
    void SpinUpdate(const Motion& motion, float t);
    bool Begin();
    bool CarGrounded() const;
    engine::Vector3 CarVelocity() const;

    engine::RoutineHandle spin_;
    engine::Subscription teleportSubscription_;
};

} // namespace game
