// The two earlier dynamic-topology jobs: the whole-mesh split and collapse pass and the first
// brushed-edge subdivision, on small meshes worked out by hand.

#include "RunJob.h"

#include "meshops/DynameshJob_legacy.h"
#include "meshops/DynameshJob_legacy_old.h"

#include <gtest/gtest.h>

namespace morvane::meshops_test {
namespace {

// A tie goes to the later position. That rule decides which side of an equilateral triangle counts
// as the longest, and the next test depends on it.
TEST(DynameshJobLegacy, ShortestAndLongestAreTheLastAmongEquals) {
    struct Case {
        float values[3];
        int min, max;
    };
    // In {2, 1, 1} the minimum stands at 1 and 2, and the answer is 2.
    const Case cases[] = {{{1, 1, 1}, 2, 2}, {{1, 2, 3}, 0, 2}, {{3, 2, 1}, 2, 0}, {{2, 1, 1}, 2, 0}, {{1, 2, 2}, 0, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(DynameshJob_legacy::IndexOfMin(c.values), c.min);
        EXPECT_EQ(DynameshJob_legacy::IndexOfMax(c.values), c.max);
    }
}

TEST(DynameshJobLegacy, EquilateralPairSplitsItsLastEdge) {
    // Every side is exactly sqrt(8): the longest edge is edge 2, from corner 2 back to corner 0.
    DynameshJob_legacy job;
    // Whole-number corners keep the side lengths exactly equal. Corner 0 to corner 1 is (0, -2,
    // -2), whose squares add up to 8, and the other sides also have two components of size 2.
    job.verts = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, 3, 1}};
    job.triangles = {0, 1, 2, 0, 2, 3};
    job.colors = {Color::red, Color::white, Color::blue, Color::white};
    job.gloss = {0.0f, 0.5f, 1.0f, 0.5f};
    job.metal = {1.0f, 0.0f, 0.0f, 0.0f};
    // Sides of about 2.83 are far above a target of 1, so the pair is due for a split.
    job.average_edge_length = 1.0f;
    runJob(job);
    ASSERT_EQ(job.newVerts.size(), 5u);
    ASSERT_EQ(job.new_tris.size(), 12u);
    // The midpoint is looked up by position, so the test does not depend on where the job stores
    // it. Corners (1, 1, 1) and (-1, 1, -1) average to (0, 1, 0).
    const auto midpoint = std::find(job.newVerts.begin(), job.newVerts.end(), Vector3(0, 1, 0));
    ASSERT_NE(midpoint, job.newVerts.end()) << "the midpoint of corners 0 and 2";
    const auto m = std::size_t(midpoint - job.newVerts.begin());
    EXPECT_EQ(job.newCols[m], (Color{0.5f, 0, 0.5f, 1}));
    // Corners 0 and 2 have gloss 0 and 1 and metalness 1 and 0, so both averages are one half.
    EXPECT_FLOAT_EQ(job.newGloss[m], 0.5f);
    EXPECT_FLOAT_EQ(job.newMetal[m], 0.5f);
    // The four triangles keep the pair's winding: their normals agree with the first one's.
    const auto normal = [&job](std::size_t t) {
        const Vector3 a = job.newVerts[job.new_tris[t]], b = job.newVerts[job.new_tris[t + 1]],
                      c = job.newVerts[job.new_tris[t + 2]];
        return Vector3::Cross(b - a, c - a);
    };
    // Just the sign counts, since the normals are not unit length: a triangle turned over would
    // give a negative product.
    for (std::size_t t = 3; t < 12; t += 3) EXPECT_GT(Vector3::Dot(normal(0), normal(t)), 0.0f);
}

TEST(DynameshJobLegacy, ShortEdgeCollapsesToItsMidpointAndTheMeshIsCompacted) {
    // A (0) and B (1) lie 0.01 apart in a fan of six triangles; every other edge is between half
    // the target and the target, so nothing else changes.
    DynameshJob_legacy job;
    job.verts = {{-0.005f, 0, 0}, {0.005f, 0, 0}, {0, 0, 0.7f}, {0, 0, -0.7f}, {-0.7f, 0, 0}, {0.7f, 0, 0}};
    job.triangles = {0, 1, 2, 4, 0, 2, 1, 5, 2, 1, 0, 3, 0, 4, 3, 5, 1, 3};
    job.colors.assign(6, Color::white);
    job.gloss.assign(6, 0.5f);
    job.metal.assign(6, 0.0f);
    job.average_edge_length = 1.0f;
    job.found_verts_dynamesh = {0, 5};
    runJob(job);
    // The two triangles that contain both A and B vanish, and four remain. Vertices are renumbered
    // in order of first use: 4 becomes 0, the merged one 1, 2 stays 2, 5 becomes 3 and 3 becomes
    // 4. So (4, 0, 2) turns into (0, 1, 2).
    EXPECT_EQ(job.new_tris, (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 1, 0, 4, 3, 1, 4}));
    ASSERT_EQ(job.newVerts.size(), 5u);
    // The ends at x = -0.005 and x = 0.005 meet at 0.
    EXPECT_EQ(job.newVerts[1], Vector3(0, 0, 0));
    EXPECT_EQ(job.newVerts[3], Vector3(0.7f, 0, 0));
    EXPECT_EQ(job.found_verts_dynamesh, (std::set<int>{3})) << "the merged vertex is gone, the other renumbered";
    EXPECT_EQ(job.new_verts, job.newVerts);
}

