// Mesh arrays, checks, normals, combining, and how much an upload sends.

#include "GlFixture.h"

#include "platform/gfx/Icosphere.h"

#include <cmath>
#include <random>

namespace morvane {
namespace {

// A grid of n x n vertices in the XY plane, two triangles per cell, facing -Z (towards a camera
// in front of it).
Mesh grid(int n) {
    std::vector<Vector3> positions;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) positions.emplace_back(float(x), float(y), 0.0f);
    std::vector<std::uint32_t> triangles;
    for (int y = 0; y + 1 < n; ++y)
        for (int x = 0; x + 1 < n; ++x) {
            const auto i = std::uint32_t(y * n + x);
            const auto up = i + std::uint32_t(n);
            triangles.insert(triangles.end(), {i, up, i + 1, i + 1, up, up + 1});
        }
    Mesh mesh("grid");
    mesh.setVertices(positions);
    mesh.setTriangles(triangles);
    return mesh;
}

TEST(MeshTest, IndicesArePointingIntoTheVerticesOrRefused) {
    Mesh mesh = grid(3);
    const std::uint32_t pastTheEnd[] = {0, 1, 9};
    const std::uint32_t notTriangles[] = {0, 1, 2, 3};
    EXPECT_FALSE(mesh.setTriangles(pastTheEnd));
    EXPECT_FALSE(mesh.setTriangles(notTriangles));
    EXPECT_EQ(mesh.indices().size(), 24u);  // unchanged
    EXPECT_TRUE(mesh.setIndices(notTriangles, MeshTopology::Lines));
    EXPECT_EQ(mesh.topology(), MeshTopology::Lines);

    // Fewer vertices than the indices need: kept, but not drawable.
    const Vector3 two[] = {Vector3::zero, Vector3::one};
    mesh.setVertices(two);
    EXPECT_FALSE(mesh.drawable());
}

TEST(MeshTest, ArraysOfTheWrongLengthAreRefused) {
    Mesh mesh = grid(3);
    const std::vector<Color> colors(4, Color::red);
    EXPECT_FALSE(mesh.setColors(colors));
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.setColors(std::vector<Color>(9, Color::red)));
    // A new vertex count drops the arrays that no longer fit.
    mesh.setVertices(std::vector<Vector3>(4));
    EXPECT_TRUE(mesh.colors().empty());
}

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh mesh = grid(4);
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().min(), Vector3(0, 0, 0)));
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().max(), Vector3(3, 3, 0)));
    const Vector3 moved[] = {Vector3(-5.0f, 1.0f, 2.0f)};
    mesh.setVertices(0, moved);
    mesh.recalculateBounds();
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().min(), Vector3(-5, 0, 0)));
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.bounds().max(), Vector3(3, 3, 2)));
}

TEST(MeshTest, NormalsAreAreaWeighted) {
    // Vertex 0 is shared by a big triangle facing -Z and a small one facing -X.
    Mesh mesh("corner");
    const Vector3 positions[] = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    const std::uint32_t triangles[] = {0, 1, 2, 0, 3, 4};
    mesh.setVertices(positions);
    mesh.setTriangles(triangles);
    mesh.recalculateNormals();
    const Vector3 n = mesh.normals()[0];
    EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    // Areas 50 and 0.5: the sum (0.5 * -x + 50 * -z) normalised.
    const Vector3 expected = Vector3(-0.5f, 0.0f, -50.0f).normalized();
    EXPECT_TRUE(Vector3::ApproxEqual(n, expected, 1e-5f)) << n.x << " " << n.y << " " << n.z;
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.normals()[1], Vector3::back, 1e-5f));
    EXPECT_TRUE(Vector3::ApproxEqual(mesh.normals()[3], Vector3::left, 1e-5f));
}

