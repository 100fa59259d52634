/*
 * Runs two scene components, a tween animation and a look-at constraint, through engine frames and
 * checks the transforms they drive. The components act only when frames are stepped, so each
 * change is followed by Step or Frames before the result is read.
 */
#include "engine/base/Log.h"
#include "engine/camera/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using SceneAnimationTest = testing_support::EngineTest;

TEST_F(SceneAnimationTest, TweenAnimationPlaysOnStartOrWhenAskedAndRestartsFromWhereItIs) {
    GameObject* point = GameObject::Create("trackPoint");
    point->transform()->SetPosition({0, 0, 0});
    auto* anim = point->AddComponent<TweenAnimation>();
    // This is set before the first frame, because an animation left on auto play starts by itself,
    // as the second one below does.
    anim->autoPlay = false;
    anim->endValue = {10, 0, 0};
    anim->isRelative = true;
    anim->ease = Ease::Linear;
    Frames(10);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play();
    Frames(61);
    EXPECT_NEAR(point->transform()->position().x, 10.0f, 1e-3f);
    anim->Play(); // relative: another 10 m from here
    Frames(31);
    // The second run goes from 10 to 20. After about half the frames of the first run it is near
    // 15, and Kill must leave it there.
    EXPECT_NEAR(point->transform()->position().x, 15.0f, 0.2f);
    anim->Kill();
    Frames(60);
    EXPECT_NEAR(point->transform()->position().x, 15.0f, 0.2f);

    auto* spin = GameObject::Create("Spin")->AddComponent<TweenAnimation>();
    spin->animationType = TweenAnimationType::Scale;
    spin->endValue = {2, 2, 2};
    spin->duration = 0.5f;
    Frames(40); // played by itself at start
    EXPECT_EQ(spin->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(SceneAnimationTest, LookAtConstraintFacesTheWeightedMeanOfItsSources) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({0, 0, 10});
    b->transform()->SetPosition({10, 0, 0});
    auto* lines = GameObject::Create("SpeedLines")->AddComponent<LookAtConstraint>();
    lines->AddSource({a->transform(), 1.0f});
    lines->AddSource({b->transform(), 0.0f});
    Step();
    EXPECT_NEAR(lines->transform()->forward().z, 1.0f, 1e-4f);

    // With equal weights the mean of the sources is (5, 0, 5), so the x and z parts of the
    // direction are equal.
    lines->SetSource(1, {b->transform(), 1.0f}); // now halfway between A and B
    Step();
    Vector3 f = lines->transform()->forward();
    EXPECT_NEAR(f.x, f.z, 1e-4f);
    EXPECT_GT(f.x, 0.0f);

    LogCapture log;
    // Valid indexes are 0 and 1. Index 2 logs an error and does not add a source.
    lines->SetSource(2, {a->transform(), 1.0f});
    EXPECT_EQ(log.Count(LogLevel::Error, "no source 2"), 1);
    EXPECT_EQ(lines->sourceCount(), 2);

    Destroy(a);
    Destroy(b);
    Step();
    Quaternion held = lines->transform()->rotation();
    Step(); // no live source: the rotation stays
    EXPECT_EQ(lines->transform()->rotation(), held);
}

} // namespace
