#pragma once
// The second transducer is the mirror image of the computed one in the plane x = 0.
#include "model/Vector3.h"

inline Vector3 Mirrored(const Vector3& v) { return Vector3{-v.x, v.y, v.z}; }
