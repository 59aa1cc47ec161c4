// Every sculpting tool of the strip, stroked through the real capture and brush pass across the
// default sphere (and a decimated and a remeshed one) at a working distance, over a table of
// sizes and strengths: no value that is not a number, no vertex carried more than a few brush
// radii by one stroke, no triangle folded over (except where a tool is meant to fold), and
// nothing changed outside the brush's reach.

#include "SculpterFixture.h"

#include "generators/PrimsIcoSphere.h"
#include "kernel/DMesh3.h"
#include "kernel/IsotropicRemesh.h"
#include "kernel/MeshReduce.h"
#include "platform/base/Mathf.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace morvane::sculpt_test {
namespace {

// The level-6 sphere of radius 1 a new scene starts with, white.
std::shared_ptr<Mesh> defaultSphere() {
    Material material(nullptr, "sphere");
    Node& node = Prims::IcoSphere::Create(Vector3::zero, 6, 1.0f, material, Color::white);
    std::shared_ptr<Mesh> mesh = node.getComponent<MeshRenderer>()->mesh();
    node.destroy();
    std::vector<Color> white(mesh->vertexCount(), Color::white);
    mesh->setColors(white);
    return mesh;
}

DMesh3 kernelMesh(const Mesh& mesh) {
    std::vector<Vector3d> positions;
    for (const Vector3& v : mesh.vertices()) positions.push_back({v.x, v.y, v.z});
    std::vector<std::int32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    auto made = DMesh3::fromArrays(positions, triangles);
    EXPECT_TRUE(made.ok());
    return std::move(*made);
}

std::shared_ptr<Mesh> sceneMesh(const DMesh3& m, const char* name) {
    std::vector<Vector3> v;
    for (int i = 0; i < m.maxVertexId(); ++i) {
        const Vector3d p = m.vertex(i);
        v.emplace_back(float(p.x), float(p.y), float(p.z));
    }
    std::vector<std::uint32_t> t;
    for (int i = 0; i < m.maxTriangleId(); ++i) {
        const Index3i tri = m.triangle(i);
        t.insert(t.end(), {std::uint32_t(tri[0]), std::uint32_t(tri[1]), std::uint32_t(tri[2])});
    }
    return whiteMesh(name, v, t);
}

// The same sphere reduced to half its vertices, as the decimate command leaves it.
std::shared_ptr<Mesh> decimatedSphere() {
    const DMesh3 input = kernelMesh(*defaultSphere());
    auto reduced = reduceToVertexCount(input, {.targetVertexCount = input.vertexCount() / 2});
    EXPECT_TRUE(reduced.ok());
    return sceneMesh(*reduced, "decimated");
}

// The same sphere remeshed to an even edge length, as the remesh command leaves it.
std::shared_ptr<Mesh> remeshedSphere() {
    auto remeshed = isotropicRemesh(kernelMesh(*defaultSphere()), {.targetEdgeLength = 0.03, .maxPasses = 3});
    EXPECT_TRUE(remeshed.ok());
    return sceneMesh(remeshed->mesh, "remeshed");
}

std::vector<Vector3> faceNormals(std::span<const Vector3> v, std::span<const std::uint32_t> t) {
    std::vector<Vector3> n;
    n.reserve(t.size() / 3);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        n.push_back(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).normalized());
    return n;
}

struct Surface {
    const char* name;
    std::shared_ptr<Mesh> (*make)();
};

class SphereStroke : public SculpterFixture {
protected:
    static inline const Surface* surface = nullptr;

    // The sphere fills half the view's height, as a new scene frames it.
    static constexpr float kDistance = 3.4641f;  // 2 / tan(30 degrees)

    std::shared_ptr<Mesh> makeMesh() override { return surface->make(); }
    void placeCamera(Node& eye, Camera& cam) override {
        eye.transform().setPositionAndRotation({0, 0, -kDistance}, Quaternion::identity);
        cam.orthographic = false;
        cam.fieldOfView = 60.0f;
    }
    void SetUp() override {
        SculpterFixture::SetUp();
        // The test screen is one pixel square: a screen-relative size then measures the view's
        // height, as in the app.
        UiScreen::setSize(1.0f, 1.0f);
        engine->groupe_brush_size = group(2);
        select(engine->groupe_brush_size, 0);
    }

