/*
 * Keeps a list of live particles, ages and moves them each Update, and emits bursts as the play
 * clock passes their times. Play, Update and the loop wrap all go through EmitDueBursts. Stopping
 * halts the clock but not the particles, which live out their lifetimes.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    playTime_ = 0.0f;
    // Starting below zero lets a burst set at time 0 fire at once.
    EmitDueBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    const Vector3 velocity = transform()->forward() * startSpeed;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        particles_.push_back(Particle{origin, velocity, 0.0f, startLifetime, startLifetime});
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The caller's vector size is the limit; the vector is not resized.
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(in.size())));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::EmitDueBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // Open at the start and closed at the end, so a burst falling exactly on a frame boundary
        // fires in one of the two frames, not both.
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
    const float before = playTime_;
    playTime_ += dt;
    // Emission follows the ageing above, so new particles are first moved in the next Update.
    EmitDueBursts(before, playTime_);
    if (playTime_ < duration) return;
    if (loop && duration > 0.0f) {
        // With a duration of 1, going from 0.95 by 0.1 wraps to 0.05, and the second call fires
        // the bursts from 0 to 0.05 of the new round.
        playTime_ -= duration;
        EmitDueBursts(-1.0f, playTime_);
    } else {
        playing_ = false;
    }
}

} // namespace engine
