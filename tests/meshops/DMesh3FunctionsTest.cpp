/*
 * Sends vertex arrays from the scene into a kernel mesh and back, and compares what returns with
 * what went in. The way in can fail and gives a result that has to be checked, while the way back
 * hands over a scene mesh directly. Most tests use one small quad; others cover large, empty,
 * sparse and malformed input. A last test regroups flat number arrays into vectors and colours.
 */
#include "meshops/DMesh3Functions.h"

#include "kernel/MeshNormals.h"
#include "platform/gfx/Mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace morvane {
namespace {

// A unit quad of two triangles in the XY plane.
struct Quad {
    std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Vector3> normals = std::vector<Vector3>(4, Vector3(0, 0, -1));
    // Both triangles are wound to face -z, in agreement with the stored normals.
    std::vector<std::uint32_t> triangles{0, 2, 1, 0, 3, 2};
    // Alpha holds the mask. Three of the values differ from 1, so a mask that leaked through the
    // round trip would show.
    std::vector<Color> colors{{1, 0, 0, 0.0f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.5f}, {1, 1, 1, 1.0f}};
    std::vector<Vector2> glossMetal{{0.1f, 0.9f}, {0.2f, 0.8f}, {0.3f, 0.7f}, {0.4f, 0.6f}};
};

TEST(DMesh3FunctionsTest, ColoursCrossWithoutTheMaskAndComeBackUnmasked) {
    const Quad q;
    auto kernel = DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, q.triangles, std::span<const Color>(q.colors));
    ASSERT_TRUE(kernel.ok()) << kernel.error().message;
    EXPECT_TRUE(kernel->hasVertexNormals());
    EXPECT_TRUE(kernel->hasVertexColors());
    EXPECT_FALSE(kernel->hasVertexUVs());
    const auto back = DMesh3Functions::DMeshToSceneMesh(*kernel, true, true);
    ASSERT_EQ(back->colors().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Color c = back->colors()[i];
        EXPECT_EQ(c.r, q.colors[i].r);
        EXPECT_EQ(c.g, q.colors[i].g);
        EXPECT_EQ(c.b, q.colors[i].b);
        // Vertex 0 went in with alpha 0 and has to return with 1, since the mask does not cross.
        EXPECT_EQ(c.a, 1.0f) << "vertex " << i;
        EXPECT_EQ(back->vertices()[i], q.positions[i]);
        EXPECT_EQ(back->normals()[i], q.normals[i]);
    }
    // Indices are compared exactly, so neither the order of the triangles nor the corner each one
    // starts at may change.
    EXPECT_EQ(std::vector<std::uint32_t>(back->indices().begin(), back->indices().end()), q.triangles);
}

TEST(DMesh3FunctionsTest, WithoutColoursNoneComeBack) {
    const Quad q;
    auto kernel = DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, q.triangles, std::nullopt);
    ASSERT_TRUE(kernel.ok());
    EXPECT_FALSE(kernel->hasVertexColors());
    // Missing colours come back as an empty array, not as four white entries.
    EXPECT_TRUE(DMesh3Functions::DMeshToSceneMesh(*kernel, false, true)->colors().empty());
}

TEST(DMesh3FunctionsTest, GlossAndMetalnessComeBackInTheFirstUvSet) {
    const Quad q;
    auto kernel = DMesh3Functions::SceneMeshToDMeshUvs(q.positions, q.normals, q.triangles, q.glossMetal,
                                                       std::span<const Color>(q.colors));
    ASSERT_TRUE(kernel.ok());
    ASSERT_TRUE(kernel->hasVertexUVs());
    // Gloss travels in x and metalness in y; vertex 2 holds the pair 0.3 and 0.7.
    EXPECT_FLOAT_EQ(kernel->vertexUV(2).x, 0.3f);
    EXPECT_FLOAT_EQ(kernel->vertexUV(2).y, 0.7f);
    const auto back = DMesh3Functions::DMeshToSceneMesh(*kernel, false, true);
    EXPECT_TRUE(back->uv2().empty());
    ASSERT_EQ(back->uv().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(back->uv()[i], q.glossMetal[i]);
}

TEST(DMesh3FunctionsTest, NormalsComeBackOnlyWhenKeptOrAskedFor) {
    const Quad q;
    auto kernel = DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, q.triangles, std::nullopt);
    ASSERT_TRUE(kernel.ok());
    // The conversion stored the input normals. They have to go first, or both calls below could
    // return them whatever the last flag says.
    kernel->discardVertexNormals();
    // With nothing stored and the flag false there are no normals to give; the same mesh with the
    // flag true gets them computed from its triangles.
    EXPECT_TRUE(DMesh3Functions::DMeshToSceneMesh(*kernel, false, false)->normals().empty());
    const auto computed = DMesh3Functions::DMeshToSceneMesh(*kernel, false, true);
    ASSERT_EQ(computed->normals().size(), 4u);
    // (b - a) x (c - a) of (0, 2, 1) points along -z.
    EXPECT_NEAR(computed->normals()[0].z, -1.0f, 1e-6f);
}

