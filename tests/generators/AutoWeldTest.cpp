// Prims::AutoWeld against a brute-force weld that follows the same rules (same bucket only, first
// kept vertex in order, squared distance below the threshold), on fixtures that stress each rule.

#include "MeshChecks.h"

#include "generators/Prims.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace morvane {
namespace {

struct Soup {
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> triangles;
};

Mesh meshOf(const Soup& soup) {
    Mesh mesh("soup");
    mesh.setVertices(soup.positions);
    EXPECT_TRUE(mesh.setTriangles(soup.triangles));
    return mesh;
}

// Linear search over every kept vertex; the bucket only decides who may match.
Soup referenceWeld(const Soup& soup, float threshold, float step) {
    Vector3 lo = soup.positions.empty() ? Vector3::zero : soup.positions[0];
    for (const Vector3& p : soup.positions) lo = Vector3::Min(lo, p);
    const auto bucketOf = [&](Vector3 p) {
        const Vector3 d = p - lo;
        return std::array<float, 3>{std::floor(d.x / step), std::floor(d.y / step), std::floor(d.z / step)};
    };
    Soup out;
    std::vector<std::uint32_t> remap;
    for (const Vector3& p : soup.positions) {
        std::uint32_t match = std::uint32_t(out.positions.size());
        for (std::uint32_t k = 0; k < out.positions.size(); ++k)
            if (bucketOf(out.positions[k]) == bucketOf(p) && (out.positions[k] - p).sqrMagnitude() < threshold) {
                match = k;
                break;
            }
        if (match == out.positions.size()) out.positions.push_back(p);
        remap.push_back(match);
    }
    for (std::size_t t = 0; t < soup.triangles.size(); t += 3) {
        const std::uint32_t a = remap[soup.triangles[t]], b = remap[soup.triangles[t + 1]],
                            c = remap[soup.triangles[t + 2]];
        if (a != b && b != c && c != a) out.triangles.insert(out.triangles.end(), {a, b, c});
    }
    return out;
}

void expectWeldMatchesReference(const Soup& soup, float threshold, float step) {
    Mesh mesh = meshOf(soup);
    ASSERT_TRUE(Prims::AutoWeld(mesh, threshold, step));
    const Soup expected = referenceWeld(soup, threshold, step);
    EXPECT_TRUE(std::ranges::equal(mesh.vertices(), expected.positions));
    EXPECT_TRUE(std::ranges::equal(mesh.indices(), expected.triangles));
    EXPECT_EQ(mesh.normals().size(), mesh.vertexCount());
}

// A cylinder strip of `around` x `rows` cells whose last column repeats the first, as unwelded
// grids come out of parametric builders.
Soup seamedStrip(int around, int rows, float radius) {
    Soup soup;
    for (int r = 0; r <= rows; ++r)
        for (int a = 0; a <= around; ++a) {
            const float t = a == around ? 0.0f : float(a) / float(around) * 6.2831853f;
            soup.positions.emplace_back(radius * std::cos(t), float(r) * 0.3f, radius * std::sin(t));
        }
    const auto row = std::uint32_t(around + 1);
    for (std::uint32_t r = 0; r < std::uint32_t(rows); ++r)
        for (std::uint32_t a = 0; a < std::uint32_t(around); ++a) {
            const std::uint32_t c = a + r * row;
            soup.triangles.insert(soup.triangles.end(), {c, c + row, c + 1, c + 1, c + row, c + row + 1});
        }
    return soup;
}

// Points near a lattice of spacing 0.04 with exact and near duplicates; many pairs straddle
// bucket walls, many share a bucket without passing the test.
Soup jitteredCloud(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cell(0, 11);
    std::uniform_real_distribution<float> jitter(-0.015f, 0.015f);
    Soup soup;
    for (int i = 0; i < 1500; ++i) {
        Vector3 p(float(cell(random)) * 0.04f, float(cell(random)) * 0.04f, float(cell(random) % 3) * 0.04f);
        p += Vector3(jitter(random), jitter(random), jitter(random));
        soup.positions.push_back(p);
        if (i % 7 == 0) soup.positions.push_back(p);  // exact copy
    }
    std::uniform_int_distribution<std::uint32_t> any(0, std::uint32_t(soup.positions.size() - 1));
    for (int t = 0; t < 2000; ++t) soup.triangles.insert(soup.triangles.end(), {any(random), any(random), any(random)});
    return soup;
}

TEST(AutoWeldTest, MatchesTheBruteForceWeld) {
    expectWeldMatchesReference(seamedStrip(40, 6, 3.0f), 0.05f, 0.05f);
    expectWeldMatchesReference(seamedStrip(40, 6, 0.2f), 0.05f, 0.05f);  // neighbours merge too
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        expectWeldMatchesReference(jitteredCloud(seed), 0.0004f, 0.05f);
        expectWeldMatchesReference(jitteredCloud(seed), 0.01f, 0.03f);
    }
}

TEST(AutoWeldTest, SeamsCloseIntoOneSurface) {
    Mesh mesh = meshOf(seamedStrip(40, 6, 3.0f));
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.05f, 0.05f));
    EXPECT_EQ(mesh.vertexCount(), 40u * 7u);
    EXPECT_EQ(mesh.indices().size(), 3u * 2 * 40 * 6);
}

