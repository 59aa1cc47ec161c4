// The whole-mesh clean-ups: grid snapping, bucket welding and the flat-region simplifier, on
// small meshes whose outcome is known by hand.

#include "meshops/MeshTools.h"

#include "platform/gfx/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace morvane::meshops_test {
namespace {

// Builds the small meshes of these tests. The triangle list may be empty: the snapping test passes
// {} because it looks at vertices alone.
Mesh meshOf(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& triangles) {
    Mesh mesh;
    mesh.setVertices(vertices);
    mesh.setTriangles(triangles);
    return mesh;
}

/// A flat n x n grid of unit cells in the x-z plane, two triangles per cell.
Mesh grid(int n) {
    // Vertices are stored row by row, n + 1 to a row, so column j of row i has the index j + i *
    // (n + 1). For n = 4 that gives 25 vertices, and column 1 of row 2 is vertex 11.
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) vertices.push_back({float(j), 0.0f, float(i)});
    const auto at = [n](int j, int i) { return std::uint32_t(j + i * (n + 1)); };
    // The corner order turns both triangles of a cell towards +Y. In the first cell the first
    // triangle runs (0,0,1), (1,0,0), (0,0,0); its edges (1,0,-1) and (0,0,-1) have the cross
    // product (0,1,0). The flat-grid test relies on this when it checks the normals.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (const std::uint32_t v : {at(j, i + 1), at(j + 1, i), at(j, i), at(j, i + 1), at(j + 1, i + 1), at(j + 1, i)})
                triangles.push_back(v);
    return meshOf(vertices, triangles);
}

/// A cube of side 2 about the origin, each face an n x n grid with its own border vertices.
Mesh cubeOfQuads(int n) {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            // The index of this face's first vertex, added by at() so that the face's own
            // numbering lands behind the faces already stored. For n = 4 a face adds 25 vertices,
            // so the second face starts at 25.
            const auto first = std::uint32_t(vertices.size());
            for (int i = 0; i <= n; ++i)
                for (int j = 0; j <= n; ++j) {
                    Vector3 p;
                    p[axis] = side;
                    // Neighbouring faces compute their common border with the same formula and the
                    // same steps, so the doubled border vertices have equal coordinates and can be
                    // welded later. The last step, j = n, gives -1 + 2 = 1. n must be above 0
                    // because of the division.
                    p[(axis + 1) % 3] = -1.0f + 2.0f * float(j) / float(n);
                    p[(axis + 2) % 3] = -1.0f + 2.0f * float(i) / float(n);
                    vertices.push_back(p);
                }
            const auto at = [&](int j, int i) { return first + std::uint32_t(j + i * (n + 1)); };
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    // The four corners run round the cell. The in-plane axes follow the fixed axis
                    // cyclically, so a, b, c faces the positive end of that axis; the faces at -1
                    // swap two corners to look outwards as well.
                    const std::uint32_t a = at(j, i), b = at(j + 1, i), c = at(j + 1, i + 1), d = at(j, i + 1);
                    for (const std::uint32_t v : side > 0 ? std::vector{a, b, c, a, c, d} : std::vector{a, c, b, a, d, c})
                        triangles.push_back(v);
                }
        }
    return meshOf(vertices, triangles);
}

bool holds(const Mesh& mesh, Vector3 p) {
    // Squared lengths are compared, so 1e-10 stands for a distance of 1e-5.
    return std::any_of(mesh.vertices().begin(), mesh.vertices().end(),
                       [p](Vector3 v) { return (v - p).sqrMagnitude() < 1e-10f; });
}

TEST(MeshToolsSnap, CoordinatesGoToTheNearestMultipleWithHalvesToEven) {
    struct Case {
        float delta, in, out;
    };
    // The halves show the rounding rule: 0.25 / 0.5 = 0.5 goes to 0, 0.75 / 0.5 = 1.5 goes to 2
    // and so to 1.0, while 3 / 2 = 1.5 and 5 / 2 = 2.5 both go to 2 and so to 4.
    const Case cases[] = {{0.5f, 0.74f, 0.5f}, {0.5f, 0.76f, 1.0f}, {0.5f, 0.25f, 0.0f}, {0.5f, 0.75f, 1.0f},
                          {0.5f, -0.26f, -0.5f}, {0.1f, 0.33f, 0.3f}, {2.0f, 3.0f, 4.0f}, {2.0f, 5.0f, 4.0f}};
    for (const Case& c : cases) {
        // y gets the negated input, so one case covers both signs and rounding must be symmetric
        // about zero.
        Mesh mesh = meshOf({{c.in, -c.in, c.in}}, {});
        MeshTools::SnapToGrid(mesh, c.delta);
        EXPECT_NEAR(mesh.vertices()[0].x, c.out, 1e-6f) << c.delta << " " << c.in;
        EXPECT_NEAR(mesh.vertices()[0].y, -c.out, 1e-6f) << c.delta << " " << c.in;
        EXPECT_NEAR(mesh.vertices()[0].z, c.out, 1e-6f) << c.delta << " " << c.in;
    }
    Mesh tiny = meshOf({{0.123f, 0.456f, 0.789f}}, {});
    MeshTools::SnapToGrid(tiny, 1e-6f);  // below 1e-5: nothing
    EXPECT_EQ(tiny.vertices()[0], Vector3(0.123f, 0.456f, 0.789f));
}

