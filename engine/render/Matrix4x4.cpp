/*
 * Builds the model, normal, view and projection matrices for drawing, multiplies them and applies
 * them to points. Points are treated as column vectors, so in a * b the right-hand matrix acts
 * first and a full chain reads projection * view * model. Elements are written through at(row,
 * column), which keeps the storage order out of the arithmetic here.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

void SetColumn(Matrix4x4& out, int column, Vector3 v) {
    out.at(0, column) = v.x;
    out.at(1, column) = v.y;
    out.at(2, column) = v.z;
}

// Keeps NormalMatrix from dividing by zero on a flattened axis. Negative scales pass unchanged, so
// a mirrored axis mirrors its normals too.
float SafeScale(float s) { return s != 0.0f ? s : 1.0f; }

} // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i) out.at(i, i) = 1.0f;
    return out;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 out = Identity();
    // The columns are the rotated, scaled axes: this keeps the matrix in step
    // with the engine's own quaternion rotation whatever its conventions.
    SetColumn(out, 0, rotation * Vector3::right() * scale.x);
    SetColumn(out, 1, rotation * Vector3::up() * scale.y);
    SetColumn(out, 2, rotation * Vector3::forward() * scale.z);
    SetColumn(out, 3, position);
    return out;
}

// For a rotation and scale, the inverse-transpose is the rotated axes divided by the scale rather
// than multiplied. Scale 2 gives a column of length 0.5, so transformed normals need normalizing.
Matrix4x4 Matrix4x4::NormalMatrix(Quaternion rotation, Vector3 scale) {
    Matrix4x4 out = Identity();
    SetColumn(out, 0, rotation * Vector3::right() / SafeScale(scale.x));
    SetColumn(out, 1, rotation * Vector3::up() / SafeScale(scale.y));
    SetColumn(out, 2, rotation * Vector3::forward() / SafeScale(scale.z));
    return out;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    const Vector3 right = rotation * Vector3::right();
    const Vector3 up = rotation * Vector3::up();
    const Vector3 forward = rotation * Vector3::forward();
    Matrix4x4 out = Identity();
    // A rotation's inverse is its transpose, so the eye's axes become rows. With forward negated,
    // a point 5 m ahead gets z = -5.
    const Vector3 rows[3] = {right, up, -forward};
    for (int r = 0; r < 3; ++r) {
        out.at(r, 0) = rows[r].x;
        out.at(r, 1) = rows[r].y;
        out.at(r, 2) = rows[r].z;
        out.at(r, 3) = -Vector3::Dot(rows[r], position);
    }
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 out;
    out.at(0, 0) = f / aspect;
    out.at(1, 1) = f;
    // Depth after the division by w runs from -1 at the near plane to 1 at the far one. Clips 1
    // and 3 give -2 here and -3 below: z = -3 becomes (6 - 3) / 3 = 1.
    out.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    out.at(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
    out.at(3, 2) = -1.0f;
    return out;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top) {
    Matrix4x4 out = Identity();
    out.at(0, 0) = 2.0f / (right - left);
    out.at(1, 1) = 2.0f / (top - bottom);
    out.at(2, 2) = -1.0f;
    out.at(0, 3) = -(right + left) / (right - left);
    out.at(1, 3) = -(top + bottom) / (top - bottom);
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
            out.at(r, c) = sum;
        }
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float v[4];
    for (int r = 0; r < 4; ++r) v[r] = at(r, 0) * p.x + at(r, 1) * p.y + at(r, 2) * p.z + at(r, 3);
    if (v[3] == 0.0f) return {v[0], v[1], v[2]};
    return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
}

} // namespace engine
