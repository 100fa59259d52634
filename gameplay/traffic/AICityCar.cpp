/*
 * Drives a traffic car from point to point with a navigation agent and hands it to physics when it
 * is hit or blown up. Run starts the trip, and Update then advances whichever state is current.
 * OnContact and Explosion switch the agent off, and Resume switches it on again once the timer,
 * and after a contact the speed, allows. When the car can't go on, GoIdle logs why and parks it.
 */
#include "gameplay/traffic/AICityCar.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/VibrationManager.h"
#include "gameplay/effects/FxManager.h"
#include "gameplay/traffic/TrafficController.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Vector3;

namespace {

/// Every point of the contact pushes up: the car rests on the road, the ground or a ramp.
bool RestsOnGround(const engine::Collision& collision) {
    // The empty check is needed because all_of is true for an empty range, which would make a
    // collision without contact points count as ground.
    return !collision.contacts.empty() &&
           std::all_of(collision.contacts.begin(), collision.contacts.end(),
                       [](const engine::ContactPoint& p) { return p.normal.y > AICityCar::kGroundNormalY; });
}

} // namespace

void AICityCar::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    // An agent or body assigned beforehand is kept; only the gaps are filled from this object. rb
    // has to be fetched first, as it is the fallback for body.
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!body) body = rb;
}

void AICityCar::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(agent);
    map.Remap(rb);
    map.Remap(body);
    map.Remap(currentPoint.point);
}

void AICityCar::Run() {
    engine::NavMeshAgent* navigation = agent.get();
    if (!navigation || !currentPoint.point) {
        GoIdle("has no navigation agent or no point to drive to");
        return;
    }
    navigation->SetEnabled(true);
    navigation->SetDestination(currentPoint.point->position());
    state = State::Run;
}

void AICityCar::Update() {
    const float dt = engine::Time::deltaTime();
    switch (state) {
    case State::Run: UpdateRun(); break;
    case State::Contact: UpdateContact(dt); break;
    case State::Explosion: UpdateExplosion(dt); break;
    case State::Idle: break;
    }
}

void AICityCar::UpdateRun() {
    engine::NavMeshAgent* navigation = agent.get();
    // Planning reads as an infinite distance, so a fresh destination is never skipped.
    if (!navigation || !navigation->isOnNavMesh() || navigation->remainingDistance() >= kNextPointDistance) return;
    if (currentPoint.forwardConnect.empty()) {
        GoIdle("reached a traffic point with no forward connection");
        return;
    }
    // Relies on Range excluding its upper bound for integers: three connections give a pick of 0,
    // 1 or 2, each a valid index.
    const int pick = engine::Random::Range(0, static_cast<int>(currentPoint.forwardConnect.size()));
    const TrafficPointData* next =
        TrafficController::GetPoint(currentPoint.forwardConnect[static_cast<std::size_t>(pick)]);
    if (!next || !next->point) {
        GoIdle("has no traffic point to drive to next");
        return;
    }
    currentPoint = *next;
    navigation->SetDestination(currentPoint.point->position());
}

void AICityCar::UpdateContact(float dt) {
    // The timer must run out before the speed is tested, so a car that has barely started to move
    // after a hit isn't taken to be at rest. With 0.01 s left and a frame of 0.016 s, the timer
    // falls to -0.006 and the speed is first tested in the next frame.
    if (contactTime > 0) {
        contactTime -= dt;
        return;
    }
    if (engine::Rigidbody* own = rb.get()) {
        if (own->velocity().sqrMagnitude() >= kRestSqrSpeed) return;
        // Clears the last of the drift and spin, so they don't carry on once the agent drives
        // again.
        own->SetVelocity(Vector3::zero());
        own->SetAngularVelocity(Vector3::zero());
    }
    Resume();
}

void AICityCar::UpdateExplosion(float dt) {
    if (resetTimeCd > 0) {
        resetTimeCd -= dt;
        return;
    }
    Resume();
}

void AICityCar::OnContact(const engine::Collision& collision) {
    // An exploding car ignores contacts, since Contact would replace the state and cut the reset
    // wait short. Other city cars and resting on ground without a rigidbody don't count as hits. A
    // further hit during Contact restarts the timer.
    if (state == State::Explosion) return;
    if (collision.gameObject && collision.gameObject->CompareTag(cityCarTag)) return;
    if (!collision.rigidbody && RestsOnGround(collision)) return;
    state = State::Contact;
    contactTime = kContactTime;
    if (engine::NavMeshAgent* navigation = agent.get()) navigation->SetEnabled(false);
}

void AICityCar::Explosion(float force, int vibrationLevel) {
    if (state == State::Explosion) return;
    state = State::Explosion;
    resetTimeCd = resetTime;
    // Off the agent first: the body turns dynamic and takes the blast.
    if (engine::NavMeshAgent* navigation = agent.get()) navigation->SetEnabled(false);
    FxManager::PlayExplosionFx(transform()->position() + Vector3::up(), transform(), kExplosionFxTime);
    Base::SoundManager::Play("eff_explosion_0" + std::to_string(engine::Random::Range(1, 4)));
    Base::VibrationManager::Vibrate(vibrationLevel);
    if (engine::Rigidbody* target = body ? body.get() : rb.get()) {
        // The blast is centred below the car, so it throws the car upwards instead of only
        // sideways.
        target->AddExplosionForce(force, transform()->position() - Vector3::up() * kExplosionDepth, kExplosionRadius);
    }
}

void AICityCar::Resume() {
    engine::NavMeshAgent* navigation = agent.get();
    if (!navigation) {
        GoIdle("has no navigation agent");
        return;
    }
    // Back on the wheels, keeping the heading.
    Vector3 heading = transform()->forward();
    heading.y = 0;
    // A car standing on its nose or tail has almost no level heading. Below a length of 0.01 (1e-4
    // squared) there is no direction to look along, so its rotation is left alone.
    if (heading.sqrMagnitude() > 1e-4f) transform()->SetRotation(engine::Quaternion::LookRotation(heading));
    navigation->SetEnabled(true);
    if (!navigation->isOnNavMesh()) {
        const auto nearest =
            engine::Navigation::SamplePosition(transform()->position(), TrafficController::kPlaceDistance);
        if (!nearest || !navigation->Warp(*nearest)) {
            // Disabled before GoIdle, which therefore skips ResetPath, as the agent is no longer
            // active.
            navigation->SetEnabled(false); // the body stays where physics left it
            GoIdle("is too far from the navigation mesh to drive on");
            return;
        }
    }
    state = State::Run;
}

// Idle isn't final: Update does nothing in it, but Run, a contact or an explosion still moves the
// car to another state.
void AICityCar::GoIdle(const char* why) {
    state = State::Idle;
    if (engine::NavMeshAgent* navigation = agent.get(); navigation && navigation->isActiveAndEnabled())
        navigation->ResetPath();
    engine::Log::Warning("[Traffic] " + gameObject()->name() + " " + why + "; it stands idle");
}

} // namespace game
