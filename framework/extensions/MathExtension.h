#pragma once
// Small numeric and vector helpers used across the game.
#include "engine/base/Math.h"

namespace Base {

namespace MathExtension {
/// v limited to [0, 1].
float Clamp(float v);
/// min when v < min, else max when v > max, else v.
float Clamp(float v, float min, float max);
float Abs(float v);
int Min(int a, int b);
int Max(int a, int b);
float Min(float a, float b);
float Max(float a, float b);
/// (v.x, 0, v.z).
engine::Vector3 ZeroHeight(engine::Vector3 v);
/// Uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t);
} // namespace MathExtension

namespace VectorExtend {
/// Component-wise products.
engine::Vector3 Multi(engine::Vector3 a, engine::Vector3 b);
engine::Vector3 Multi(engine::Vector3 a, float x, float y, float z);
engine::Vector2 Multi(engine::Vector2 a, engine::Vector2 b);
} // namespace VectorExtend

} // namespace Base
