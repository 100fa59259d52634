#pragma once
// A particle effect: emits particles in bursts while it plays, moves them by
// their velocity on scaled time and removes them when their lifetime runs
// out. Particles live in world space and can be read and written back; they
// are drawn as quads facing the camera. Positions in metres, speeds in m/s,
// times in seconds, rotation in degrees about the view axis.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0.0f;
    /// Seconds left; 0 or less removes the particle at the next step.
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

struct ParticleBurst {
    /// Seconds after Play.
    float time = 0.0f;
    int count = 1;
};

class ParticleSystem final : public Component {
    ENGINE_COMPONENT(ParticleSystem)

public:
    /// Lifetime given to new particles.
    float startLifetime = 5.0f;
    /// Speed of new particles along the effect's forward.
    float startSpeed = 0.0f;
    int maxParticles = 1000;
    /// Width and height of each particle's quad, metres.
    float startSize = 1.0f;
    /// Colour of the particles' quads.
    Color startColor = Color::white();
    /// Seconds of one emission cycle; with `loop` the bursts repeat.
    float duration = 5.0f;
    bool loop = false;
    std::vector<ParticleBurst> bursts;
    /// The emission switch: off, the bursts emit nothing (Emit still does).
    bool emissionEnabled = true;

    /// Starts a new cycle unless it plays already. With children, the particle
    /// systems below it on active objects play too.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Emits `count` particles now, at the effect's position.
    void Emit(int count);
    void Clear() { particles_.clear(); }

    bool isPlaying() const { return playing_; }
    /// Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Copies up to out.size() live particles into out; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `count` of `in`.
    void SetParticles(const std::vector<Particle>& in, int count);

    void Update() override;
    /// A switched-off effect stops and loses its particles.
    void OnDisable() override;

private:
    /// This system, and with children every system below it.
    std::vector<ParticleSystem*> Family(bool withChildren);
    void StartCycle();
    void EmitDueBursts(float from, float to);

    std::vector<Particle> particles_;
    float playTime_ = 0.0f;
    bool playing_ = false;
};

} // namespace engine
