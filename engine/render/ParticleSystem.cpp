/*
 * Runs particle effects on a play clock. Play starts the clock and fires the bursts due at time 0;
 * Update then ages and moves the live particles, advances the clock and fires the bursts it
 * passed, wrapping or stopping at the end of the duration. Stop only halts emission, while
 * OnDisable also discards the particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    std::vector<ParticleSystem*> family{this};
    if (!withChildren) return family;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        if (child != this) family.push_back(child);
    }
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->StartCycle();
}

void ParticleSystem::StartCycle() {
    if (playing_) return;
    playing_ = true;
    playTime_ = 0.0f;
    // Burst windows exclude their start and include their end. Starting at -1 fires a burst at
    // time 0 now, and the first Update, starting from 0, does not repeat it.
    EmitDueBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->playing_ = false;
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    const Vector3 velocity = transform()->forward() * startSpeed;
    // Particles beyond the limit are dropped, not queued: with 990 alive and a limit of 1000,
    // Emit(50) adds 10.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        particles_.push_back(Particle{origin, velocity, 0.0f, startLifetime, startLifetime});
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The caller sizes `out` beforehand; an empty vector receives nothing.
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count becomes 0 and so removes all particles; one that is too large takes the
    // whole list.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(in.size())));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::EmitDueBursts(float from, float to) {
    if (!emissionEnabled) return;
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!playing_ || dt <= 0.0f) return;
    // Emission follows the movement loop, so new particles keep their starting position and full
    // lifetime until the next Update.
    const float before = playTime_;
    playTime_ += dt;
    EmitDueBursts(before, playTime_);
    if (playTime_ < duration) return;
    if (loop && duration > 0.0f) {
        // Carries the overshoot into the new cycle: with duration 5, a clock at 5.1 becomes 0.1,
        // and bursts from time 0 up to 0.1 fire in this same step.
        playTime_ -= duration;
        EmitDueBursts(-1.0f, playTime_);
    } else {
        playing_ = false;
    }
}

} // namespace engine
