#pragma once
// Tweens of a transform: world and local position (all axes or one), rotation
// (shortest way, by Euler angles or quaternions), scale, and the punch and
// shake offsets that return to where they started. Each has the transform as
// its target. Distances in metres, angles in degrees, durations in seconds.
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Tweener<Vector3>& TweenMove(Transform& t, Vector3 end, float duration);
Tweener<float>& TweenMoveX(Transform& t, float end, float duration);
Tweener<float>& TweenMoveY(Transform& t, float end, float duration);
Tweener<float>& TweenMoveZ(Transform& t, float end, float duration);
Tweener<Vector3>& TweenLocalMove(Transform& t, Vector3 end, float duration);
Tweener<float>& TweenLocalMoveX(Transform& t, float end, float duration);
Tweener<float>& TweenLocalMoveY(Transform& t, float end, float duration);
Tweener<float>& TweenLocalMoveZ(Transform& t, float end, float duration);

/// To Euler angles `end`, each axis the shortest way round.
Tweener<Vector3>& TweenRotate(Transform& t, Vector3 end, float duration);
Tweener<Vector3>& TweenLocalRotate(Transform& t, Vector3 end, float duration);
Tweener<Quaternion>& TweenRotateQuaternion(Transform& t, Quaternion end, float duration);
Tweener<Quaternion>& TweenLocalRotateQuaternion(Transform& t, Quaternion end, float duration);

/// Local scale.
Tweener<Vector3>& TweenScale(Transform& t, Vector3 end, float duration);
Tweener<Vector3>& TweenScale(Transform& t, float end, float duration);
Tweener<float>& TweenScaleX(Transform& t, float end, float duration);
Tweener<float>& TweenScaleY(Transform& t, float end, float duration);
Tweener<float>& TweenScaleZ(Transform& t, float end, float duration);

/// Swings by `punch` and back, `vibrato` times, fading out; `elasticity` (0..1)
/// is how far each swing goes back past the start.
Tweener<Vector3>& TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
Tweener<Vector3>& TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
Tweener<Vector3>& TweenPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
/// Jitters up to `strength` per axis, `vibrato` times, fading out; the
/// directions come from the run's random generator.
Tweener<Vector3>& TweenShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10);
Tweener<Vector3>& TweenShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10);
Tweener<Vector3>& TweenShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10);

/// The offset paths behind punch and shake, for tweens of other values.
Tweener<Vector3>::Path PunchPath(Vector3 punch, int vibrato, float elasticity);
Tweener<Vector3>::Path ShakePath(Vector3 strength, int vibrato);

} // namespace engine
