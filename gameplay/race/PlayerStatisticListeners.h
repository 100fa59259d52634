#pragma once
// Scene components on the player's statistic bus: configured actions fired
// with a statistic's value, actions chosen by the control id, and objects
// switched on (and a marker turned round) on the last lap.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"
#include "gameplay/player/Statistics.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ModeData;

/// The statistic ids offered to scene configuration.
enum class StatisticId : std::int32_t {
    SPEED = 0,
    RACETIME = 1,
    LAP = 2,
    ORDER = 3,
    PATHDISTANCE = 4,
    AIRTIME = 5,
    AIRDISTANCE = 6,
    DRIFFTIME = 7,
    DRIFFDISTANCE = 8,
    NITROTIME = 9,
    BOXCOUNT = 10,
    CHECKPOINT = 11,
    CONTROLID = 12,
    FLYDISTANCE = 13,
};

class PlayerStatisticListener final : public engine::Component {
    ENGINE_COMPONENT(PlayerStatisticListener)
public:
    struct Listener {
        StatisticId id = StatisticId::SPEED;
        /// Fired with the value.
        engine::ActionList Actions;
        void DoActions(float value) { Actions.Invoke(value); }
    };
    std::vector<Listener> listeners;
    bool isRegister = false;
    /// Keep listening while disabled.
    bool keepAlive = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Unregister();
    std::vector<std::pair<int, StatisticsListener>> registered_;
};

class PlayerControlChanged final : public engine::Component {
    ENGINE_COMPONENT(PlayerControlChanged)
public:
    enum class ControlId : std::int32_t {
        BLOOK_ALL = -1,
        FULL_CONTROL = 0,
        BLOCK_NITRO = 1,
        BLOCK_DRIVE = 2,
        ONLY_NITRO = 3,
        ONLY_FORWARD = 4,
        KEEP_FORWARD = 5,
    };
    struct Action {
        ControlId controlID = ControlId::FULL_CONTROL;
        engine::ActionList DoAction;
        engine::ActionList ElseAction;
    };
    std::vector<Action> actions;

    /// Fires each action's DoAction when its id is `value`, else its ElseAction.
    void ControlSettingChanged(int value);
    void OnValueUpdate(float value) { ControlSettingChanged(static_cast<int>(value)); }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

class ObjectEnableByLap final : public engine::Component {
    ENGINE_COMPONENT(ObjectEnableByLap)
public:
    float maxLap = 1;
    /// Fired with whether the last lap has begun.
    engine::ActionList IsEnable;
    /// Turned round once on the last lap (optional).
    engine::Ref<engine::Transform> flipTransform;
    bool isFlip = false;

    void OnValueUpdate(float lap);
    void GameplayController_OnModeDataChanged(ModeData& mode);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription modeSubscription_;
};

} // namespace game
