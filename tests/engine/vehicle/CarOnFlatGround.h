#pragma once
// A car of the test factory parked on a flat 6 km square, and helpers that
// drive it in 0.02 s frames (one fixed step each).
#include "../physics/PhysicsFixture.h"
#include "engine/testing/CarFactory.h"
#include "engine/vehicle/RaycastVehicleController.h"

#include <algorithm>
#include <functional>

namespace vehicle_test {

class CarOnFlatGround : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // A mesh: ray tests against a box this big lose precision.
        auto* ground = engine::GameObject::Create("Ground");
        ground->AddComponent<engine::MeshCollider>()->SetMesh(
            {{-3000, 0, -3000}, {-3000, 0, 3000}, {3000, 0, -3000}, {3000, 0, 3000}}, {0, 1, 2, 2, 1, 3});
        car = engine::CreateCar("Car", {0, 0.6f, 0})->GetComponent<engine::RaycastVehicleController>();
        Simulate(0.5f);
    }
    /// Drives for `seconds`; returns the highest speed seen (km/h).
    float Drive(float seconds) {
        float top = 0;
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) {
            Simulate(0.02f);
            top = std::max(top, car->speed());
        }
        return top;
    }
    /// Runs frames until `done` holds or `maxSeconds` passed; returns the seconds run.
    float DriveUntil(const std::function<bool()>& done, float maxSeconds) {
        float t = 0;
        while (!done() && t < maxSeconds) {
            Simulate(0.02f);
            t += 0.02f;
        }
        return t;
    }
    /// Holds `kmh` with the throttle and brake (a cruise control).
    void Cruise(float kmh) {
        car->inputs()->throttleInput = car->speed() < kmh ? 1.0f : 0.0f;
        car->inputs()->brakeInput = car->speed() > kmh + 3 ? 1.0f : 0.0f;
    }
    /// Yaw in degrees, −180..180.
    float Yaw() const {
        const float y = car->transform()->eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    engine::RaycastVehicleController* car = nullptr;
};

} // namespace vehicle_test