    // The screen point over the object point (x, y) on the sphere's near side.
    Vector3 overSphere(float x, float y) const {
        const float z = -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
        Vector3 s = camera->worldToScreenPoint({x, y, z});
        s.z = 0.0f;
        return s;
    }

public:
    struct Outcome {
        float worldRadius = 0.0f;
        std::vector<Vector3> path;  // the brush points of the stroke, world
        float fingerPath = 0.0f;    // the length the finger travelled over the sphere, world
    };

    // One horizontal stroke across the sphere's face at height y, in `frames` frames.
    Outcome strokeAcross(float x0, float x1, float y, int frames) {
        Outcome out;
        out.fingerPath = std::fabs(x1 - x0) * 1.1f;  // the arc over the unit sphere, rounded up
        press(overSphere(x0, y));
        auto note = [&] {
            out.worldRadius = std::max(out.worldRadius, engine->br_size);
            out.path.push_back(engine->worldSculptPosition);
        };
        note();
        for (int i = 1; i <= frames; ++i) {
            moveTo(overSphere(x0 + (x1 - x0) * float(i) / float(frames), y));
            note();
        }
        release();
        return out;
    }

protected:
};

// Tools that carry the surface along with the finger: a stroke across the object drags it over
// itself, so these fold by design, and their moves follow the finger's path rather than the
// brush's size.
const std::set<std::string> kFollowTheFinger = {"move", "snake_hook", "pull"};
const std::set<std::string> kFolding = {"move", "snake_hook"};
// Other tools move a vertex at most this many brush radii in one stroke.
constexpr float kMaxMoveInRadii = 1.5f;

float distanceToPath(Vector3 p, const std::vector<Vector3>& path) {
    float best = INFINITY;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector3 a = path[i], b = path[i + 1], e = b - a;
        const float ee = e.sqrMagnitude();
        const float t = ee > 0.0f ? Mathf::Clamp01(Vector3::Dot(p - a, e) / ee) : 0.0f;
        best = std::min(best, (a + e * t - p).magnitude());
    }
    if (path.size() == 1) best = (path[0] - p).magnitude();
    return best;
}

struct Measure {
    float maxMove = 0.0f;      // largest vertex move, world units
    float outsideReach = 0.0f; // largest move of a vertex farther than the radius from the path
    int folded = 0;            // triangles turned by more than 120 degrees, slivers aside
    bool finite = true;
};

Measure measure(std::span<const Vector3> before, std::span<const Vector3> after, std::span<const std::uint32_t> tris,
                const SphereStroke::Outcome& o) {
    Measure m;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Vector3 a = after[i];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) m.finite = false;
        const float moved = (a - before[i]).magnitude();
        m.maxMove = std::max(m.maxMove, moved);
        if (moved > 1e-6f && distanceToPath(before[i], o.path) > o.worldRadius * 1.1f)
            m.outsideReach = std::max(m.outsideReach, moved);
    }
    const auto n0 = faceNormals(before, tris), n1 = faceNormals(after, tris);
    const float cos120 = -0.5f;
    // A sliver (a reduced mesh has a few) turns over under any smooth deformation; it is no fold
    // a user sees. Quality 1 is an equilateral triangle, 0 a degenerate one.
    std::vector<float> quality;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3 p0 = before[tris[i]], p1 = before[tris[i + 1]], p2 = before[tris[i + 2]];
        const float edges = (p1 - p0).sqrMagnitude() + (p2 - p1).sqrMagnitude() + (p0 - p2).sqrMagnitude();
        const float area = Vector3::Cross(p1 - p0, p2 - p0).magnitude() * 0.5f;
        quality.push_back(edges > 0.0f ? 4.0f * std::sqrt(3.0f) * area / edges : 0.0f);
    }
    constexpr float kSliver = 0.2f;
    for (std::size_t t = 0; t < n0.size(); ++t)
        if (Vector3::Dot(n0[t], n1[t]) < cos120 && quality[t] > kSliver) ++m.folded;
    return m;
}

}  // namespace

