#include "sculpt/subdivJob.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

// Runs the job to its end on its own thread, as the subdivide command does.
void run(subdivJob& job) {
    job.Start();
    job.Join();
}

void oneTriangle(subdivJob& job) {
    job.verts = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    job.norms = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    job.tris = {0, 1, 2};
}

TEST(subdivJob, OneTriangleGivesCornersThenEdgeMidpointsAndFourTrianglesInOrder) {
    subdivJob job;
    oneTriangle(job);
    job.cols = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}};
    job.uvs2 = {{0.5f, 0}, {1, 1}, {0, 0.5f}};
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    const std::vector<Vector3> verts{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(job.verts_res, verts);
    EXPECT_EQ(job.tris_res, (std::vector<std::uint32_t>{0, 3, 5, 1, 4, 3, 2, 5, 4, 3, 4, 5}));
    EXPECT_EQ(job.norms_res, std::vector<Vector3>(6, Vector3(0, 0, -1)));
    ASSERT_EQ(job.cols_res.size(), 6u);
    EXPECT_EQ(job.cols_res[3], Color(0.5f, 0.5f, 0, 1));   // 0-1
    EXPECT_EQ(job.cols_res[4], Color(0, 0.5f, 0.5f, 0.5f));  // 1-2: mask averaged too
    EXPECT_EQ(job.cols_res[5], Color(0.5f, 0, 0.5f, 0.5f));  // 2-0
    EXPECT_EQ(job.uvs2_res, (std::vector<Vector2>{{0.5f, 0}, {1, 1}, {0, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.25f, 0.25f}}));
}

TEST(subdivJob, TrianglesSharingAnEdgeShareItsMidpoint) {
    subdivJob job;
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    job.norms = std::vector<Vector3>(4, Vector3(0, 0, 1));
    job.tris = {0, 1, 2, 2, 1, 3};  // edge 1-2 met in opposite directions
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    EXPECT_EQ(job.verts_res.size(), 9u);
    ASSERT_EQ(job.tris_res.size(), 24u);
    // Midpoint e of the first triangle (1-2) is midpoint d of the second (2-1).
    EXPECT_EQ(job.tris_res[4], job.tris_res[12 + 1]);
    EXPECT_EQ(job.verts_res[job.tris_res[4]], Vector3(0.5f, 0.5f, 0));
}

TEST(subdivJob, OppositeNormalsGiveAZeroNormalAndOthersAreNormalised) {
    subdivJob job;
    oneTriangle(job);
    job.norms = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    EXPECT_EQ(job.norms_res[3], Vector3::zero);
    EXPECT_NEAR(job.norms_res[5].magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(job.norms_res[5].x, 0.70710678f, 1e-6f);
}

TEST(subdivJob, EmptyColoursAndPairsGiveNoResultForThem) {
    subdivJob job;
    oneTriangle(job);
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    EXPECT_TRUE(job.cols_res.empty());
    EXPECT_TRUE(job.uvs2_res.empty());
    EXPECT_EQ(job.verts_res.size(), 6u);
}

TEST(subdivJob, ArraysThatDoNotFitFailWithTheReasonAndProduceNothing) {
    struct Case {
        const char* what;
        void (*spoil)(subdivJob&);
    };
    const Case cases[] = {
        {"index past the vertices", [](subdivJob& j) { j.tris = {0, 1, 3}; }},
        {"triangle list not made of threes", [](subdivJob& j) { j.tris = {0, 1}; }},
        {"normals missing", [](subdivJob& j) { j.norms.clear(); }},
        {"colours not one per vertex", [](subdivJob& j) { j.cols = {Color::white}; }},
        {"pairs not one per vertex", [](subdivJob& j) { j.uvs2 = {{0, 0}, {0, 0}}; }},
    };
    for (const Case& c : cases) {
        subdivJob job;
    oneTriangle(job);
        c.spoil(job);
        run(job);
        EXPECT_EQ(job.state(), ThreadedJob::State::Failed) << c.what;
        EXPECT_FALSE(job.error().empty()) << c.what;
        EXPECT_TRUE(job.verts_res.empty() && job.tris_res.empty()) << c.what;
    }
}

}  // namespace
}  // namespace morvane
