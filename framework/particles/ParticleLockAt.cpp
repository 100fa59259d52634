/*
 * Steers the live particles of one effect toward a target once per frame and reports those that
 * end. OnEnable finds the effect and sizes the buffer, Emit sets the target and starts playback,
 * and LateUpdate reads the particles, lets Home move them and writes them back. Without a live
 * target or effect, or while the effect is stopped, nothing is moved or reported.
 */
#include "framework/particles/ParticleLockAt.h"

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Base {

using engine::Vector3;
using engine::Mathf::Clamp01;

namespace {
constexpr float EndingLifetime = 0.1f;
constexpr float DegreesPerRadian = 57.29578f;
} // namespace

void ParticleLockAt::SetStartLifetime(float seconds) {
    startLifetime_ = seconds;
    if (engine::ParticleSystem* effect = particle.get()) effect->startLifetime = seconds;
}

// An effect assigned beforehand is kept. The buffer only grows, and the effect's own lifetime
// replaces whatever startLifetime_ held.
void ParticleLockAt::OnEnable() {
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* effect = particle.get();
    if (!effect) return;
    const auto capacity = static_cast<std::size_t>(std::max(0, effect->maxParticles));
    if (mParticles.size() < capacity) mParticles.resize(capacity);
    SetStartLifetime(effect->startLifetime);
}

void ParticleLockAt::Emit(const engine::Transform* start, engine::Transform* end,
                          const std::vector<engine::ParticleBurst>& bursts, bool lookAtTarget) {
    engine::ParticleSystem* effect = particle.get();
    if (!effect) return;
    engine::Transform* own = effect->transform();
    if (lookAtTarget && end) own->LookAt(*end, Vector3::up());
    // Only x and y come from start; the effect keeps its own depth here.
    own->SetPosition(start ? Vector3(start->position().x, start->position().y, own->position().z) : Vector3::zero());
    target = end;
    if (!bursts.empty()) effect->bursts = bursts;
    effect->Play();
}

void ParticleLockAt::Home(engine::Particle& p, Vector3 effectPosition, Vector3 targetWorld) const {
    const float r = p.remainingLifetime;
    // The pull grows as life runs out: with lockAtTime 1, a particle with 0.75 s left covers 0.25
    // of the remaining gap in this frame, and one with 0.25 s left covers 0.75 of it.
    const float k = Clamp01((lockAtTime - r) / lockAtTime);
    p.position = p.position + k * (targetPosition - p.position);
    if (isRotation) {
        const float dx = targetWorld.x - effectPosition.x - p.position.x;
        // The sign of y is flipped, so with deltaAngle 90 a target straight above gives 0 degrees
        // (-90 + 90) and one to the right gives 90.
        const float dy = -(targetWorld.y - effectPosition.y - p.position.y);
        const float a = std::atan2(dy, dx) * DegreesPerRadian;
        // Clamping the fraction to 1 keeps a long frame from turning past the angle. With k 0.5, a
        // 0.02 s frame and drift 10, a tenth of the difference is closed.
        p.rotation += (a + deltaAngle - p.rotation) * Clamp01(k * engine::Time::deltaTime() * drift);
    }
    if (Vector3::Distance(targetWorld, p.position) <= distanceToKill) p.remainingLifetime = 0.0f;
}

void ParticleLockAt::LateUpdate() {
    engine::Transform* goal = target.get();
    engine::ParticleSystem* effect = particle.get();
    if (!goal || !effect || effect->isStopped()) return;
    const Vector3 targetWorld = goal->position();
    targetPosition = {targetWorld.x, targetWorld.y, posZ};
    engine::Transform* own = effect->transform();
    own->SetLocalPosition({own->localPosition().x, own->localPosition().y, targetWorld.z});

    const int n = effect->GetParticles(mParticles);
    numParticlesAlive = n;
    if (n == 0) return;
    const Vector3 effectPosition = own->position();
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = mParticles[static_cast<std::size_t>(i)];
        // With the defaults this admits particles with less than 5 s left, but k stays 0 until
        // less than lockAtTime remains; before that only Home's arrival test has an effect.
        if (p.remainingLifetime < lockAtTime * startLifetime_) Home(p, effectPosition, targetWorld);
        // This also catches particles that Home has just ended by setting their remaining life to
        // 0, so arrival and old age are reported the same way.
        if (p.remainingLifetime <= EndingLifetime) {
            p.remainingLifetime = 0.0f;
            // n still includes the particles ending in this pass: if two of eight end, both calls
            // carry 8.
            OnEmitDone.Invoke(n);
            if (i == 0) OnTarget.Invoke(0);
        }
    }
    // Written back once, after every particle is settled, so an ended particle
    // is gone by the next frame and reports its ending only once.
    effect->SetParticles(mParticles, n);
}

void ParticleLockAt::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(target);
    map.Remap(particle);
}

} // namespace Base