const Surface kSurfaces[] = {
    {"default_sphere", defaultSphere}, {"decimated_sphere", decimatedSphere}, {"remeshed_sphere", remeshedSphere}};

class StrokeProperties : public SphereStroke, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        surface = &kSurfaces[GetParam()];
        SphereStroke::SetUp();
    }
};

TEST_P(StrokeProperties, EveryToolStaysWithinReach) {
    const std::vector<Vector3> start = positions();
    const std::vector<std::uint32_t> tris = copyOf(mesh->indices());
    const float sizes[] = {0.03f, 0.1f, 0.25f, 0.5f};
    const float strengths[] = {0.1f, 0.5f, 1.0f};
    for (std::size_t t = 0; t < palette->tools.size(); ++t) {
        const auto& tool = palette->tools[t];
        if (tool.tool_type != sculptToolsSelection::tool_type::sculpter || tool.id == "vdm" || tool.id == "trim")
            continue;
        for (float size : sizes)
            for (float strength : strengths) {
                mesh->setVertices(start);
                mesh->recalculateNormals();
                std::vector<Color> white(start.size(), Color::white);
                mesh->setColors(white);
                engine->setCurrentObject();
                palette->selectTool(int(t));
                engine->brushRadius = size;
                engine->strength = strength;
                const Outcome o = strokeAcross(-0.5f, 0.5f, 0.1f, 12);
                const Measure m = measure(start, mesh->vertices(), tris, o);
                const std::string what = tool.id + " size " + std::to_string(size) + " strength " +
                                         std::to_string(strength);
                // The grab follows the finger at the object's centre depth, a little more than
                // the finger's path over the near side.
                const float reach = kFollowTheFinger.count(tool.id) ? 1.5f * o.fingerPath + o.worldRadius
                                                                     : kMaxMoveInRadii * o.worldRadius;
                EXPECT_TRUE(m.finite) << what;
                EXPECT_LE(m.maxMove, reach) << what << ": moved " << m.maxMove / o.worldRadius << " radii";
                EXPECT_EQ(m.outsideReach, 0.0f) << what << ": moved a vertex out of the brush's reach";
                if (!kFolding.count(tool.id)) EXPECT_EQ(m.folded, 0) << what << ": folded triangles";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StrokeProperties, testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kSurfaces[info.param].name); });

}  // namespace morvane::sculpt_test

namespace morvane::sculpt_test {
namespace {

class ToolPromises : public SphereStroke {
protected:
    void SetUp() override {
        surface = &kSurfaces[0];
        SphereStroke::SetUp();
    }
    // Distances of the vertices near the stroke's line to the plane through its anchor that
    // touches the sphere there (positive outside), before and after a stroke with `tool`.
    struct Band {
        std::vector<float> before, after;
        float radius = 0.0f;
    };
    Band strokeBand(const char* tool, float size, float strength) {
        const std::vector<Vector3> start = positions();
        int index = -1;
        for (std::size_t t = 0; t < palette->tools.size(); ++t)
            if (palette->tools[t].id == tool) index = int(t);
        palette->selectTool(index);
        engine->brushRadius = size;
        engine->strength = strength;
        const Outcome o = strokeAcross(-0.2f, 0.2f, 0.1f, 12);
        const Vector3 anchor = o.path.front();
        const Vector3 normal = anchor.normalized();
        Band band;
        band.radius = o.worldRadius;
        for (std::size_t i = 0; i < start.size(); ++i) {
            if (distanceToPath(start[i], o.path) > 0.25f * o.worldRadius) continue;
            band.before.push_back(Vector3::Dot(start[i] - anchor, normal));
            band.after.push_back(Vector3::Dot(mesh->vertices()[i] - anchor, normal));
        }
        return band;
    }
    static std::size_t nearestVertex(const std::vector<Vector3>& v, Vector3 p) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < v.size(); ++i)
            if ((v[i] - p).sqrMagnitude() < (v[best] - p).sqrMagnitude()) best = i;
        return best;
    }
    static float spread(const std::vector<float>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    }
};

