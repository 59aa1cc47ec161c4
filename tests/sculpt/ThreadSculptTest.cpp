/*
 * Runs single brush passes through ThreadSculpt, and in places through Sculpting_findverts for
 * comparison, then checks the mesh and the returned result. A scene holds the settings, samples
 * and lock flags; its params() go to a worker, which changes the scene's own vertices. Vertex
 * lists and mesh heights carry over between passes of one Job, so the order of runs matters in the
 * tests that sculpt twice. The last test leaves the brushes aside and compares locally rebuilt
 * normals with a full recalculation.
 */
#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/ThreadSculpt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane::sculpt_test {
namespace {

// Row-major index into the 101 by 101 grid, for x and z from -50 to 50: the centre is 50 * 101 +
// 50 = 5100. Nothing checks the range, so x = 51 would name a vertex of the next row.
int at(int x, int z) { return (z + 50) * 101 + (x + 50); }

BrushScene grid(int tool) {
    BrushScene scene(flatGrid(101));
    scene.settings.currentTool = tool;
    scene.settings.strength = 0.5f;
    scene.settings.strength_real = 1.0f;
    scene.settings.zoomscale = 0.01f;
    scene.settings.zoomscale2 = 100.0f;
    scene.settings.inputPosition = {20, 10, 0};
    scene.setSamples({sampleAt({{0, 0, 0}}, 0.2f)});
    return scene;
}

struct Job {
    ThreadSculpt job;
    BrushPassResult run(BrushScene& scene) {
        // Assigning through the base type replaces the parameters alone. The job's found_verts
        // survive from one run to the next, which the tests with kept lists depend on.
        static_cast<Sculpting_findverts::Params&>(job) = scene.params();
        job.pass();
        return job.result;
    }
};

TEST(ThreadSculpt, KeptVertexSetIgnoresWhereTheFingerGoes) {
    BrushScene scene = grid(0);
    scene.settings.firstverts = true;
    Job j;
    ASSERT_TRUE(j.run(scene).ok());
    const float first = scene.mesh.vertices[at(0, 0)].y;
    EXPECT_GT(first, 0.0f);
    scene.settings.wasSculpting = true;
    // The second sample lies 0.4 from the centre, beyond its 0.2 radius. The centre can therefore
    // rise again, to twice the first height, only through the kept list, and the vertex right
    // under the new sample must stay at zero.
    scene.setSamples({sampleAt({{0.4f, 0, 0}}, 0.2f)});
    ASSERT_TRUE(j.run(scene).ok());
    EXPECT_NEAR(scene.mesh.vertices[at(0, 0)].y, 2 * first, 1e-6);
    EXPECT_EQ(scene.mesh.vertices[at(40, 0)].y, 0.0f);

    // Lists handed back that name vertices the mesh does not have are refused.
    Log::setEchoLevel(LogLevel::Exception);
    // An index equal to the vertex count is the smallest invalid one, so this catches a bounds
    // check that is off by one.
    j.job.found_verts[0].push_back({int(scene.mesh.vertices.size()), 0, 0, 1});
    EXPECT_FALSE(j.run(scene).ok());
}

TEST(ThreadSculpt, LockedVerticesHoldInBothWorkers) {
    for (int tool : {0, 3, 14, 17, 21, 22}) {
        for (bool single : {false, true}) {
            BrushScene scene = grid(tool);
            const std::vector<Vector3> start = scene.mesh.vertices;
            scene.settings.use_locked_verts = true;
            // The locked row runs straight through the brush centre, where an ignored lock would
            // show.
            for (int x = -50; x <= 50; ++x) scene.locked[at(x, 0)] = true;
            if (single) {
                Job j;
                ASSERT_TRUE(j.run(scene).ok());
            } else {
                Sculpting_findverts finder;
                finder.max_cores = 0;
                ASSERT_TRUE(finder.find(scene.params()).ok());
            }
            for (int x = -50; x <= 50; ++x) ASSERT_EQ(scene.mesh.vertices[at(x, 0)], start[at(x, 0)]) << tool;
            // The mesh must also have changed somewhere, or a pass that does nothing would satisfy
            // the lock check. Tool 17 is exempt from this.
            EXPECT_FALSE(sameBytes(scene.mesh.vertices, start) && tool != 17) << tool;
        }
    }
}

TEST(ThreadSculpt, CopyWithoutVerticesGetsAZeroNormal) {
    for (bool drag : {false, true}) {
        BrushScene scene = grid(0);
        scene.settings.drag_scale = drag;
        // The second copy is far from the grid and finds no vertex. Its mean has nothing to divide
        // by, and a NaN would fail the comparison with zero below.
        scene.setSamples({sampleAt({{0, 0, 0}, {5, 5, 5}}, 0.2f)});
        Job j;
        const BrushPassResult result = j.run(scene);
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_EQ(result.av_nrml.size(), 2u);
        EXPECT_EQ(result.av_nrml[1], Vector3::zero);
        EXPECT_NEAR(result.av_nrml[0].y, -1.0f, 1e-6);
    }
}

TEST(ThreadSculpt, BuffersFollowTheSamplesCopyCount) {
    BrushScene scene = grid(0);
    scene.setSamples({sampleAt({{0, 0, 0}, {0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0, 0.3f}}, 0.1f)});
    scene.settings.is_radial = true;
    scene.settings.radial_count = 4;
    Job j;
    // Starts with one list for four copies, so the pass has to resize the lists itself.
    j.job.found_verts.resize(1);
    const BrushPassResult result = j.run(scene);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(j.job.found_verts.size(), 4u);
    EXPECT_EQ(result.av_nrml.size(), 4u);
    EXPECT_GT(scene.mesh.vertices[at(30, 0)].y, 0.0f);

    // Kept lists for more copies than the sample has: only the sample's copies are sculpted.
    scene.settings.firstverts = scene.settings.wasSculpting = true;
    scene.setSamples({sampleAt({{0, 0, 0}}, 0.1f)});
    const float before = scene.mesh.vertices[at(30, 0)].y;
    ASSERT_TRUE(j.run(scene).ok());
    EXPECT_EQ(scene.mesh.vertices[at(30, 0)].y, before);
    EXPECT_GT(scene.mesh.vertices[at(0, 0)].y, result.touched.empty() ? 0.0f : 0.05f * 0.5f);
}

TEST(ThreadSculpt, AveragedNormalIsThePlainMeanOnACurvedSurface) {
    BrushScene scene(uvSphere(40, 80, 1.0f));
    scene.settings.strength = 0.5f;
    scene.setSamples({sampleAt({{0, 1, 0}}, 0.8f)});
    Job j;
    const BrushPassResult single = j.run(scene);
    BrushScene again(uvSphere(40, 80, 1.0f));
    again.settings = scene.settings;
    again.setSamples(scene.strokes);
    Sculpting_findverts finder;
    const BrushPassResult threaded = finder.find(again.params());
    ASSERT_TRUE(single.ok() && threaded.ok());
    // A point 0.8 from the pole of a unit sphere has y = 1 - 0.8 * 0.8 / 2 = 0.68. Normals under
    // this brush spread that far apart, so their plain mean is shorter than 1, while the threaded
    // finder returns a unit vector.
    EXPECT_LT(single.av_nrml[0].magnitude(), 0.95f);
    EXPECT_NEAR(threaded.av_nrml[0].magnitude(), 1.0f, 1e-6);
    EXPECT_EQ(single.screenPoint_last, scene.settings.screenPoint);
}

TEST(ThreadSculpt, EndingIndexLimitsTheSearchAndTheJobRunsOnItsThread) {
    BrushScene scene = grid(0);
    ThreadSculpt job;
    static_cast<Sculpting_findverts::Params&>(job) = scene.params();
    // The end is exclusive: with at(0, 0) = 5100, vertex 5099 is still sculpted and 5100 and 5101
    // are not.
    job.endingIndex = at(0, 0);  // the centre and everything after it are left out
    job.Start();
    job.Join();
    ASSERT_EQ(job.state(), ThreadedJob::State::Done);
    EXPECT_EQ(scene.mesh.vertices[at(0, 0)].y, 0.0f);
    EXPECT_GT(scene.mesh.vertices[at(-1, 0)].y, 0.0f);
    EXPECT_EQ(scene.mesh.vertices[at(1, 0)].y, 0.0f);
}

TEST(LocalNormals, SameBitsAsTheMeshsFullRecalculation) {
    TestMesh sphere = uvSphere(80, 120, 1.0f);
    std::unique_ptr<SculptIndex> index = SculptIndex::build(sphere.vertices, sphere.triangles);
    Mesh mesh;
    std::vector<std::uint32_t> moved;
    for (std::uint32_t v = 0; v < sphere.vertices.size(); ++v) {
        if (sphere.vertices[v].y > 0.7f) {
            // Scales each vertex of the cap by a factor between 0.7 and 1.3, uneven enough to turn
            // the normals around it.
            sphere.vertices[v] *= 1.0f + 0.3f * std::sin(float(v));
            moved.push_back(v);
        }
    }
    const std::vector<Vector3> before = sphere.normals;
    const std::vector<std::uint32_t> rewritten = [&] {
        const auto changed = index->moved(sphere.vertices, sphere.triangles, moved, sphere.normals);
        return std::vector<std::uint32_t>(changed.begin(), changed.end());
    }();
    mesh.setVertices(sphere.vertices);
    mesh.setTriangles(sphere.triangles);
    mesh.recalculateNormals();
    // The comparison is bitwise. Float sums depend on the order of addition, so a local rebuild
    // that adds the faces in another order can fail here.
    EXPECT_TRUE(sameBytes(std::span<const Vector3>(sphere.normals), mesh.normals()));
    // Unmoved neighbours share triangles with moved vertices and need new normals too, hence more
    // rewritten than moved; the upper bound shows that the work stays local.
    EXPECT_GT(rewritten.size(), moved.size());
    EXPECT_LT(rewritten.size(), sphere.vertices.size() / 2);
    EXPECT_FALSE(sameBytes(before, sphere.normals));
    // Marks are cleared: a second call rewrites the same set.
    EXPECT_EQ(index->moved(sphere.vertices, sphere.triangles, moved, sphere.normals).size(), rewritten.size());
}

}  // namespace
}  // namespace morvane::sculpt_test
