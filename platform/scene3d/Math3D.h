#pragma once
#include "platform/engine/Math.h"

#include <array>

namespace platform {

// Rotations and matrices of the 3D scene. Space is left-handed: x right, y up, +z forward; angles are
// degrees. Euler angles apply about z first, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    static Quaternion Euler(Vec3 degrees);
    // The rotation that turns +z to forward with y as near to up as it can be.
    static Quaternion LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
    // Euler angles in [0, 360) that give this rotation back.
    Vec3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend bool operator==(Quaternion a, Quaternion b) = default;
};

// The shorter way between two rotations; t is not held within [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalize(Vec3 v);
inline Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A 4×4 matrix, column-major (m[column * 4 + row]) as OpenGL reads it.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    static Matrix4 TRS(Vec3 position, Quaternion rotation, Vec3 scale);
    // Camera projections onto OpenGL's clip space for a view looking along +z.
    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vec3 MultiplyPoint(Vec3 p) const;
    // The point through the full projective transform (divided by w).
    Vec3 MultiplyPointProjective(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    // The general inverse; the identity for a singular matrix.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;

    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

} // namespace platform
