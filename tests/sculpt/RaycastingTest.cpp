/*
 * Tests ray casts against triangle lists, by hand-made triangles with known answers and by random
 * rays at a sphere. Each cast runs as a scan and through a TriangleTree, and both must agree
 * exactly with referenceCast, the plain scan. Later tests cover a tree refitted after vertices
 * move, arrays that do not fit together, and casts on a scene object, where scale, active flag and
 * hidden mask come from the object and static state.
 */
#include "SculptTestSupport.h"

#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/TriangleTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace morvane::sculpt_test {
namespace {

// Triangles in planes z = const, facing -Z (towards a ray along +Z), given by their corners.
struct Soup {
    std::vector<Vector3> verts, norms;
    std::vector<std::uint32_t> tris;
    std::vector<Color> colors;

    // Each triangle gets three vertices of its own, so triangle t has its corners at 3t, 3t + 1
    // and 3t + 2. A test can therefore change one corner's normal or colour without touching a
    // neighbour.
    void add(Vector3 a, Vector3 b, Vector3 c, Vector3 normal = {0, 0, -1}) {
        const auto i = std::uint32_t(verts.size());
        verts.insert(verts.end(), {a, b, c});
        norms.insert(norms.end(), {normal, normal, normal});
        colors.insert(colors.end(), 3, Color::white);
        tris.insert(tris.end(), {i, i + 1, i + 2});
    }
    // One right triangle, the half of a 2 by 2 square where x + y <= 0; a ray through (-0.5, -0.5)
    // crosses it.
    void square(float z, Vector3 normal = {0, 0, -1}) { add({-1, -1, z}, {-1, 1, z}, {1, -1, z}, normal); }
};

struct Cast {
    bool found = false;
    Raycasting::RayHit hit;
};

// The three paths: the parallel scan, the tree, and the plain scan on two processors.
std::array<Cast, 3> castAll(const Soup& s, Vector3 o, Vector3 d, Raycasting::Target target = {}) {
    std::array<Cast, 3> out;
    out[0].found = Raycasting::cast(target, o, d, s.verts, s.norms, s.tris, s.colors, out[0].hit);
    // A tree must also build from an empty list, since the empty soup comes through here.
    auto tree = TriangleTree::build(s.verts, s.tris);
    EXPECT_TRUE(tree);
    out[1].found = Raycasting::cast(target, o, d, s.verts, s.norms, s.tris, s.colors, out[1].hit, &*tree);
    out[2].found = referenceCast(target, o, d, s.verts, s.norms, s.tris, s.colors, out[2].hit, 2);
    return out;
}

// Every path gives the plain scan's hit bit for bit; the point is near `point`.
void expectAll(const std::array<Cast, 3>& casts, bool found, Vector3 point, Vector3 normal) {
    for (const Cast& c : casts) {
        EXPECT_EQ(c.found, found);
        // The point must equal the plain scan's exactly, while the hand-written expectation gets a
        // small tolerance for rounding. For a miss the callers pass zero vectors, so a failed cast
        // must leave a zero hit.
        EXPECT_EQ(c.hit.point, casts[2].hit.point);
        EXPECT_TRUE(Vector3::ApproxEqual(c.hit.point, point, 1e-5f));
        EXPECT_EQ(c.hit.normal, normal);
    }
}

TEST(Raycasting, InactiveObjectAndEmptyListMiss) {
    Soup s;
    s.square(0);
    Raycasting::Target inactive;
    inactive.active = false;
    expectAll(castAll(s, {0.2f, 0.2f, -5}, {0, 0, 1}, inactive), false, {}, {});
    Soup empty;
    expectAll(castAll(empty, {0, 0, -5}, {0, 0, 1}), false, {}, {});
}

TEST(Raycasting, FacingTestReadsOnlyTheFirstCornerNormal) {
    Soup s;
    s.square(0);
    s.norms[0] = {0, 0, 1};  // along the ray: skipped although the other corners face it
    expectAll(castAll(s, {-0.5f, -0.5f, -5}, {0, 0, 1}), false, {}, {});
    s.norms[0] = {0.3f, 0, -0.8f};
    s.norms[1] = s.norms[2] = {0, 0, 1};
    // The normal returned is the stored first-corner normal, not the face normal.
    expectAll(castAll(s, {-0.5f, -0.5f, -5}, {0, 0, 1}), true, {-0.5f, -0.5f, 0}, {0.3f, 0, -0.8f});
}

TEST(Raycasting, HiddenMaskPassesThroughPartlyMaskedTriangles) {
    Soup s;
    s.square(0);
    s.square(1);
    // One corner slightly below full alpha is enough to hide the whole front triangle. With the
    // mask on, the ray goes on to the one at z = 1.
    s.colors[1].a = 0.99f;
    Raycasting::Target hidden;
    hidden.mask_hidden = true;
    expectAll(castAll(s, {-0.5f, -0.5f, -5}, {0, 0, 1}, hidden), true, {-0.5f, -0.5f, 1}, {0, 0, -1});
    expectAll(castAll(s, {-0.5f, -0.5f, -5}, {0, 0, 1}), true, {-0.5f, -0.5f, 0}, {0, 0, -1});
}

TEST(Raycasting, ScaleOtherThanExactlyOneScalesTheVertices) {
    Soup s;
    s.add({0.6f, -0.2f, 0.5f}, {0.6f, 0.2f, 0.5f}, {0.9f, -0.2f, 0.5f});
    const Vector3 o{1.3f, -0.1f, -5}, d{0, 0, 1};
    // Unscaled, the triangle spans x from 0.6 to 0.9 and the ray at x = 1.3 passes it. Doubled, it
    // spans 1.2 to 1.8 and moves from z = 0.5 to z = 1, while the ray stays as given.
    expectAll(castAll(s, o, d), false, {}, {});
    Raycasting::Target doubled;
    doubled.scale = {2, 2, 2};
    expectAll(castAll(s, o, d, doubled), true, {1.3f, -0.1f, 1.0f}, {0, 0, -1});
    // A ray starting on the surface (t below the epsilon) does not hit that triangle.
    expectAll(castAll(s, {1.3f, -0.1f, 1.0f}, d, doubled), false, {}, {});
}

TEST(Raycasting, EqualDistanceGoesToTheLaterTriangleAcrossWorkerRanges) {
    Soup s;
    s.square(2, {0, 0, -1});
    // 20,001 triangles: two worker ranges of 10,000 and 10,001 on two processors.
    for (int i = 1; i < 20000; ++i) s.add({5, 5, float(i)}, {5, 6, float(i)}, {6, 5, float(i)});
    // The first and last triangles have the same corners and differ only in their normals, so the
    // returned normal tells which one won. The fillers between them start at x = 5 and y = 5, away
    // from the ray.
    s.square(2, {0, 0, -0.5f});
    ASSERT_EQ(s.tris.size() / 3, 20001u);
    expectAll(castAll(s, {-0.5f, -0.5f, -5}, {0, 0, 1}), true, {-0.5f, -0.5f, 2}, {0, 0, -0.5f});
}

// Random rays at a sphere: from outside towards it (many near the silhouette, grazing), from
// inside, and across it, under several scales and with hidden mask.
TEST(Raycasting, TreeAndScanMatchThePlainScanBitForBit) {
    TestMesh mesh = uvSphere(60, 90, 1.0f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // About one vertex in twenty gets a lower alpha, so the hidden-mask runs have triangles to
    // skip.
    for (Color& c : mesh.colors) c.a = unit(random) > 0.9f ? 0.5f : 1.0f;
    std::unique_ptr<SculptIndex> index = SculptIndex::build(mesh.vertices, mesh.triangles);
    ASSERT_TRUE(index);

    const Vector3 scales[] = {{1, 1, 1}, {2, 2, 2}, {1, 0.5f, 3}, {-1, 1, 1}};
    int hits = 0;
    auto check = [&](int rays) {
        for (const Vector3 scale : scales) {
            for (bool hidden : {false, true}) {
                Raycasting::Target target{true, scale, hidden};
                for (int r = 0; r < rays; ++r) {
                    Vector3 o{unit(random) * 4, unit(random) * 4, unit(random) * 4};
                    if (r % 5 == 0) o = o * 0.1f;  // inside
                    Vector3 aim{unit(random), unit(random), unit(random)};
                    if (r % 3 == 0) aim = aim.normalized() * 1.0f;  // on the unit sphere: grazing rays
                    // The aim point is scaled like the mesh, so it keeps its place relative to the
                    // stretched sphere. The direction is left unnormalized, which makes the casts
                    // handle any length.
                    const Vector3 dir = Vector3::Scale(aim, scale) - o;
                    Raycasting::RayHit fast, tree, plain;
                    const bool a = Raycasting::cast(target, o, dir, mesh.vertices, mesh.normals, mesh.triangles,
                                                    mesh.colors, fast);
                    const bool b = Raycasting::cast(target, o, dir, mesh.vertices, mesh.normals, mesh.triangles,
                                                    mesh.colors, tree, &index->tree());
                    const bool c = referenceCast(target, o, dir, mesh.vertices, mesh.normals, mesh.triangles,
                                                 mesh.colors, plain, 4);
                    ASSERT_EQ(a, c);
                    ASSERT_EQ(b, c);
                    ASSERT_EQ(fast.point, plain.point) << r;
                    ASSERT_EQ(tree.point, plain.point) << r;
                    ASSERT_EQ(tree.normal, plain.normal);
                    // Counts the plain scan's hits. One check casts 250 rays for 4 scales and 2
                    // mask settings, 2,000 in all, and the minimum below makes sure that the
                    // comparison does not rest mostly on misses.
                    hits += c;
                }
            }
        }
    };
    check(250);
    EXPECT_GT(hits, 800);

    // Dent the surface, refit the tree with the moved vertices only, and compare again.
    std::vector<std::uint32_t> moved;
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        if (mesh.vertices[v].x > 0.3f) {
            // Pulls the vertex towards the centre, to between 0.4 and 0.8 of its distance, with a
            // new factor for each one so that the surface turns rough.
            mesh.vertices[v] = mesh.vertices[v] * (0.6f + 0.2f * unit(random));
            moved.push_back(v);
        }
    }
    // This must run before the next check, and the list must name every changed vertex: the tree
    // and the normals are updated from it. The normals are then compared byte for byte with a full
    // recomputation.
    index->moved(mesh.vertices, mesh.triangles, moved, mesh.normals);
    ASSERT_TRUE(sameBytes(mesh.normals, fullNormals(mesh.vertices, mesh.triangles)));
    check(250);
}

TEST(Raycasting, RefusesArraysThatDoNotFit) {
    Log::setEchoLevel(LogLevel::Exception);
    Soup s;
    s.square(0);
    auto tree = TriangleTree::build(s.verts, s.tris);
    Soup other;
    other.square(0);
    other.square(1);
    // Starts with a non-zero hit, so the zero point afterwards proves that a refused cast clears
    // it.
    Raycasting::RayHit hit{{1, 1, 1}, {1, 1, 1}};
    // The tree was built for one triangle but the arrays hold two, so they cannot belong together.
    EXPECT_FALSE(Raycasting::cast(Raycasting::Target{}, {0, 0, -5}, {0, 0, 1}, other.verts, other.norms, other.tris,
                                  other.colors, hit, &*tree));
    EXPECT_EQ(hit.point, Vector3::zero);
    std::vector<Vector3> fewNormals(2);
    EXPECT_FALSE(Raycasting::cast(Raycasting::Target{}, {0, 0, -5}, {0, 0, 1}, s.verts, fewNormals, s.tris, s.colors, hit));
    // The soup has vertices 0 to 2, so index 7 is out of range.
    const std::uint32_t bad[] = {0, 1, 7};
    EXPECT_FALSE(TriangleTree::build(s.verts, bad));
    // A scan never hits a triangle naming a vertex it does not have.
    EXPECT_FALSE(Raycasting::cast(Raycasting::Target{}, {-0.5f, -0.5f, -5}, {0, 0, 1}, s.verts, s.norms, bad, s.colors, hit));
}

TEST(Raycasting, SceneObjectCastReadsActiveFlagNodeScaleAndHideMask) {
    Log::setEchoLevel(LogLevel::Exception);
    FrameLoop::reset();
    Soup s;
    s.add({0.6f, -0.2f, 0.5f}, {0.6f, 0.2f, 0.5f}, {0.9f, -0.2f, 0.5f});
    auto mesh = std::make_shared<Mesh>("soup");
    mesh->setVertices(s.verts);
    mesh->setTriangles(s.tris);
    Node& node = Node::create("object");
    node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr, "m"));
    // The node's scale takes the place of Target's: the arrays passed to the cast stay unscaled,
    // and the hit is expected at the doubled position.
    node.transform().setLocalScale({2, 2, 2});
    std::string error;
    auto record = ObjectsManager::Objects::create(&node, mesh, node.getComponent<MeshRenderer>()->material(), false,
                                                  Vector3::one, Vector3::zero, Vector3::zero, std::nullopt, std::nullopt,
                                                  std::nullopt, ObjectsManager::Object_type::topology, &error);
    ASSERT_TRUE(record) << error;
    Raycasting::RayHit hit;
    const Vector3 o{1.3f, -0.1f, -5}, d{0, 0, 1};
    EXPECT_TRUE(Raycasting::cast(*record, o, d, s.verts, s.norms, s.tris, s.colors, hit));
    EXPECT_TRUE(Vector3::ApproxEqual(hit.point, {1.3f, -0.1f, 1.0f}, 1e-5f));
    // The ray service core's tap selection calls.
    Raycasting::registerService();
    morvane::RayHit service;
    EXPECT_TRUE(SculptingServices::instance().cast(*record, o, d, s.verts, s.norms, s.tris, s.colors, service));
    EXPECT_EQ(service.point, hit.point);
    SculptingServices::instance() = {};
    s.colors[0].a = 0.5f;
    // The mask setting is a static callback, asked during the cast. The single triangle now has a
    // corner at alpha 0.5, so nothing is left to hit.
    Raycasting::hide_mask = [] { return true; };
    EXPECT_FALSE(Raycasting::cast(*record, o, d, s.verts, s.norms, s.tris, s.colors, hit));
    // Cleared before the next cast so that its miss comes from the active flag alone, and so that
    // later tests do not inherit the mask.
    Raycasting::hide_mask = nullptr;
    record->active = false;
    EXPECT_FALSE(Raycasting::cast(*record, o, d, s.verts, s.norms, s.tris, s.colors, hit));
    record->dispose();
    FrameLoop::reset();
}

}  // namespace
}  // namespace morvane::sculpt_test
