// Ray and sphere casts against sphere, box and mesh colliders.

#include "platform/base/Log.h"
#include "platform/gfx/Icosphere.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SphereSweep.h"
#include "platform/physics/TriangleBvh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace morvane {
namespace {

// The scene is shared by the whole process, so it is emptied after each test; colliders left
// behind would be hit by the casts of the next.
class PhysicsTest : public testing::Test {
protected:
    void SetUp() override { Log::setEchoLevel(LogLevel::Exception); }
    void TearDown() override { Scene::clear(); }

    // Makes a node with its place and layer first, then builds the collider on it from the
    // remaining arguments. The tests take new references after Scene::clear() and do not use the
    // earlier ones.
    template <class C, class... Args>
    C& add(Vector3 position, int layer, Args&&... args) {
        Node& node = Node::create("collider");
        node.transform().setPosition(position);
        node.setLayer(layer);
        return node.addComponent<C>(std::forward<Args>(args)...);
    }

    std::shared_ptr<Mesh> sphereMesh = std::make_shared<Mesh>(buildIcosphere(3, 1.0f));
    // Starts at z = -10 and runs along +Z, so a surface at z is hit at distance z + 10.
    const Ray alongZ{Vector3(0.0f, 0.0f, -10.0f), Vector3::forward};
};

// The unit sphere's near surface is at z = -1, distance 9; the unit box reaches 0.5 from its
// centre, distance 9.5.
TEST_F(PhysicsTest, RayHitsTheNearerOfTwoObjectsAtTheExpectedDistance) {
    struct Case {
        const char* kind;
        float expected;  // distance from z = -10 to the near surface
    };
    // Each kind: one collider centred at z = 0 and one at z = 5, added far one first.
    for (const Case& c : {Case{"sphere", 9.0f}, Case{"box", 9.5f}, Case{"mesh", 9.0f}}) {
        Scene::clear();
        Node* nearNode = nullptr;
        // The nearer collider comes last, so nearNode ends up pointing at it, and a cast that kept
        // the first hit it found would fail.
        for (const float z : {5.0f, 0.0f}) {
            const std::string kind = c.kind;
            Collider* collider = nullptr;
            if (kind == "sphere") collider = &add<SphereCollider>(Vector3(0, 0, z), 0, 1.0f);
            if (kind == "box") collider = &add<BoxCollider>(Vector3(0, 0, z), 0, Vector3::one);
            if (kind == "mesh") collider = &add<MeshCollider>(Vector3(0, 0, z), 0, sphereMesh);
            nearNode = &collider->node();
        }
        const std::optional<RaycastHit> hit = Physics::raycast(alongZ);
        ASSERT_TRUE(hit) << c.kind;
        EXPECT_EQ(hit->node, nearNode) << c.kind;
        // The icosphere's faces lie a little inside the unit sphere.
        EXPECT_NEAR(hit->distance, c.expected, std::string(c.kind) == "mesh" ? 0.01f : 1e-4f) << c.kind;
        EXPECT_TRUE(Vector3::ApproxEqual(hit->point, alongZ.GetPoint(hit->distance), 1e-4f)) << c.kind;
        // Facets of the icosphere lean a few degrees.
        EXPECT_GT(Vector3::Dot(hit->normal, Vector3::back), 0.99f) << c.kind << " " << hit->normal.x << ","
                                                                  << hit->normal.y << "," << hit->normal.z;
        EXPECT_NEAR(hit->normal.magnitude(), 1.0f, 1e-4f);
    }
}

// The near sphere is on layer 11 and the far one on 12, so masking one out must reveal the other.
TEST_F(PhysicsTest, LayerMaskAndDistanceLimitFilterHits) {
    SphereCollider& nearSphere = add<SphereCollider>(Vector3::zero, 11, 1.0f);
    SphereCollider& farSphere = add<SphereCollider>(Vector3(0, 0, 5), 12, 1.0f);
    EXPECT_EQ(Physics::raycast(alongZ, Physics::kInfinity, ~layerBit(11))->node, &farSphere.node());
    EXPECT_EQ(Physics::raycast(alongZ, Physics::kInfinity, layerBit(11))->node, &nearSphere.node());
    EXPECT_FALSE(Physics::raycast(alongZ, Physics::kInfinity, layerBit(3)));
    // The near surface is at 9, just beyond the limit of 8.5.
    EXPECT_FALSE(Physics::raycast(alongZ, 8.5f));
    // Layer 2 is left out of the default mask.
    nearSphere.node().setLayer(2);
    EXPECT_EQ(Physics::raycast(alongZ)->node, &farSphere.node());
}

// A disabled collider and an inactive node are both left out, each tested with the other switched
// on. The remaining casts miss by geometry or input: 3 to the side of a radius of 1, pointing
// away, a direction of zero length, and a negative distance limit.
TEST_F(PhysicsTest, HiddenDisabledAndMissedCollidersAreNotHit) {
    SphereCollider& sphere = add<SphereCollider>(Vector3::zero, 0, 1.0f);
    sphere.setEnabled(false);
    EXPECT_FALSE(Physics::raycast(alongZ));
    sphere.setEnabled(true);
    sphere.node().setActive(false);
    EXPECT_FALSE(Physics::raycast(alongZ));
    sphere.node().setActive(true);
    EXPECT_FALSE(Physics::raycast(Ray(Vector3(3, 0, -10), Vector3::forward)));
    EXPECT_FALSE(Physics::raycast(Ray(Vector3(0, 0, -10), Vector3::back)));
    EXPECT_FALSE(Physics::raycast(Ray(Vector3(0, 0, -10), Vector3::zero)));
    EXPECT_FALSE(Physics::raycast(alongZ, -1.0f));
}

TEST_F(PhysicsTest, CastsStartingInsideAColliderPassThroughIt) {
    add<SphereCollider>(Vector3::zero, 0, 1.0f);
    add<BoxCollider>(Vector3(0, 0, 5), 0, Vector3::one);
    const Ray inside(Vector3::zero, Vector3::forward);
    const std::optional<RaycastHit> hit = Physics::raycast(inside);
    ASSERT_TRUE(hit);
    // The sphere around the start is skipped altogether, its far side at distance 1 included. The
    // first hit is the box, whose near face is at 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    // A mesh is hit from the front of its faces only: from inside, its far side is not hit.
    Scene::clear();
    add<MeshCollider>(Vector3::zero, 0, sphereMesh);
    EXPECT_FALSE(Physics::raycast(inside));
}

// Placement is changed after the collider was added, so each cast must use the node's current
// transform and not the one it was built with.
TEST_F(PhysicsTest, CollidersFollowTheirNodesPlacement) {
    BoxCollider& box = add<BoxCollider>(Vector3::zero, 0, Vector3(1, 1, 1));
    box.transform().setLocalScale(Vector3(1, 1, 4));  // front face at z = -2
    EXPECT_NEAR(Physics::raycast(alongZ)->distance, 8.0f, 1e-4f);
    box.transform().setRotation(Quaternion::Euler(0, 90, 0));  // now long along x: face at -0.5
    EXPECT_NEAR(Physics::raycast(alongZ)->distance, 9.5f, 1e-4f);

    Scene::clear();
    MeshCollider& mesh = add<MeshCollider>(Vector3(0, 0, 3), 0, sphereMesh);
    // A negative scale on one axis reverses the winding of the triangles as seen in the world,
    // which would turn front faces into back faces if it were not allowed for. The scaled radius
    // is 2 around z = 3, so the near surface is at z = 1, distance 11. The tolerance is twice that
    // of the unscaled mesh, as the gap between facets and sphere grows with the scale.
    mesh.transform().setLocalScale(Vector3(-2, 2, 2));  // mirrored: still hit from outside
    const std::optional<RaycastHit> hit = Physics::raycast(alongZ);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 11.0f, 0.02f);
    EXPECT_GT(Vector3::Dot(hit->normal, Vector3::back), 0.99f);
    EXPECT_GE(hit->triangleIndex, 0);
}