TEST(MeshTest, ParallelNormalsMatchASerialSum) {
    Mesh mesh = buildIcosphere(4);
    std::vector<Vector3> positions(mesh.vertices().begin(), mesh.vertices().end());
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    for (Vector3& p : positions) p += Vector3(jitter(random), jitter(random), jitter(random));
    mesh.setVertices(positions);
    mesh.recalculateNormals();

    std::vector<Vector3> sums(positions.size());
    const auto t = mesh.indices();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(positions[t[i + 1]] - positions[t[i]], positions[t[i + 2]] - positions[t[i]]);
        for (int c = 0; c < 3; ++c) sums[t[i + c]] += face;
    }
    for (std::size_t v = 0; v < positions.size(); ++v)
        ASSERT_TRUE(Vector3::ApproxEqual(mesh.normals()[v], sums[v].normalized(), 1e-4f)) << v;
}

TEST(MeshTest, IcosphereFacesOutward) {
    const Mesh sphere = buildIcosphere(2, 2.0f);
    EXPECT_EQ(sphere.indices().size(), 20u * 16u * 3u);
    const auto p = sphere.vertices();
    const auto t = sphere.indices();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
        ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f) << i / 3;
    }
    for (const Vector3& v : p) ASSERT_NEAR(v.magnitude(), 2.0f, 1e-4f);
}

TEST(MeshTest, CombineTakesPositionsAndNormalsThroughTheMatrices) {
    Mesh a = grid(2);
    a.recalculateNormals();
    Mesh b = grid(2);
    b.setColors(std::vector<Color>(4, Color::red));
    const CombineInstance parts[] = {
        {&a, Matrix4x4::Translate(Vector3(10.0f, 0.0f, 0.0f))},
        {&b, Matrix4x4::Scale(Vector3(-1.0f, 1.0f, 1.0f))},  // mirrored
    };
    Mesh combined("combined");
    ASSERT_TRUE(combined.combineMeshes(parts));
    ASSERT_EQ(combined.vertexCount(), 8u);
    EXPECT_TRUE(Vector3::ApproxEqual(combined.vertices()[1], Vector3(11.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Vector3::ApproxEqual(combined.vertices()[5], Vector3(-1.0f, 0.0f, 0.0f)));
    // Colours from b, white where a had none; normals zero where b had none.
    EXPECT_EQ(combined.colors()[0], Color::white);
    EXPECT_EQ(combined.colors()[4], Color::red);
    EXPECT_TRUE(Vector3::ApproxEqual(combined.normals()[0], Vector3::back));
    // The mirrored part is re-wound so its faces still point the way they did: -Z.
    const auto p = combined.vertices();
    const auto t = combined.indices();
    for (std::size_t i = 0; i < t.size(); i += 3)
        EXPECT_LT(Vector3::Cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]).z, 0.0f) << i / 3;

    const CombineInstance bad[] = {{nullptr, Matrix4x4::identity}};
    EXPECT_FALSE(combined.combineMeshes(bad));
}

TEST(MeshTest, ClearEmptiesEverything) {
    Mesh mesh = grid(3);
    mesh.markDynamic();
    mesh.clear();
    EXPECT_EQ(mesh.vertexCount(), 0u);
    EXPECT_TRUE(mesh.indices().empty());
    EXPECT_EQ(mesh.name(), "grid");
    EXPECT_TRUE(mesh.isDynamic());
}

TEST(MeshTest, ASharingMeshChecksItsIndicesAgainstTheSourceVertices) {
    auto source = std::make_shared<Mesh>(grid(3));
    Mesh lines("lines");
    lines.shareVertices(source);
    const std::uint32_t inside[] = {0, 8, 3, 4};
    const std::uint32_t past[] = {0, 9};
    EXPECT_TRUE(lines.setIndices(inside, MeshTopology::Lines));
    EXPECT_FALSE(lines.setIndices(past, MeshTopology::Lines));
    EXPECT_TRUE(lines.drawable());
    EXPECT_EQ(lines.bounds().center, source->bounds().center);
    const std::uint64_t version = source->indicesVersion();
    source->setTriangles(source->indices());
    EXPECT_GT(source->indicesVersion(), version);
    // The source shrinks below the indices: kept, not drawn.
    const Vector3 two[] = {Vector3::zero, Vector3::one};
    source->setVertices(two);
    EXPECT_FALSE(lines.drawable());
}

using MeshUploadTest = GlFixture;

