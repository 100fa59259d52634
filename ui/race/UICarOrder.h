#pragma once
// The place of one car (order + 1) on the car's own canvas, shown only in
// player-versus-bots races while the car runs.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "framework/core/GameState.h"

#include <any>
#include <memory>

namespace game {

class PlayerControllerBase;
class Statistics;

class UICarOrder final : public engine::Component {
    ENGINE_COMPONENT(UICarOrder)
public:
    engine::Ref<PlayerControllerBase> controller;
    engine::Ref<engine::Text> textValue;

    /// `value` is the car's order (0 for the leader).
    void OrderUpdate(float value);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    std::weak_ptr<Statistics> listenedTo_;
    engine::Subscription stateSubscription_;
};

} // namespace game