// The distance is how far the centre travels, so each value is the ray's distance less the radius:
// 9 - 0.5 = 8.5 for sphere and mesh, 9.5 - 0.5 = 9 for the box.
TEST_F(PhysicsTest, SphereCastTouchesEveryKindAtTheSumOfTheRadii) {
    const float radius = 0.5f;
    struct Case {
        const char* kind;
        float expected;
    };
    for (const Case& c : {Case{"sphere", 8.5f}, Case{"box", 9.0f}, Case{"mesh", 8.5f}}) {
        Scene::clear();
        const std::string kind = c.kind;
        if (kind == "sphere") add<SphereCollider>(Vector3::zero, 0, 1.0f);
        if (kind == "box") add<BoxCollider>(Vector3::zero, 0, Vector3::one);
        if (kind == "mesh") add<MeshCollider>(Vector3::zero, 0, sphereMesh);
        const std::optional<RaycastHit> hit = Physics::sphereCast(alongZ, radius);
        ASSERT_TRUE(hit) << c.kind;
        EXPECT_NEAR(hit->distance, c.expected, kind == "mesh" ? 0.01f : 1e-4f) << c.kind;
        // The hit point lies on the surface that was touched and not at the sphere's centre, so
        // the two are one radius apart.
        EXPECT_NEAR((hit->point - alongZ.GetPoint(hit->distance)).magnitude(), radius, 1e-3f) << c.kind;
        EXPECT_GT(Vector3::Dot(hit->normal, Vector3::back), 0.99f) << c.kind;
    }
}

