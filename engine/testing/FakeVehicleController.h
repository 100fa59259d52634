#pragma once
// A vehicle controller for tests of game logic: no physics. Speed, grounding,
// drifting and wheels are whatever the test sets; the rules of the base
// (inputs, control switches, nitro, limits, damage record, callbacks) work as
// in the game, nitro stepping in FixedUpdate. Every physics operation the
// game calls is recorded in `calls` ("SetSpeed(0)", "Repair", "ResetCar(true)",
// "SetWheelMotorTorque(2,0)").
#include "engine/vehicle/VehicleController.h"

#include <string>
#include <vector>

namespace engine {

class FakeVehicleController final : public VehicleController {
    ENGINE_COMPONENT(FakeVehicleController)

public:
    FakeVehicleController();

    std::vector<std::string> calls;

    // What the physics would report.
    /// Speed along the heading (km/h, negative backwards).
    void SetFakeSpeed(float kmh) { speed_ = kmh; }
    void SetFakeGrounded(bool all, bool any) {
        grounded_ = all;
        anyGrounded_ = any || all;
    }
    void SetFakeDrifting(bool on) { drifting_ = on; }
    std::vector<VehicleWheel>& mutableWheels() { return wheels_; }
    /// Feeds a collision as if the body had entered it (event, damage,
    /// detachment of the nearest wheel above the threshold).
    void SimulateCollision(const Collision& collision);

    float speed() const override { return speed_; }
    void SetSpeed(float kmh) override;
    bool isGrounded() const override { return grounded_; }
    bool anyWheelGrounded() const override { return anyGrounded_; }
    bool isDrifting() const override { return drifting_; }
    const std::vector<VehicleWheel>& wheels() const override { return wheels_; }
    void SetWheelMotorTorque(int wheel, float newtonMetres) override;
    Rigidbody* rigidbody() const override;
    void Repair() override;
    void ResetCar(bool toCheckpoint) override;

    void FixedUpdate() override;

private:
    float speed_ = 0;
    bool grounded_ = true;
    bool anyGrounded_ = true;
    bool drifting_ = false;
    std::vector<VehicleWheel> wheels_;
};

} // namespace engine
