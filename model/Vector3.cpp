#include "Vector3.h"

#include <cmath>

Vector3 MakeVector3(float x, float y, float z) { return Vector3{x, y, z}; }

Vector3 CrossProduct(const Vector3& a, const Vector3& b)
{
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float DotProduct(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Normalize(const Vector3& v)
{
    // The sum of squares is taken in double so that large coordinates do not overflow before the
    // root; the length itself is a float like every other value.
    const double squares = double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z;
    float length = static_cast<float>(std::sqrt(squares));
    if (length == 0.0f) length = 1.0f;  // the zero vector stays zero
    return Vector3{v.x / length, v.y / length, v.z / length};
}