TEST(DMesh3FunctionsTest, MoreThan64kVerticesStayOneMesh) {
    // 16-bit indices reach 65,536 vertices at most, so this grid needs 32-bit ones in both
    // directions.
    constexpr int kSide = 300;  // 90,000 vertices
    std::vector<Vector3> positions, normals;
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            positions.emplace_back(float(x), 0.0f, float(z));
            normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            const auto v = std::uint32_t(z * kSide + x);
            // Each cell is cut along the diagonal from v + 1 to v + kSide. The last cell has v =
            // 298 * 300 + 298 = 89,698, so the final index written is v + 301 = 89,999.
            triangles.insert(triangles.end(), {v, v + kSide, v + 1, v + 1, v + kSide, v + kSide + 1});
        }
    auto kernel = DMesh3Functions::SceneMeshToDMesh(positions, normals, triangles, std::nullopt);
    ASSERT_TRUE(kernel.ok());
    const auto back = DMesh3Functions::DMeshToSceneMesh(*kernel, true, true);
    EXPECT_EQ(back->vertexCount(), positions.size());
    // Cut down to 16 bits, 89,999 would come back as 24,463.
    EXPECT_EQ(back->indices().back(), positions.size() - 1);
    EXPECT_TRUE(back->isDynamic());
}

TEST(DMesh3FunctionsTest, EmptyStaysEmpty) {
    auto kernel = DMesh3Functions::SceneMeshToDMesh({}, {}, {}, std::span<const Color>());
    // A colour span that is present but empty still matches zero positions, so it is no error.
    ASSERT_TRUE(kernel.ok());
    EXPECT_EQ(kernel->vertexCount(), 0);
    const auto back = DMesh3Functions::DMeshToSceneMesh(*kernel, false, true);
    EXPECT_EQ(back->vertexCount(), 0u);
    EXPECT_TRUE(back->indices().empty());
}

TEST(DMesh3FunctionsTest, AMeshWithFreeSlotsIsCompactedOnTheWayBack) {
    const Quad q;
    auto kernel = DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, q.triangles, std::nullopt);
    ASSERT_TRUE(kernel.ok());
    // Triangle 0 is (0, 2, 1), the only one that uses vertex 1, so its removal leaves that vertex
    // without a reference.
    kernel->removeTriangle(0);
    kernel->removeUnreferencedVertices();  // vertex 1 goes
    const auto back = DMesh3Functions::DMeshToSceneMesh(*kernel, false, true);
    ASSERT_EQ(back->vertexCount(), 3u);
    // Vertices 0, 2 and 3 close up to 0, 1 and 2, which turns the remaining triangle (0, 3, 2)
    // into (0, 2, 1).
    EXPECT_EQ(std::vector<std::uint32_t>(back->indices().begin(), back->indices().end()),
              (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_EQ(back->vertices()[1], q.positions[2]);
}

TEST(DMesh3FunctionsTest, BadArraysAreRefusedNotRead) {
    const Quad q;
    const std::vector<Vector3> shortNormals(q.normals.begin(), q.normals.begin() + 3);
    const std::vector<Color> shortColors(q.colors.begin(), q.colors.begin() + 2);
    const std::vector<Vector2> shortUvs(q.glossMetal.begin(), q.glossMetal.begin() + 1);
    // Four positions allow indices 0 to 3, so 4 is the first one out of range.
    const std::vector<std::uint32_t> badIndex{0, 1, 4};
    // Read as a signed 32-bit number this index is negative, so a test against the upper bound
    // alone would let it pass.
    const std::vector<std::uint32_t> wrapsNegative{0, 1, 0x80000000u};
    const std::vector<std::uint32_t> partTriangle{0, 1};

    EXPECT_FALSE(DMesh3Functions::SceneMeshToDMesh(q.positions, shortNormals, q.triangles, std::nullopt).ok());
    // Normals are required, unlike colours: an empty array counts as too short.
    EXPECT_FALSE(DMesh3Functions::SceneMeshToDMesh(q.positions, {}, q.triangles, std::nullopt).ok());
    EXPECT_FALSE(
        DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, q.triangles, std::span<const Color>(shortColors)).ok());
    EXPECT_FALSE(DMesh3Functions::SceneMeshToDMeshUvs(q.positions, q.normals, q.triangles, shortUvs, std::nullopt).ok());
    for (const auto& tris : {badIndex, wrapsNegative, partTriangle})
        EXPECT_FALSE(DMesh3Functions::SceneMeshToDMesh(q.positions, q.normals, tris, std::nullopt).ok());
    // Longer arrays are fine: only the first entry per position is read.
    std::vector<Vector3> longNormals = q.normals;
    longNormals.emplace_back(9, 9, 9);
    EXPECT_TRUE(DMesh3Functions::SceneMeshToDMesh(q.positions, longNormals, q.triangles, std::nullopt).ok());
}

TEST(DMesh3FunctionsTest, FlatStorageStopsAtTheLastWholeElement) {
    const std::vector<double> sevenDoubles{1, 2, 3, 4, 5, 6, 7};
    const std::vector<float> fiveFloats{1, 2, 3, 4, 5};
    // Seven numbers hold two whole triples, and the seventh is left out.
    EXPECT_EQ(DMesh3Functions::dvector_to_vector3(sevenDoubles).size(), 2u);
    EXPECT_EQ(DMesh3Functions::dvector_to_vector3(fiveFloats).size(), 1u);
    EXPECT_EQ(DMesh3Functions::dvector_to_vector2(fiveFloats).size(), 2u);
    const auto colours = DMesh3Functions::dvector_to_color(fiveFloats);
    ASSERT_EQ(colours.size(), 1u);
    // Colours are read in threes with alpha filled in as 1; read in fours, alpha would be 4 here.
    EXPECT_EQ(colours[0].a, 1.0f);
    // Two numbers are short of a single triple, so the result is empty and not an error.
    EXPECT_TRUE(DMesh3Functions::dvector_to_vector3(std::span<const float>(fiveFloats.data(), 2)).empty());
    EXPECT_EQ(DMesh3Functions::dvector_to_int(std::vector<std::int32_t>{3, 1, 2}),
              (std::vector<std::uint32_t>{3, 1, 2}));
}

}  // namespace
}  // namespace morvane
