/*
 * Sets up the effect's look-at constraint in answer to game state changes. The first enable
 * subscribes; each later change to Ready either calls Activate or, when the car is missing or not
 * the player's, destroys this object. Activate needs both the particle and the constraint, and
 * otherwise leaves the object as it is.
 */
#include "gameplay/cameras/HyperSpeedLookAt.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"

namespace game {

void HyperSpeedLookAt::OnEnable() {
    // Listens from its first enable until it is destroyed, also while inactive.
    if (!stateSubscription_)
        stateSubscription_ =
            Base::GameStateManager::OnGameStateChanged.Subscribe(this, &HyperSpeedLookAt::OnGameStateChanged);
}

void HyperSpeedLookAt::OnGameStateChanged(Base::GameState current, Base::GameState /*last*/, const std::any& /*data*/) {
    if (current != Base::GameState::Ready) return;
    if (playerController && playerController->IsPlayer()) {
        Activate();
    } else {
        engine::Destroy(gameObject());
    }
}

void HyperSpeedLookAt::Activate() {
    engine::LookAtConstraint* constraint = lookAtConstraint.get();
    if (!particle || !constraint) return;
    gameObject()->SetActive(true);
    engine::Camera* main = engine::Camera::main();
    mainCameraTransform = main ? main->transform() : nullptr;
    const engine::ConstraintSource source{mainCameraTransform, kCameraWeight};
    // Slot 1 is reused, so a second Ready replaces the camera instead of adding another source.
    if (constraint->sourceCount() > 1) {
        constraint->SetSource(1, source);
    } else {
        while (constraint->sourceCount() < 1) constraint->AddSource({});
        // The camera belongs at index 1. An empty constraint first gets a blank source at index 0,
        // so the camera still lands there.
        constraint->AddSource(source);
    }
}

void HyperSpeedLookAt::Deactivate() { gameObject()->SetActive(false); }

void HyperSpeedLookAt::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(playerController);
    map.Remap(particle);
    map.Remap(lookAtConstraint);
    map.Remap(mainCameraTransform);
}

} // namespace game
