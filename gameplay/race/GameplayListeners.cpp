/*
 * Lets scene objects react to the race's static events: one listener runs the actions whose text
 * equals a posted message, the other switches objects on or off when the mode changes. Each reacts
 * only to what is raised while its subscription lasts.
 */
#include "gameplay/race/GameplayListeners.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"

namespace game {

void GameplayMessageListener::Listen() {
    subscription_ = GameplayController::GameplayMessage.Subscribe(this, &GameplayMessageListener::GameplayMessage);
}

void GameplayMessageListener::Awake() {
    // With registerAwake the subscription lasts until OnDestroy, through any disabling; otherwise
    // it follows OnEnable and OnDisable.
    if (registerAwake) Listen();
}

void GameplayMessageListener::OnEnable() {
    if (!registerAwake) Listen();
}

void GameplayMessageListener::OnDisable() {
    if (!registerAwake) subscription_.Reset();
}

void GameplayMessageListener::OnDestroy() { subscription_.Reset(); }

void GameplayMessageListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& entry : actions) entry.action.Remap(map);
}

void GameplayMessageListener::GameplayMessage(const std::string& message) {
    if (message.empty()) return;
    // No early exit: entries sharing the same text all run, in list order.
    for (const auto& entry : actions) {
        if (entry.message == message) entry.action.Invoke();
    }
}

void GameplayModeChangeSetActiveListener::Awake() {
    subscription_ =
        GameplayController::OnModeDataChanged.Subscribe(this, &GameplayModeChangeSetActiveListener::OnGameModeChanged);
}

void GameplayModeChangeSetActiveListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& entry : actions) {
        for (auto& object : entry.activeList) map.Remap(object);
        for (auto& object : entry.deactiveList) map.Remap(object);
    }
}

void GameplayModeChangeSetActiveListener::OnGameModeChanged(ModeData& mode) {
    engine::Log::Info("OnGameModeChanged: " + mode.ToString());
    for (const auto& entry : actions) {
        // Entries of other modes are skipped, not undone, so objects they switched earlier keep
        // that state.
        if (entry.mode != mode.mode) continue;
        for (const auto& object : entry.activeList) {
            if (engine::GameObject* o = object.get()) o->SetActive(true);
        }
        // Comes after the activations, so an object in both lists ends up inactive.
        for (const auto& object : entry.deactiveList) {
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        }
    }
}

} // namespace game
