// Strokes through the fast paths (tree cast, grid search, parallel kernels, local normals) and
// through the plain scans must leave the same bits: positions, snapshots, colours, normals and
// brush normals, pass after pass.

#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/ThreadSculpt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace morvane::sculpt_test {
namespace {

enum class Copies { mirror, radial };

// One row of the table: which tool runs, how its samples are copied and which search and filters
// take part. The name becomes part of the test's name.
struct Config {
    int tool;
    Copies copies;
    bool single;     // the single job instead of the threaded search
    Vector3 scale;
    bool alpha;      // a brush alpha
    bool culling;    // back-face culling and hidden mask
    const char* name;
};

// Each of the four tools runs with both kinds of copies and through both the single job and the
// threaded search, though not in every combination.
const Config kConfigs[] = {
    {0, Copies::mirror, false, {1, 1, 1}, false, false, "row0_mirror"},
    {0, Copies::radial, false, {1, 1.5f, 1}, true, true, "row0_radial_scaled_alpha_culled"},
    {3, Copies::mirror, false, {1, 1, 1}, false, true, "row3_mirror"},
    {3, Copies::radial, true, {2, 2, 2}, true, false, "row3_radial_single_firstverts"},
    {17, Copies::mirror, false, {1, 1, 1}, false, false, "row17_mirror"},
    {17, Copies::radial, true, {1, 1, 1}, false, true, "row17_radial_single"},
    {27, Copies::mirror, true, {1, 1, 1}, true, false, "row27_mirror_single"},
    {27, Copies::radial, false, {1, 1, 1}, false, true, "row27_radial"},
    {0, Copies::radial, true, {1, 1, 1}, false, false, "row0_radial_single"},
};

// Fills a 37 by 29 grid, 1,073 values. As the sides differ, mixing up width and height would read
// other values. The generator is passed by reference, so the draws continue the test's own
// sequence.
std::shared_ptr<BrushAlphaGrid> randomAlpha(std::mt19937& random) {
    auto grid = std::make_shared<BrushAlphaGrid>();
    grid->width = 37;
    grid->height = 29;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < grid->width * grid->height; ++i) grid->values.push_back(unit(random));
    return grid;
}

// The copies of a sample at p facing f with stroke direction e: a mirror through x = 0, or four
// radial copies about y.
Sculpter::stroke copiesOf(Copies kind, Vector3 p, Vector3 f, Vector3 e, float radius, float roll) {
    // Entry 0 is the sample itself. The three lists grow together, so one index means the same
    // copy in all of them.
    std::vector<Vector3> positions{p}, forwards{f}, dirs{e};
    if (kind == Copies::mirror) {
        positions.push_back({-p.x, p.y, p.z});
        forwards.push_back({-f.x, f.y, f.z});
        dirs.push_back({-e.x, e.y, e.z});
    } else {
        for (int i = 1; i < 4; ++i) {
            // With i from 1 to 3 the turns are 90, 180 and 270 degrees, which together with the
            // sample makes the four copies that radial_count announces.
            const Quaternion q = Quaternion::Euler(0.0f, 90.0f * i, 0.0f);
            positions.push_back(q * p);
            forwards.push_back(q * f);
            dirs.push_back(q * e);
        }
    }
    std::vector<Quaternion> rotations;
    // Built from the copied vectors and not by changing the first rotation, because no quaternion
    // can express a reflection.
    for (std::size_t c = 0; c < positions.size(); ++c) rotations.push_back(Quaternion::LookRotation(forwards[c], dirs[c]));
    Sculpter::stroke s({Raycasting::RayHit{}}, {}, int(positions.size()), positions, forwards, rotations, true, 0.9f, {});
    s.br_size = radius;
    s.brush_dir = dirs;
    // A reflection reverses the sense of a turn, hence the second entry with the opposite sign.
    s.brush_addrotation = {roll, -roll};
    return s;
}

class StrokeEquivalence : public testing::TestWithParam<Config> {};

