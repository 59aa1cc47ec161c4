// The primitive builders: counts and winding of every shape, the plane's layout, the node each
// builder returns, and the in-place transforms.

#include "MeshChecks.h"

#include "generators/PrimsBaseMesh.h"
#include "generators/PrimsCube.h"
#include "generators/PrimsIcoSphere.h"
#include "generators/PrimsPlane.h"
#include "generators/PrimsTorus.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace morvane {
namespace {

// Builds primitives through their builders and inspects the mesh, node and material that come out.
// One table of shapes and one of nodes feed parameterised fixtures that put each row through the
// same checks, with winding, closedness and volume left to the shared mesh checks; separate tests
// cover the plane's layout, icosphere details, the copied mesh and the in-place transforms.
// Builders return nodes that live in the Scene, which is cleared after each test, so mesh
// references hold only within the test that took them. The tint differs from the red used as the
// material's own colour, which tells the two apart.
const Color kTint{0.25f, 0.5f, 0.75f, 1.0f};
// Off the origin on all three axes. The shape checks measure from the mesh's own origin, so a
// builder that wrote the position into the vertices would fail them.
const Vector3 kElsewhere{5.0f, -2.0f, 1.5f};

class PrimsTest : public testing::Test {
protected:
    void TearDown() override { Scene::clear(); }

    static const Mesh& meshOf(const Node& node) {
        const auto* renderer = node.getComponent<MeshRenderer>();
        EXPECT_NE(renderer, nullptr);
        return *renderer->mesh();
    }

    // Builders get this by const reference and give each node a copy.
    Material material_{nullptr, "sculpt"};
};

// ---- Counts and winding of every primitive ----

struct PrimCase {
    std::string name;
    std::function<Node&(const Material&)> build;
    std::size_t vertices;
    std::size_t triangles;
    bool closed;
    // A point on the inner side of the surface near a face centroid.
    std::function<Vector3(Vector3)> insideOf;
    // The sphere of radius 2 has about 33.5, and the torus 2 * pi^2 * 3 * 0.9^2, about 48.
    double volume;  // exact, or the smooth shape's for a faceted one (closed shapes only)
    // Relative to the volume above. The bare icosahedron fills about 60.5% of its sphere, a
    // shortfall of 0.395, so level 0 needs 0.4; each finer level comes closer and gets a smaller
    // limit.
    double volumeTolerance;
};

// Serves shapes around the origin whose surface is all visible from it, here the spheres and the
// cube.
Vector3 centre(Vector3) { return Vector3::zero; }
Vector3 belowPlane(Vector3 p) { return p - Vector3::up; }
// The nearest point on the ring through the middle of the tube, as the torus's own centre lies
// outside the solid. For (3.9, 0, 0) it gives (3, 0, 0), so outwards is +x. The ring's radius is
// fixed at 3 and fits only a torus of that radius.
Vector3 torusCore(Vector3 p) { return Vector3(p.x, 0.0f, p.z).normalized() * 3.0f; }

double sphereVolume(double r) { return 4.0 / 3.0 * 3.14159265358979 * r * r * r; }

Node& sphere(const Material& m, int level) { return Prims::IcoSphere::Create(kElsewhere, level, 2.0f, m, kTint); }

// Subdivision turns each triangle into four, so level L has 20 * 4^L triangles and 10 * 4^L + 2
// vertices: 1280 and 642 at level 3. A negative level gives the same counts as level 0. A plane of
// 10 by 10 vertices has 9 * 9 * 2 = 162 triangles, and sizes of 1 and 0 are raised to 2 by 2. The
// cube has 64 cells along an edge: 6 * 64 * 64 * 2 = 49152 triangles. The torus has a hole, so its
// vertices are exactly half its triangles.
const PrimCase kPrimCases[] = {
    {"IcoSphereLevel3", [](const Material& m) -> Node& { return sphere(m, 3); }, 642, 1280, true, centre,
     sphereVolume(2.0), 0.03},
    {"IcoSphereLevel4", [](const Material& m) -> Node& { return sphere(m, 4); }, 2562, 5120, true, centre,
     sphereVolume(2.0), 0.008},
    {"IcoSphereLevel6", [](const Material& m) -> Node& { return sphere(m, 6); }, 40962, 81920, true, centre,
     sphereVolume(2.0), 0.0006},
    {"IcoSphereLevel0", [](const Material& m) -> Node& { return sphere(m, 0); }, 12, 20, true, centre,
     sphereVolume(2.0), 0.4},
    {"IcoSphereNegativeLevel", [](const Material& m) -> Node& { return sphere(m, -3); }, 12, 20, true, centre,
     sphereVolume(2.0), 0.4},
    {"Plane10x10",
     [](const Material& m) -> Node& { return Prims::Plane::Create(kElsewhere, 8, 8, 10, 10, m, kTint); }, 100, 162,
     false, belowPlane, 0, 0},
    {"Plane37x37",
     [](const Material& m) -> Node& { return Prims::Plane::Create(Vector3::zero, 8, 8, 37, 37, m, kTint); }, 1369,
     2592, false, belowPlane, 0, 0},
    {"PlaneTooFewVertices",
     [](const Material& m) -> Node& { return Prims::Plane::Create(Vector3::zero, 8, 8, 1, 0, m, kTint); }, 4, 2,
     false, belowPlane, 0, 0},
    {"CubeEdge4", [](const Material& m) -> Node& { return Prims::Cube::Create(kElsewhere, 4, m, kTint); }, 24578,
     49152, true, centre, 64.0, 1e-6},
    {"TorusRadius3", [](const Material& m) -> Node& { return Prims::Torus::Create(kElsewhere, 3, m, kTint); },
     3888, 7776, true, torusCore, 2 * 3.14159265358979 * 3.14159265358979 * 3 * 0.9 * 0.9, 0.01},
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const PrimCase& c, std::ostream* os) { *os << c.name; }

class PrimCountsTest : public PrimsTest, public testing::WithParamInterface<PrimCase> {};

TEST_P(PrimCountsTest, CountsAndOutwardWinding) {
    const PrimCase& c = GetParam();
    const Mesh& mesh = meshOf(c.build(material_));
    EXPECT_EQ(mesh.vertexCount(), c.vertices);
    EXPECT_EQ(mesh.indices().size(), 3 * c.triangles);
    EXPECT_EQ(mesh.normals().size(), mesh.vertexCount());
    // insideOf is given each triangle's centroid and supplies the point which that triangle must
    // face away from.
    EXPECT_TRUE(facesPointAway(mesh, c.insideOf));
    if (c.closed) {
        EXPECT_TRUE(isClosedAndConsistent(mesh));
        const double volume = signedVolume(mesh);
        EXPECT_GT(volume, 0.0);
        // The ratio makes one kind of tolerance work for shapes of different size, but it allows
        // errors both ways; the next check holds the upper side to one part in a million.
        EXPECT_NEAR(volume / c.volume, 1.0, c.volumeTolerance) << "volume " << volume;
        EXPECT_LE(volume, c.volume * (1 + 1e-6)) << "a faceted shape lies inside the smooth one";
    } else {
        // An open sheet encloses nothing, so the flat plane's normals are compared instead.
        for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::up);
    }
    // Smooth shared normals point out of the solid too.
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
        const Vector3 p = mesh.vertices()[v];
        // ASSERT ends the test at the first bad vertex; the largest mesh here has 40962 of them,
        // too many to report one by one.
        ASSERT_GT(Vector3::Dot(mesh.normals()[v], p - c.insideOf(p)), 0.0f) << "vertex " << v;
    }
}

