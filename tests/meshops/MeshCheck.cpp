/*
 * Copies render-mesh arrays into the geometry kernel's mesh type and measures them there, so tests
 * can judge a result by its shape instead of its vertex order. Each check builds its own kernel
 * mesh, and a failed step both fails the running test and yields a value the caller can still use.
 */
#include "MeshCheck.h"

#include "kernel/DMesh3.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/HausdorffDistance.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane::meshops_test {
namespace {

DMesh3 kernelMesh(MeshArrays mesh) {
    std::vector<Vector3d> positions;
    for (const Vector3& p : mesh.vertices) positions.push_back({p.x, p.y, p.z});
    const std::vector<std::int32_t> triangles(mesh.triangles.begin(), mesh.triangles.end());
    auto kernel = DMesh3::fromArrays(positions, triangles);
    EXPECT_TRUE(kernel.ok()) << kernel.error().message;
    // Arrays the kernel rejects fail the test without stopping it, and an empty mesh goes on to
    // the measurement.
    return kernel.ok() ? std::move(kernel).value() : DMesh3();
}

}  // namespace

bool closed(MeshArrays mesh) {
    const DMesh3 kernel = kernelMesh(mesh);
    return MeshTopology(kernel).isClosed();
}

double volume(MeshArrays mesh) { return signedVolume(kernelMesh(mesh)); }

double hausdorff(MeshArrays a, MeshArrays b) {
    auto d = hausdorffDistance(kernelMesh(a), kernelMesh(b));
    EXPECT_TRUE(d.ok());
    // Infinity makes a caller's upper bound on the distance fail too.
    return d.ok() ? d->twoSided() : INFINITY;
}

double farthestFrom(MeshArrays mesh, MeshArrays source) {
    const DMesh3 target = kernelMesh(source);
    auto tree = DMeshAABBTree3::build(target);
    EXPECT_TRUE(tree.ok());
    if (!tree.ok()) return INFINITY;
    double farthest = 0;
    for (const Vector3& p : mesh.vertices) {
        const auto nearest = tree->findNearestTriangle({p.x, p.y, p.z});
        // The tree returns squared distances, hence the root. A vertex with no nearest triangle
        // counts as infinitely far; a mesh without vertices gives 0.
        farthest = std::max(farthest, nearest ? std::sqrt(nearest->distanceSquared) : INFINITY);
    }
    return farthest;
}

}  // namespace morvane::meshops_test
