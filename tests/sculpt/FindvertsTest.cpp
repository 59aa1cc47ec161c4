/*
 * Tests how the brush finds the vertices under it, from the thread rule to the lists of found
 * vertices. Most tests build a BrushScene, turn it into Params, run find and then read the result,
 * the changed mesh or the lists kept in the finder's data. Those lists are indexed by range and
 * then by copy. The last test goes below the finder and compares VertexSearch with a plain loop
 * over the vertices while the mesh keeps changing.
 */
#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/VertexSearch.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "ui/MySlider_.h"
#include "ui/Ue_textview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace morvane::sculpt_test {
namespace {

TEST(Sculpting_findverts, ThreadCountRule) {
    FrameLoop::reset();
    struct Case {
        std::size_t vertices;
        int processors;
        int max_cores;
        float usage;
        int expected;
    };
    // In these rows each thread needs 20,000 vertices, a max_cores of 0 sets no cap, and the usage
    // percentage scales the processors. 6 processors at 50 percent allow 3 threads; 4 at 10
    // percent give 0.4, yet one thread still runs. The 40,001 row shows that a small remainder
    // adds no thread.
    const Case cases[] = {
        {20000, 8, 0, 100, 1},  {40000, 8, 0, 100, 2},  {40000, 8, 1, 100, 1},   {1000000, 6, 0, 50, 3},
        {1000000, 4, 0, 10, 1}, {40001, 8, 0, 100, 2},  {1000000, 8, 3, 100, 3}, {10, 8, 0, 100, 1},
    };
    Node& panel = Node::create("panel");
    MySlider_& slider = panel.addComponent<MySlider_>();
    Sculpting_findverts finder;
    EXPECT_EQ(finder.usage(), 100.0f);  // no slider linked
    finder.slider_usage_percentage = &slider;
    for (const Case& c : cases) {
        finder.processorCount = c.processors;
        finder.max_cores = c.max_cores;
        slider.value = c.usage;
        EXPECT_EQ(finder.threadCount(c.vertices), c.expected) << c.vertices << " " << c.usage;
    }
    EXPECT_EQ(Sculpting_findverts::rangeSize(40001, 2), 20000);  // 20,000.5 rounds to even
    EXPECT_EQ(Sculpting_findverts::rangeSize(40003, 2), 20002);  // 20,001.5 rounds to even
    panel.destroy();
    FrameLoop::reset();
}

TEST(Sculpting_findverts, ReadOutsShowTheThreadCounts) {
    FrameLoop::reset();
    Node& panel = Node::create("panel");
    Sculpting_findverts finder;
    finder.processorCount = 6;
    finder.slider_usage_percentage = &panel.addComponent<MySlider_>();
    finder.slider_usage_percentage->value = 50;
    finder.edittext_threads_total = &panel.addComponent<Ue_textview>();
    finder.edittext_threads_used = &panel.addComponent<Ue_textview>();
    // Half of 6 processors gives the total of 3. The used count depends on an object's vertices,
    // so it has a placeholder while there is none.
    finder.calculate();
    EXPECT_EQ(finder.edittext_threads_total->value, "3");
    EXPECT_EQ(finder.edittext_threads_used->value, "/");  // no current object
    panel.destroy();
    FrameLoop::reset();
}

TEST(Sculpting_findverts, AngleIsMeasuredClockwiseFromUp) {
    EXPECT_NEAR(Sculpting_findverts::angle360(Vector3::up, {1, 0, 0}, Vector3::right), 90, 1e-4);
    // The third argument tells the two halves of the circle apart. Both (1, 0, 0) and (-1, 0, 0)
    // are 90 degrees from up, but the second lies against right and so reads 360 - 90 = 270. A
    // zero direction gives 0 and not NaN.
    EXPECT_NEAR(Sculpting_findverts::angle360(Vector3::up, {0, -1, 0}, Vector3::right), 180, 1e-4);
    EXPECT_NEAR(Sculpting_findverts::angle360(Vector3::up, {-1, 0, 0}, Vector3::right), 270, 1e-4);
    EXPECT_EQ(Sculpting_findverts::angle360(Vector3::up, {0, 0, 0}, Vector3::right), 0);
}

// The grid has 101 by 101 vertices, 0.01 apart and centred on the origin, numbered row * 101 +
// column. Row 50 is z = 0 and column 50 is x = 0, so 50 * 101 + 60 is the vertex at (0.1, 0, 0).
// The tests below pick their vertices this way.
BrushScene gridWithSample(float radius = 0.3f) {
    BrushScene scene(flatGrid(101));
    scene.settings.strength = 0.5f;
    scene.setSamples({sampleAt({{0, 0, 0}}, radius)});
    return scene;
}

// One finder is shared by several tests, and its data still holds the last search when it is
// fetched again. Each call resets just these two fields, so a test that changes any other field
// should use its own finder.
Sculpting_findverts& finder() {
    static Sculpting_findverts f;
    f.max_cores = 0;
    f.processorCount = 4;
    return f;
}

TEST(Sculpting_findverts, RefusesInputThatDoesNotFitAndChangesNothing) {
    Log::setEchoLevel(LogLevel::Exception);
    struct Case {
        const char* what;
        // Spoils one thing in an otherwise valid input. It gets the scene as well as the params
        // because some cases change the samples themselves and must then assign strokes again for
        // the params to follow.
        std::function<void(BrushScene&, Sculpting_findverts::Params&)> spoil;
    };
    const Case cases[] = {
        {"no index", [](BrushScene&, auto& p) { p.index = nullptr; }},
        {"no samples", [](BrushScene&, auto& p) { p.strokes = {}; }},
        {"different copy counts",
         [](BrushScene& s, auto& p) {
             // The first sample has one copy and this one has two, while a pass needs the same
             // number of copies in every sample.
             s.strokes.push_back(sampleAt({{0, 0, 0}, {0.1f, 0, 0}}, 0.2f));
             p.strokes = s.strokes;
         }},
        {"short directions",
         [](BrushScene& s, auto& p) {
             s.strokes[0].brush_dir.clear();
             p.strokes = s.strokes;
         }},
        {"few colours", [](BrushScene& s, auto& p) { p.meshColors = std::span(s.mesh.colors).first(10); }},
        {"grab without snapshot", [](BrushScene&, auto& p) { p.currentTool = 3, p.oldverts = {}; }},
        {"smoothing without table", [](BrushScene&, auto& p) { p.smoothing = true, p.nears = nullptr; }},
        {"stamp without map", [](BrushScene&, auto& p) { p.currentTool = 20, p.zoomscale2 = 1; }},
        {"alpha without grid", [](BrushScene&, auto& p) { p.useAlpha = true; }},
        {"locked flags missing", [](BrushScene&, auto& p) { p.use_locked_verts = true, p.locked_verts = nullptr; }},
        {"radial count 0", [](BrushScene&, auto& p) { p.is_radial = true, p.radial_count = 0; }},
        {"drag without screen scale", [](BrushScene&, auto& p) { p.drag_scale = true, p.zoomscale2 = 0; }},
        {"kept vertices", [](BrushScene&, auto& p) { p.firstverts = p.wasSculpting = true; }},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps one spoiled input from hiding the next, and its
        // oldverts are the reference for unchanged vertices.
        BrushScene scene = gridWithSample();
        Sculpting_findverts::Params p = scene.params();
        c.spoil(scene, p);
        const BrushPassResult result = finder().find(p);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_TRUE(sameBytes(scene.mesh.vertices, scene.oldverts)) << c.what;
    }
}

TEST(Sculpting_findverts, FiltersAndTheSphereEdge) {
    BrushScene scene = gridWithSample(0.5f);
    const int edge = 50 * 101 + 100;  // (0.5, 0, 0): exactly on the sphere
    const int partly = 50 * 101 + 55;
    const int backward = 50 * 101 + 45;
    const int locked = 50 * 101 + 60;
    scene.mesh.colors[partly].a = 0.99f;
    scene.oldnormals[backward] = {0, -1, 0};  // faces along the brush's forward (0, -1, 0)
    scene.locked[locked] = true;
    // Returns the weight of vertex v for copy 0, or -1 when the search did not list it. A listed
    // vertex can weigh exactly 0, as the one on the sphere's edge does, so absence needs a value
    // below zero.
    auto found = [&](Sculpting_findverts::Params p, int v) {
        finder().find(p);
        for (const FoundVertex& e : finder().data[0].verts_list[0])
            if (e.index == v) return e.w;
        return -1.0f;
    };
    Sculpting_findverts::Params p = scene.params();
    EXPECT_EQ(found(p, edge), 0.0f);
    EXPECT_GT(found(p, partly), 0.0f);
    EXPECT_GT(found(p, backward), 0.0f);
    EXPECT_GT(found(p, locked), 0.0f);
    // All three filters go on together, but each marked vertex breaks just one of them: alpha
    // below 1, a normal along the brush's forward, or a locked flag.
    p.mask_hidden = true;
    p.backFaceCulling = true;
    p.use_locked_verts = true;
    EXPECT_LT(found(p, partly), 0.0f);
    EXPECT_LT(found(p, backward), 0.0f);
    EXPECT_LT(found(p, locked), 0.0f);  // locked vertices hold in the threaded search too
    // An unmarked vertex at (0.02, 0, 0) must survive, or filters that drop everything would pass
    // too.
    EXPECT_GT(found(p, 50 * 101 + 52), 0.0f);
}

TEST(Sculpting_findverts, DragDotSearchesOnlyTheLastSample) {
    BrushScene scene = gridWithSample(0.1f);
    scene.setSamples({sampleAt({{-0.3f, 0, 0}}, 0.1f), sampleAt({{0.3f, 0, 0}}, 0.1f)});
    scene.settings.drag_dot = true;
    scene.snapshot();
    const BrushPassResult result = finder().find(scene.params());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(finder().data.size(), 1u);
    // Column 20 is x = -0.3, under the first sample, and column 80 is x = 0.3, under the last one.
    EXPECT_EQ(scene.mesh.vertices[50 * 101 + 20].y, 0.0f);
    EXPECT_GT(scene.mesh.vertices[50 * 101 + 80].y, 0.0f);
}

TEST(Sculpting_findverts, AlphaRollUsesEachCopysEntryOnlyForTwoCopies) {
    BrushScene scene = gridWithSample(0.2f);
    scene.settings.useAlpha = true;
    auto grid = std::make_shared<BrushAlphaGrid>();
    // A single cell of value 1 gives the same alpha everywhere, so the copies can differ only in
    // the u and v stored with each vertex.
    grid->width = grid->height = 1;
    grid->values = {1};
    scene.settings.BrushesAlphas = grid;
    auto uvOf = [&](int copies, int c) {
        // All copies share one position, so the same vertex is read for each and any difference in
        // u and v comes from the roll. There are always two roll entries, even when three copies
        // are asked for.
        std::vector<Vector3> positions(copies, Vector3(0, 0, 0));
        Sculpter::stroke s = sampleAt(positions, 0.2f);
        s.brush_addrotation = {90, -90};
        scene.setSamples({s});
        finder().find(scene.params());
        for (const FoundVertex& e : finder().data[0].verts_list[c])
            if (e.index == 50 * 101 + 60) return std::pair{e.u, e.v};  // (0.1, 0, 0)
        return std::pair{-1.0f, -1.0f};
    };
    const auto [u0, v0] = uvOf(2, 0);
    const auto [u1, v1] = uvOf(2, 1);
    const auto [u3, v3] = uvOf(3, 2);
    EXPECT_FALSE(u0 == u1 && v0 == v1);  // rolled by +90 and -90
    EXPECT_TRUE(u3 == u0 && v3 == v0);   // radial copies all take the first entry
}

TEST(Sculpting_findverts, NanNormalLogsOncePerRangeAndGivesAZeroNormal) {
    Log::setEchoLevel(LogLevel::Exception);
    TestMesh mesh = uvSphere(100, 200, 1.0f);  // 20,002 vertices
    BrushScene scene(std::move(mesh));
    scene.settings.strength = 0.5f;
    const Vector3 top{0, 1, 0};
    scene.setSamples({sampleAt({top, top}, 0.3f)});
    scene.mesh.normals[1] = {NAN, 0, 0};
    int wtf = 0;
    const ListenerId id = Log::messageReceived().add([&](const LogMessage& m) { wtf += m.message == "wtf"; });
    // A finder of its own, because the smaller vertsPerCore would stay set in the shared one.
    // 20,002 vertices at 10,000 each make two ranges, and the NaN at vertex 1 lies in the first.
    Sculpting_findverts f;
    f.max_cores = 0;
    f.processorCount = 4;
    f.vertsPerCore = 10000;  // two ranges
    const BrushPassResult result = f.find(scene.params());
    // The listener holds a reference to the local counter and must go before the first ASSERT,
    // which can leave the function early.
    Log::messageReceived().remove(id);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(f.cores_used, 2);
    EXPECT_EQ(wtf, 2);  // range 0, both copies
    EXPECT_EQ(result.av_nrml[0], Vector3::zero);
    EXPECT_EQ(result.av_nrml[1], Vector3::zero);
}

// The grid search against the plain scan for random spheres, with moves in between that send
// vertices into the overflow list and force rebuilds, under unusual scales.
TEST(VertexSearch, MatchesThePlainScan) {
    BrushScene scene(uvSphere(120, 160, 1.0f));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // The scales include a flattened axis and a mirrored one. The unit scale is listed twice, at
    // an even and an odd place, so that it meets both values of the flag passed to the search
    // below.
    const Vector3 scales[] = {{1, 1, 1}, {0, 1, 1}, {-2, 1, 0.5f}, {1, 1, 1}};
    std::vector<FoundVertex> got;
    for (int round = 0; round < 12; ++round) {
        scene.settings.hitTransformScale = scales[round % 4];
        Sculpting_findverts::Params p = scene.params();
        VertexSearch search(p, round % 2 == 0);
        for (int q = 0; q < 20; ++q) {
            VertexSearch::Sphere sphere;
            sphere.center = {unit(random) * 1.2f, unit(random) * 1.2f, unit(random) * 1.2f};
            sphere.radius = 0.05f + 0.5f * std::fabs(unit(random));
            // The limit is an exclusive upper bound on the vertex index; every third query stops
            // at 9000, and the others cover the whole mesh.
            sphere.limit = q % 3 == 0 ? 9000u : UINT32_MAX;
            search.find(sphere, got);
            std::vector<int> want;
            for (std::size_t v = 0; v < std::min<std::size_t>(sphere.limit, p.vertices.size()); ++v) {
                const Vector3 x = Vector3::Scale(p.vertices[v], p.hitTransformScale);
                if ((x - sphere.center).sqrMagnitude() <= sphere.radius * sphere.radius) want.push_back(int(v));
            }
            // The list is reused between queries, so find must replace its contents. The plain
            // loop collects indices in ascending order, and the comparison demands the same order
            // from the search, not just the same set.
            ASSERT_EQ(got.size(), want.size()) << round << " " << q;
            for (std::size_t j = 0; j < want.size(); ++j) ASSERT_EQ(got[j].index, want[j]);
        }
        // Move a random patch far (beyond one cell) and tell the index.
        std::vector<std::uint32_t> moved;
        const Vector3 c{unit(random), unit(random), unit(random)};
        for (std::uint32_t v = 0; v < scene.mesh.vertices.size(); ++v) {
            if ((scene.mesh.vertices[v] - c).sqrMagnitude() < 0.15f) {
                scene.mesh.vertices[v] += Vector3(unit(random), unit(random), unit(random)) * 0.4f;
                moved.push_back(v);
            }
        }
        // The index has to hear of every changed vertex before the next round builds a search on
        // it, or it would look for them in their old cells.
        scene.index->moved(scene.mesh.vertices, scene.mesh.triangles, moved, scene.mesh.normals);
    }
}

}  // namespace
}  // namespace morvane::sculpt_test
