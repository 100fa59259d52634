#pragma once
// Makes the particles of one effect fly into a target, the way coins fly into
// a currency counter: each particle homes in during the last `lockAtTime`
// seconds of its life, optionally turns to face the target, ends on arrival,
// and every ending is reported. Distances in the effect's world units, times
// in seconds, angles in degrees.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Base {

class ParticleLockAt : public engine::Component {
    ENGINE_COMPONENT(ParticleLockAt)

public:
    engine::Ref<engine::Transform> target;
    /// Default: the effect on the same object.
    engine::Ref<engine::ParticleSystem> particle;
    /// Turning speed factor.
    float drift = 10.0f;
    /// Added to the facing angle.
    float deltaAngle = 90.0f;
    /// Length of the homing phase.
    float lockAtTime = 1.0f;
    /// Distance at which a particle has arrived.
    float distanceToKill = 0.025f;
    bool isRotation = false;
    /// Depth given to the target position.
    float posZ = 0.0f;

    std::vector<engine::Particle> mParticles;
    int numParticlesAlive = 0;
    engine::Vector3 targetPosition;

    /// Raised with 0 when the particle at index 0 ends.
    engine::Event<int> OnTarget;
    /// Raised for every particle that ends, with that frame's live count.
    engine::Event<int> OnEmitDone;

    float StartLifetime() const { return startLifetime_; }
    /// Stores the lifetime and gives it to the effect.
    void SetStartLifetime(float seconds);

    /// Turns the effect toward end (when lookAtTarget), moves it to start's x and
    /// y (the origin without start), targets end, replaces the bursts when some
    /// are given, and plays.
    void Emit(const engine::Transform* start, engine::Transform* end, const std::vector<engine::ParticleBurst>& bursts,
              bool lookAtTarget);
    void SetTargetTransform(engine::Transform* t) { target = t; }

    void OnEnable() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Home(engine::Particle& p, engine::Vector3 effectPosition, engine::Vector3 targetWorld) const;

    float startLifetime_ = 5.0f;
};

} // namespace Base
