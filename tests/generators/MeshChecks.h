#pragma once
// Shape checks shared by the primitive and weld tests.

#include "platform/base/Vector3.h"
#include "platform/gfx/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvane {

// (b - a) x (c - a) of triangle t.
Vector3 faceNormal(const Mesh& mesh, std::size_t t);
Vector3 faceCentroid(const Mesh& mesh, std::size_t t);

// Sum of the signed tetrahedra from the origin: the enclosed volume, positive when every
// triangle faces outwards.
double signedVolume(const Mesh& mesh);

// Every directed edge once, and its reverse once: a closed surface with one consistent winding.
testing::AssertionResult isClosedAndConsistent(const Mesh& mesh);

// Every triangle's (b - a) x (c - a) points away from insideOf(centroid), and none is degenerate.
testing::AssertionResult facesPointAway(const Mesh& mesh, const std::function<Vector3(Vector3)>& insideOf);

}  // namespace morvane