// The row's name becomes part of the test's name, so it must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Prims, PrimCountsTest, testing::ValuesIn(kPrimCases),
                         [](const testing::TestParamInfo<PrimCase>& info) { return info.param.name; });

// ---- Plane layout ----

TEST_F(PrimsTest, PlaneGridStartsAtMinusZWithWidthAlongX) {
    // The size 6 runs along z and 2 along x, while the counts are 4 columns and 3 rows.
    const Mesh& mesh = meshOf(Prims::Plane::Create(Vector3::zero, 6.0f, 2.0f, 4, 3, material_, kTint));
    ASSERT_EQ(mesh.vertexCount(), 12u);
    // The first cell has corners 0 and 1 in row 0 and 4 and 5 in row 1. Its two triangles share
    // the diagonal 4-1, walked once each way, which keeps the winding consistent.
    const std::uint32_t first[] = {4, 1, 0, 4, 5, 1};
    EXPECT_TRUE(std::equal(first, first + 6, mesh.indices().begin()));
    // Vertex (column j, row i) sits at index j + i * resX.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const std::size_t v = std::size_t(j + i * 4);
            // Column 3 of row 2 is vertex 11 and lies at (1, 0, 3) with uv (1, 1).
            EXPECT_TRUE(Vector3::ApproxEqual(mesh.vertices()[v], {(j / 3.0f - 0.5f) * 2.0f, 0, (i / 2.0f - 0.5f) * 6.0f}))
                << v;
            EXPECT_FLOAT_EQ(mesh.uv()[v].x, j / 3.0f);
            EXPECT_FLOAT_EQ(mesh.uv()[v].y, i / 2.0f);
        }
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().size(), {2.0f, 0.0f, 6.0f}));
}

