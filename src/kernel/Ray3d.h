#pragma once
// A ray: origin + t * direction for t >= 0. The direction need not be unit length; queries
// measure distance in units of the normalised direction.

#include "kernel/Vector3d.h"

namespace morvane {

struct Ray3d {
  Vector3d origin;
  Vector3d direction{0, 0, 1};
};

}  // namespace morvane
