#pragma once
// One pooled particle effect. It is idle (in its pool's stack, inactive,
// under the pool parent) or playing: owned by the caller that drew it,
// active, possibly parented to a car. It goes back to its pool when it is
// switched off while owned, which its own timed return does after
// `delayDestroy` seconds of game time.
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <functional>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class FxPoolObject : public engine::Component {
    ENGINE_COMPONENT(FxPoolObject)

public:
    engine::Ref<engine::Transform> tf;
    /// The effect's particle system (its own, else the first below it).
    engine::Ref<engine::ParticleSystem> fx;
    /// Set by the pool: takes the effect back.
    std::function<void(FxPoolObject&)> Disable;
    /// Playing and owned by the caller that drew it from the pool.
    bool isActive = false;
    /// Seconds of game time a play lasts before the effect returns (0: it stays).
    float delayDestroy = 3;
    /// Where the effect waits while idle.
    engine::Ref<engine::Transform> parent;

    /// Plays for a caller that owns it until it returns. A pending return is
    /// cancelled and counted again from now.
    void Play();
    /// Plays once without an owner (the pool's warm-up): the effect stays idle.
    void WarmUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Bind();
    void StartPlaying();
    void ReturnToPool();
};

} // namespace game
