/*
 * Shorthands that read or change one part of a transform. The single-axis setters read the whole
 * vector, replace one component and write the vector back, so the other axes keep their values.
 * The scale tweens share one helper that sets the easing and the completion action and returns the
 * tween for further set-up. Child clean-up hands the children to the object pool. Nothing is
 * cached here, and each function needs a non-null transform.
 */
#include "framework/extensions/TransformExtend.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/ObjectPool.h"

namespace Base::TransformExtend {

namespace {
/// v with one component replaced.
Vector3 With(Vector3 v, float Vector3::*axis, float value) {
    v.*axis = value;
    return v;
}
} // namespace

float GetPosX(const Transform* t) { return t->position().x; }
float GetPosY(const Transform* t) { return t->position().y; }
float GetPosZ(const Transform* t) { return t->position().z; }
float GetLocalPosX(const Transform* t) { return t->localPosition().x; }
float GetLocalPosY(const Transform* t) { return t->localPosition().y; }
float GetLocalPosZ(const Transform* t) { return t->localPosition().z; }

void SetPosition(Transform* t, Vector3 position) { t->SetPosition(position); }
void SetPosition(Transform* t, float x, float y, float z) { t->SetPosition({x, y, z}); }

// Works in world space: the new x is a world coordinate even when the transform has a parent.
// SetLocalX is the parent-relative counterpart.
void SetX(Transform* t, float v) { t->SetPosition(With(t->position(), &Vector3::x, v)); }
void SetY(Transform* t, float v) { t->SetPosition(With(t->position(), &Vector3::y, v)); }
void SetZ(Transform* t, float v) { t->SetPosition(With(t->position(), &Vector3::z, v)); }
void SetLocalPosition(Transform* t, Vector3 position) { t->SetLocalPosition(position); }
void SetLocalPosition(Transform* t, float x, float y, float z) { t->SetLocalPosition({x, y, z}); }

void SetLocalX(Transform* t, float v) { t->SetLocalPosition(With(t->localPosition(), &Vector3::x, v)); }
void SetLocalY(Transform* t, float v) { t->SetLocalPosition(With(t->localPosition(), &Vector3::y, v)); }
void SetLocalZ(Transform* t, float v) { t->SetLocalPosition(With(t->localPosition(), &Vector3::z, v)); }
// Adds d to the current local value, so repeated calls accumulate: from x = 2, two calls with d =
// 0.5 end at 3.
void AddLocalX(Transform* t, float d) { SetLocalX(t, t->localPosition().x + d); }
void AddLocalY(Transform* t, float d) { SetLocalY(t, t->localPosition().y + d); }
void AddLocalZ(Transform* t, float d) { SetLocalZ(t, t->localPosition().z + d); }

float GetScaleX(const Transform* t) { return t->localScale().x; }
float GetScaleY(const Transform* t) { return t->localScale().y; }
float GetScaleZ(const Transform* t) { return t->localScale().z; }
void SetScale(Transform* t, float s) { t->SetLocalScale({s, s, s}); }
void SetScale(Transform* t, float x, float y, float z) { t->SetLocalScale({x, y, z}); }
void SetScale(Transform* t, Vector3 scale) { t->SetLocalScale(scale); }

void SetScaleX(Transform* t, float v) { t->SetLocalScale(With(t->localScale(), &Vector3::x, v)); }
void SetScaleY(Transform* t, float v) { t->SetLocalScale(With(t->localScale(), &Vector3::y, v)); }
void SetScaleZ(Transform* t, float v) { t->SetLocalScale(With(t->localScale(), &Vector3::z, v)); }
void SetLocalScale(Transform* t, float s) { SetScale(t, s); }
void SetLocalScale(Transform* t, Vector3 scale) { SetScale(t, scale); }

namespace {
// Takes a complete end vector; the callers fill in the axes they do not mean to change. An empty
// onDone is not registered, so no empty function is ever called on completion.
engine::Tweener<Vector3>& ScaleTween(Transform* t, Vector3 end, float duration, std::function<void()> onDone,
                                     engine::Ease ease) {
    auto& tween = engine::TweenScale(*t, end, duration);
    tween.SetEase(ease);
    if (onDone) tween.OnComplete(std::move(onDone));
    return tween;
}
} // namespace

engine::Tweener<Vector3>& DOLocalScale(Transform* t, float end, float duration, std::function<void()> onDone,
                                       engine::Ease ease) {
    // z is read when the tween is created and becomes its z goal. For a scale of (1, 1, 2) and end
    // = 3 the goal is (3, 3, 2).
    return ScaleTween(t, {end, end, t->localScale().z}, duration, std::move(onDone), ease);
}
engine::Tweener<Vector3>& DOLocalScaleX(Transform* t, float end, float duration, std::function<void()> onDone,
                                        engine::Ease ease) {
    // y and z take their values at the time of the call as goals, so a later change to them is not
    // reflected in the goal.
    return ScaleTween(t, With(t->localScale(), &Vector3::x, end), duration, std::move(onDone), ease);
}
engine::Tweener<Vector3>& DOLocalScaleY(Transform* t, float end, float duration, std::function<void()> onDone,
                                        engine::Ease ease) {
    return ScaleTween(t, With(t->localScale(), &Vector3::y, end), duration, std::move(onDone), ease);
}

Vector3 GetRotation(const Transform* t) { return t->eulerAngles(); }

// Only z is shifted to a signed angle: 350 becomes -10, while exactly 180 stays 180. This makes
// small tilts either way compare as small numbers.
Vector3 GetLocalRotation(const Transform* t) {
    Vector3 e = t->localEulerAngles();
    if (e.z > 180.0f) e.z -= 360.0f;
    return e;
}

// No signed shift is made here or in the local version, so a tilt of -10 degrees reads as 350,
// unlike the z of GetLocalRotation.
float GetRotation2D(const Transform* t) { return t->eulerAngles().z; }
float GetLocalRotation2D(const Transform* t) { return t->localEulerAngles().z; }
void SetRotation(Transform* t, Vector3 euler) { t->SetEulerAngles(euler); }
void SetLocalRotation(Transform* t, Vector3 euler) { t->SetLocalEulerAngles(euler); }

// Reads all three world angles and writes them back with z replaced; the local version does the
// same relative to the parent.
void SetRotation2D(Transform* t, float angle) { t->SetEulerAngles(With(t->eulerAngles(), &Vector3::z, angle)); }
void SetLocalRotation2D(Transform* t, float angle) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), &Vector3::z, angle));
}

// Returns a separate list, so the caller can reparent children while walking it without disturbing
// the iteration.
std::vector<Transform*> GetChilds(const Transform* t) {
    std::vector<Transform*> children;
    children.reserve(static_cast<std::size_t>(t->childCount()));
    for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
    return children;
}

// Counting down keeps the remaining lower indices valid even if recycling takes the child out of
// the parent.
Transform* ClearChild(Transform* t) {
    for (int i = t->childCount() - 1; i >= 0; --i) ObjectPool::Recycle(t->GetChild(i)->gameObject());
    return t;
}

// Same downward walk as ClearChild, but it passes the child's transform to the pool rather than
// its game object, which selects another Recycle overload.
Transform* RecycleChild(Transform* t) {
    for (int i = t->childCount() - 1; i >= 0; --i) ObjectPool::Recycle(t->GetChild(i));
    return t;
}

void SetLayer(Transform* t, int layer) { t->gameObject()->SetLayerRecursively(layer); }

} // namespace Base::TransformExtend
