// The press ray of navigation against scene meshes through the kernel's trees.

#include "viewport/MeshRaycaster.h"

#include "core/SculptingServices.h"
#include "kernel/DMeshAABBTree3.h"
#include "platform/base/Log.h"
#include "platform/gfx/Icosphere.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace morvane {
namespace {

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The picking code sees both hit records: the kernel's and the sculpting seam's are two types.
static_assert(!std::is_same_v<RayHit, TriangleRayHit>);

// The caster is a member, so each test begins with an empty cache and a build count of zero. Nodes
// live in the shared scene and are cleared after each test.
class MeshRaycasterTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset();
    }
    void TearDown() override {
        Scene::clear();
        FrameLoop::reset();
    }

    // Every call builds its own mesh, so each sphere needs its own tree. The material is null
    // because casting is about geometry alone.
    MeshRenderer& addSphere(float radius, Vector3 position, int layer = 10) {
        Node& node = Node::create("sphere");
        node.setLayer(layer);
        node.transform().setPosition(position);
        return node.addComponent<MeshRenderer>(std::make_shared<Mesh>(buildIcosphere(3, radius)), nullptr);
    }

    // Down the z axis from z = -50.
    static Ray rayAt(float x, float y) { return Ray({x, y, -50.0f}, Vector3::forward); }

    MeshRaycaster caster;
};

TEST_F(MeshRaycasterTest, NearestHitAcrossMeshesLayersAndDistance) {
    MeshRenderer& front = addSphere(1.0f, {0, 0, -5}, 10);
    MeshRenderer& back = addSphere(3.0f, {0, 0, 5}, 11);
    auto hit = caster.cast(rayAt(0, 0), 1000.0f, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, &front.node());
    // The front sphere's surface is at z = -5 - 1 = -6, which is 44 from the start at -50. The
    // tolerance allows for the flat faces of the icosphere, which lie slightly inside the true
    // sphere.
    EXPECT_NEAR(hit->distance, 44.0f, 0.05f);

    // With the front sphere's layer masked out, the ray passes through it and meets the back one
    // at z = 5 - 3 = 2.
    hit = caster.cast(rayAt(0, 0), 1000.0f, layerBit(11));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, &back.node());
    EXPECT_NEAR(hit->point.z, 2.0f, 0.05f);

    // The nearest surface is 44 away, so a length of 40 ends before it.
    EXPECT_FALSE(caster.cast(rayAt(0, 0), 40.0f, kAllLayers)) << "beyond the length";
    EXPECT_FALSE(caster.cast(rayAt(10, 0), 1000.0f, kAllLayers)) << "beside both";
    EXPECT_FALSE(caster.cast(rayAt(0, 0), 1000.0f, layerBit(3)));
    front.node().setActive(false);
    hit = caster.cast(rayAt(0, 0), 1000.0f, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, &back.node()) << "hidden objects are not hit";
}

TEST_F(MeshRaycasterTest, DistancesAreInWorldUnitsThroughScaleAndRotation) {
    MeshRenderer& sphere = addSphere(1.0f, {0, 0, 0});
    sphere.transform().setLocalScale({4.0f, 4.0f, 4.0f});
    sphere.transform().setEulerAngles({10.0f, 70.0f, 0.0f});
    const auto hit = caster.cast(rayAt(0, 0), 1000.0f, kAllLayers);
    ASSERT_TRUE(hit);
    // Scaled by 4, the surface is at z = -4, 46 from the start. In the mesh's own units that is
    // 11.5, so a distance not converted back would fail. The facet error grows with the scale,
    // hence the wider tolerance.
    EXPECT_NEAR(hit->distance, 46.0f, 0.1f);
    EXPECT_NEAR(hit->point.z, -4.0f, 0.1f);
}

TEST_F(MeshRaycasterTest, TreesFollowTheMeshRefittedForMovesRebuiltForNewTriangles) {
    MeshRenderer& sphere = addSphere(1.0f, {0, 0, 0});
    ASSERT_TRUE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers));
    EXPECT_EQ(caster.treeBuilds(), 1);
    ASSERT_TRUE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers));
    EXPECT_EQ(caster.treeBuilds(), 1) << "unchanged mesh, same tree";

    // Moved vertices (a brush stroke): the surface the ray meets moves with them.
    const std::shared_ptr<Mesh>& mesh = sphere.mesh();
    std::vector<Vector3> grown(mesh->vertices().begin(), mesh->vertices().end());
    // Doubling about the origin moves the front from -1 to -2. The triangles stay the same, so the
    // tree is refitted and the build count stays at 1.
    for (Vector3& v : grown) v *= 2.0f;
    mesh->setVertices(grown);
    auto hit = caster.cast(rayAt(0, 0), 1000.0f, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, -2.0f, 0.05f);
    EXPECT_EQ(caster.treeBuilds(), 1);
    std::vector<Vector3> bumped(grown);
    // Three indices make a triangle, so the hit triangle times three is the place of its first
    // corner. That picks a vertex right where the ray lands.
    const std::size_t tip = std::size_t(hit->triangle >= 0 ? mesh->indices()[std::size_t(hit->triangle) * 3] : 0);
    bumped[tip] = bumped[tip] * 1.5f;  // one vertex: the partial refit
    mesh->setVertices(bumped);
    EXPECT_TRUE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers));
    EXPECT_EQ(caster.treeBuilds(), 1);

    // New triangles (a remesh): a new tree.
    const std::vector<std::uint32_t> fewer(mesh->indices().begin(), mesh->indices().begin() + 30);
    mesh->setTriangles(fewer);
    // The ray may miss the few triangles left, so the result is ignored and the build count alone
    // is checked.
    caster.cast(rayAt(0, 0), 1000.0f, kAllLayers);
    EXPECT_EQ(caster.treeBuilds(), 2);
}

TEST_F(MeshRaycasterTest, ForgetsDestroyedMeshesAndSkipsBrokenOnes) {
    MeshRenderer& sphere = addSphere(1.0f, {0, 0, 0});
    ASSERT_TRUE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers));
    EXPECT_EQ(caster.cachedMeshes(), 1u);
    sphere.node().destroy();
    Scene::clear();
    EXPECT_FALSE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers));
    // The count is read after another cast, which gives the caster its chance to drop the entry of
    // the destroyed mesh.
    EXPECT_EQ(caster.cachedMeshes(), 0u);

    MeshRenderer& broken = addSphere(1.0f, {0, 0, 0});
    std::vector<Vector3> vertices(broken.mesh()->vertices().begin(), broken.mesh()->vertices().end());
    // One bad vertex is enough to rule out the whole mesh, even for a ray that would meet other
    // triangles.
    vertices[0].x = std::numeric_limits<float>::quiet_NaN();
    broken.mesh()->setVertices(vertices);
    EXPECT_FALSE(caster.cast(rayAt(0, 0), 1000.0f, kAllLayers)) << "refused by the kernel: never hit";
}

}  // namespace
}  // namespace morvane
