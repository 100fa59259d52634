/*
 * Moves the listener between parents as the game state changes and rescues it when a scene
 * unloads. Awake subscribes to state changes and registers with an engine system, which forwards
 * each unload notice to the live targets. Both paths end in a change of parent, and a missing
 * destination leaves the listener where it is.
 */
#include "framework/audio/AudioListenerTarget.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/GameStateManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Base {

namespace {
/// Tells every listener target that a scene is about to unload.
class ListenerSceneGuard final : public engine::EngineSystem {
public:
    // The guard system is created by the first target and shared by later ones. Without an engine
    // the target is not watched.
    static void Watch(AudioListenerTarget* target) {
        engine::Engine* engine = engine::Engine::Get();
        if (!engine) return;
        auto* guard = engine->GetSystem<ListenerSceneGuard>();
        if (!guard) guard = engine->AddSystem(std::make_unique<ListenerSceneGuard>());
        guard->targets_.emplace_back(target);
    }
    void OnSceneUnloading(engine::Scene& scene) override {
        std::erase_if(targets_, [](const engine::Ref<AudioListenerTarget>& t) { return !t; });
        // Walking a copy keeps the loop valid if handling a target changes the list.
        for (const auto& target : std::vector(targets_)) {
            if (target) target->OnSceneUnloading(scene);
        }
    }

private:
    std::vector<engine::Ref<AudioListenerTarget>> targets_;
};
} // namespace

void AudioListenerTarget::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    stateSubscription_ = GameStateManager::OnGameStateChanged.Subscribe(this, &AudioListenerTarget::OnGameStateChanged);
    ListenerSceneGuard::Watch(this);
}

// States other than these two leave the current parent alone.
void AudioListenerTarget::OnGameStateChanged(GameState current, GameState, const std::any&) {
    if (current == GameState::Main) {
        Follow(MusicManager::Transform(), engine::Vector3::zero());
    } else if (current == GameState::Ready) {
        engine::Camera* camera = engine::Camera::main();
        Follow(camera ? camera->transform() : nullptr, distance);
    }
}

void AudioListenerTarget::Follow(engine::Transform* parent, engine::Vector3 localPosition) {
    if (!parent) return;
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(localPosition);
}

void AudioListenerTarget::OnSceneUnloading(engine::Scene& scene) {
    engine::Transform* parent = transform()->parent();
    if (!parent || parent->gameObject()->scene() != &scene) return;
    engine::Transform* persistent = MusicManager::Transform();
    // The music node may itself be in the unloading scene, and moving there would not save the
    // listener.
    if (persistent && persistent->gameObject()->scene() != &scene) {
        Follow(persistent, engine::Vector3::zero());
        return;
    }
    // With no lasting parent the listener becomes a root and keeps its world position. It is
    // marked again because its former parent tied it to the scene being unloaded.
    transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace Base
