/*
 * Builds the game's start objects in code on the caller's engine and runs a race on them in fixed
 * frames. The usual order is UseLevel, StartRace and DriveRacingLine, then RunUntil or Seconds to
 * let time pass. State changes collect in `states` with their bool payload and time, and the waits
 * and queries read them there. The scripted player works through the input layer, so the car is
 * driven by the same kind of input as a player's.
 */
#include "support/game/RaceWorld.h"

#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "data/managers/DataManagerAccess.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "engine/sdk/Services.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/AIGameLevel.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackGeometry.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/prefabs/RaceObjects.h"
#include "services/analytics/FirebaseManager.h"

#include <any>

namespace testing_support {

namespace {

constexpr float kFrame = 0.02f;
/// Seconds the analytics start-up check may take.
constexpr float kAnalyticsCheckSeconds = 3.0f;

} // namespace

RaceWorld::RaceWorld(engine::Engine& engine) : engine_(engine) {
    // Process-wide state is reset before the layers, fakes and prefabs are set up, so the reset
    // cannot undo them.
    engine::ProcessState::ResetAll();
    engine::Physics::ResetToDefaults();
    game::ConfigureGameLayers();
    fakes.Install();
    game::RegisterPrefabs();
    BuildStartObjects();
}

RaceWorld::~RaceWorld() {
    // The scripted source captures `this`, so it has to go before the world does.
    engine::MobileInput::SetScriptedSource(nullptr);
    stateSubscription_.Reset();
    game::GameDataAccess::Install(nullptr);
    // The time scale is global and would carry over into the next test if a race had changed it.
    engine::Time::SetTimeScale(1);
}

void RaceWorld::BuildStartObjects() {
    game::DataManager::ResetForTests();
    engine::GameObject* start = engine::GameObject::Create("Start");
    // Keeps the start objects alive when a test loads another scene.
    engine::DontDestroyOnLoad(start);
    start->AddComponent<Base::GameStateManager>();
    auto* data = start->AddComponent<game::DataManager>();
    game::ContentLoader::FillAuthoredData(*data);
    start->AddComponent<game::AIGameLevel>();
    auto* analytics = start->AddComponent<Base::FirebaseManager>();
    // The component's own start-up check is off, because the check is started by hand below.
    analytics->initAtStart = false;
    game::GameDataAccess::Install(std::make_shared<game::DataManagerAccess>());
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState, const std::any& payload) {
            // The pointer form of any_cast gives null for an empty payload or another type instead
            // of throwing, so `data` is then false.
            const bool* flag = std::any_cast<bool>(&payload);
            states.push_back({current, flag && *flag, engine::Time::unscaledTime()});
        });
    // One frame lets the new components start before the check runs on one of them.
    engine_.Step(kFrame);
    analytics->StartCoroutine(Base::FirebaseManager::DoCheckStatus(Base::FirebaseManager::RemoteDefaults{}, 2.5f));
    // Runs 3 s, longer than the 2.5 s handed to the check, so that it is over before a race
    // begins.
    Seconds(kAnalyticsCheckSeconds);
    // Drops the states recorded during the setup, so the list begins with the race.
    states.clear();
    // A returning player: the first-play overrides stay out of the way.
    if (game::DataManager::UserData) game::DataManager::UserData->SetTotalPlay(1);
}

// Changes the current level in place and returns that same object, so the race sees later edits
// too. Call it before StartRace().
std::shared_ptr<game::StageLevel> RaceWorld::UseLevel(game::GameMode mode, const std::vector<int>& ranks,
                                                      const std::string& map) {
    std::shared_ptr<game::StageLevel> level = game::DataManager::StageDatas->currentLevel();
    level->mode = mode;
    level->model = map;
    level->missions.clear();
    const char* ids[] = {"rank_1", "rank_2", "rank_3"};
    auto complete = std::make_shared<game::Mission>();
    complete->id = "complete";
    level->missions.push_back(complete);
    // Ranks pair with ids in order, and those after the third are ignored: {60, 75} gives
    // "complete", "rank_1" with target 60 and "rank_2" with target 75.
    for (std::size_t i = 0; i < ranks.size() && i < 3; ++i) {
        auto mission = std::make_shared<game::Mission>();
        mission->id = ids[i];
        mission->target = ranks[i];
        level->missions.push_back(mission);
    }
    return level;
}

// Returns null when the prefab could not be instantiated, and `controller` is then null too.
game::GameplayController* RaceWorld::StartRace() {
    engine::GameObject* objects = engine::Prefabs::Instantiate(game::kRaceObjectsPrefab);
    controller = objects ? objects->GetComponent<game::GameplayController>() : nullptr;
    return controller;
}

// Needs the level's map: without a map or its track geometry the call does nothing and installs no
// input source.
void RaceWorld::DriveRacingLine() {
    game::LevelMap* map = game::GameplayController::LevelMap();
    auto* track = map ? map->GetComponent<engine::TrackGeometry>() : nullptr;
    if (!track) return;
    if (!driver_) driver_ = engine::GameObject::Create("ScriptedDriver")->AddComponent<engine::RacingLineDriver>();
    // A map whose racing path has no length is driven along its centre path.
    driver_->SetPath(track->racingPath().length() > 0 ? track->racingPath() : track->centrePath());
    // Calling this again also releases an earlier Brake().
    braking_ = false;
    engine::MobileInput::SetScriptedSource([this](engine::VehicleInputs& input) {
        // The car is looked up at each reading, since it may not exist yet when the source is
        // installed.
        game::PlayerControllerBase* car = Car();
        if (!car || !car->carController) return;
        // Braking replaces the whole drive: no steering or nitro is given, even while Boost is on.
        if (braking_) {
            input.brakeInput = 1;
            return;
        }
        driver_->Step(*car->carController, input);
        // Set after the driver's step, so the driver cannot overwrite it.
        if (boosting_) input.boostInput = 1;
    });
}

engine::GameObject* RaceWorld::FinishGround(engine::Vector3 centre, engine::Vector3 size) {
    engine::GameObject* ground = engine::GameObject::Create("FinishGround");
    ground->SetTag("End");
    ground->transform()->SetPosition(centre);
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return ground;
}

// Only states entered after the call count, unlike GameBoot::RunUntil. A state already in `states`
// has to be entered again to succeed.
bool RaceWorld::RunUntil(Base::GameState state, float seconds) {
    const float end = engine::Time::unscaledTime() + seconds;
    std::size_t seen = states.size();
    while (engine::Time::unscaledTime() < end) {
        engine_.Step(kFrame);
        for (; seen < states.size(); ++seen) {
            if (states[seen].state == state) return true;
        }
    }
    return false;
}

void RaceWorld::Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
}

std::vector<Base::GameState> RaceWorld::StateList() const {
    std::vector<Base::GameState> list;
    for (const StateChange& change : states) list.push_back(change.state);
    return list;
}

// Searches from the back, so a state entered at 2 s and again at 9 s gives 9.
float RaceWorld::EnteredAt(Base::GameState state) const {
    for (auto it = states.rbegin(); it != states.rend(); ++it) {
        if (it->state == state) return it->at;
    }
    return -1;
}

game::PlayerControllerBase* RaceWorld::Car() { return game::GameplayController::PlayerController(); }

} // namespace testing_support
