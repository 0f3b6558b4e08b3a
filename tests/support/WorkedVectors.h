#pragma once
// Vectors in double precision for tests that work a ray out by hand, independently of the
// model's own vector code.
#include <cmath>
#include <numbers>

struct V {
    double x = 0, y = 0, z = 0;
};
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V operator*(double k, V v) { return {k * v.x, k * v.y, k * v.z}; }
inline double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(V v) { return std::sqrt(Dot(v, v)); }
inline V Unit(V v) { return (1 / Length(v)) * v; }
inline double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
inline double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
