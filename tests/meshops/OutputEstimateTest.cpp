/*
 * Checks the size predictions made before a remesh, the filling of text templates and the job that
 * cuts out the masked part of a surface. The predictions are compared with areas and counts worked
 * out by hand. The extract job is run to its end by starting and joining it, so its results can be
 * read straight afterwards.
 */
#include "meshops/ExtractJob.h"
#include "meshops/MeshOpsText.h"
#include "meshops/OutputEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvane {
namespace {

TEST(OutputEstimateTest, AreaFollowsTheScaleAndSkipsBadTriangles) {
    const std::vector<Vector3> quad{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The third triangle names vertex 9 of a four-vertex list. It must be left out of the sum
    // without being read, which leaves two halves of a unit square.
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3, 0, 1, 9};
    EXPECT_DOUBLE_EQ(OutputEstimate::surfaceArea(quad, triangles), 1.0);
    EXPECT_DOUBLE_EQ(OutputEstimate::surfaceArea(quad, triangles, {2.0f, 3.0f, 1.0f}), 6.0);
    // A unit square of edge-0.1 triangles: about 115 vertices; of 0.01-voxels about 10,000.
    EXPECT_NEAR(OutputEstimate::remeshVertices(1.0, 0.1), 115.5, 0.1);
    // One vertex per voxel-sized square: 1 / 0.01² = 10,000.
    EXPECT_DOUBLE_EQ(OutputEstimate::voxelVertices(1.0, 0.01), 10'000.0);
    // An axis-aligned square projects onto one axis plane; tilted by 45 degrees onto two.
    EXPECT_DOUBLE_EQ(OutputEstimate::axisProjectedArea(quad, triangles), 1.0);
    // The area vector is (1,0,0) x (0,1,1) = (0,-1,1), and its absolute components add up to 2.
    // With y doubled it is (0,-1,2), which gives 3.
    const std::vector<Vector3> tilted{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
    EXPECT_NEAR(OutputEstimate::axisProjectedArea(tilted, triangles), 2.0, 1e-6);
    EXPECT_NEAR(OutputEstimate::axisProjectedArea(tilted, triangles, {1.0f, 2.0f, 1.0f}), 3.0, 1e-6);
}

TEST(MeshOpsTextTest, FillPutsValuesWhereTheTextSays) {
    EXPECT_EQ(MeshOpsText::fill("{1} of {0}, {1}", {"a", "b"}), "b of a, b");
    EXPECT_EQ(MeshOpsText::fill("no marks", {"a"}), "no marks");
    EXPECT_EQ(MeshOpsText::fill("{0}", {"{0}"}), "{0}") << "a value is not filled again";
}

// Runs an extract job at once on the given corner alphas of two triangles sharing an edge.
ExtractJob& extract(ExtractJob& job, std::initializer_list<float> alphas) {
    // Four vertices need four alphas. The triangles share the edge between vertices 1 and 2.
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    job.norms.assign(4, {0, 0, 1});
    job.tris = {0, 1, 2, 2, 1, 3};
    job.cols.clear();
    for (float a : alphas) job.cols.push_back({0.1f, 0.2f, 0.3f, a});
    job.Start();
    job.Join();
    return job;
}

TEST(ExtractJobTest, OnlyTrianglesWithEveryCornerFullyMaskedAreTaken) {
    struct Case {
        std::initializer_list<float> alphas;
        std::vector<std::uint32_t> triangles;
        std::size_t vertices;
    };
    // NaN must count as not masked, like any alpha other than 0.
    const float nan = std::nanf("");
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 1, 2, 2, 1, 3}, 4},
        {{1, 0, 0, 0}, {0, 1, 2}, 3},        // first triangle dropped; the second renumbered
        {{0, 0, 0, 0.001f}, {0, 1, 2}, 3},
        {{1, 1, 1, 1}, {}, 0},
        {{nan, 0, 0, 0}, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        auto job = makeJob<ExtractJob>();
        extract(*job, c.alphas);
        ASSERT_TRUE(job->success) << job->failure;
        EXPECT_EQ(job->tris_res, c.triangles);
        EXPECT_EQ(job->verts_res.size(), c.vertices);
        // The colour is carried over, but the mask is cleared: alpha comes back as 1.
        for (const Color& colour : job->cols_res) EXPECT_EQ(colour, Color(0.1f, 0.2f, 0.3f, 1.0f));
    }
    auto job = makeJob<ExtractJob>();
    job->verts = {{0, 0, 0}};
    // Corner 5 does not exist and there are no normals. Bad input is reported through success,
    // while the thread itself still ends as Done.
    job->tris = {0, 0, 5};
    job->cols = {{1, 1, 1, 0}};
    job->Start();
    job->Join();
    EXPECT_FALSE(job->success);
    EXPECT_EQ(job->state(), ThreadedJob::State::Done);
}

}  // namespace
}  // namespace morvane
