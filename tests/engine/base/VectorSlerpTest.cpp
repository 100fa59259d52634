/*
 * Checks spherical interpolation of vectors whose lengths may differ: the direction turns by angle
 * while the length is interpolated linearly. A table covers the ends, t outside 0 to 1, parallel
 * vectors and a zero vector, and a separate test covers opposite vectors.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(VectorSlerp, TurnsAtASteadyRateAndLerpsTheLength) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // Both components of the unit vector halfway between +z and +x, about 0.7071. Lengths 2 and 4
    // average to 3, which gives 3 * h on each axis.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 0.0f, {0, 0, 1}},  {{0, 0, 1}, {1, 0, 0}, 1.0f, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, 0.5f, {h, 0, h}},  {{0, 0, 2}, {4, 0, 0}, 0.5f, {3 * h, 0, 3 * h}}, // length 3 halfway
        {{0, 0, 1}, {1, 0, 0}, 2.0f, {1, 0, 0}},                                                   // t is clamped
        {{0, 0, 1}, {1, 0, 0}, -1.0f, {0, 0, 1}}, {{0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},         // same direction
        {{0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},                                                   // a zero end lerps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t);
        ExpectNear(Vector3::Slerp(c.a, c.b, c.t), c.expected);
    }
}

// Opposite vectors define no single plane to turn in, so the midpoint is checked only for unit
// length and a right angle to the start, not for one chosen direction.
TEST(VectorSlerp, OppositeDirectionsTurnThroughAPerpendicular) {
    const Vector3 mid = Vector3::Slerp({0, 0, 1}, {0, 0, -1}, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(mid, {0, 0, 1}), 0.0f, 1e-4f);
    ExpectNear(Vector3::Slerp({0, 0, 1}, {0, 0, -1}, 1.0f), {0, 0, -1});
}

} // namespace
