#pragma once
// PrimtiveGenerator: parametric shapes built into a mesh the caller owns. Each operation names the
// mesh after its shape, clears it and fills positions, texture coordinates, triangles and normals.
//
// Seams are shared, not duplicated: the closing column of a full turn, the points of a ring of
// radius 0 (a cone's apex, a sphere's poles) and the edges where box sides meet are one vertex
// each, so every closed shape is one watertight surface ready for sculpting. Triangles that this
// makes degenerate are left out. Triangles are wound so that (b - a) x (c - a) points out of the
// solid, or for a flat shape towards +z. Angles are in radians. Segment counts below a shape's
// minimum are raised to it (3 round a turn, 1 along a length), so no count divides by zero.

#include "platform/base/Vector3.h"

#include <span>

namespace morvane {

class Mesh;

class PrimtiveGenerator {
public:
    PrimtiveGenerator() = delete;

    // "Cylinder": rows from the top (y = height / 2) down, the radius going from topRadius to
    // bottomRadius; a cap closes each end of positive radius unless openEnded. False (mesh left
    // empty, error logged) when neither radius is positive: there is no surface to build.
    static bool CreateCylinder(Mesh& mesh, float topRadius, float bottomRadius, float height, int radialSegments,
                               int heightSegments, bool openEnded);

    // "Box" centred on the origin, each side a grid of its two dimensions' segments.
    static void CreateBox(Mesh& mesh, float width, float height, float depth, int widthSegments, int heightSegments,
                          int depthSegments);

    // "Circle": a fan in the x-y plane from the centre to the rim points from startAngle over
    // angularSize.
    static void CreateCircle(Mesh& mesh, float radius, int segments, float startAngle, float angularSize);

    // "Lathe": the profile points turned about the z axis from phiStart over phiLength.
    static void CreateLathe(Mesh& mesh, std::span<const Vector3> points, int segments, float phiStart, float phiLength);

    // "Sphere": longitude phi from phiStart over phiLength, polar angle theta from thetaStart (0 at
    // +y) over thetaLength.
    static void CreateSphere(Mesh& mesh, float radius, int widthSegments, int heightSegments, float phiStart,
                             float phiLength, float thetaStart, float thetaLength);

    // "Torus": a ring of `radius` about the z axis with a tube of radius `tube`, swept over `arc`.
    static void CreateTorus(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments, float arc);

    // "TorusKnot": a tube of radius `tube` along the (p, q) knot; radialSegments rings along the
    // curve, tubularSegments points round each ring, both closing on themselves.
    static void CreateTorusKnot(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments, int p,
                                int q, float heightScale);
    static void CreateTorusKnot(Mesh& mesh, float radius, float tube, int radialSegments, int tubularSegments);
    // The point of the torus-knot curve at parameter u.
    static Vector3 GetPos(float u, float in_q, float in_p, float radius, float heightScale);

    // "Plane": a width x height grid in the x-y plane, centred on the origin.
    static void CreatePlane(Mesh& mesh, float width, float height, int widthSegments, int heightSegments);

    // "Ring": a flat band in the x-y plane between the two radii, from thetaStart over thetaLength.
    static void CreateRing(Mesh& mesh, float innerRadius, float outerRadius, int thetaSegments, int phiSegments,
                           float thetaStart, float thetaLength);
};

}  // namespace morvane