TEST_F(PrimsTest, BarePlaneIsColouredInXYThenRotatedAndMoved) {
    const Color blue{0, 0, 1, 1};
    // With no rotation the sheet stays upright in XY, and the shift puts all of it at z = 4.
    const auto wall = Prims::Plane::CreateMesh(8, 8, 5, 5, Quaternion::identity, {0, 0, 4}, blue);
    ASSERT_EQ(wall->vertexCount(), 25u);
    // Five vertices a side make 4 * 4 cells of two triangles each.
    EXPECT_EQ(wall->indices().size(), 3u * 32);
    for (std::size_t v = 0; v < 25; ++v) {
        EXPECT_FLOAT_EQ(wall->vertices()[v].z, 4.0f);
        EXPECT_EQ(wall->colors()[v], blue);
        EXPECT_EQ(wall->normals()[v], Vector3::up);  // as built; the caller recomputes them
    }
    // Vertex 5 is column 0 of row 1: x = -4 and y = (1/4 - 0.5) * 8 = -2.
    EXPECT_TRUE(Vector3::ApproxEqual(wall->vertices()[5], {-4, -2, 4}));  // row 1 goes up y
    EXPECT_TRUE(Vector3::ApproxEqual(wall->bounds().center, {0, 0, 4}));

    const Quaternion turn = Quaternion::Euler(90, 0, 0);
    const Vector3 shift{1, -4, 0};
    const auto floor = Prims::Plane::CreateMesh(8, 8, 5, 5, turn, shift, blue);
    for (std::size_t v = 0; v < 25; ++v) {
        // Taking off the wall's shift gives the sheet as it was before any transform. The floor
        // must be that sheet turned first and moved second; the other order would turn the shift
        // too.
        const Vector3 built = wall->vertices()[v] - Vector3(0, 0, 4);
        EXPECT_TRUE(Vector3::ApproxEqual(floor->vertices()[v], turn * built + shift, 1e-5f)) << v;
    }
    EXPECT_TRUE(Vector3::ApproxEqual(floor->bounds().center, shift, 1e-5f));
}

// ---- The node of each builder ----

struct NodeCase {
    std::string name;
    // The second argument is the stored mesh, which only the "BaseMesh" row uses.
    std::function<Node&(const Material&, const Mesh&)> build;
    std::string nodeName;
    Vector3 position;
    // Whether the node's copy of the material takes the tint; the plane and the cube keep the
    // colour they were given.
    bool tinted;
};

