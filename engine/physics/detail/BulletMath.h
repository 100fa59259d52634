#pragma once
// Internal to the platform layer: conversions between engine math and Bullet.
// Both use the same axes and quaternion layout (x, y, z, w), so values map
// one to one.
#include "engine/base/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

} // namespace engine