TEST_F(ToolPromises, FlattenMakesAFlatFacetAtTheAnchor) {
    const Band band = strokeBand("flatten", 0.25f, 0.5f);
    ASSERT_FALSE(band.after.empty());
    for (float h : band.after) EXPECT_NEAR(h, 0.0f, 0.1f * band.radius);
    EXPECT_GT(spread(band.before), 0.2f * band.radius);  // the sphere curved away before
}

TEST_F(ToolPromises, PlanarCutsDownToAFlatPlaneAndNeverRaises) {
    const Band band = strokeBand("planar", 0.25f, 0.5f);
    ASSERT_FALSE(band.after.empty());
    for (std::size_t i = 0; i < band.after.size(); ++i) EXPECT_LE(band.after[i], band.before[i] + 1e-5f);
    EXPECT_LT(spread(band.after), 0.5f * spread(band.before));
}

TEST_F(ToolPromises, ClayBuildupRaisesFlatterThanStandard) {
    // Four strokes laid over one line, then across the middle of it: how high the flank half a
    // radius out is raised, as a share of the raise on the line. A flat layer keeps its flanks
    // up (one stroke shows little of it: each sample lifts the flanks toward its plane by 8 K).
    const std::vector<Vector3> start = positions();
    auto flankShare = [&](const char* tool) {
        mesh->setVertices(start);
        mesh->recalculateNormals();
        engine->setCurrentObject();
        for (int layer = 0; layer < 4; ++layer) strokeBand(tool, 0.25f, 0.5f);
        const float r = engine->br_size;
        double centre = 0, flank = 0;
        int centres = 0, flanks = 0;
        for (std::size_t i = 0; i < start.size(); ++i) {
            const Vector3 p = start[i];
            if (p.z > 0.0f || std::fabs(p.x) > 0.03f) continue;
            const float d = std::fabs(p.y - 0.1f);
            const float raise = mesh->vertices()[i].magnitude() - p.magnitude();
            if (d < 0.15f * r) centre += raise, ++centres;
            else if (d > 0.4f * r && d < 0.6f * r) flank += raise, ++flanks;
        }
        EXPECT_GT(centres, 0);
        EXPECT_GT(flanks, 0);
        return float((flank / flanks) / (centre / centres));
    };
    const float standard = flankShare("standard");
    const float clay = flankShare("clay_buildup");
    EXPECT_GT(clay, standard + 0.05f) << "standard " << standard << ", clay buildup " << clay;
}

TEST_F(ToolPromises, DragInflateSwellsTheTouchedPlaceAsTheFingerDrags) {
    // Whatever the brush type, the drag inflate grows from the touch point with the drag.
    const std::vector<Vector3> start = positions();
    int index = -1;
    for (std::size_t t = 0; t < palette->tools.size(); ++t)
        if (palette->tools[t].id == "drag_inflate") index = int(t);
    palette->selectTool(index);
    engine->brushRadius = 0.25f;
    press(overSphere(0.0f, 0.1f));
    float lastRaise = 0.0f;
    for (int i = 1; i <= 4; ++i) {
        moveTo(overSphere(0.05f * float(i), 0.1f));
        const float raise = mesh->vertices()[nearestVertex(start, {0.0f, 0.1f, -0.995f})].magnitude() - 1.0f;
        EXPECT_GT(raise, lastRaise) << "frame " << i;
        lastRaise = raise;
    }
    release();
    EXPECT_GT(lastRaise, 0.0f);
    EXPECT_LT(lastRaise, 0.5f);
}

}  // namespace
}  // namespace morvane::sculpt_test
