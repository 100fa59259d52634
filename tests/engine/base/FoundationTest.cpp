/*
 * Pins down the conventions of the maths helpers and the random generator. Rotations are built
 * from Euler angles, axes or directions and compared by the angle between them, because different
 * Euler triples can describe the same rotation. Conversions to int must saturate, and the
 * generator must repeat its sequence for the same seed.
 */
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(Math, EulerRoundTripAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
    };
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 0, 90}, Vector3{0, 270, 0}, Vector3{45, 135, 225}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        EXPECT_LT(Quaternion::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Yaw of 90 turns forward into right (left-handed, Y up).
    Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.z, 0.0f, 1e-5f);
    // Order: Z first, then X, then Y.
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // In a quaternion product the rightmost factor acts first, so the Z turn stands last in the
    // line.
    Quaternion manual = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_LT(Quaternion::Angle(q, manual), 1e-3f);
    // The direction lies midway between forward and right, which makes a yaw of 45.
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    EXPECT_NEAR(look.eulerAngles().y, 45.0f, 1e-3f);
}

TEST(Math, ToAngleAxisGivesBackTheAngleAndAxisOfARotation) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    // Angles above 180 matter here: 270 about an axis is the same rotation as 90 about its
    // opposite, and the original pair has to come back.
    const Case cases[] = {{30, Vector3::up()},
                          {90, {1, 1, 0}},
                          {180, Vector3::forward()},
                          {270, {0.2f, -1, 0.5f}},
                          {359, Vector3::right()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        float degrees = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-2f);
        // Some axes in the table are not of unit length, while the result is.
        EXPECT_LT(Vector3::Distance(axis, c.axis.normalized()), 1e-3f);
    }
    // Starts at -1 so that the 0 below proves the call wrote it.
    float degrees = -1;
    Vector3 axis;
    Quaternion::identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3::right()) << "a unit axis, never NaN";
    // A w of 2 is outside the range of an arc cosine and would give NaN if used without
    // normalising.
    Quaternion{0, 0, 0, 2}.ToAngleAxis(degrees, axis); // not normalised
    EXPECT_EQ(degrees, 0.0f);
}

TEST(Math, SaturatingToIntAndRounding) {
    // Casting NaN or an out-of-range value to int is undefined in C++, so these cases need an
    // answer of their own.
    EXPECT_EQ(Mathf::SaturatingToInt(std::nan("")), 0);
    EXPECT_EQ(Mathf::SaturatingToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::SaturatingToInt(-1e20), std::numeric_limits<int>::min());
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    // Values no int can hold saturate as well (volatile: no compile-time folding).
    volatile float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e20f;
    // The pointer type picks the float overloads and puts all three functions through the same
    // checks.
    for (int (*round)(float) : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
        EXPECT_EQ(round(nan), 0);
        EXPECT_EQ(round(huge), std::numeric_limits<int>::max());
        EXPECT_EQ(round(-huge), std::numeric_limits<int>::min());
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 100));
    // Seeding again restarts the sequence, so the draws must match the first twenty one by one.
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), a[static_cast<std::size_t>(i)]);
    // An empty int range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Range(1.0f, 2.0f);
        EXPECT_GE(v, 1.0f);
        // The upper bound itself is allowed for floats.
        EXPECT_LE(v, 2.0f);
    }
}