// Two scenes start equal and get the same samples in each of 12 passes, one through the fast paths
// and one through the plain scans. Each pass builds on the surface the last one left, so a
// difference of a single bit would carry on into later passes.
TEST_P(StrokeEquivalence, FastAndPlainPathsLeaveTheSameBits) {
    Log::setEchoLevel(LogLevel::Exception);
    const Config& config = GetParam();
    // The fixed seed makes a failing row repeatable.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);

    TestMesh sphere = uvSphere(200, 300, 1.0f);  // 60,002 vertices: three worker ranges
    for (Color& c : sphere.colors) {
        c = Color(0.5f + 0.5f * unit(random), 0.5f + 0.5f * unit(random), 0.5f, 1.0f);
        // The draws lie between -1 and 1, so about one vertex in a hundred becomes half masked.
        // Without culling the second draw is not made at all.
        if (config.culling && unit(random) > 0.98f) c.a = 0.5f;
    }
    BrushScene fast(std::move(sphere));
    Sculpting_findverts::Params& s = fast.settings;
    s.currentTool = config.tool;
    s.strength = config.tool == 17 ? 0.004f : (config.tool == 27 ? 0.8f : 0.6f);
    s.strength_real = 1.0f;
    s.hitTransformScale = config.scale;
    s.mainCamRot = Quaternion::Euler(10, 30, 0);
    s.hitTransformRot = Quaternion::Euler(0, -20, 5);
    s.zoomscale = 0.004f;
    s.firsthit_position = {400, 300, 0};
    // Of the table's rows this holds only for row3_radial_single_firstverts.
    s.firstverts = config.single && config.tool == 3;
    s.useAlpha = config.alpha;
    if (config.alpha) s.BrushesAlphas = randomAlpha(random);
    s.backFaceCulling = s.mask_hidden = config.culling;
    s.is_radial = config.copies == Copies::radial;
    s.radial_count = 4;
    s.selectedSymmetry = config.copies == Copies::radial ? 1 : 0;
    // Copied after the last setting and the alpha are in place, so both scenes begin with the same
    // mesh and parameters. From here on, a change has to be made to both.
    BrushScene plain(fast);

    Sculpting_findverts finder;
    finder.max_cores = 0;
    finder.processorCount = 4;
    // The plain threaded pass is given this same count, because the found lists are compared range
    // by range and both sides must split the vertices alike.
    const int threads = finder.threadCount(fast.mesh.vertices.size());
    ASSERT_EQ(threads, 3);
    // These live outside the loop because the single pass takes in what the pass before it found.
    std::vector<std::vector<FoundVertex>> fastFound, plainFound;
    std::vector<Vector3> fastNormals, plainNormals;
    bool overflowed = false;
    int brushed = 0;

    Vector3 previous;
    for (int frame = 0; frame < 12; ++frame) {
        // Cast from a camera circling the sphere; both paths must find the same point.
        const double angle = 0.3 + 0.05 * frame;
        // The eye moves on a circle of radius 3 while the ray keeps aiming at (0.1, 0.2, 0) inside
        // the sphere, so the hit wanders a little each frame.
        const Vector3 origin(float(3 * std::cos(angle)), 0.4f, float(3 * std::sin(angle)) - 0.5f);
        const Vector3 dir = Vector3(0.1f, 0.2f, 0.0f) - origin;
        Raycasting::Target target{true, config.scale, config.culling};
        Raycasting::RayHit fastHit, plainHit;
        const bool a = Raycasting::cast(target, origin, dir, fast.mesh.vertices, fast.mesh.normals, fast.mesh.triangles,
                                        fast.mesh.colors, fastHit, &fast.index->tree());
        const bool b = referenceCast(target, origin, dir, plain.mesh.vertices, plain.mesh.normals, plain.mesh.triangles,
                                     plain.mesh.colors, plainHit, 4);
        ASSERT_EQ(a, b);
        ASSERT_EQ(fastHit.point, plainHit.point);
        ASSERT_EQ(fastHit.normal, plainHit.normal);
        const Vector3 hit = a ? fastHit.point : previous;  // a hidden masked spot lets the ray through
        // The first frame has no earlier hit, so the stroke begins with zero length.
        if (frame == 0) previous = hit;

        const Vector3 forward = dir.normalized();
        // A stroke that has not moved has no direction, as in the first frame, and LookRotation
        // needs one; up takes its place.
        const Vector3 along = (hit - previous).magnitude() > 1e-5f ? (hit - previous) : Vector3(0, 1, 0);
        // Two samples per pass, at the previous hit and at the new one, with different radii and
        // rolls: in frame 2 the rolls are 30 and 35 degrees.
        std::vector<Sculpter::stroke> samples{copiesOf(config.copies, previous, forward, along, 0.22f, 15.0f * frame),
                                              copiesOf(config.copies, hit, forward, along, 0.25f, 15.0f * frame + 5)};
        previous = hit;
        for (BrushScene* scene : {&fast, &plain}) {
            scene->settings.wasSculpting = frame > 0;
            scene->settings.inputPosition = {400.0f + 6 * frame, 300.0f + 4 * frame, 0};
            scene->setSamples(samples);
        }

        BrushPassResult fastResult, plainResult;
        if (config.single) {
            ThreadSculpt job;
            // The cast assigns only the parameter part of the job and leaves its lists and result
            // alone.
            static_cast<Sculpting_findverts::Params&>(job) = fast.params();
            // The lists are moved into the job and back out after the pass, which matches the
            // plain pass working on its own two lists in place.
            job.found_verts = std::move(fastFound);
            job.av_nrml = std::move(fastNormals);
            job.pass();
            fastResult = job.result;
            fastFound = std::move(job.found_verts);
            fastNormals = std::move(job.av_nrml);
            plainResult = referenceSinglePass(plain.params(), plainFound, plainNormals, -1);
            ASSERT_EQ(fastFound.size(), plainFound.size());
            for (std::size_t c = 0; c < fastFound.size(); ++c) ASSERT_TRUE(sameBytes(fastFound[c], plainFound[c])) << c;
        } else {
            fastResult = finder.find(fast.params());
            std::vector<std::vector<std::vector<FoundVertex>>> plainLists;
            plainResult = referenceThreadedPass(plain.params(), threads, &plainLists);
            // The search results are compared before the mesh, so a wrong search shows up as such
            // and not merely as moved vertices.
            ASSERT_EQ(finder.data.size(), plainLists.size());
            for (std::size_t j = 0; j < plainLists.size(); ++j)
                for (std::size_t c = 0; c < plainLists[j].size(); ++c)
                    ASSERT_TRUE(sameBytes(finder.data[j].verts_list[c], plainLists[j][c])) << j << " " << c;
        }
        ASSERT_TRUE(fastResult.ok()) << fastResult.error;
        // The plain scene renews all its normals, while the fast one has updated them locally. It
        // must happen before the comparison below and before the next pass reads them.
        plain.renewFullNormals();
        // Remembers whether the grid's overflow list was in use after any pass, since it may be
        // empty again by the end.
        overflowed = overflowed || !fast.index->grid().overflow().empty();

        ASSERT_TRUE(sameBytes(fastResult.av_nrml, plainResult.av_nrml)) << "frame " << frame;
        ASSERT_TRUE(sameBytes(fast.mesh.vertices, plain.mesh.vertices)) << "frame " << frame;
        ASSERT_TRUE(sameBytes(fast.oldverts, plain.oldverts)) << "frame " << frame;
        ASSERT_TRUE(sameBytes(fast.mesh.colors, plain.mesh.colors)) << "frame " << frame;
        ASSERT_TRUE(sameBytes(fast.mesh.normals, plain.mesh.normals)) << "frame " << frame;
        if (!fastResult.touched.empty()) ++brushed;
    }
    // Equal results prove little if nothing was brushed, so at least 8 of the 12 passes must have
    // touched vertices.
    EXPECT_GE(brushed, 8);
    if (config.tool == 0 && !config.single) {
        EXPECT_TRUE(overflowed);
    }
}

// The row's name becomes the test's suffix, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeEquivalence, testing::ValuesIn(kConfigs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::sculpt_test
