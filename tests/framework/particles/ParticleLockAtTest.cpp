/*
 * Tests particles that drift freely for a time and then steer to a target during their last second
 * of life. SetUp puts the particle system and the homing component on one object, with a start and
 * a goal elsewhere, and records the two events the component raises. Tests emit, run the engine to
 * a chosen point in the 5-second lifetime and read the live particles back.
 */
#include "framework/particles/ParticleLockAt.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;
using engine::Vector3;

namespace {

class ParticleLockAtTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* fx = GameObject::Create("CoinFx");
        effect = fx->AddComponent<engine::ParticleSystem>();
        // Set before the homing component is added, whose particle buffer is expected to hold 20.
        effect->maxParticles = 20;
        homing = fx->AddComponent<ParticleLockAt>();
        doneSubscription = homing->OnEmitDone.Subscribe([this](int n) { doneCounts.push_back(n); });
        targetSubscription = homing->OnTarget.Subscribe([this](int) { ++targets; });
        start = GameObject::Create("Reward")->transform();
        start->SetPosition({-2, -3, 0});
        goal = GameObject::Create("CashCounter")->transform();
        goal->SetPosition({4, 5, 0});
    }
    engine::ParticleSystem* effect = nullptr;
    ParticleLockAt* homing = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* goal = nullptr;
    std::vector<int> doneCounts;
    int targets = 0;
    engine::Subscription doneSubscription;
    engine::Subscription targetSubscription;
};

} // namespace

TEST_F(ParticleLockAtTest, DriftsFreelyThenHomesInDuringItsLastSecond) {
    EXPECT_EQ(homing->mParticles.size(), 20u);
    EXPECT_EQ(homing->StartLifetime(), 5.0f);
    effect->bursts = {{0.0f, 1}};
    homing->Emit(start, goal, {}, false);
    EXPECT_EQ(effect->bursts.size(), 1u); // an empty list keeps the configured bursts
    ASSERT_EQ(effect->particleCount(), 1);

    // Stops at 3.9 of 5 seconds, just before steering begins at 4.
    engine->RunSeconds(3.9f);
    std::vector<engine::Particle> live(1);
    effect->GetParticles(live);
    EXPECT_EQ(live[0].position, Vector3(-2, -3, 0)); // k stays 0 before the last second
    EXPECT_TRUE(doneCounts.empty());

    int framesToArrive = 0;
    while (effect->particleCount() > 0 && framesToArrive < 120) {
        Step();
        ++framesToArrive;
    }
    EXPECT_LT(framesToArrive, 65); // ends on arrival, before its lifetime runs out
    EXPECT_EQ(doneCounts, std::vector<int>{1});
    EXPECT_EQ(targets, 1);
}

TEST_F(ParticleLockAtTest, EndingsAreReportedOncePerParticle) {
    homing->Emit(start, goal, {{0.0f, 3}}, false);
    homing->distanceToKill = 0; // they end by lifetime, all in the same frame
    homing->posZ = 7;           // never on the target itself
    ASSERT_EQ(effect->particleCount(), 3);
    int frames = 0;
    while (doneCounts.empty() && frames++ < 400) Step();
    // Each of the three endings raises the event with the number that ended in that frame, hence
    // 3, 3, 3 and not 1, 2, 3; OnTarget comes once for the whole emission.
    EXPECT_EQ(doneCounts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(targets, 1);
    Step();
    EXPECT_EQ(effect->particleCount(), 0);
    // Further frames must not report the same particles again.
    Frames(3);
    EXPECT_EQ(doneCounts.size(), 3u);
    EXPECT_EQ(targets, 1);
}

TEST_F(ParticleLockAtTest, NoTargetPlaysWithoutSteeringAndRotationFacesTarget) {
    effect->startSpeed = 1;
    homing->Emit(nullptr, nullptr, {{0.0f, 1}}, false);
    EXPECT_EQ(effect->transform()->position(), Vector3::zero());
    // Without a target the last second brings no steering: 1 unit per second for 4.5 s gives z =
    // 4.5.
    engine->RunSeconds(4.5f);
    std::vector<engine::Particle> live(1);
    ASSERT_EQ(effect->GetParticles(live), 1);
    EXPECT_NEAR(live[0].position.z, 4.5f, 0.05f); // flies straight on
    EXPECT_TRUE(doneCounts.empty());

    // Removes the drifting particle so that live[0] is the new one.
    effect->Clear();
    effect->startSpeed = 0;
    homing->isRotation = true;
    homing->SetTargetTransform(goal);
    goal->SetPosition({3, 0, 0});
    effect->Emit(1);
    // 4.2 s is just inside the last second, so the turn may be only partly done and the checks
    // allow a range up to 90 degrees.
    engine->RunSeconds(4.2f);
    ASSERT_EQ(effect->GetParticles(live), 1);
    // Facing (target.x − effect.x − p.x, −(target.y − …)) = (3, 0): angle 0, plus deltaAngle.
    EXPECT_GT(live[0].rotation, 0.0f);
    EXPECT_LE(live[0].rotation, 90.0f + 1e-3f);
}