TEST_F(MeshUploadTest, UploadsSendOnlyTheChangedBlocks) {
    constexpr int kSide = 400;  // 160,000 vertices
    Mesh mesh = grid(kSide);
    mesh.markDynamic();
    const std::size_t positionBytes = mesh.vertexCount() * sizeof(Vector3);
    EXPECT_EQ(mesh.upload(), positionBytes + mesh.indices().size() * sizeof(std::uint32_t));
    EXPECT_EQ(mesh.upload(), 0u);

    // A contiguous run of 20,000 vertices sends about that, rounded out to whole blocks.
    std::vector<Vector3> moved(20000, Vector3(1.0f, 2.0f, 3.0f));
    mesh.setVertices(50000, moved);
    const std::size_t sent = mesh.upload();
    EXPECT_GE(sent, 20000 * sizeof(Vector3));
    EXPECT_LE(sent, (20000 + 2 * DirtyBlocks::kBlockSize) * sizeof(Vector3));

    // Scattered vertices send their blocks (160,000 is a whole number of blocks).
    const std::uint32_t at[] = {7, 100000, 159999};
    const Vector3 values[] = {Vector3::one, Vector3::one, Vector3::one};
    mesh.setVertices(at, values);
    EXPECT_EQ(mesh.upload(), 3 * DirtyBlocks::kBlockSize * sizeof(Vector3));
    EXPECT_EQ(mesh.vertices()[100000], Vector3::one);

    // Recomputing normals changes every normal.
    mesh.recalculateNormals();
    EXPECT_EQ(mesh.upload(), positionBytes);
}

TEST_F(MeshUploadTest, PartlyUpdatedMeshDrawsItsNewPositions) {
    auto mesh = std::make_shared<Mesh>(grid(2));
    // Move the grid so it covers the view centre, then move one corner far away.
    std::vector<Vector3> centred;
    for (const Vector3& p : mesh->vertices()) centred.push_back(p * 4.0f - Vector3(2.0f, 2.0f, 0.0f));
    mesh->setVertices(centred);
    addObject(mesh, unlit(Color::red));
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
    const Vector3 away[] = {Vector3(0.0f, 0.0f, -100.0f), Vector3(0.0f, 0.0f, -100.0f)};
    const std::uint32_t at[] = {0, 3};
    mesh->setVertices(at, away);
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
}

TEST_F(MeshUploadTest, NewMeshFillsOverSeveralDrawsAndKeepsChangesMadeMeanwhile) {
    auto mesh = std::make_shared<Mesh>(grid(2));
    std::vector<Vector3> centred;
    for (const Vector3& p : mesh->vertices()) centred.push_back(p * 4.0f - Vector3(2.0f, 2.0f, 0.0f));
    mesh->setVertices(centred);
    // 24 bytes of indices, then 48 of positions, 16 bytes at a time.
    EXPECT_FALSE(mesh->uploadSome(16));
    EXPECT_FALSE(mesh->uploadSome(16));  // the indices and the first position
    // One corner inside the part already sent, one outside it.
    const Vector3 away[] = {Vector3(0.0f, 0.0f, -100.0f), Vector3(0.0f, 0.0f, -100.0f)};
    const std::uint32_t at[] = {0, 3};
    mesh->setVertices(at, away);
    int calls = 0;
    while (!mesh->uploadSome(16)) ASSERT_LT(++calls, 10);
    addObject(mesh, unlit(Color::red));
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);  // both corners moved on the GPU too
    EXPECT_FALSE(camera->meshesPending());
}

TEST_F(MeshUploadTest, LargeNewMeshIsLeftOutUntilItsBuffersAreFilled) {
    // 600 x 600 vertices: about 13 MB of positions and indices, more than one draw fills.
    auto mesh = std::make_shared<Mesh>(grid(600));
    std::vector<Vector3> placed;
    for (const Vector3& p : mesh->vertices()) placed.push_back(p * (4.0f / 599.0f) - Vector3(2.0f, 2.0f, 0.0f));
    mesh->setVertices(placed);
    addObject(mesh, unlit(Color::red));
    EXPECT_EQ(renderImage().getPixel(32, 24), kBlue);
    EXPECT_TRUE(camera->meshesPending());
    EXPECT_EQ(renderImage().getPixel(32, 24), kRed);
    EXPECT_FALSE(camera->meshesPending());
}

}  // namespace
}  // namespace morvane