const NodeCase kNodeCases[] = {
    {"Plane", [](const Material& m, const Mesh&) -> Node& { return Prims::Plane::Create(kElsewhere, 8, 8, 10, 10, m, kTint); },
     "Plane", kElsewhere, false},
    {"Cube", [](const Material& m, const Mesh&) -> Node& { return Prims::Cube::Create(kElsewhere, 4, m, kTint); },
     "Cube", kElsewhere, false},
    {"IcoSphere", [](const Material& m, const Mesh&) -> Node& { return Prims::IcoSphere::Create(kElsewhere, 2, 1, m, kTint); },
     "Sphere", kElsewhere, true},
    {"Torus", [](const Material& m, const Mesh&) -> Node& { return Prims::Torus::Create(kElsewhere, 3, m, kTint); },
     "Torus", kElsewhere, true},
    {"BaseMesh", [](const Material& m, const Mesh& source) -> Node& { return Prims::baseMesh::Create(source, m, kTint); },
     "base mesh", Vector3::zero, true},
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

class PrimNodeTest : public PrimsTest, public testing::WithParamInterface<NodeCase> {};

TEST_P(PrimNodeTest, NewRootWithItsOwnMaterialAndDynamicMesh) {
    const NodeCase& c = GetParam();
    // Set before building and different from the tint, so the colour read back tells whether it
    // was copied or replaced.
    material_.setColor("_Color", Color::red);
    Mesh source("source");
    const Vector3 triangle[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    source.setVertices(triangle);
    ASSERT_TRUE(source.setTriangles(std::vector<std::uint32_t>{0, 1, 2}));

    Node& node = c.build(material_, source);
    EXPECT_EQ(node.name(), c.nodeName);
    EXPECT_EQ(node.parent(), nullptr);
    EXPECT_EQ(node.transform().position(), c.position);
    EXPECT_EQ(node.transform().localScale(), Vector3::one);
    const auto* renderer = node.getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->mesh());
    EXPECT_TRUE(renderer->mesh()->isDynamic());
    EXPECT_TRUE(renderer->mesh()->colors().empty());  // object creation colours the vertices
    ASSERT_TRUE(renderer->material());
    EXPECT_NE(renderer->material().get(), &material_);
    EXPECT_EQ(renderer->material()->name(), "sculpt");
    EXPECT_EQ(renderer->material()->getColor("_Color"), c.tinted ? kTint : Color::red);
    EXPECT_EQ(material_.getColor("_Color"), Color::red);  // the given material is only copied
}

INSTANTIATE_TEST_SUITE_P(Prims, PrimNodeTest, testing::ValuesIn(kNodeCases),
                         [](const testing::TestParamInfo<NodeCase>& info) { return info.param.name; });

TEST_F(PrimsTest, CubeAndTorusElsewhereHaveTheSameMesh) {
    // Given both ends of both ranges, std::equal also fails when the lengths differ.
    const auto same = [](const Mesh& a, const Mesh& b) {
        return std::equal(a.vertices().begin(), a.vertices().end(), b.vertices().begin(), b.vertices().end()) &&
               std::equal(a.indices().begin(), a.indices().end(), b.indices().begin(), b.indices().end());
    };
    // The position belongs to the node's transform alone, so moving the shape must not alter its
    // vertices or what the weld merges.
    EXPECT_TRUE(same(meshOf(Prims::Cube::Create(Vector3::zero, 4, material_, kTint)),
                     meshOf(Prims::Cube::Create(kElsewhere, 4, material_, kTint))));
    EXPECT_TRUE(same(meshOf(Prims::Torus::Create(Vector3::zero, 3, material_, kTint)),
                     meshOf(Prims::Torus::Create(kElsewhere, 3, material_, kTint))));
}

TEST_F(PrimsTest, CubeFacesStayFlatOnTheirPlanes) {
    const Mesh& mesh = meshOf(Prims::Cube::Create(Vector3::zero, 4, material_, kTint));
    for (const Vector3& p : mesh.vertices()) {
        // On the surface of a cube of edge 4 the largest coordinate is 2 in size, as in (2, 0.5,
        // -1); a vertex pulled inwards or rounded off gives less.
        const float largest = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        ASSERT_FLOAT_EQ(largest, 2.0f);
    }
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().size(), {4, 4, 4}));
}

TEST_F(PrimsTest, SmallTorusLosesVerticesToTheAbsoluteWeld) {
    const Mesh& mesh = meshOf(Prims::Torus::Create(Vector3::zero, 1.0f, material_, kTint));
    // 3888 is the count at radius 3. The weld distance does not shrink with the shape, so at
    // radius 1 some neighbouring vertices fall within it and merge.
    EXPECT_LT(mesh.vertexCount(), 3888u);
    EXPECT_GT(signedVolume(mesh), 0.0);
}

TEST_F(PrimsTest, DegenerateShapesBuildWithoutFaces) {
    // At radius zero no triangle is left, and the builder still returns a node with a mesh.
    EXPECT_EQ(meshOf(Prims::Torus::Create(Vector3::zero, 0.0f, material_, kTint)).indices().size(), 0u);
    // All corners and grid points coincide, so the weld leaves a single vertex.
    EXPECT_EQ(meshOf(Prims::Cube::Create(Vector3::zero, 0.0f, material_, kTint)).vertexCount(), 1u);
}

// ---- Icosphere details ----

TEST_F(PrimsTest, IcoSphereVerticesLieOnTheSphereWithSphericalUvs) {
    const Mesh& mesh = meshOf(Prims::IcoSphere::Create(Vector3::zero, 3, 2.5f, material_, kTint));
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
        // For a sphere about the origin, the position divided by the radius is the expected normal
        // and also the direction the uv comes from.
        const Vector3 p = mesh.vertices()[v], n = p / 2.5f;
        ASSERT_NEAR(p.magnitude(), 2.5f, 1e-5f) << v;
        ASSERT_TRUE(Vector3::ApproxEqual(mesh.normals()[v], n, 1e-5f)) << v;
        // The direction +x gives u = 0.5 and +z gives 0.5 - 0.25 = 0.25.
        ASSERT_NEAR(mesh.uv()[v].x, 0.5f - std::atan2(n.z, n.x) / (2 * Mathf::PI), 1e-5f) << v;
        // The top, n.y = 1, gives v = 0 and the bottom gives v = 1.
        ASSERT_NEAR(mesh.uv()[v].y, 0.5f - std::asin(n.y) / Mathf::PI, 1e-5f) << v;
    }
    // Subdivision appends its midpoints, so the icosahedron's first corner keeps index 0.
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.vertices()[0], Vector3(-0.5257311f, 0.8506508f, 0) * 2.5f));
}