TEST(AutoWeldTest, OnlyTheSameBucketIsSearchedAndTheFirstKeptVertexWins) {
    // Bucket walls at multiples of 0.05 from the minimum x = 0.
    Soup soup{{{0, 0, 0}, {0.049f, 0, 0}, {0.051f, 0, 0}, {0.02f, 0, 0}, {0.0495f, 0, 0}}, {}};
    Mesh mesh = meshOf(soup);
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.01f, 0.05f));
    // 0.049 joins 0; 0.051 is 0.002 from 0.049 but across the wall; 0.02 and 0.0495 join 0,
    // the first kept vertex of their bucket, not a nearer one.
    const Vector3 kept[] = {{0, 0, 0}, {0.051f, 0, 0}};
    EXPECT_TRUE(std::ranges::equal(mesh.vertices(), kept));
}

TEST(AutoWeldTest, CollapsedTrianglesAreDropped) {
    // A strip of three triangles; vertex 4 lies on vertex 3, so the last triangle collapses.
    Soup soup{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1.001f, 1, 0}},
              {0, 2, 1, 1, 2, 3, 1, 3, 4}};
    Mesh mesh = meshOf(soup);
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.05f, 0.05f));
    EXPECT_EQ(mesh.vertexCount(), 4u);
    const std::uint32_t left[] = {0, 2, 1, 1, 2, 3};
    EXPECT_TRUE(std::ranges::equal(mesh.indices(), left));
}

TEST(AutoWeldTest, ZeroThresholdMergesNothingButDropsTheAttributes) {
    Soup soup = seamedStrip(8, 1, 1.0f);
    Mesh mesh = meshOf(soup);
    const std::vector<Vector3> wrongNormals(mesh.vertexCount(), Vector3::down);
    mesh.setNormals(wrongNormals);
    mesh.setColors(std::vector<Color>(mesh.vertexCount(), Color::red));
    mesh.setUv(std::vector<Vector2>(mesh.vertexCount(), Vector2(0.5f, 0.5f)));
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.0f, 0.05f));
    EXPECT_EQ(mesh.vertexCount(), soup.positions.size());  // even the seam's exact copies stay
    EXPECT_TRUE(mesh.colors().empty());
    EXPECT_TRUE(mesh.uv().empty());
    ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
    for (const Vector3& n : mesh.normals()) EXPECT_NEAR(n.y, 0.0f, 1e-5f);  // recomputed: horizontal
    EXPECT_EQ(mesh.name(), "soup");
}

TEST(AutoWeldTest, FarFlungVerticesDoNotAllocateTheBoxBetweenThem) {
    // A dense grid over this box would need 8e21 cells at step 0.05 and 1e36 at 1e-6.
    Soup soup{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e6f, 1e6f, 1e6f}, {0.001f, 0, 0}, {1e6f, 1e6f, 1e6f}},
              {0, 1, 2, 3, 4, 5}};
    for (const float step : {0.05f, 1e-6f}) {
        SCOPED_TRACE(step);
        Mesh mesh = meshOf(soup);
        ASSERT_TRUE(Prims::AutoWeld(mesh, 0.05f, step));
        expectWeldMatchesReference(soup, 0.05f, step);
    }
    // Cells past the integer range are clamped, not overflowed.
    Soup huge{{{-3e38f, 0, 0}, {3e38f, 0, 0}, {3e38f, 0, 0}, {0, 1, 0}}, {0, 1, 3, 0, 2, 3}};
    Mesh mesh = meshOf(huge);
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.05f, 1e-30f));
    EXPECT_EQ(mesh.vertexCount(), 3u);
    EXPECT_EQ(mesh.indices().size(), 6u);
}

TEST(AutoWeldTest, BadArgumentsLeaveTheMeshAlone) {
    Log::setEchoLevel(LogLevel::Exception);
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Soup soup = seamedStrip(8, 1, 1.0f);
    for (const auto& [threshold, step] : {std::pair{0.05f, 0.0f}, {0.05f, -1.0f}, {0.05f, nan}, {0.05f, inf},
                                           {nan, 0.05f}}) {
        Mesh mesh = meshOf(soup);
        EXPECT_FALSE(Prims::AutoWeld(mesh, threshold, step)) << threshold << " " << step;
        EXPECT_EQ(mesh.vertexCount(), soup.positions.size());
        EXPECT_EQ(mesh.indices().size(), soup.triangles.size());
    }
    Mesh lines("lines");
    const Vector3 ends[] = {{0, 0, 0}, {0, 0, 0}};
    lines.setVertices(ends);
    lines.setIndices(std::vector<std::uint32_t>{0, 1}, MeshTopology::Lines);
    EXPECT_FALSE(Prims::AutoWeld(lines, 0.05f, 0.05f));
    EXPECT_EQ(lines.vertexCount(), 2u);
    Log::setEchoLevel(LogLevel::Info);
}

TEST(AutoWeldTest, EmptyAndNanMeshesWeldWithoutHarm) {
    Mesh empty("empty");
    EXPECT_TRUE(Prims::AutoWeld(empty, 0.05f, 0.05f));
    EXPECT_EQ(empty.vertexCount(), 0u);

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Soup soup{{{nan, 0, 0}, {nan, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {0, 2, 4, 1, 3, 4}};
    Mesh mesh = meshOf(soup);
    ASSERT_TRUE(Prims::AutoWeld(mesh, 0.05f, 0.05f));
    EXPECT_EQ(mesh.vertexCount(), 4u);  // NaN positions never match, the zeros do
    const std::uint32_t remapped[] = {0, 2, 3, 1, 2, 3};
    EXPECT_TRUE(std::ranges::equal(mesh.indices(), remapped));
}

}  // namespace
}  // namespace morvane
