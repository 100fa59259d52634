#include "framework/extensions/MovementExtend.h"

#include "framework/extensions/MathExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Base;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

TEST(MathExtensionTest, ClampAndCatmullRomEnds) {
    struct Case {
        float v, expected;
    };
    for (const Case& c : std::vector<Case>{{-0.5f, 0}, {0.25f, 0.25f}, {1.5f, 1}}) {
        EXPECT_EQ(MathExtension::Clamp(c.v), c.expected) << c.v;
    }
    EXPECT_EQ(MathExtension::Clamp(5.0f, -1.0f, 3.0f), 3.0f);
    EXPECT_EQ(MathExtension::Clamp(-5.0f, -1.0f, 3.0f), -1.0f);

    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 1, 1}, p3{4, 4, 4};
    ExpectNear(MathExtension::CatmullRom(p0, p1, p2, p3, 0), p1);
    ExpectNear(MathExtension::CatmullRom(p0, p1, p2, p3, 1), p2);
    // Midpoint of a straight, evenly spaced line is the middle of the segment.
    ExpectNear(MathExtension::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f), {1.5f, 0, 0});
}

TEST(MovementExtendTest, VerticalJumpRisesToHeightAndLandsAtTime) {
    struct Case {
        float h, p, t;
    };
    for (const Case& c : std::vector<Case>{{2, 0, 1}, {3, 1, 2}, {1.5f, 1.5f, 0.8f}, {4, -2, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " p=" << c.p << " t=" << c.t);
        const JumpData jump = MovementExtend::CalculateJumpData(c.h, c.p, c.t);
        EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(jump, c.t), c.p, 1e-4f);
        const float apexTime = -jump.initialVelocity / jump.gravity;
        EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(jump, apexTime), c.h, 1e-4f);
        if (c.p == c.h) {
            EXPECT_NEAR(apexTime, c.t, 1e-5f);
        }
    }
    EXPECT_EQ(JumpDataExtend::GetPositionAtTime(JumpData(-9.8f, 5), 0), 0.0f);
}

TEST(MovementExtendTest, DegenerateInputsStayFinite) {
    // Zero time: the motion stays at its start.
    const JumpData still = MovementExtend::CalculateJumpData(2, 0, 0);
    EXPECT_EQ(still.gravity, 0.0f);
    EXPECT_EQ(still.initialVelocity, 0.0f);
    // Zero height: a straight line to the landing height.
    const JumpData line = MovementExtend::CalculateJumpData(0, 3, 2);
    EXPECT_EQ(line.gravity, 0.0f);
    EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(line, 2), 3.0f, 1e-6f);
    // Landing above the apex has no real solution; it must not produce NaN.
    const JumpData above = MovementExtend::CalculateJumpData(1, 2, 1);
    EXPECT_TRUE(std::isfinite(above.gravity) && std::isfinite(above.initialVelocity));

    float time = -1;
    const JumpData3D noGravity = MovementExtend::CalculateJumpData({0, 0, 0}, {5, 0, 5}, 2, 0, time);
    EXPECT_EQ(time, 0.0f);
    EXPECT_EQ(noGravity.initialVelocity, Vector3::zero());
    const JumpData3D flat = MovementExtend::CalculateJumpData({0, 0, 0}, {5, 0, 5}, 0, -9.8f, time);
    EXPECT_EQ(time, 0.0f);
    EXPECT_TRUE(Finite(flat.initialVelocity));

    const JumpData3D instant = MovementExtend::CalculateJumpData({1, 2, 3}, {4, 5, 6}, Vector3{1, 1, 1}, 0.0f);
    EXPECT_EQ(instant.gravity, Vector3::zero());
    EXPECT_EQ(instant.initialVelocity, Vector3::zero());
}

TEST(MovementExtendTest, JumpUnderGravityReachesEnd) {
    const Vector3 start{1, 0, 2}, end{7, -1, -4};
    float time = 0;
    const JumpData3D jump = MovementExtend::CalculateJumpData(start, end, 3, -9.81f, time);
    ASSERT_GT(time, 0.0f);
    ExpectNear(start + JumpDataExtend::GetPositionAtTime(jump, time), end, 1e-3f);
    EXPECT_EQ(jump.gravity, Vector3(0, -9.81f, 0));
}

TEST(MovementExtendTest, TimedBulgeReachesEnd) {
    const Vector3 start{0, 0, 0}, end{2, 3, 0};
    // x bulges past its end (offset 4 beyond distance 2 on the same side); z has no offset.
    const JumpData3D jump = MovementExtend::CalculateJumpData(start, end, Vector3{4, 1, 0}, 2.0f);
    ExpectNear(JumpDataExtend::GetPositionAtTime(jump, 2.0f), end, 1e-3f);
    EXPECT_EQ(jump.gravity.z, 0.0f);
    EXPECT_EQ(jump.initialVelocity.z, 0.0f);
}

TEST(MovementExtendTest, BezierWeightsAndFactorial) {
    EXPECT_EQ(MovementExtend::factorial(5), 24.0f);
    EXPECT_EQ(MovementExtend::factorial(2), 1.0f);
    EXPECT_EQ(MovementExtend::factorial(0), 1.0f);
    // With factorial(n) = (n-1)!: 3! / (1! * 1!) = 6.
    EXPECT_EQ(MovementExtend::nCi(4, 2), 6.0f);

    EXPECT_EQ(MovementExtend::CalculateBezier(0.3f, std::vector<float>{}), 0.0f);
    EXPECT_EQ(MovementExtend::CalculateBezier(0.3f, std::vector<Vector3>{}), Vector3::zero());
    EXPECT_NEAR(MovementExtend::CalculateBezier(0.25f, std::vector<float>{8}), 6.0f, 1e-6f);
    // N = 3 at t = 0.5: (1-t)^3·a + nCi(3,1)·t·(1-t)^2·b + t^2·c
    const std::vector<float> three{1, 2, 4};
    const float expected = 0.125f * 1 + MovementExtend::nCi(3, 1) * 0.5f * 0.25f * 2 + 0.25f * 4;
    EXPECT_NEAR(MovementExtend::CalculateBezier(0.5f, three), expected, 1e-6f);
    const std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    EXPECT_NEAR(MovementExtend::CalculateBezier(0.5f, points).x, expected, 1e-6f);

    ExpectNear(MovementExtend::CalculateQuadraticVelocity(2.0f, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}), {2, -2, 0});
}