TEST_F(PrimsTest, MiddlePointIsSharedByBothDirectionsOfAnEdge) {
    // Points 0 and 1 are at right angles and points 0 and 2 are opposite, for the ordinary and the
    // degenerate midpoint.
    std::vector<Vector3> vertices{{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}};
    Prims::IcoSphere::MidpointCache cache;
    const std::int32_t m = Prims::IcoSphere::getMiddlePoint(0, 1, vertices, cache, 2.0f);
    EXPECT_EQ(m, 3);
    // Two triangles that share an edge walk it in opposite directions. Both must get the same
    // vertex, or the subdivided sphere would come apart along its edges.
    EXPECT_EQ(Prims::IcoSphere::getMiddlePoint(1, 0, vertices, cache, 2.0f), m);
    EXPECT_EQ(vertices.size(), 4u);
    EXPECT_TRUE(Vector3::ApproxEqual(vertices[3], Vector3(1, 1, 0).normalized() * 2.0f));
    // The key holds the smaller index in the upper 32 bits and the larger in the lower, so edge
    // 0-1 has key 1 whichever way it is asked for.
    EXPECT_EQ(cache.at((std::int64_t{0} << 32) + 1), m);
    // Opposite points have no direction between them: the midpoint is the centre.
    EXPECT_EQ(Prims::IcoSphere::getMiddlePoint(2, 0, vertices, cache, 2.0f), 4);
    EXPECT_EQ(vertices[4], Vector3::zero);
}

// ---- Stored mesh ----

TEST_F(PrimsTest, BaseMeshCopiesEverythingButTheColours) {
    Mesh source("model");
    const Vector3 positions[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    const Vector3 normals[] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    const Vector2 uv[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Given to the source so that their absence from the copy means something.
    const Color colours[] = {Color::red, Color::red, Color::red, Color::red};
    source.setVertices(positions);
    source.setNormals(normals);
    source.setUv(uv);
    source.setColors(colours);
    source.setTriangles(std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3});

    const Mesh& mesh = meshOf(Prims::baseMesh::Create(source, material_, kTint));
    EXPECT_TRUE(std::ranges::equal(mesh.vertices(), source.vertices()));
    EXPECT_TRUE(std::ranges::equal(mesh.normals(), source.normals()));
    EXPECT_TRUE(std::ranges::equal(mesh.uv(), source.uv()));
    EXPECT_TRUE(std::ranges::equal(mesh.indices(), source.indices()));
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().center, {0.5f, 0.5f, 0}));
    // Leaving the colours out applies to the copy; the source still has all four.
    EXPECT_EQ(source.colors().size(), 4u);
}

// ---- In-place transforms ----

TEST_F(PrimsTest, TransformsMoveThePositionsOnlyAndRefreshTheBounds) {
    Mesh mesh("m");
    const Vector3 positions[] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    const Vector3 normals[] = {Vector3::up, Vector3::up, Vector3::up};
    mesh.setVertices(positions);
    mesh.setNormals(normals);
    mesh.setTriangles(std::vector<std::uint32_t>{0, 1, 2});

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // The transforms return the mesh they were given, not a copy.
    EXPECT_EQ(&Prims::rotate_mesh(mesh, turn), &mesh);
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(Vector3::ApproxEqual(mesh.vertices()[v], turn * positions[v]));
    EXPECT_EQ(&Prims::translate_mesh(mesh, {1, 1, 1}), &mesh);
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(Vector3::ApproxEqual(mesh.vertices()[v], turn * positions[v] + Vector3::one));
    const Vector3 centre{1, 1, 1};
    // Scaling is about the given centre. The earlier shift was the same (1, 1, 1), so what gets
    // doubled is just the turned position: (0, 2, 0) stays put in the turn, moves to (1, 3, 1) and
    // ends at (1, 5, 1).
    EXPECT_EQ(&Prims::scale_mesh(mesh, centre, 2.0f), &mesh);
    for (int v = 0; v < 3; ++v)
        EXPECT_TRUE(Vector3::ApproxEqual(mesh.vertices()[v], centre + (turn * positions[v]) * 2.0f, 1e-5f));
    for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::up);
    Bounds expected;
    // Starting from a vertex keeps the origin, which lies outside the final box, from stretching
    // the expected bounds.
    expected.SetMinMax(mesh.vertices()[0], mesh.vertices()[0]);
    for (const Vector3& p : mesh.vertices()) expected.Encapsulate(p);
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().center, expected.center, 1e-5f));
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().extents, expected.extents, 1e-5f));
}

}  // namespace
}  // namespace morvane
