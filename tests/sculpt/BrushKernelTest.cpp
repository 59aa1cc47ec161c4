#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/ThreadSculpt.h"
#include "ui/CurveSnapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace morvane::sculpt_test {
namespace {

// A map whose every sample is the same offset (and colour).
class ConstantMap final : public DisplacementStampMap {
public:
    ConstantMap(Vector3 offset, float measure) : offset_(offset), measure_(measure) {}
    float measure() const override { return measure_; }
    bool has_colors() const override { return false; }
    bool has_gloss() const override { return false; }
    bool has_metal() const override { return false; }
    Data get_data(Vector3, float, Vector3, float, float) const override { return {offset_, Color::white, 0, 0}; }

private:
    Vector3 offset_;
    float measure_;
};

// The flat 101 x 101 grid (spacing 0.01, facing +Y), one sample at the centre, radius 0.5, linear
// falloff, strength 0.5 (L = 0.5, k = a = -0.05, K = 0.05), the touch dragged 10 pixels right.
constexpr float kStrength = 0.5f;
constexpr int kCount = 101;

int vertexAt(int x, int z) { return (z + kCount / 2) * kCount + (x + kCount / 2); }

// Probes at distances 0, 0.25, 0.5 and 0.52 from the centre (coordinates in hundredths).
struct Probe {
    int x, z;
};
constexpr Probe kProbes[] = {{0, 0}, {15, 20}, {50, 0}, {48, 20}};

BrushScene gridScene(int tool) {
    BrushScene scene(flatGrid(kCount));
    Sculpting_findverts::Params& s = scene.settings;
    s.currentTool = tool;
    s.strength = kStrength;
    s.strength_real = 1.0f;
    s.firsthit_position = {100, 100, 0};
    s.inputPosition = {110, 100, 0};
    s.zoomscale = 0.01f;
    s.zoomscale2 = 100.0f;  // drag factor D = 10 * 10 / 100 = 1
    s.screenPoint = {0.1f, 0, 0};
    s.selected_vdm_map = std::make_shared<ConstantMap>(Vector3(0, -0.5f, 0), 1.0f);
    scene.setSamples({sampleAt({{0, 0, 0}}, 0.5f)});
    return scene;
}

BrushPassResult runThreaded(BrushScene& scene, Sculpting_findverts& finder) {
    const BrushPassResult result = finder.find(scene.params());
    EXPECT_TRUE(result.ok()) << result.error;
    return result;
}

BrushPassResult runSingle(BrushScene& scene) {
    ThreadSculpt job;
    static_cast<Sculpting_findverts::Params&>(job) = scene.params();
    job.Start();
    job.Join();
    EXPECT_EQ(job.state(), ThreadedJob::State::Done);
    EXPECT_TRUE(job.done);
    EXPECT_TRUE(job.result.ok()) << job.result.error;
    return job.result;
}

Sculpting_findverts& threadedFinder() {
    static Sculpting_findverts finder;
    finder.max_cores = 0;
    finder.processorCount = 4;
    finder.apply_painting = true;
    return finder;
}

// Where a probe at (x, 0, z) with weight w ends for each row, from the kernel table with
// n = (0, -1, 0), P = B = 0, stroke direction +X, m = 1 and f = f0 = w.
using Expected = std::function<void(double& x, double& y, double& z, double w)>;
struct Row {
    int tool;
    Expected expected;
};

const double L = kStrength, k = -kStrength / 10, K = kStrength / 10, a = k;
// The plane rows' depths are held to half the radius (0.25 here).
const double kDepth = 0.25;
const Row kRows[] = {
    {0, [](double&, double& y, double&, double w) { y += -a * w; }},
    {1, [](double&, double& y, double&, double w) { y += 1.5 * K * w; }},
    {2, [](double&, double& y, double&, double w) { y += -a * w; }},
    {3, [](double& x, double&, double&, double w) { x += 0.1 * w * 0.5 * w; }},
    {4, [](double&, double& y, double&, double w) { y += K * 0.01 * 10 * 2 * w; }},
    {5, [](double&, double& y, double&, double w) { y -= std::min(50 * K, kDepth) * w; }},
    {6, [](double&, double&, double&, double) {}},
    {7, [](double&, double&, double&, double) {}},
    {8,
     [](double&, double& y, double& z, double w) {
         y = a * w;  // v -= n m a g with g = w
         const double pull = std::clamp(10 * K * w, 0.0, 1.0);
         y += (0 - y) * pull;
         z += (0 - z) * pull;
     }},
    {9,
     [](double& x, double&, double& z, double w) {
         const double theta = 10 * w * std::numbers::pi / 180;  // about -Y
         const double x0 = x, z0 = z;
         x = x0 * std::cos(theta) - z0 * std::sin(theta);
         z = x0 * std::sin(theta) + z0 * std::cos(theta);
     }},
    {11, [](double& x, double&, double&, double w) { x += 0.1 * w * w; }},
    {12, [](double& x, double&, double&, double w) { x += -a * w; }},
    {13, [](double&, double&, double& z, double w) { z -= z * std::clamp(K * w, 0.0, 1.0); }},
    {14,
     [](double& x, double&, double& z, double w) {
         x += -x * a * w;
         z += -z * a * w;
     }},
    {16, [](double&, double& y, double&, double w) { y += K * w; }},
    {18, [](double&, double& y, double&, double w) { y -= 16 * K * std::min(8 * K, kDepth) * w; }},
    {19, [](double&, double&, double&, double) {}},
    {20, [](double&, double& y, double&, double) { y += 0.5 * 0.125 * 2 * 0.5; }},  // no falloff
    {21, [](double&, double& y, double&, double w) { y += std::min(w, L); }},
    {22, [](double&, double& y, double&, double w) { y += -a * w; }},
    {23, [](double&, double&, double&, double) {}},
};

class KernelRows : public testing::TestWithParam<std::tuple<Row, bool>> {};

TEST_P(KernelRows, FlatGridDisplacementAtFourDistances) {
    Log::setEchoLevel(LogLevel::Exception);
    const auto& [row, single] = GetParam();
    BrushScene scene = gridScene(row.tool);
    if (single) runSingle(scene);
    else runThreaded(scene, threadedFinder());
    for (const Probe& probe : kProbes) {
        const Vector3 start(float(probe.x) / 100.0f, 0.0f, float(probe.z) / 100.0f);  // some rows renew oldverts
        double x = start.x, y = start.y, z = start.z;
        const double dd = x * x + z * z;
        if (dd <= 0.25) row.expected(x, y, z, 1 - dd / 0.25);
        const Vector3 got = scene.mesh.vertices[vertexAt(probe.x, probe.z)];
        EXPECT_NEAR(got.x, x, 1e-5) << "row " << row.tool << " at " << std::sqrt(dd);
        EXPECT_NEAR(got.y, y, 1e-5) << "row " << row.tool << " at " << std::sqrt(dd);
        EXPECT_NEAR(got.z, z, 1e-5) << "row " << row.tool << " at " << std::sqrt(dd);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWorkers, KernelRows, testing::Combine(testing::ValuesIn(kRows), testing::Bool()),
                         [](const auto& info) {
                             return "row" + std::to_string(std::get<0>(info.param).tool) +
                                    (std::get<1>(info.param) ? "_single" : "_threaded");
                         });

TEST(BrushKernel, PaintMovesColourGlossAndMetalNeverPositions) {
    for (bool single : {false, true}) {
        BrushScene scene = gridScene(0);
        Sculpting_findverts::Params& s = scene.settings;
        s.painting = true;
        s.paintColor = Color::red;
        s.paint_gloss_metal = true;
        s.paint_color = s.paint_gloss = true;
        s.glossiness_value = 1.0f;
        if (single) runSingle(scene);
        else runThreaded(scene, threadedFinder());
        EXPECT_TRUE(sameBytes(scene.mesh.vertices, scene.oldverts));
        const int a = vertexAt(15, 20);  // w = 0.75: p = L m f = 0.375
        EXPECT_NEAR(scene.mesh.colors[a].g, 1 - 0.375, 1e-6);
        EXPECT_NEAR(scene.mesh.colors[a].r, 1, 1e-6);
        EXPECT_EQ(scene.mesh.colors[a].a, 1.0f);
        EXPECT_NEAR(scene.gloss[a], 0.5 + 0.375 * 0.5, 1e-6);
        EXPECT_EQ(scene.metal[a], 0.0f);  // not painted
    }
    // The threaded pass paints gloss only while the pass is announced as painting.
    BrushScene scene = gridScene(0);
    scene.settings.painting = true;
    scene.settings.paint_gloss_metal = scene.settings.paint_gloss = true;
    scene.settings.glossiness_value = 1.0f;
    Sculpting_findverts finder;
    finder.max_cores = 0;
    finder.apply_painting = false;
    runThreaded(scene, finder);
    EXPECT_EQ(scene.gloss[vertexAt(0, 0)], 0.5f);
}

TEST(BrushKernel, MaskingMovesAlphaAndMaskedVerticesStayPut) {
    BrushScene scene = gridScene(0);
    scene.settings.masking = true;
    runThreaded(scene, threadedFinder());
    EXPECT_NEAR(scene.mesh.colors[vertexAt(15, 20)].a, 1 - 0.5 * 0.75, 1e-6);
    EXPECT_EQ(scene.mesh.colors[vertexAt(48, 20)].a, 1.0f);
    EXPECT_TRUE(sameBytes(scene.mesh.vertices, scene.oldverts));

    // Inverted masking raises the alpha, clamped to 1.
    BrushScene inverted = gridScene(0);
    inverted.settings.masking = inverted.settings.isInvert = true;
    for (Color& c : inverted.mesh.colors) c.a = 0.2f;
    runThreaded(inverted, threadedFinder());
    EXPECT_NEAR(inverted.mesh.colors[vertexAt(15, 20)].a, 0.2 + 0.375, 1e-6);
    EXPECT_EQ(inverted.mesh.colors[vertexAt(0, 0)].a, 0.7f);

    // A fully masked vertex is not sculpted.
    BrushScene masked = gridScene(0);
    masked.mesh.colors[vertexAt(0, 0)].a = 0.0f;
    runThreaded(masked, threadedFinder());
    EXPECT_EQ(masked.mesh.vertices[vertexAt(0, 0)].y, 0.0f);
    EXPECT_GT(masked.mesh.vertices[vertexAt(1, 0)].y, 0.0f);
}

// The smoothing step in list order, in double: each vertex moves toward the average of itself
// and its triangles' other corners (as they are by then) by `fraction`.
void smoothInOrder(std::vector<std::array<double, 3>>& v, const TestMesh& mesh, const std::vector<int>& order,
                   const std::function<double(int)>& fraction) {
    for (int i : order) {
        std::array<double, 3> sum = v[i];
        int count = 1;
        for (int j = 0; j < mesh.nears.count[i]; ++j) {
            const int start = mesh.nears.indexs[i][j];
            for (int c = 0; c < 3; ++c) {
                const int w = int(mesh.triangles[start + c]);
                if (w == i) continue;
                for (int k = 0; k < 3; ++k) sum[k] += v[w][k];
                ++count;
            }
        }
        for (int k = 0; k < 3; ++k) v[i][k] += (sum[k] / count - v[i][k]) * fraction(i);
    }
}

std::vector<std::array<double, 3>> asDouble(const std::vector<Vector3>& v) {
    std::vector<std::array<double, 3>> out;
    for (const Vector3& p : v) out.push_back({p.x, p.y, p.z});
    return out;
}

std::vector<int> foundInOrder(const std::vector<Vector3>& v, float radius) {
    std::vector<int> order;
    for (int i = 0; i < int(v.size()); ++i)
        if (v[i].sqrMagnitude() <= radius * radius) order.push_back(i);
    return order;
}

void expectNear(const std::vector<Vector3>& got, const std::vector<std::array<double, 3>>& want) {
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 3; ++k) ASSERT_NEAR(got[i][k], want[i][k], 2e-6) << "vertex " << i;
}

TEST(BrushKernel, SmoothingIgnoresFalloffAndPressureAndSeesEarlierMoves) {
    BrushScene scene = gridScene(0);
    scene.settings.smoothing = true;
    const Vector3 zero[] = {{0, 0, 0}, {1, 0, 0}};
    scene.settings.bezier_falloff = CurveSnapshot::create(zero, 1.0f);  // falloff 0 everywhere
    scene.strokes[0].pressure = 0.1f;
    for (int i : {vertexAt(0, 0), vertexAt(3, 1), vertexAt(-10, 4)}) scene.mesh.vertices[i].y = 0.1f;
    const auto found = foundInOrder(scene.mesh.vertices, 0.5f);
    auto want = asDouble(scene.mesh.vertices);
    smoothInOrder(want, scene.mesh, found, [](int) { return L; });
    runThreaded(scene, threadedFinder());
    expectNear(scene.mesh.vertices, want);
}

TEST(BrushKernel, AutomaticSmoothingFollowsTheKernelAndPaintsTwice) {
    BrushScene scene = gridScene(0);
    scene.settings.auto_smooth = 0.3f;
    scene.settings.sculpt_paint = true;
    scene.settings.paintColor = Color::black;
    const auto found = foundInOrder(scene.mesh.vertices, 0.5f);
    auto want = asDouble(scene.mesh.vertices);
    for (int i : found) want[i][1] += -a * (1 - scene.mesh.vertices[i].sqrMagnitude() / 0.25);
    smoothInOrder(want, scene.mesh, found, [](int) { return 0.3; });
    runThreaded(scene, threadedFinder());
    expectNear(scene.mesh.vertices, want);
    const double p = L * 0.75;  // w = 0.75 at the probe
    EXPECT_NEAR(scene.mesh.colors[vertexAt(15, 20)].r, (1 - p) * (1 - p), 1e-6);
}

TEST(BrushKernel, ScaledNodeRunsKernelsOnScaledPositions) {
    struct Case {
        Vector3 scale;
        int x;            // probe (x, 0, 0) in hundredths
        double expected;  // its y afterwards
    };
    const Case cases[] = {
        {{1, 1, 1}, 30, -a * (1 - 0.09 / 0.25)},
        {{2, 2, 2}, 10, -a * (1 - 0.04 / 0.25) / 2},
        {{2, 2, 2}, 30, 0.0},  // 0.6 away once scaled
        {{1, 4, 1}, 20, -a * (1 - 0.04 / 0.25) / 4},
    };
    for (const Case& c : cases) {
        BrushScene scene = gridScene(0);
        scene.settings.hitTransformScale = c.scale;
        runThreaded(scene, threadedFinder());
        EXPECT_NEAR(scene.mesh.vertices[vertexAt(c.x, 0)].y, c.expected, 1e-6) << c.scale.x << " " << c.x;
        EXPECT_NEAR(scene.mesh.vertices[vertexAt(c.x, 0)].x, c.x / 100.0, 1e-6);
    }
}

TEST(BrushKernel, ColourBlurWithFullAmountTakesTheLastNeighboursColour) {
    BrushScene scene = gridScene(27);
    scene.settings.strength = 4.0f;  // q = clamp(L alpha / 2) = 1
    for (std::size_t i = 0; i < scene.mesh.colors.size(); ++i) scene.mesh.colors[i] = Color(float(i % 7) / 7, 0, 0, 1);
    const std::vector<Color> before = scene.mesh.colors;
    scene.setSamples({sampleAt({{0, 0, 0}}, 0.005f)});  // the centre alone
    runThreaded(scene, threadedFinder());
    const int centre = vertexAt(0, 0);
    const auto& nears = scene.mesh.nears;
    const int start = nears.indexs[centre][nears.count[centre] - 1];
    std::uint32_t last = 0;
    for (int c = 0; c < 3; ++c)
        if (scene.mesh.triangles[start + c] != std::uint32_t(centre)) last = scene.mesh.triangles[start + c];
    EXPECT_EQ(scene.mesh.colors[centre], before[last]);
}

TEST(BrushKernel, OffsetsOfABrushSmallerThanTheReferenceShrinkWithIt) {
    // Radius 0.05 is a fifth of the reference radius: offsets are a fifth of the formulas', so a
    // small brush makes a proportionally small change. Factors that are not lengths (the pinch
    // toward the stroke line) stay as they are.
    struct Case {
        int tool;
        double centreY;  // the centre's y afterwards
    };
    const double rho = 0.05 / 0.25;
    const Case cases[] = {{0, -a * rho}, {2, -a * rho}, {16, K * rho}, {21, std::min(1.0, L) * rho}, {22, -a * rho}};
    for (const Case& c : cases) {
        BrushScene scene = gridScene(c.tool);
        scene.setSamples({sampleAt({{0, 0, 0}}, 0.05f)});
        runThreaded(scene, threadedFinder());
        EXPECT_NEAR(scene.mesh.vertices[vertexAt(0, 0)].y, c.centreY, 1e-6) << "row " << c.tool;
    }
}

TEST(BrushKernel, PlaneToolsKeepTheAnchorNormalAndLeaveWhatIsOutOfReach) {
    // The first pass measures the copies' normals at the anchor and reports them.
    BrushScene first = gridScene(6);
    const BrushPassResult measured = runThreaded(first, threadedFinder());
    ASSERT_EQ(measured.anchor_normals.size(), 1u);
    EXPECT_NEAR(measured.anchor_normals[0].y, -1.0f, 1e-6);

    // A later pass keeps the given plane: a flatten toward the plane through the anchor tilted
    // about X moves every vertex along that plane's normal, onto it at the centre of the brush.
    BrushScene later = gridScene(6);
    const std::vector<Vector3> tilted{Vector3(0, -1, -1).normalized()};
    later.settings.BrushSculptNormal = tilted;
    later.setSamples({sampleAt({{0, 0, 0.1f}}, 0.5f)});
    const BrushPassResult kept = runThreaded(later, threadedFinder());
    EXPECT_TRUE(kept.anchor_normals.empty());
    const Vector3 moved = later.mesh.vertices[vertexAt(0, 10)] - Vector3(0, 0, 0.1f);
    EXPECT_GT(moved.magnitude(), 1e-3f);
    EXPECT_NEAR(std::fabs(Vector3::Dot(moved.normalized(), tilted[0])), 1.0f, 1e-4f);

    // The plane through an anchor raised above the grid pulls the centre up to it, unless it
    // lies farther than the radius (0.4) away.
    for (const float height : {0.3f, 0.5f}) {
        BrushScene raised = gridScene(6);
        raised.setSamples({sampleAt({{0, 0, 0}}, 0.4f)});
        raised.anchors[0] = {0, height, 0};
        runThreaded(raised, threadedFinder());
        EXPECT_NEAR(raised.mesh.vertices[vertexAt(0, 0)].y, height <= 0.4f ? height : 0.0f, 1e-6) << height;
    }
}

TEST(BrushKernel, SmoothingAveragesEveryNeighbourAndGoesHalfWayAtMost) {
    // A vertex raised at the centre of a regular fan of eight triangles (more than the neighbour
    // table's six columns): the average of all eight keeps it on the axis, and relax (100 times
    // the strength) moves it half way down, not all the way.
    TestMesh fan;
    fan.vertices.push_back({0, 0.2f, 0});
    for (int k = 0; k < 8; ++k) {
        const float angle = float(k) * std::numbers::pi_v<float> / 4.0f;
        fan.vertices.push_back({0.1f * std::cos(angle), 0.0f, 0.1f * std::sin(angle)});
    }
    for (std::uint32_t k = 0; k < 8; ++k) fan.triangles.insert(fan.triangles.end(), {0, 1 + (k + 1) % 8, 1 + k});
    fan.normals = fullNormals(fan.vertices, fan.triangles);
    fan.colors.assign(fan.vertices.size(), Color::white);
    fan.nears = neighbourTable(fan.vertices.size(), fan.triangles);
    BrushScene scene(std::move(fan));
    scene.settings.currentTool = 17;
    scene.settings.strength = 0.5f;
    scene.setSamples({sampleAt({{0, 0.2f, 0}}, 0.05f)});  // the centre alone
    runThreaded(scene, threadedFinder());
    const Vector3 centre = scene.mesh.vertices[0];
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-6f);
    // The average of the centre (counted once) and sixteen corners at height 0 is 0.2 / 17.
    EXPECT_NEAR(centre.y, 0.2f + (0.2f / 17.0f - 0.2f) * 0.5f, 1e-6f);
}

}  // namespace
}  // namespace morvane::sculpt_test
