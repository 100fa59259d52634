/*
 * Tests how a particle system's bursts, manual emission, play state and child systems interact.
 * Effects come from one helper that gives them a three-particle burst at time zero, so the counts
 * can be read straight after Play() without stepping a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleTest : public testing_support::EngineTest {
protected:
    ParticleSystem* Effect(const char* name, Transform* parent = nullptr) {
        auto* fx = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        fx->bursts = {{0.0f, 3}};
        return fx;
    }
};

TEST_F(ParticleTest, EmissionSwitchSilencesTheBurstsButNotEmitByCode) {
    ParticleSystem* fx = Effect("Exhaust");
    fx->emissionEnabled = false;
    fx->Play();
    Frames(5);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Emit(2);
    EXPECT_EQ(fx->particleCount(), 2);
    fx->Stop();
    fx->emissionEnabled = true;
    fx->Play();
    // The two particles emitted by hand survive Stop(), and the restarted burst adds three: 2 + 3
    // = 5.
    EXPECT_EQ(fx->particleCount(), 5);
}

TEST_F(ParticleTest, ChildrenFollowPlayAndStopUnlessToldOtherwise) {
    ParticleSystem* explosion = Effect("Explosion");
    ParticleSystem* sparks = Effect("Sparks", explosion->transform());
    explosion->Play(false);
    EXPECT_FALSE(sparks->isPlaying());
    // The parent is stopped alone first, so that the next Play() is a fresh start which also
    // reaches the child.
    explosion->Stop(false);
    explosion->Play();
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 3);
    explosion->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 3); // stopping lets the particles live out
}

TEST_F(ParticleTest, SwitchingTheObjectOffClearsTheEffect) {
    ParticleSystem* fx = Effect("Cash");
    fx->Play();
    ASSERT_EQ(fx->particleCount(), 3);
    // Deactivation differs from Stop(): living particles go at once, so the replay below counts 3
    // rather than 6.
    fx->gameObject()->SetActive(false);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 0);
    fx->gameObject()->SetActive(true);
    fx->Play(); // a pooled effect plays again from the start
    EXPECT_EQ(fx->particleCount(), 3);
}

} // namespace
