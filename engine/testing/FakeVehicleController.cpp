/*
 * Replaces driving physics with plain fields: operations are logged as text and requested values
 * are stored directly, while collisions, damage and nitro run through inherited methods.
 */
#include "engine/testing/FakeVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace engine {

FakeVehicleController::FakeVehicleController() : wheels_(4) {
    const char* names[] = {"FL", "FR", "RL", "RR"};
    // This order fixes the wheel indices, so SetWheelMotorTorque(2, 0) acts on "RL".
    for (int i = 0; i < 4; ++i) wheels_[static_cast<std::size_t>(i)].name = names[i];
}

void FakeVehicleController::SimulateCollision(const Collision& collision) {
    const int wheel = RecordCollision(collision);
    // A negative index means that no wheel comes off. Otherwise the flag is set first, so the
    // wheel already counts as detached when NoteWheelDetached runs.
    if (wheel < 0) return;
    wheels_[static_cast<std::size_t>(wheel)].detached = true;
    NoteWheelDetached();
}

void FakeVehicleController::SetSpeed(float kmh) {
    calls.push_back(fmt::format("SetSpeed({})", kmh));
    SetFakeSpeed(kmh);
}

void FakeVehicleController::SetWheelMotorTorque(int wheel, float newtonMetres) {
    calls.push_back(fmt::format("SetWheelMotorTorque({},{})", wheel, newtonMetres));
    // A call with an index out of range is still recorded but changes no wheel.
    if (wheel >= 0 && wheel < 4) wheels_[static_cast<std::size_t>(wheel)].motorTorque = newtonMetres;
}

Rigidbody* FakeVehicleController::rigidbody() const { return GetComponent<Rigidbody>(); }

void FakeVehicleController::Repair() {
    calls.push_back("Repair");
    for (auto& w : wheels_) w.detached = false;
    ClearDamage();
}

void FakeVehicleController::ResetCar(bool toCheckpoint) {
    // The argument only shows in the record; speed drops to zero either way.
    calls.push_back(toCheckpoint ? "ResetCar(true)" : "ResetCar(false)");
    speed_ = 0;
    StartEngine();
}

void FakeVehicleController::FixedUpdate() { UpdateNitro(Time::fixedDeltaTime()); }

} // namespace engine
