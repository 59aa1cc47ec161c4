#pragma once
// A small icosphere builder (subdivided icosahedron), enough for a default mesh to show.

#include "platform/gfx/Mesh.h"

namespace morvane {

// An icosahedron split `subdivisions` times (clamped to 0..7: 20 * 4^n triangles), on a sphere of
// `radius` round the origin, with normals; triangles face outwards.
Mesh buildIcosphere(int subdivisions, float radius = 1.0f);

}  // namespace morvane