TEST(MeshToolsWeld, MergesWithinTheSquaredThresholdInsideOneBucketOnly) {
    // The box starts 0.111111 below the lowest coordinate (0 here), so with step 1 the bucket
    // border lies at x = 0.888889.
    struct Case {
        const char* what;
        float x;
        float threshold;
        std::size_t kept;
    };
    // kept is what remains of the first two vertices. The threshold is compared with the squared
    // distance: 0.1 apart gives 0.01, which is not below 0.01, so both stay.
    const Case cases[] = {
        {"same point", 0.0f, 1e-6f, 1},
        {"close, same bucket", 0.05f, 0.01f, 1},        // 0.0025 < 0.01
        {"squared distance at the threshold", 0.1f, 0.01f, 2},
        {"close, neighbouring bucket", 0.9f, 100.0f, 2},  // however large the threshold
        {"far, same bucket", 0.8f, 0.01f, 2},
    };
    for (const Case& c : cases) {
        // The third vertex, at z = 1, lies beyond the bucket border at 0.888889 and so survives
        // even the threshold of 100. It is the + 1 in the expected count.
        Mesh mesh = meshOf({{0, 0, 0}, {c.x, 0, 0}, {0, 0, 1}}, {0, 1, 2});
        ASSERT_TRUE(MeshTools::Weld(mesh, c.threshold, 1.0f).ok());
        EXPECT_EQ(mesh.vertexCount(), c.kept + 1) << c.what;
    }
}

TEST(MeshToolsWeld, RemapsCornersKeepsTheFirstVertexAttributesAndRecomputesNormals) {
    // Vertices 1 and 3 share the position (1,0,0). Vertex 3 goes, corners that named it now name
    // 1, and vertex 4 moves down to 3.
    Mesh mesh = meshOf({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}}, {0, 2, 1, 3, 2, 4});
    const std::vector<Color> colours{Color::red, Color::green, Color::blue, Color::white, Color::black};
    mesh.setColors(colours);
    mesh.setUv2(std::vector<Vector2>{{0.1f, 0}, {0.2f, 0}, {0.3f, 0}, {0.4f, 0}, {0.5f, 0}});
    ASSERT_TRUE(MeshTools::Weld(mesh, 1e-6f, 0.5f).ok());
    ASSERT_EQ(mesh.vertexCount(), 4u);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices().begin(), mesh.indices().end()),
              (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
    // White belonged to the dropped vertex 3; green, from the vertex met first, stays. Black moves
    // down together with its vertex, and so does its uv2 value of 0.5.
    EXPECT_EQ(std::vector<Color>(mesh.colors().begin(), mesh.colors().end()),
              (std::vector<Color>{Color::red, Color::green, Color::blue, Color::black}));
    EXPECT_FLOAT_EQ(mesh.uv2()[3].x, 0.5f);
    ASSERT_EQ(mesh.normals().size(), 4u);
    // The absolute value tests that the normals stand upright on the y = 0 plane, whichever side
    // they face.
    for (const Vector3& n : mesh.normals()) EXPECT_NEAR(std::abs(n.y), 1.0f, 1e-5f);

    Mesh refused = meshOf({{0, 0, 0}}, {});
    // A bucket step of 0 is refused with an error, and the mesh keeps its vertex.
    EXPECT_FALSE(MeshTools::Weld(refused, 0.1f, 0.0f).ok());
    EXPECT_EQ(refused.vertexCount(), 1u);
}

