// The voxel-editing test bench components, attached to nodes as a scene description would: the
// cube filler under a dragging pointer and the swept voxel box.

#include "MeshOpsFixture.h"

#include "core/Inputs.h"
#include "meshops/VoxelBase.h"
#include "meshops/VoxelCube.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/NodeTemplate.h"

namespace morvane::meshops_test {
namespace {

class VoxelPrototypesTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        Inputs::hold = false;
        Inputs::positon = {0.5f, 0.5f, 0.0f};
    }
    void TearDown() override {
        Inputs::hold = false;
        MeshOpsFixture::TearDown();
    }
};

TEST_F(VoxelPrototypesTest, DraggingOverACubeFillsItsBlockOnceAndHoldingStillAddsNothing) {
    // Without a display the camera's screen is one pixel: (0.5, 0.5) looks straight ahead.
    Camera& camera = Node::create("camera").addComponent<Camera>();
    Node& target = Node::create("cube under the pointer");
    target.transform().setPosition({0, 0, 5});
    target.addComponent<BoxCollider>(Vector3::one);
    auto cube = std::make_shared<NodeTemplate>("voxel");
    VoxelBase& base = Node::create("voxels").addComponent<VoxelBase>();
    base.mainCam = &camera;
    base.cube = cube;
    frame();  // the pointer is up
    EXPECT_TRUE(base.cubesPoses.empty());

    Inputs::hold = true;
    frame();  // down, but not moved
    EXPECT_TRUE(base.cubesPoses.empty());
    EXPECT_FALSE(VoxelBase::working);

    for (int i = 1; i <= 6; ++i) {
        Inputs::positon = {0.5f + 0.01f * float(i % 2), 0.5f, 0.0f};
        frame();
        EXPECT_TRUE(VoxelBase::working);
    }
    // Offsets -2..1 on each axis within distance 2: the 27 of -1..1 and the three at -2 alone.
    EXPECT_EQ(base.cubesPoses.size(), 30u);
    EXPECT_EQ(base.node().childCount(), 30u);
    EXPECT_TRUE(base.cubesPoses.count({0, 0, 3}));
    EXPECT_FALSE(base.cubesPoses.count({-2, -1, 5}));
    EXPECT_FALSE(base.cubesPoses.count({2, 0, 5}));
    for (const auto& copy : base.node().children()) EXPECT_TRUE(base.cubesPoses.count(copy->transform().position()));

    Inputs::positon = {0.5f, 0.9f, 0.0f};  // off the cube
    frame();
    EXPECT_FALSE(VoxelBase::working);
}

TEST_F(VoxelPrototypesTest, VoxelBoxShowsTheSweptTubeInItsOwnNode) {
    Node& node = Node::create("voxel box");
    MeshRenderer& shown = node.addComponent<MeshRenderer>(nullptr, objects->sculptMat);
    VoxelCube& box = node.addComponent<VoxelCube>();
    for (int i = 0; i < 200 && !shown.mesh(); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(shown.mesh());
    ASSERT_TRUE(box.job && box.job->resultMesh);
    const Mesh& mesh = *shown.mesh();
    // Four rings of the diamond along the four path points and the two cap centres.
    EXPECT_EQ(mesh.vertexCount(), 18u);
    EXPECT_TRUE(mesh.isDynamic());
    const auto kernel = box.job->resultMesh->vertex(6);
    EXPECT_NEAR(mesh.vertices()[6].x, float(kernel.x) * 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices()[6].y, float(kernel.y), 1e-5f);
    EXPECT_NEAR(mesh.vertices()[6].z, float(kernel.z) * 0.5f, 1e-5f);
    const auto untouched = box.job->resultMesh->vertex(9);
    EXPECT_NEAR(mesh.vertices()[9].x, float(untouched.x), 1e-5f);
    EXPECT_EQ(mesh.normals().size(), mesh.vertexCount());
}

}  // namespace
}  // namespace morvane::meshops_test
