/*
 * Times a car's run up to targetSpeed. Start launches the Prepare coroutine, which takes control
 * of the car and counts down. Setting isRun then lets Update hold the throttle and add up frame
 * times until the speed is reached.
 */
#include "gameplay/race/SpeedTest.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"

namespace game {

void SpeedTest::Start() { StartCoroutine(Prepare()); }

engine::Routine SpeedTest::Prepare() {
    carController = GetComponent<engine::VehicleController>();
    timeCounter = 0;
    if (engine::VehicleController* car = carController.get()) {
        car->SetExternalController(true);
        car->StartEngine();
        car->SetCanControl(true);
        engine::VehicleController::SetPlayerVehicle(car);
    }
    // A fractional countdown rounds up to whole waits: 2.5 waits at 2.5, 1.5 and 0.5, three
    // seconds in all. Zero or less starts the run at once.
    while (timeToStart > 0) {
        engine::Log::Info(engine::TextFormat::ToString(timeToStart));
        co_await engine::WaitForSeconds{1.0f};
        timeToStart -= 1;
    }
    isRun = true;
}

void SpeedTest::Update() {
    if (!isRun) return;
    engine::VehicleController* car = carController.get();
    if (!car) {
        isRun = false;
        return;
    }
    if (car->speed() < targetSpeed) {
        car->inputs()->throttleInput = 1;
        timeCounter += engine::Time::deltaTime();
        return;
    }
    car->inputs()->throttleInput = 0;
    isRun = false;
    engine::Log::Info(engine::TextFormat::ToString(timeCounter));
}

} // namespace game
