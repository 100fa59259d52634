#include "scenes/prefabs/RaceObjects.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Prefabs.h"
#include "framework/core/GameStateListener.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RacingManager.h"
#include "services/stats/GameStats.h"

namespace game {

namespace {

const bool kRegistered = [] {
    engine::ActionRegistry::RegisterVoid<GameplayController>("RebornAtCheckPoint", &GameplayController::RebornAtCheckPoint);
    return true;
}();

void AddReviveListener(engine::GameObject& holder, engine::GameObject& controller, Base::GameState state) {
    auto* listener = holder.AddComponent<Base::GameStateListener>();
    listener->state = state;
    listener->onStateChanged.AddBinding(&controller, std::string(GameplayController::StaticTypeName()), "RebornAtCheckPoint");
}

} // namespace

engine::GameObject* BuildRaceObjects(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* controller = root->AddComponent<GameplayController>();
    // The finish ground lies on the road or on plain scene geometry.
    controller->groundLayer = engine::PhysicsLayers::GetMask({"Default", "Road"});
    controller->completeTag = "End";
    controller->defaultTimeScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    engine::GameObject* player = engine::GameObject::Create("Player", root->transform());
    controller->_player = player->AddComponent<Player>();
    engine::GameObject* racing = engine::GameObject::Create("RacingManager", root->transform());
    controller->racingManager = racing->AddComponent<RacingManager>();
    engine::GameObject::Create("GameStats", root->transform())->AddComponent<GameStats>();

    engine::GameObject* revive = engine::GameObject::Create("ReviveListeners", root->transform());
    AddReviveListener(*revive, *root, Base::GameState::ReviceContinue);
    AddReviveListener(*revive, *root, Base::GameState::ReviceCheckPoint);
    return root;
}

void RegisterRacePrefabs() { engine::Prefabs::Register(kRaceObjectsPrefab, BuildRaceObjects); }

} // namespace game
