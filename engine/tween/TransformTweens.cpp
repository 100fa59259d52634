/*
 * Builds tweens that read and write one property of a transform through a getter and a setter
 * handed to Tweens::On. Euler rotations also adjust their end angles once the start is known.
 * Punch and shake replace the straight path from start to end with an offset that fades to
 * nothing, so they finish where they began. The returned reference lets callers chain further
 * settings.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/base/Random.h"

#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

/// Moves each end angle to within 180 degrees of its start.
void ShortestAngles(Vector3& start, Vector3& end) {
    end = {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
           start.z + Mathf::DeltaAngle(start.z, end.z)};
}

// Punch and shake paths never read their second argument, so the zero end their callers pass has
// no effect on the offset.
Tweener<Vector3>& Offset(Tweener<Vector3>& tween, Tweener<Vector3>::Path path) {
    tween.SetPath(std::move(path));
    return tween;
}

} // namespace

Tweener<Vector3>::Path PunchPath(Vector3 punch, int vibrato, float elasticity) {
    // Counts half waves of the sine, with at least one. The default 10 gives five swings along the
    // punch and five against it.
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float back = Mathf::Clamp01(elasticity);
    return [punch, swings, back](const Vector3& start, const Vector3&, float e) {
        // Returns the exact start at the end, free of rounding, and also holds it should progress
        // overshoot 1.
        if (e >= 1.0f) return start;
        float s = std::sin(e * Mathf::PI * swings);
        // Only swings against the punch are scaled; elasticity 0 flattens them to the start value.
        if (s < 0.0f) s *= back;
        // With two swings, elasticity 0.5 and a punch of 1, progress 0.25 gives 0.75 and progress
        // 0.75 gives -0.125.
        return start + punch * (s * (1.0f - e));
    };
}

Tweener<Vector3>::Path ShakePath(Vector3 strength, int vibrato) {
    const int n = std::max(1, vibrato);
    // Shared, so copies of the returned function use one point list and do not duplicate it.
    auto points = std::make_shared<std::vector<Vector3>>();
    points->push_back(Vector3::zero());
    // The zero points at both ends make n segments with n - 1 random points between them, so a
    // vibrato of 1 produces no movement. The numbers are drawn when the path is made, not while it
    // plays, so each loop repeats the same shake.
    for (int i = 0; i < n - 1; ++i) {
        points->push_back({Random::Range(-1.0f, 1.0f) * strength.x, Random::Range(-1.0f, 1.0f) * strength.y,
                           Random::Range(-1.0f, 1.0f) * strength.z});
    }
    points->push_back(Vector3::zero());
    return [points, n](const Vector3& start, const Vector3&, float e) {
        const float at = Mathf::Clamp01(e) * static_cast<float>(n);
        // At progress 1 the position equals n, which has no segment after it; the min keeps the
        // last segment with blend 1.
        const int i = std::min(n - 1, static_cast<int>(at));
        // With n = 10 and progress 0.37 the position is 3.7: 70 percent of the way from point 3 to
        // point 4, then scaled by 0.63.
        const Vector3 offset = Vector3::LerpUnclamped((*points)[i], (*points)[i + 1], at - static_cast<float>(i));
        return start + offset * (1.0f - Mathf::Clamp01(e));
    };
}

Tweener<Vector3>& TweenMove(Transform& t, Vector3 end, float duration) {
    // The lambdas hold the transform by reference and do not keep it alive; having it as the
    // tween's target is what ends the tween when it is destroyed.
    return Tweens::On<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration);
}

// The setter reads the vector afresh on each step and replaces one component, so tweens on
// different axes of the same property can run together without overwriting each other.
#define ENGINE_AXIS_TWEEN(Name, Get, Set, axis)                     \
    Tweener<float>& Name(Transform& t, float end, float duration) { \
        return Tweens::On<float>(                                   \
            t, [&t] { return t.Get().axis; },                       \
            [&t](float v) {                                         \
                Vector3 p = t.Get();                                \
                p.axis = v;                                         \
                t.Set(p);                                           \
            },                                                      \
            end, duration);                                         \
    }
ENGINE_AXIS_TWEEN(TweenMoveX, position, SetPosition, x)
ENGINE_AXIS_TWEEN(TweenMoveY, position, SetPosition, y)
ENGINE_AXIS_TWEEN(TweenMoveZ, position, SetPosition, z)
ENGINE_AXIS_TWEEN(TweenLocalMoveX, localPosition, SetLocalPosition, x)
ENGINE_AXIS_TWEEN(TweenLocalMoveY, localPosition, SetLocalPosition, y)
ENGINE_AXIS_TWEEN(TweenLocalMoveZ, localPosition, SetLocalPosition, z)
ENGINE_AXIS_TWEEN(TweenScaleX, localScale, SetLocalScale, x)
ENGINE_AXIS_TWEEN(TweenScaleY, localScale, SetLocalScale, y)
ENGINE_AXIS_TWEEN(TweenScaleZ, localScale, SetLocalScale, z)
#undef ENGINE_AXIS_TWEEN

Tweener<Vector3>& TweenLocalMove(Transform& t, Vector3 end, float duration) {
    // Works in the parent's space, so the object still follows a parent that moves meanwhile.
    return Tweens::On<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tweener<Vector3>& TweenRotate(Transform& t, Vector3 end, float duration) {
    auto& tween = Tweens::On<Vector3>(
        t, [&t] { return t.eulerAngles(); }, [&t](Vector3 v) { t.SetEulerAngles(v); }, end, duration);
    tween.OnStartValues(ShortestAngles);
    return tween;
}

Tweener<Vector3>& TweenLocalRotate(Transform& t, Vector3 end, float duration) {
    auto& tween = Tweens::On<Vector3>(
        t, [&t] { return t.localEulerAngles(); }, [&t](Vector3 v) { t.SetLocalEulerAngles(v); }, end, duration);
    tween.OnStartValues(ShortestAngles);
    return tween;
}

Tweener<Quaternion>& TweenRotateQuaternion(Transform& t, Quaternion end, float duration) {
    // No end adjustment here, unlike the Euler versions: a quaternion has no angles that wrap at
    // 360 degrees.
    return Tweens::On<Quaternion>(
        t, [&t] { return t.rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, end, duration);
}

Tweener<Quaternion>& TweenLocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Tweens::On<Quaternion>(
        t, [&t] { return t.localRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); }, end, duration);
}

Tweener<Vector3>& TweenScale(Transform& t, Vector3 end, float duration) {
    return Tweens::On<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tweener<Vector3>& TweenScale(Transform& t, float end, float duration) {
    return TweenScale(t, Vector3{end, end, end}, duration);
}

Tweener<Vector3>& TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The offset is added to the local position held when the start values were taken, and the
    // tween ends there.
    return Offset(TweenLocalMove(t, Vector3::zero(), duration), PunchPath(punch, vibrato, elasticity));
}

Tweener<Vector3>& TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offset(TweenScale(t, Vector3::zero(), duration), PunchPath(punch, vibrato, elasticity));
}

Tweener<Vector3>& TweenPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Built without ShortestAngles, which would change only the end value that the punch path does
    // not read.
    auto& tween = Tweens::On<Vector3>(
        t, [&t] { return t.localEulerAngles(); }, [&t](Vector3 v) { t.SetLocalEulerAngles(v); }, Vector3::zero(),
        duration);
    return Offset(tween, PunchPath(punch, vibrato, elasticity));
}

Tweener<Vector3>& TweenShakePosition(Transform& t, float duration, Vector3 strength, int vibrato) {
    return Offset(TweenLocalMove(t, Vector3::zero(), duration), ShakePath(strength, vibrato));
}

Tweener<Vector3>& TweenShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato) {
    auto& tween = Tweens::On<Vector3>(
        t, [&t] { return t.localEulerAngles(); }, [&t](Vector3 v) { t.SetLocalEulerAngles(v); }, Vector3::zero(),
        duration);
    return Offset(tween, ShakePath(strength, vibrato));
}

Tweener<Vector3>& TweenShakeScale(Transform& t, float duration, Vector3 strength, int vibrato) {
    // The strength is added to the scale, not multiplied: 0.2 on a scale of 1 stays within 0.8 and
    // 1.2.
    return Offset(TweenScale(t, Vector3::zero(), duration), ShakePath(strength, vibrato));
}

} // namespace engine
