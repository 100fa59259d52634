/*
 * Does the longer arithmetic for the scalar, vector, quaternion and colour types, keeping no state
 * between calls except the velocity a caller passes in. Normalising turns a near-zero vector into
 * zero and a near-zero quaternion into the identity, and the rotation builders test for that zero
 * before they go on. Angles enter in degrees, are worked on in radians and leave in degrees.
 * Cosines are bounded before acos, since rounding just past 1 would give NaN.
 */
#include "engine/base/Math.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the goal is then moved to match, and originalTarget
    // keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has reached or passed the real target from the side it started on; it
    // then lands exactly there with zero velocity.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

int Mathf::SaturatingToInt(double v) {
    if (std::isnan(v)) return 0;
    // A double holds both int bounds exactly, so the comparisons are exact and the final cast,
    // which drops the fraction (-2.7 gives -2), is in range.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
}
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    // From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the result is (1.2, 1.6). The zero test
    // matters for a negative maxDelta, which would otherwise reach 0 / 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 * 2 = 3 along X.
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    Vector3 c = Cross(from, to);
    // Forward to right about up gives +90, and right to forward -90. Parallel vectors have a zero
    // cross product, which counts as positive.
    float sign = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
    return angle * sign;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Almost equal directions leave `across` as little more than rounding noise, so they are
    // blended directly and rescaled.
    if (angle < 1e-5f) return LerpUnclamped(from, to, t).normalized() * length;
    // Removes the part of `to` that lies along `from`; what is left points the way the turn goes.
    Vector3 across = to - from * cosine;
    if (across.sqrMagnitude() < 1e-10f) {
        // Opposite directions: any axis perpendicular to `from` will do.
        across = Cross(from, std::fabs(from.y) < 0.99f ? up() : right());
    }
    across = across.normalized();
    // Both axes are unit length and perpendicular, so the sum is a unit direction. From (1, 0, 0)
    // to (0, 3, 0) at t = 0.5 the result is 2 long, at 45 degrees.
    return (from * std::cos(angle * t) + across * std::sin(angle * t)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    // Each axis is damped alone, so maxSpeed limits each component and a diagonal move can be
    // faster overall.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion stores half the angle: 90 degrees about Y is (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // s is never negative, so atan2 gives 0 to 180 degrees and doubling gives 0 to 360; a negative
    // w reads as more than 180.
    degrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

// Multiplies v by the rotation matrix written out from q. q is not normalised here, so it must
// already be unit length or the result is distorted.
Vector3 operator*(Quaternion q, Vector3 v) {
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
} // namespace

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near 90 degrees of pitch, Y and Z turn about the same line and cannot be told apart. The
    // other branch puts the whole turn into Y: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float n = std::sqrt(Dot(q, q));
    if (n < Mathf::Epsilon) return identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. Angles under about 0.16 degrees
    // read as 0, which makes RotateTowards finish on its target.
    float d = std::min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b keeps its rotation but makes the blend take the shorter way round.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close rotations would divide by a sine near zero; this also keeps a d above 1 away from
    // acos.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and maxDegrees 30, t is 1/3. A negative limit is clamped to 0
    // by Slerp, so it returns `from`'s rotation.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Up is parallel to forward: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by a component known to be well away from zero. Looking along -Z has
    // diagonal (-1, 1, -1) and w = 0, so the m11 branch is taken and gives (0, 1, 0, 0).
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about a
    // perpendicular axis is used; the second axis covers `a` lying along X.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + d are in the ratio of sine to cosine of the half angle, so normalising
    // suffices: right to up gives (0, 0, 1, 1), which is 90 degrees about Z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Color32 Color32::FromColor(Color c) {
    auto ch = [](float v) {
        // Clamp01 lets NaN through because its comparisons are all false, so NaN is caught first.
        if (std::isnan(v)) v = 0;
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

} // namespace engine