TEST(MeshToolsWeld, PositionsNoBucketCanHoldStayApartAndLinesStayLines) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With a step of 1e-6 the coordinate 3e38 would need a bucket number near 3e44, beyond the
    // range of float. The NaN vertices are equal to nothing, not even to each other. Both kinds
    // must pass through without merging.
    Mesh odd = meshOf({{0, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {3e38f, 0, 0}, {0, 0, 0}}, {0, 1, 2, 2, 3, 4});
    ASSERT_TRUE(MeshTools::Weld(odd, 1.0f, 1e-6f).ok());
    EXPECT_EQ(odd.vertexCount(), 4u);  // only the two origins merge
    // The last corner named the second origin, vertex 4, and now names the first.
    EXPECT_EQ(odd.indices()[5], 0u);

    Mesh lines;
    // Vertices 1 and 2 coincide, so the segments 0-1 and 2-3 become 0-1 and 1-2: connected, still
    // read in pairs.
    lines.setVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(lines.setIndices(std::vector<std::uint32_t>{0, 1, 2, 3}, MeshTopology::Lines));
    ASSERT_TRUE(MeshTools::Weld(lines, 1e-6f, 1.0f).ok());
    EXPECT_EQ(lines.topology(), MeshTopology::Lines);
    EXPECT_EQ(std::vector<std::uint32_t>(lines.indices().begin(), lines.indices().end()),
              (std::vector<std::uint32_t>{0, 1, 1, 2}));
    EXPECT_FALSE(MeshTools::Simplify(lines).ok());
}

TEST(MeshToolsSimplify, FlatGridKeepsOnlyItsFourCorners) {
    Mesh mesh = grid(4);
    // 25 vertices go down to 4, and 32 triangles to the 2 that span the square, hence 6 indices.
    ASSERT_TRUE(MeshTools::Simplify(mesh).ok());
    EXPECT_EQ(mesh.vertexCount(), 4u);
    EXPECT_EQ(mesh.indices().size(), 6u);
    for (const Vector3 corner : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 0, 4), Vector3(4, 0, 4)})
        EXPECT_TRUE(holds(mesh, corner));
    EXPECT_TRUE(mesh.isDynamic());
    // The source winding stays: the normals still face +Y.
    for (const Vector3& n : mesh.normals()) EXPECT_GT(n.y, 0.99f);
}

TEST(MeshToolsSimplify, CubeOfSmallQuadsKeepsItsEightCorners) {
    Mesh mesh = cubeOfQuads(4);
    // The weld has to come first: until then the six faces are separate patches, each with its own
    // border. The threshold 1e-8 means 1e-4 in distance, far below the grid spacing of 0.5, so
    // only doubled vertices merge.
    ASSERT_TRUE(MeshTools::Weld(mesh, 1e-8f, 0.3f).ok());
    // The faces bring 6 * 25 = 150 vertices. The 12 edges hold 3 inner vertices each, stored
    // twice, which removes 36; the 8 corners are stored three times, which removes 16. That leaves
    // 98.
    ASSERT_EQ(mesh.vertexCount(), 6u * 16u + 2u);  // 5 x 5 per face, shared along the edges
    ASSERT_TRUE(MeshTools::Simplify(mesh).ok());
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f}) EXPECT_TRUE(holds(mesh, {x, y, z})) << x << y << z;
    EXPECT_EQ(mesh.vertexCount(), 8u);
    EXPECT_EQ(mesh.indices().size(), 36u);
}

TEST(MeshToolsSimplify, CollapseWithNoFaceAcrossIsRefusedWithItsReasonAndTheMeshKept) {
    // The middle vertex of a zero-area sliver along a border (welding leaves such triangles)
    // slides along the border, and the sliver it removes has no neighbour across its other edge.
    Mesh mesh = meshOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 1}}, {0, 1, 2, 0, 2, 3});
    const KernelStatus status = MeshTools::Simplify(mesh);
    ASSERT_FALSE(status.ok());
    // The message names both ends of the edge, with two decimals: first the sliding vertex, then
    // the one it would move onto.
    EXPECT_EQ(status.error().message,
              "Collapsing an edge with only 1 face into another. This is not supported.\n"
              "(1.00, 0.00, 0.00) <--> (0.00, 0.00, 0.00)");
    // A refusal must leave vertices and triangles as they were, with no half-finished collapse.
    EXPECT_EQ(mesh.vertexCount(), 4u);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices().begin(), mesh.indices().end()),
              (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

TEST(MeshToolsVertexExist, MatchesWithinTheEngineTolerance) {
    const std::vector<Vector3> list{{1, 2, 3}, {1000, 0, 0}};
    EXPECT_TRUE(MeshTools::isVertexExist(list, {1, 2, 3}));
    // Near 1000 the closest floats are about 0.00006 apart, so this literal really differs from
    // 1000, by about 0.0001, and still matches. The next check is 0.001 off and does not.
    EXPECT_TRUE(MeshTools::isVertexExist(list, {1000.0001f, 0, 0}));
    EXPECT_FALSE(MeshTools::isVertexExist(list, {1, 2, 3.001f}));
    // An empty list contains nothing, so the search ends in false.
    EXPECT_FALSE(MeshTools::isVertexExist({}, {0, 0, 0}));
}

}  // namespace
}  // namespace morvane::meshops_test
