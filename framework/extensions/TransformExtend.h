#pragma once
// Position, rotation, scale, children and layer helpers on transforms, called
// with the transform first. Positions in metres, angles in degrees. Local values
// are relative to the parent; scale is always the local scale.
#include "engine/base/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <vector>

namespace Base::TransformExtend {

using engine::Transform;
using engine::Vector3;

float GetPosX(const Transform* t);
float GetPosY(const Transform* t);
float GetPosZ(const Transform* t);
float GetLocalPosX(const Transform* t);
float GetLocalPosY(const Transform* t);
float GetLocalPosZ(const Transform* t);

void SetPosition(Transform* t, Vector3 position);
void SetPosition(Transform* t, float x, float y, float z);
void SetX(Transform* t, float v);
void SetY(Transform* t, float v);
void SetZ(Transform* t, float v);
void SetLocalPosition(Transform* t, Vector3 position);
void SetLocalPosition(Transform* t, float x, float y, float z);
void SetLocalX(Transform* t, float v);
void SetLocalY(Transform* t, float v);
void SetLocalZ(Transform* t, float v);
void AddLocalX(Transform* t, float d);
void AddLocalY(Transform* t, float d);
void AddLocalZ(Transform* t, float d);

float GetScaleX(const Transform* t);
float GetScaleY(const Transform* t);
float GetScaleZ(const Transform* t);
void SetScale(Transform* t, float s);
void SetScale(Transform* t, float x, float y, float z);
void SetScale(Transform* t, Vector3 scale);
void SetScaleX(Transform* t, float v);
void SetScaleY(Transform* t, float v);
void SetScaleZ(Transform* t, float v);
void SetLocalScale(Transform* t, float s);
void SetLocalScale(Transform* t, Vector3 scale);
/// Tweens the scale to (end, end, current z) over duration seconds of scaled
/// time with `ease`, then calls onDone when given. The tween targets t.
engine::Tweener<Vector3>& DOLocalScale(Transform* t, float end, float duration, std::function<void()> onDone,
                                       engine::Ease ease);
/// Tweens the scale to (end, current y, current z).
engine::Tweener<Vector3>& DOLocalScaleX(Transform* t, float end, float duration, std::function<void()> onDone,
                                        engine::Ease ease);
/// Tweens the scale to (current x, end, current z).
engine::Tweener<Vector3>& DOLocalScaleY(Transform* t, float end, float duration, std::function<void()> onDone,
                                        engine::Ease ease);

/// World Euler angles.
Vector3 GetRotation(const Transform* t);
/// Local Euler angles, z given in (−180, 180] (x and y in [0, 360)).
Vector3 GetLocalRotation(const Transform* t);
/// The z Euler angle in [0, 360), world or local.
float GetRotation2D(const Transform* t);
float GetLocalRotation2D(const Transform* t);
void SetRotation(Transform* t, Vector3 euler);
void SetLocalRotation(Transform* t, Vector3 euler);
/// Sets the z Euler angle, keeping x and y.
void SetRotation2D(Transform* t, float angle);
void SetLocalRotation2D(Transform* t, float angle);

/// The direct children in child order.
std::vector<Transform*> GetChilds(const Transform* t);
/// Returns every direct child's object to the object pool, last child first; returns t.
Transform* ClearChild(Transform* t);
/// Returns every direct child, as a component, to the object pool, last child first; returns t.
Transform* RecycleChild(Transform* t);
/// Sets the layer of t's object and of every descendant.
void SetLayer(Transform* t, int layer);

} // namespace Base::TransformExtend
