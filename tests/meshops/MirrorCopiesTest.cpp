// Live mirrored copies with the object commands they meet: baking a copy into an object.

#include "MeshOpsFixture.h"
#include "MeshCheck.h"

#include "core/Mirror.h"
#include "platform/base/Quaternion.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace morvane::meshops_test {
namespace {

using Objects = ObjectsManager::Objects;

// Adds a Mirror component to the common fixture and records what it reports to the interface: the
// axis shown in the list and whether the create button is enabled.
class MirrorCopiesTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        mirror = &Node::create("Mirror").addComponent<Mirror>();
        // Both callbacks are set before the first frame and before any command, so no report is
        // missed.
        mirror->mirrorList = [this](int index) { listIndex = index; };
        mirror->button_createObject = [this](bool on) { createEnabled = on; };
        frame();
    }
    Objects& placed(Vector3 position, Vector3 euler, Vector3 scale) {
        Objects& record = sphere(2);
        Transform& t = record.node->transform();
        t.setPosition(position);
        t.setRotation(Quaternion::Euler(euler));
        t.setLocalScale(scale);
        return record;
    }
    // The result keeps the mesh's vertex order, which lets two results be compared index by index.
    static std::vector<Vector3> world(const Node& node, const Mesh& mesh) {
        std::vector<Vector3> out;
        for (const Vector3& v : mesh.vertices()) out.push_back(node.transform().TransformPoint(v));
        return out;
    }

    Mirror* mirror = nullptr;
    // -1 lies outside the list's entries 0 to 3, so a report can be told from none.
    int listIndex = -1;
    bool createEnabled = false;
};

TEST_F(MirrorCopiesTest, TheCopyStandsReflectedAndSharesTheMeshAndMaterial) {
    Objects& record = placed({1.0f, 2.0f, 3.0f}, Vector3::zero, {1.0f, 2.0f, 3.0f});
    // The command counts from 1 for x, with 0 for off, while mirrorAxes counts from 0 with -1 for
    // off. Reflection in x turns position 1 into -1 and makes the x scale negative.
    mirror->mirrorObject(1);
    ASSERT_TRUE(record.mirror_node);
    Node& copy = *record.mirror_node;
    EXPECT_EQ(record.mirrorAxes, 0);
    EXPECT_EQ(copy.transform().position(), Vector3(-1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy.transform().localScale(), Vector3(-1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy.name(), "mirror of " + std::to_string(record.node->instanceId()));
    const MeshRenderer* renderer = copy.getComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh(), record.mesh);
    EXPECT_EQ(renderer->material(), record.meshRenderer->material());
    EXPECT_TRUE(createEnabled);

    // Another axis moves the same copy; it follows the object every frame.
    mirror->mirrorObject(2);
    // Entry 2 is y: the x position is 1 again, and once the object has moved to y = 4 the copy
    // stands at -4.
    EXPECT_EQ(record.mirror_node.get(), &copy);
    record.node->transform().setPosition({1.0f, 4.0f, 3.0f});
    frame();
    EXPECT_EQ(copy.transform().position(), Vector3(1.0f, -4.0f, 3.0f));

    // Off destroys the copy but neither the shared mesh nor the material.
    const std::weak_ptr<Mesh> mesh = record.mesh;
    const std::shared_ptr<Material> material = record.meshRenderer->material();
    mirror->mirrorObject(0);
    frame();
    EXPECT_FALSE(record.mirror_node);
    EXPECT_EQ(record.mirrorAxes, -1);
    // The weak pointer adds no owner, so it would show if switching the copy off had released the
    // mesh.
    ASSERT_FALSE(mesh.expired());
    EXPECT_EQ(record.meshRenderer->mesh(), record.mesh);
    EXPECT_EQ(record.meshRenderer->material(), material);
    EXPECT_GT(record.mesh->vertexCount(), 0u);
    EXPECT_FALSE(createEnabled);

    // Selection shows the object's axis.
    mirror->mirrorObject(3);
    // The list gets its own number for z, 3, and not the value counted from 0.
    objects->setCurrentObject(&record);
    EXPECT_EQ(listIndex, 3);
}

// A rotated, unevenly scaled object: the baked object's surface is the shown copy's.
TEST_F(MirrorCopiesTest, ABakedCopyLandsExactlyWhereTheShownCopyWas) {
    for (int axis = 1; axis <= 3; ++axis) {
        Objects& record = placed({0.7f, -1.2f, 2.5f}, {25.0f, 70.0f, -15.0f}, {1.5f, 0.6f, 2.2f});
        mirror->mirrorObject(axis);
        ASSERT_TRUE(record.mirror_node);
        // The shown positions must be taken before baking, because the copy is gone afterwards.
        const std::vector<Vector3> shown = world(*record.mirror_node, *record.mesh);
        const std::size_t before = objects->objects_list.size();

        mirror->create_object_from_mirror();
        ASSERT_EQ(objects->objects_list.size(), before + 1);
        Objects& baked = *objects->objects_list.back();
        EXPECT_EQ(objects->currentObject, &baked);
        EXPECT_FALSE(record.mirror_node) << "the source's copy is gone";
        // With all scales positive the reflection has to be in the baked vertices themselves; the
        // shown copy had it in a negative scale.
        const Vector3 s = baked.node->transform().localScale();
        EXPECT_TRUE(s.x > 0 && s.y > 0 && s.z > 0);
        const std::vector<Vector3> landed = world(*baked.node, *baked.mesh);
        // Baking keeps the number and order of vertices, so each landed vertex is measured against
        // its own shown one, and the largest distance counts.
        ASSERT_EQ(landed.size(), shown.size());
        float worst = 0.0f;
        for (std::size_t i = 0; i < shown.size(); ++i) worst = std::max(worst, (landed[i] - shown[i]).magnitude());
        EXPECT_LE(worst, 1e-5f) << axis;
        // A reflection alone turns triangles inside out and would make the volume negative; the
        // baked mesh must have its corner order reversed to come out positive.
        EXPECT_GT(volume({baked.mesh->vertices(), baked.mesh->indices()}), 0.0) << "wound outwards";
        EXPECT_TRUE(toasted("Done"));

        // One undo hides the new object; the source's copy does not come back.
        objects->undoRedo(-1);
        // The undo sets a flag on the record, which can still be read through the reference taken
        // above.
        EXPECT_TRUE(baked.deleted);
        EXPECT_FALSE(record.mirror_node);
    }
}

TEST_F(MirrorCopiesTest, TheCreateButtonNeedsAnAxisAndASculptableObject) {
    Objects& record = sphere(2);
    const std::size_t before = objects->objects_list.size();
    // No axis has been chosen yet, so there is no copy to bake and the list of objects stays as
    // long as it was.
    mirror->create_object_from_mirror();
    EXPECT_EQ(objects->objects_list.size(), before);
    objects->setCurrentObject(nullptr);
    mirror->mirrorObject(1);
    EXPECT_EQ(record.mirrorAxes, -1) << "no current object, no change";
}

}  // namespace
}  // namespace morvane::meshops_test
