#pragma once
// The driver of one traffic car: drives its navigation agent from traffic
// point to traffic point, picking each next point at random among the
// current one's forward connections. A contact with anything but another
// traffic car (or the ground it rests on) hands the car to physics until it
// has been at rest for a moment; an explosion throws it and it drives on
// `resetTime` seconds later.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "gameplay/traffic/CityPointController.h"

#include <string_view>

namespace engine {
class NavMeshAgent;
class Rigidbody;
} // namespace engine

namespace game {

class AICityCar final : public engine::Component {
    ENGINE_COMPONENT(AICityCar)

public:
    enum class State { Idle = 0, Run = 1, Contact = 2, Explosion = 3 };

    /// Object tag of traffic cars.
    static constexpr std::string_view cityCarTag = "CityCar";
    /// Seconds a contact keeps the car off its agent after it ends.
    static constexpr float kContactTime = 0.5f;
    /// Distance left (metres) at which the car picks its next point.
    static constexpr float kNextPointDistance = 4.0f;
    /// Squared speed ((m/s)²) below which a pushed car counts as at rest.
    static constexpr float kRestSqrSpeed = 1.0f;
    /// Contact normals steeper than this (y of the unit normal) are ground to stand on.
    static constexpr float kGroundNormalY = 0.7f;
    /// Explosion radius (metres) and how far below the car it is centred (metres).
    static constexpr float kExplosionRadius = 10.0f;
    static constexpr float kExplosionDepth = 1.0f;
    /// Seconds the explosion effect plays on the car.
    static constexpr float kExplosionFxTime = 3.0f;

    engine::Ref<engine::NavMeshAgent> agent;
    /// The point the car drives to.
    TrafficPointData currentPoint;
    State state = State::Idle;
    /// The car's own body, bound when the component is created.
    engine::Ref<engine::Rigidbody> rb;
    /// Seconds left before a pushed car may drive again.
    float contactTime = 0;
    /// The body that receives explosion forces (the car's own when unset).
    engine::Ref<engine::Rigidbody> body;
    /// Seconds from an explosion to driving again, and their countdown.
    float resetTime = 5;
    float resetTimeCd = 0;

    /// Switches the agent on and drives to `currentPoint`.
    void Run();
    void Stop() { state = State::Idle; }
    /// Blows the car up with a blast of `force` newtons and vibrates the
    /// device at `vibrationLevel`; ignored while it is exploding.
    void Explosion(float force, int vibrationLevel);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnContact(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { OnContact(collision); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void UpdateRun();
    void UpdateContact(float dt);
    void UpdateExplosion(float dt);
    void OnContact(const engine::Collision& collision);
    /// Hands the car back to its agent, placing it on the mesh first when it
    /// is off it; a car that cannot be placed stands idle.
    void Resume();
    void GoIdle(const char* why);
};

} // namespace game
