#pragma once
// 4 x 4 matrices for drawing, stored column by column as OpenGL reads them
// (element at row r, column c is m[c * 4 + r]). World space is the engine's
// left-handed one; the view matrix turns it into OpenGL's right-handed view
// space, which looks down -Z.
#include "engine/base/Math.h"

#include <array>

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    static Matrix4x4 Identity();
    /// Translation, then rotation, then scale applied to a point (metres).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// The inverse-transpose of TRS's upper 3 x 3 (normals); a zero scale axis counts as 1.
    static Matrix4x4 NormalMatrix(Quaternion rotation, Vector3 scale);
    /// World to view space of an eye at `position` with `rotation`.
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
    /// Vertical field of view in degrees; clip planes in metres.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
    /// Maps the box (left..right, bottom..top, -1..1) onto clip space.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    /// The point transformed and divided by w (w = 0 gives the undivided point).
    Vector3 MultiplyPoint(Vector3 p) const;
};

} // namespace engine
