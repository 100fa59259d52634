/*
 * Builds the object tree that runs a race and registers it as a template together with the
 * operations it calls by name. The root carries the GameplayController; the player, racing
 * manager, statistics, revive listeners and effect pools are its children. On a revive state a
 * listener runs three named operations against the controller's object, and these names resolve
 * through the action registry, so RegisterRacePrefabs must have run before such a state begins.
 */
#include "scenes/prefabs/RaceObjects.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefabs.h"
#include "framework/core/GameStateListener.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/effects/FxManager.h"
#include "gameplay/effects/FxPoolObject.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RacingManager.h"
#include "services/stats/GameStats.h"

namespace game {

namespace {

// Adds one listener for one state to the holder, with its three operations bound in the order of
// the list. The bindings target the controller's object, not the holder.
void AddReviveListener(engine::GameObject& holder, engine::GameObject& controller, Base::GameState state) {
    auto* listener = holder.AddComponent<Base::GameStateListener>();
    listener->state = state;
    // Operations are found by type name and operation name as text. The compiler does not compare
    // them with the names in RegisterRacePrefabs, so a rename has to be made in both places.
    const std::string type(GameplayController::StaticTypeName());
    // Back at the checkpoint, the player's camera behind the car again.
    for (const char* operation : {"RebornAtCheckPoint", "Camera3rd", "SetLastStateRun"}) {
        listener->onStateChanged.AddBinding(&controller, type, operation);
    }
}

/// An inactive effect template under `parent`: one burst of `count` particles.
FxPoolObject* EffectTemplate(engine::Transform* parent, const char* name, engine::Color colour, int count,
                             float speed) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    // Switched off before any component is added, so the particle system and the pool object join
    // an already inactive template.
    object->SetActive(false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->startLifetime = 1.0f;
    particles->startSpeed = speed;
    particles->startSize = 0.5f;
    particles->startColor = colour;
    particles->duration = 1.0f;
    // The burst fires at time 0, so all particles leave together. At constant speed and a lifetime
    // of 1, an explosion particle (speed 6) travels about 6 units and a money particle (speed 2)
    // about 2.
    particles->bursts = {{0.0f, count}};
    return object->AddComponent<FxPoolObject>();
}

/// The effect pools: 10 money pickups and 5 explosions.
void AddEffects(engine::GameObject& root) {
    engine::GameObject* holder = engine::GameObject::Create("FxManager", root.transform());
    auto* effects = holder->AddComponent<FxManager>();
    engine::Transform* templates = engine::GameObject::Create("Templates", holder->transform())->transform();
    effects->collectMoneyFx.amount = 10;
    effects->collectMoneyFx.prefab = EffectTemplate(templates, "CollectMoneyFx", {1.0f, 0.85f, 0.2f}, 12, 2.0f);
    effects->explosionFx.amount = 5;
    effects->explosionFx.prefab = EffectTemplate(templates, "ExplosionFx", {1.0f, 0.45f, 0.1f}, 40, 6.0f);
}

} // namespace

engine::GameObject* BuildRaceObjects(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* controller = root->AddComponent<GameplayController>();
    // The finish ground lies on the road or on plain scene geometry.
    controller->groundLayer = engine::PhysicsLayers::GetMask({"Default", "Road"});
    controller->completeTag = "End";
    // The curve eases from 0 at time 0 to 1 at time 1, passing 0.5 halfway.
    controller->defaultTimeScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    engine::GameObject* player = engine::GameObject::Create("Player", root->transform());
    controller->_player = player->AddComponent<Player>();
    engine::GameObject* racing = engine::GameObject::Create("RacingManager", root->transform());
    controller->racingManager = racing->AddComponent<RacingManager>();
    engine::GameObject::Create("GameStats", root->transform())->AddComponent<GameStats>();

    engine::GameObject* revive = engine::GameObject::Create("ReviveListeners", root->transform());
    // Both listeners live on one object, each with its own state, and either state runs the same
    // three operations. The root is passed as the controller because it carries the
    // GameplayController.
    AddReviveListener(*revive, *root, Base::GameState::ReviceContinue);
    AddReviveListener(*revive, *root, Base::GameState::ReviceCheckPoint);
    AddEffects(*root);
    return root;
}

void RegisterRacePrefabs() {
    engine::Prefabs::Register(kRaceObjectsPrefab, BuildRaceObjects);
    // These three registrations are the counterpart of the list in AddReviveListener. This one
    // calls the member function on the bound controller; the other two ignore both the controller
    // and the argument and call static functions of the camera manager.
    engine::ActionRegistry::RegisterVoid<GameplayController>("RebornAtCheckPoint",
                                                             &GameplayController::RebornAtCheckPoint);
    // The camera manager lives outside these objects; its switches act on the live one.
    engine::ActionRegistry::Register<GameplayController>(
        "Camera3rd", [](GameplayController&, const engine::ActionArgument&) { GameplayCameraManager::Camera3rd(); });
    engine::ActionRegistry::Register<GameplayController>(
        "SetLastStateRun",
        [](GameplayController&, const engine::ActionArgument&) { GameplayCameraManager::SetLastStateRun(); });
}

} // namespace game
