/*
 * Connects scene actions to the player's statistic updates. Components register with Player when
 * enabled and are taken off again when disabled or, for a kept-alive listener, when destroyed.
 * Incoming values then fire the configured actions, and the lap component also follows mode
 * changes to know which lap is the last.
 */
#include "gameplay/race/PlayerStatisticListeners.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"

namespace game {

// ---- PlayerStatisticListener ---------------------------------------------------------

void PlayerStatisticListener::OnEnable() {
    // With keepAlive the registrations outlast a disable, so enabling again must not add them a
    // second time.
    if (isRegister) return;
    for (Listener& entry : listeners) {
        // Bound to the address of the entry inside the vector, so `listeners` must not be resized
        // or reallocated while registered.
        StatisticsListener listener(&entry, &Listener::DoActions);
        const int id = static_cast<int>(entry.id);
        Player::RegisterValueUpdateListener(id, listener);
        registered_.emplace_back(id, listener);
    }
    isRegister = true;
}

void PlayerStatisticListener::OnDisable() {
    if (!keepAlive) Unregister();
}

void PlayerStatisticListener::OnDestroy() { Unregister(); }

void PlayerStatisticListener::Unregister() {
    // Works from the saved pairs rather than from `listeners`, so an entry whose id was edited
    // meanwhile is still removed under its old id.
    for (const auto& [id, listener] : registered_) Player::RemoveValueUpdateListener(id, listener);
    registered_.clear();
    isRegister = false;
}

void PlayerStatisticListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& entry : listeners) entry.Actions.Remap(map);
}

// ---- PlayerControlChanged ------------------------------------------------------------

void PlayerControlChanged::OnEnable() {
    Player::RegisterValueUpdateListener(StatisticsId::CONTROLID,
                                        StatisticsListener(this, &PlayerControlChanged::OnValueUpdate));
}

void PlayerControlChanged::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::CONTROLID,
                                      StatisticsListener(this, &PlayerControlChanged::OnValueUpdate));
}

void PlayerControlChanged::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& entry : actions) {
        entry.DoAction.Remap(map);
        entry.ElseAction.Remap(map);
    }
}

void PlayerControlChanged::ControlSettingChanged(int value) {
    engine::Log::Info("ControlSettingChanged" + std::to_string(value));
    for (const auto& entry : actions) {
        // Entries that do not match act too: with entries for 0 and 3, value 3 fires the first
        // one's ElseAction, then the second one's DoAction.
        if (static_cast<int>(entry.controlID) == value) {
            entry.DoAction.Invoke();
        } else {
            entry.ElseAction.Invoke();
        }
    }
}

// ---- ObjectEnableByLap -----------------------------------------------------------------

void ObjectEnableByLap::OnEnable() {
    Player::RegisterValueUpdateListener(StatisticsId::LAP, StatisticsListener(this, &ObjectEnableByLap::OnValueUpdate));
    // Mode data may already exist, in which case no change event would announce it; without it the
    // configured maxLap stays until one arrives.
    if (const ModeData* mode = GameplayController::modeData()) maxLap = static_cast<float>(mode->lap);
    modeSubscription_ =
        GameplayController::OnModeDataChanged.Subscribe(this, &ObjectEnableByLap::GameplayController_OnModeDataChanged);
    isFlip = false;
}

void ObjectEnableByLap::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::LAP, StatisticsListener(this, &ObjectEnableByLap::OnValueUpdate));
    modeSubscription_.Reset();
}

void ObjectEnableByLap::RemapReferences(const engine::ObjectRemap& map) {
    IsEnable.Remap(map);
    map.Remap(flipTransform);
}

void ObjectEnableByLap::GameplayController_OnModeDataChanged(ModeData& mode) { maxLap = static_cast<float>(mode.lap); }

void ObjectEnableByLap::OnValueUpdate(float lap) {
    // Laps count from 0 here: with maxLap 3, lap 1 gives false and lap 2 gives true. The action
    // fires on each update, not just when the answer changes.
    const bool lastLap = lap >= maxLap - 1;
    IsEnable.Invoke(lastLap);
    if (!lastLap || isFlip) return;
    if (engine::Transform* marker = flipTransform.get()) {
        marker->Rotate(engine::Vector3(0, 180, 0));
        isFlip = true;
    }
}

} // namespace game
