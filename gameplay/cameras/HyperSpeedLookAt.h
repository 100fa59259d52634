#pragma once
// The speed-lines effect on the player's car, turned towards the main camera.
// When the race gets ready it stays on the player's car and is removed from
// every other car.
#include "engine/camera/LookAtConstraint.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/GameState.h"

#include <any>

namespace game {

class PlayerControllerBase;

class HyperSpeedLookAt final : public engine::Component {
    ENGINE_COMPONENT(HyperSpeedLookAt)

public:
    /// Weight of the main camera as the constraint's second source.
    static constexpr float kCameraWeight = 0.25f;

    engine::Ref<PlayerControllerBase> playerController;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::LookAtConstraint> lookAtConstraint;
    engine::Ref<engine::Transform> mainCameraTransform;

    void Activate();
    void Deactivate();

    void OnEnable() override;
    void OnDestroy() override { stateSubscription_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    engine::Subscription stateSubscription_;
};

} // namespace game