TEST_F(PhysicsTest, SphereCastGrazesWhatTheRayMisses) {
    // Offset 1.3 sideways: the ray misses the unit box, a sphere of 0.5 clips its edge.
    const Ray beside(Vector3(0.8f, 0.0f, -10.0f), Vector3::forward);
    // The box ends at x = 0.5 and the ray runs at x = 0.8, which leaves a gap of 0.3. That is less
    // than the sphere's radius of 0.5, so only the thick cast can touch.
    add<BoxCollider>(Vector3::zero, 0, Vector3::one);
    EXPECT_FALSE(Physics::raycast(beside));
    const std::optional<RaycastHit> hit = Physics::sphereCast(beside, 0.5f);
    ASSERT_TRUE(hit);
    // Touches the edge x = 0.5, z = -0.5: centre 0.3 away sideways, so sqrt(0.25 - 0.09) = 0.4 before it.
    EXPECT_NEAR(hit->distance, 9.1f, 1e-4f);
    EXPECT_TRUE(Vector3::ApproxEqual(hit->point, Vector3(0.5f, 0.0f, -0.5f), 1e-4f));
}

TEST(SphereSweepTest, TriangleContactsOnFaceEdgeAndCorner) {
    // A triangle in the z = 0 plane facing -Z.
    const Vector3 a(0, 0, 0), b(0, 2, 0), c(2, 0, 0);
    // The corners are listed so that the cross product of b - a and c - a points to -Z. Swapping
    // two of them would turn the face round, and the casts along +Z would meet its back.
    struct Case {
        Vector3 origin;
        float t;
        Vector3 point;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, -5.0f}, 4.5f, {0.5f, 0.5f, 0.0f}},  // face
        {{-0.3f, 1.0f, -5.0f}, 5.0f - 0.4f, {0.0f, 1.0f, 0.0f}},  // edge a-b
        {{-0.3f, -0.4f, -5.0f}, 5.0f, {0.0f, 0.0f, 0.0f}},  // corner a: 0.5 away sideways, touching at z = 0
    };
    // On the face the centre stops one radius short, 5 - 0.5 = 4.5. At the edge it passes 0.3 to
    // the side, so it stops sqrt(0.25 - 0.09) = 0.4 short. At the corner the offsets 0.3 and 0.4
    // make exactly 0.5, the radius, so contact comes only when the centre reaches the plane.
    for (const Case& k : cases) {
        const std::optional<SweepContact> hit = sweepSphereAgainstTriangle(k.origin, Vector3::forward, 0.5f, a, b, c, 100.0f);
        ASSERT_TRUE(hit) << k.origin.x << "," << k.origin.y;
        EXPECT_NEAR(hit->t, k.t, 1e-4f);
        EXPECT_TRUE(Vector3::ApproxEqual(hit->point, k.point, 1e-4f));
    }
    // From behind (the back side) nothing is met.
    EXPECT_FALSE(sweepSphereAgainstTriangle({0.5f, 0.5f, 5.0f}, Vector3::back, 0.5f, a, b, c, 100.0f));
}

// Compares the tree over the whole mesh with a search through every triangle. A tree that skips a
// branch it should have entered would report a farther hit or none.
TEST(TriangleBvhTest, MatchesBruteForceOnRandomRays) {
    const Mesh sphere = buildIcosphere(4, 1.0f);
    const TriangleBvh tree(sphere.vertices(), sphere.indices());
    // A fixed seed gives the same sequence of numbers on every run, so the ray index printed on
    // failure can be looked up again.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-1.5f, 1.5f);
    const auto p = sphere.vertices();
    const auto t = sphere.indices();
    for (int i = 0; i < 200; ++i) {
        const Vector3 origin(coordinate(random) * 3.0f, coordinate(random) * 3.0f, -4.0f);
        // Aims from z = -4 at a point in the z = 0 plane within 1.5 of the centre on each axis.
        // The unit sphere does not fill that square, so the rays can both hit and miss.
        const Vector3 direction = (Vector3(coordinate(random), coordinate(random), 0.0f) - origin).normalized();
        // Brute force with the same front-face rule.
        float best = INFINITY;
        for (std::size_t f = 0; f < t.size(); f += 3) {
            // A tree of one triangle uses the same intersection code and front-face rule as the
            // full one. A difference in the results then points to how the full tree is built or
            // walked.
            const Vector3 corners[] = {p[t[f]], p[t[f + 1]], p[t[f + 2]]};
            const std::uint32_t one[] = {0, 1, 2};
            const TriangleBvh single(corners, one);
            // Passing the best distance so far as the limit means that a later triangle can only
            // replace it with a hit within that distance.
            if (auto hit = single.raycast(origin, direction, best)) best = hit->t;
        }
        const std::optional<TriangleBvh::Hit> hit = tree.raycast(origin, direction, INFINITY);
        // A best distance that is still infinite means that no triangle was hit, and the tree must
        // then report nothing as well.
        if (std::isinf(best)) {
            EXPECT_FALSE(hit) << i;
        } else {
            ASSERT_TRUE(hit) << i;
            EXPECT_FLOAT_EQ(hit->t, best) << i;
        }
    }
}

}  // namespace
}  // namespace morvane
