/*
 * Installs a scripted input source that lets a line-following driver steer the player's car, and
 * gives each newly seen level map its own driver. Look sets the driver up, while the input
 * callback looks up the driver and the car again on each call.
 */
#include "app/RacePilot.h"

#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackGeometry.h"

namespace racer {

RacePilot::RacePilot() {
    engine::MobileInput::SetScriptedSource([this](engine::VehicleInputs& input) {
        engine::RacingLineDriver* driver = driver_.get();
        game::PlayerControllerBase* car = game::GameplayController::PlayerController();
        // Between races, or before the car has its controller, the input is left untouched.
        if (!driver || !car || !car->carController) return;
        driver->Step(*car->carController, input);
    });
}

// The source captured this object, so it has to be removed before the object goes.
RacePilot::~RacePilot() { engine::MobileInput::SetScriptedSource({}); }

void RacePilot::Look() {
    game::LevelMap* map = game::GameplayController::LevelMap();
    if (!map || map == map_.get()) return;
    auto* track = map->GetComponent<engine::TrackGeometry>();
    // The map is not remembered yet, so a track component that appears later is found by a later
    // look.
    if (!track) return;
    map_ = map;
    // The driver lives in the race scene and goes with it.
    auto* driver = engine::GameObject::Create("ScriptedDriver")->AddComponent<engine::RacingLineDriver>();
    driver->SetPath(track->racingPath().length() > 0 ? track->racingPath() : track->centrePath());
    // Published only once it has its path, so the input callback never steps a driver without one.
    driver_ = driver;
    ++races_;
}

} // namespace racer
