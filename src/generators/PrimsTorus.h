#pragma once
// Prims::Torus: a ring of radius R round the y axis with a tube of radius 0.3 R, 72 segments
// round the ring and 54 round the tube: 3,888 vertices and 7,776 triangles once its seams are
// welded.

#include "generators/Prims.h"

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

namespace morvane {

class Material;
class Node;

class Prims::Torus {
public:
    Torus() = delete;

    // Node "Torus" at `position`, the ring in its x-z plane, its material copy tinted `colour`.
    // The seams are welded with threshold 0.05 and bucket step 0.05: below a radius of about 2.5
    // the tube's vertices come closer than the weld reach and some merge.
    static Node& Create(Vector3 position, float radius, const Material& material, const Color& colour);
};

}  // namespace morvane
