#pragma once
// Points (millimetres) and directions of the scene, in single precision.

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

Vector3 MakeVector3(float x, float y, float z);
Vector3 CrossProduct(const Vector3& a, const Vector3& b);
float DotProduct(const Vector3& a, const Vector3& b);
// Unit vector along v; the zero vector comes back unchanged.
Vector3 Normalize(const Vector3& v);
