// The procedural shapes: counts, closure and signed volume of every shape at its usual settings
// and at extreme ones (segment counts below the minimum), and the cylinder without any radius.

#include "MeshChecks.h"

#include "generators/PrimtiveGenerator.h"
#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

namespace morvane {
namespace {

constexpr double kPi = std::numbers::pi;
// One full turn in radians, the sweep that brings a round shape back to its own start.
constexpr float kTurn = float(2.0 * std::numbers::pi);

// Volume of a prism of height h over a regular n-gon of circumradius r.
double prism(int n, double r, double h) { return n / 2.0 * r * r * std::sin(2 * kPi / n) * h; }

// One row of the table: a builder and what its mesh must look like. The counts assume vertices
// shared between neighbouring faces, so a duplicated seam or cap ring fails the row. A measure of
// zero turns off the size comparison and leaves the other checks in force.
struct ShapeCase {
    std::string name;
    std::function<void(Mesh&)> build;
    // Cones expect "Cylinder" as well, because CreateCylinder builds both.
    std::string meshName;
    std::size_t vertices;
    std::size_t triangles;
    bool closed;
    // Closed shapes: the enclosed volume; flat shapes: the area facing +z.
    double measure;
    // Bounds the ratio of measured to expected size, so 0.03 accepts 3 percent. The sphere and
    // torus need such room because flat facets only approximate their curved formulas; rows
    // measured with prism() are exact up to rounding.
    double tolerance;  // relative
};

// Runs from the axis out along the bottom, up the side and back to the axis, so the turned surface
// has both caps. With 16 segments the two axis points stay single: 2 * 16 + 2 = 34 vertices, and
// 16 + 32 + 16 = 64 triangles.
const Vector3 kLatheProfile[] = {{0, 0, -1}, {1, 0, -1}, {1, 0, 1}, {0, 0, 1}};

// The counts follow from the grid of each shape. PickerCylinder has 41 rings of 40 vertices plus
// two cap centres, 1642, and 40 * 40 * 2 side triangles plus 80 in the caps, 3280. The
// TooFewSegments rows pin the minimum that replaces a smaller argument: 3 around a circle, and 2
// from pole to pole, which makes the smallest sphere a double pyramid with 5 vertices and 6
// triangles.
const ShapeCase kShapes[] = {
    {"PickerCylinder", [](Mesh& m) { PrimtiveGenerator::CreateCylinder(m, 3, 3, 6, 40, 40, false); }, "Cylinder",
     1642, 3280, true, prism(40, 3, 6), 1e-4},
    {"PickerCone", [](Mesh& m) { PrimtiveGenerator::CreateCylinder(m, 0, 3, 6, 40, 40, false); }, "Cylinder",
     1602, 3200, true, prism(40, 3, 6) / 3, 1e-4},
    {"CylinderTooFewSegments", [](Mesh& m) { PrimtiveGenerator::CreateCylinder(m, 1, 1, 1, 1, 0, false); },
     "Cylinder", 8, 12, true, prism(3, 1, 1), 1e-4},
    {"UpsideDownCone", [](Mesh& m) { PrimtiveGenerator::CreateCylinder(m, 2, 0, 3, 3, 1, false); }, "Cylinder", 5,
     6, true, prism(3, 2, 3) / 3, 1e-4},
    {"OpenCylinder", [](Mesh& m) { PrimtiveGenerator::CreateCylinder(m, 3, 3, 6, 40, 1, true); }, "Cylinder", 80,
     80, false, 0, 0},
    {"Box", [](Mesh& m) { PrimtiveGenerator::CreateBox(m, 2, 3, 4, 1, 1, 1); }, "Box", 8, 12, true, 24, 1e-5},
    {"BoxSubdivided", [](Mesh& m) { PrimtiveGenerator::CreateBox(m, 1, 1, 1, 4, 5, 6); }, "Box", 150, 296, true, 1,
     1e-5},
    {"BoxNoSegments", [](Mesh& m) { PrimtiveGenerator::CreateBox(m, 1, 2, 3, 0, -2, 0); }, "Box", 8, 12, true, 6,
     1e-5},
    {"Sphere", [](Mesh& m) { PrimtiveGenerator::CreateSphere(m, 1, 32, 16, 0, kTurn, 0, float(kPi)); }, "Sphere",
     482, 960, true, 4 / 3.0 * kPi, 0.03},
    {"SphereTooFewSegments", [](Mesh& m) { PrimtiveGenerator::CreateSphere(m, 1, 0, 0, 0, kTurn, 0, float(kPi)); },
     "Sphere", 5, 6, true, prism(3, 1, 1) * 2 / 3, 1e-4},
    {"Torus", [](Mesh& m) { PrimtiveGenerator::CreateTorus(m, 3, 1, 16, 32, kTurn); }, "Torus", 512, 1024, true,
     2 * kPi * kPi * 3, 0.05},
    {"TorusTooFewSegments", [](Mesh& m) { PrimtiveGenerator::CreateTorus(m, 3, 1, 1, 2, kTurn); }, "Torus", 9, 18,
     true, 0, 0},
    {"TorusKnot", [](Mesh& m) { PrimtiveGenerator::CreateTorusKnot(m, 1, 0.1f, 256, 8); }, "TorusKnot", 2048, 4096,
     true, 0, 0},
    {"TorusKnotTooFewSegments", [](Mesh& m) { PrimtiveGenerator::CreateTorusKnot(m, 1, 0.1f, 64, 1, 2, 3, 1); },
     "TorusKnot", 192, 384, true, 0, 0},
    {"LatheClosedCylinder", [](Mesh& m) { PrimtiveGenerator::CreateLathe(m, kLatheProfile, 16, 0, kTurn); },
     "Lathe", 34, 64, true, prism(16, 1, 2), 1e-4},
    {"Circle", [](Mesh& m) { PrimtiveGenerator::CreateCircle(m, 1, 8, 0, kTurn); }, "Circle", 9, 8, false,
     prism(8, 1, 1), 1e-5},
    {"CircleTooFewSegments", [](Mesh& m) { PrimtiveGenerator::CreateCircle(m, 1, 0, 0, kTurn); }, "Circle", 4, 3,
     false, prism(3, 1, 1), 1e-5},
    {"Plane", [](Mesh& m) { PrimtiveGenerator::CreatePlane(m, 2, 3, 2, 3); }, "Plane", 12, 12, false, 6, 1e-5},
    {"PlaneNoSegments", [](Mesh& m) { PrimtiveGenerator::CreatePlane(m, 2, 3, 0, 0); }, "Plane", 4, 2, false, 6,
     1e-5},
    {"Ring", [](Mesh& m) { PrimtiveGenerator::CreateRing(m, 0.5f, 1, 8, 2, 0, kTurn); }, "Ring", 24, 32, false,
     prism(8, 1, 1) - prism(8, 0.5, 1), 1e-5},
    {"RingWithoutHole", [](Mesh& m) { PrimtiveGenerator::CreateRing(m, 0, 1, 8, 1, 0, kTurn); }, "Ring", 9, 8,
     false, prism(8, 1, 1), 1e-5},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of a dump of the struct's bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PrimtiveGeneratorTest : public testing::TestWithParam<ShapeCase> {};

// Runs once per row. Sizes are asserted before the loops because a missing normal or UV array
// makes the later checks meaningless. An open shape with measure zero, the OpenCylinder row, ends
// after the checks common to all shapes.
TEST_P(PrimtiveGeneratorTest, CountsWindingAndNormals) {
    const ShapeCase& c = GetParam();
    Mesh mesh;
    c.build(mesh);
    EXPECT_EQ(mesh.name(), c.meshName);
    EXPECT_EQ(mesh.vertexCount(), c.vertices);
    EXPECT_EQ(mesh.indices().size(), 3 * c.triangles);
    ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uv().size(), mesh.vertexCount());
    for (const Vector3& n : mesh.normals()) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f);
    // A zero-length face normal means a collapsed triangle, as a pole or apex would give if its
    // ring were built from quads.
    for (std::size_t t = 0; t < c.triangles; ++t) ASSERT_GT(faceNormal(mesh, t).magnitude(), 0.0f) << "triangle " << t;
    if (c.closed) {
        EXPECT_TRUE(isClosedAndConsistent(mesh));
        const double volume = signedVolume(mesh);
        // The sign depends on the winding, so a mesh that is closed but inside out fails here even
        // when its measure is zero.
        EXPECT_GT(volume, 0.0) << "faces point outwards";
        if (c.measure > 0) {
            EXPECT_NEAR(volume / c.measure, 1.0, c.tolerance) << "volume " << volume;
        }
    } else if (c.measure > 0) {
        // A face normal is twice as long as its triangle's area, hence the halving. In the Plane
        // row each of the 12 triangles covers 0.5, gives n.z = 1 and adds 0.5, which sums to 6.
        double area = 0;
        for (std::size_t t = 0; t < c.triangles; ++t) {
            const Vector3 n = faceNormal(mesh, t);
            EXPECT_GT(n.z, 0.0f) << "triangle " << t << " faces +z";
            area += n.z / 2.0;
        }
        EXPECT_NEAR(area / c.measure, 1.0, c.tolerance);
    }
}

// The row's name becomes the last part of the test name, so it must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimtiveGeneratorTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Guards against a top ring collapsed to radius zero, which would leave many coincident vertices
// at the tip. The cone of height 6 is centred on the origin, so the tip is at y = 3 and the base
// centre at y = -3.
TEST(PrimtiveGeneratorCylinder, ConeHasOneApexAndNoTopCap) {
    Mesh mesh;
    ASSERT_TRUE(PrimtiveGenerator::CreateCylinder(mesh, 0, 3, 6, 40, 40, false));
    int apexes = 0, bottomCentres = 0;
    for (const Vector3& p : mesh.vertices()) {
        // The exact comparison yields 0 or 1, so the sum counts coincident vertices.
        apexes += p == Vector3(0, 3, 0);
        bottomCentres += p == Vector3(0, -3, 0);
    }
    EXPECT_EQ(apexes, 1);
    EXPECT_EQ(bottomCentres, 1);
}

TEST(PrimtiveGeneratorCylinder, NoRadiusGivesAMessageAndAnEmptyMesh) {
    std::string logged;
    // Keeps the text of the latest error only; messages of other levels leave the string as it
    // was.
    const ListenerId heard = Log::messageReceived().add([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) logged = m.message;
    });
    // No pair has a positive radius: both zero, one negative, and NaN beside a negative one. NaN
    // matters because it compares false with everything and can slip past a plain "<= 0" test.
    for (const auto& [top, bottom] : {std::pair{0.0f, 0.0f}, {-1.0f, 0.0f}, {NAN, -2.0f}}) {
        Mesh mesh;
        // Fills the mesh first, so the zero counts below show that the failed call emptied it.
        PrimtiveGenerator::CreateBox(mesh, 1, 1, 1, 1, 1, 1);
        logged.clear();
        EXPECT_FALSE(PrimtiveGenerator::CreateCylinder(mesh, top, bottom, 6, 40, 40, false));
        EXPECT_EQ(mesh.vertexCount(), 0u);
        EXPECT_EQ(mesh.indices().size(), 0u);
        EXPECT_FALSE(logged.empty());
    }
    // The listener holds a reference to the local string, so it must be gone before this function
    // returns.
    Log::messageReceived().remove(heard);
}

}  // namespace
}  // namespace morvane