TEST(DynameshJobLegacy, CornerNamingNoVertexFailsTheRunWithoutTouchingTheInputs) {
    DynameshJob_legacy job;
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow corners 0 to 2, so 7 names none.
    job.triangles = {0, 1, 7};
    job.Start();
    job.Join();
    // The bad corner ends the run in a state that can be read after Join, and the triangles still
    // hold what was put in.
    EXPECT_EQ(job.state(), ThreadedJob::State::Failed);
    EXPECT_EQ(job.triangles, (std::vector<std::uint32_t>{0, 1, 7}));
}

/// Two triangles over the edge from (0, 0, 0) to (1, 0, 0).
void fillKite(DynameshJob_legacy_old& job) {
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0.3f}, {0.5f, 0, -0.3f}};
    job.norms.assign(4, Vector3::up);
    job.cols.assign(4, Color::white);
    job.tris = {0, 1, 2, 1, 0, 3};
    // The shared edge is 1 long and the outer four are sqrt(0.25 + 0.09), about 0.58, so a limit
    // of 0.7 makes just the shared one long.
    job.threeshold = 0.7f;
}

TEST(DynameshJobLegacyOld, WithoutBrushedVerticesNothingChanges) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> found;
        // Each count says how many entries of the matching list are in use. In the second case the
        // count is 0, so vertices 0 and 1 are listed but not brushed.
        std::vector<int> counts;
        float threeshold;
    };
    const Case cases[] = {
        {"no copies", {}, {}, 0.7f},
        {"nothing counted", {{0, 1}}, {0}, 0.7f},
        {"brushed, but every edge short", {{0}}, {1}, 2.0f},
    };
    for (const Case& c : cases) {
        DynameshJob_legacy_old job;
        fillKite(job);
        // A limit of 2 is above even the shared edge of length 1, so the third case has a brushed
        // vertex but nothing to split.
        job.threeshold = c.threeshold;
        job.foundverts = c.found;
        job.found_verts_count = c.counts;
        runJob(job);
        EXPECT_FALSE(job.newVertices) << c.what;
        EXPECT_EQ(job.tris, (std::vector<std::uint32_t>{0, 1, 2, 1, 0, 3})) << c.what;
        EXPECT_EQ(job.verts.size(), 4u) << c.what;
    }
}

TEST(DynameshJobLegacyOld, LongBrushedEdgeSplitsIntoFourAndIsPaintedYellow) {
    DynameshJob_legacy_old job;
    fillKite(job);
    job.foundverts = {{0, 3}, {1}};
    // The first list counts one entry, vertex 0, and the second counts none, so 3 and 1 are not
    // taken as brushed.
    job.found_verts_count = {1, 0};
    runJob(job);
    ASSERT_TRUE(job.newVertices);
    // The old triangles are cut down in place: (0, 1, 2) becomes (0, 4, 2) and (1, 0, 3) becomes
    // (1, 4, 3). Their other halves, (4, 1, 2) and (4, 0, 3), follow at the end.
    EXPECT_EQ(job.tris, (std::vector<std::uint32_t>{0, 4, 2, 1, 4, 3, 4, 1, 2, 4, 0, 3}));
    ASSERT_EQ(job.verts.size(), 5u);
    EXPECT_EQ(job.verts[4], Vector3(0.5f, 0, 0));
    // Both ends of the split edge and its midpoint are painted, while vertex 2 opposite the edge
    // keeps its white.
    for (const std::uint32_t v : {0u, 1u, 4u}) EXPECT_EQ(job.cols[v], DynameshJob_legacy_old::kTouched) << v;
    EXPECT_EQ(job.cols[2], Color::white);
    ASSERT_EQ(job.norms.size(), 5u);
    EXPECT_EQ(job.norms[4], Vector3::up);
}

}  // namespace
}  // namespace morvane::meshops_test
