/*
 * Runs the MeshManager commands that place, reset, bake, re-pivot and flip an object, and compares
 * the mesh, the node's transform and the undo count before and after. A test builds a sphere
 * through the fixture, calls a command on `meshes` and reads the outcome from the Objects record,
 * which holds its own position, rotation and scale beside those of its node. The commands take no
 * object argument but work on the current one, and the bake is steered by the apply_transform
 * flags on the manager, so both must be in place before a call. Undo goes through `objects`, one
 * step back with undoRedo(-1).
 */
#include "MeshOpsFixture.h"
#include "MeshCheck.h"

#include "platform/base/Quaternion.h"
#include "platform/scene/Transform.h"
#include "ui/Input3.h"

#include <functional>

namespace morvane::meshops_test {
namespace {

using Objects = ObjectsManager::Objects;

class TransformCommandsTest : public MeshOpsFixture {
protected:
    /// A sphere moved, turned and scaled unevenly.
    Objects& placedSphere() {
        Objects& record = sphere(2);
        Transform& t = record.node->transform();
        t.setPosition({1.0f, 2.0f, -0.5f});
        t.setRotation(Quaternion::Euler(30.0f, 45.0f, 10.0f));
        t.setLocalScale({2.0f, 1.0f, 0.5f});
        // The record's own placement does not follow direct writes to the transform here, so it is
        // copied over by hand. Without this the record and its node would disagree before the
        // command under test even starts.
        record.position = t.position();
        record.rotation = t.eulerAngles();
        record.scale = t.localScale();
        // Comes after the placement is complete, because the tests expect a single undo after a
        // command to land on this placement and not on the sphere as it was created.
        record.newMeshData(0, false, "", false);
        objects->undoRedo(0);
        return record;
    }
    // Vertices as they stand in the world, in mesh order. Two results can be compared index by
    // index as long as a command keeps the order and number of vertices.
    static std::vector<Vector3> world(const Objects& record) {
        std::vector<Vector3> out;
        for (const Vector3& v : record.mesh->vertices()) out.push_back(record.node->transform().TransformPoint(v));
        return out;
    }
    static void expectNear(const std::vector<Vector3>& a, const std::vector<Vector3>& b, float tolerance,
                           const std::string& what) {
        // A failed ASSERT leaves only this helper, not the calling test, and needs a function
        // returning void. It also keeps the loop below from reading past the end of `b` when the
        // sizes differ.
        ASSERT_EQ(a.size(), b.size()) << what;
        float worst = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, (a[i] - b[i]).magnitude());
        EXPECT_LE(worst, tolerance) << what;
    }
    static MeshArrays arrays(const Objects& record) { return {record.mesh->vertices(), record.mesh->indices()}; }
    Input3& field(const char* name) {
        Input3& input = Node::create(name).addComponent<Input3>();
        return input;
    }
};

TEST_F(TransformCommandsTest, TheFieldsMoveScaleAndTurnTheObjectAsOneUndoStepEach) {
    Input3& position = field("position");
    Input3& scale = field("scale");
    Input3& rotation = field("rotation");
    meshes->positionInput = &position;
    meshes->scaleInput = &scale;
    meshes->rotationInput = &rotation;
    Objects& record = sphere(2);
    const int steps = undoSteps();

    meshes->updatePos(1.0f, -2.0f, 3.0f);
    EXPECT_EQ(record.node->transform().position(), Vector3(1.0f, -2.0f, 3.0f));
    EXPECT_EQ(record.position, Vector3(1.0f, -2.0f, 3.0f));
    // The negative x checks that the sign is dropped: -2 ends as 2 on the node and is written back
    // into the input field.
    meshes->updateScale(-2.0f, 1.0f, 1.0f);
    EXPECT_EQ(record.node->transform().localScale(), Vector3(2.0f, 1.0f, 1.0f)) << "a scale is its magnitude";
    EXPECT_EQ(Vector3(scale.value1, scale.value2, scale.value3), Vector3(2.0f, 1.0f, 1.0f)) << "and shown so";
    meshes->updateRotation(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(Quaternion::ApproxEqual(record.node->transform().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_EQ(record.rotation, Vector3(0.0f, 90.0f, 0.0f));
    // Three edits, three steps. The undo below takes them in reverse order: rotation first, then
    // scale, then position.
    EXPECT_EQ(undoSteps(), steps + 3);

    // Undo takes each edit back and shows the placement it returns to.
    objects->undoRedo(-1);
    EXPECT_TRUE(Quaternion::ApproxEqual(record.node->transform().rotation(), Quaternion::identity));
    objects->undoRedo(-1);
    EXPECT_EQ(record.node->transform().localScale(), Vector3::one);
    EXPECT_EQ(Vector3(scale.value1, scale.value2, scale.value3), Vector3::one);
    objects->undoRedo(-1);
    EXPECT_EQ(record.node->transform().position(), Vector3::zero);
    EXPECT_EQ(Vector3(position.value1, position.value2, position.value3), Vector3::zero);
}

// Each command on a placed sphere, what stays (the world surface, where it must) and that one
// undo gives the vertices, triangles and placement back exactly.
TEST_F(TransformCommandsTest, EveryCommandKeepsWhatItShouldAndUndoRestoresIt) {
    struct Case {
        const char* name;
        std::function<void(MeshManager&)> run;
        // False for the resets, which change the placement on purpose, and for the mirror.
        // Flipping normals is true because it turns the triangles round but leaves the points
        // where they are.
        bool keepsWorldSurface;
    };
    const Case cases[] = {
        {"reset position", [](MeshManager& m) { m.reset_position(); }, false},
        {"reset scale", [](MeshManager& m) { m.reset_scale(); }, false},
        {"reset rotation", [](MeshManager& m) { m.reset_rotation(); }, false},
        {"bake scale", [](MeshManager& m) { m.apply_scale_to_mesh(); }, true},
        {"bake scale and rotation",
         [](MeshManager& m) {
             // Set inside the command because the loop turns this flag off before each case. The
             // plain "bake scale" case relies on it being off.
             m.apply_transform_rotation = true;
             m.apply_scale_to_mesh();
         },
         true},
        {"pivot to centre", [](MeshManager& m) { m.set_pivot_to_center(); }, true},
        {"pivot to world", [](MeshManager& m) { m.set_pivot_to_world(); }, true},
        {"flip normals", [](MeshManager& m) { m.flip_normals(); }, true},
        {"flip y", [](MeshManager& m) { m.flipMesh(1); }, false},
    };
    for (const Case& c : cases) {
        // A new sphere for each case, so no command starts from what the one before left behind.
        Objects& record = placedSphere();
        meshes->apply_transform_scale = true;
        meshes->apply_transform_rotation = false;
        // Copies, since the command changes the mesh these are later compared with.
        const std::vector<Vector3> vertices(record.mesh->vertices().begin(), record.mesh->vertices().end());
        const std::vector<std::uint32_t> triangles(record.mesh->indices().begin(), record.mesh->indices().end());
        const std::vector<Vector3> before = world(record);
        // `t` is a reference and shows the live placement after the command and after the undo,
        // while position, scale and rotation below are copies of the starting values.
        const Transform& t = record.node->transform();
        const Vector3 position = t.position(), scale = t.localScale();
        const Quaternion rotation = t.rotation();
        objects->clear_history();  // below the undo limit, so that each step counts
        const int steps = undoSteps();

        c.run(*meshes);
        EXPECT_EQ(undoSteps(), steps + 1) << c.name << " " << allToasts();
        // Moving values between mesh and transform rounds the floats, hence a tolerance here,
        // whereas the undo below must return the vertices exactly.
        if (c.keepsWorldSurface) expectNear(world(record), before, 2e-5f, c.name);
        // The volume is signed by the winding: positive when triangles face outwards. Only "flip
        // normals" should turn it negative, so its sign is reversed before the test. "flip y" must
        // stay positive, which means the mirror also has to reverse the winding.
        EXPECT_GT(volume(arrays(record)) * (c.name == std::string("flip normals") ? -1.0 : 1.0), 0.0) << c.name;

        objects->undoRedo(-1);
        EXPECT_TRUE(std::ranges::equal(record.mesh->vertices(), vertices)) << c.name;
        EXPECT_TRUE(std::ranges::equal(record.mesh->indices(), triangles)) << c.name;
        EXPECT_EQ(t.position(), position) << c.name;
        EXPECT_EQ(t.localScale(), scale) << c.name;
        EXPECT_TRUE(Quaternion::ApproxEqual(t.rotation(), rotation)) << c.name;
    }
}

// The sphere's vertices average to the origin; lifted by 1 in y they average (0, 1, 0). With the
// node at (3, 0, 0), neither turned nor scaled, the pivot must land on (3, 1, 0).
TEST_F(TransformCommandsTest, PivotToCentreStandsTheNodeOnTheMeanOfItsVertices) {
    Objects& record = sphere(2);
    record.node->transform().setPosition({3.0f, 0.0f, 0.0f});
    std::vector<Vector3> shifted(record.mesh->vertices().begin(), record.mesh->vertices().end());
    for (Vector3& v : shifted) v = v + Vector3(0.0f, 1.0f, 0.0f);
    record.mesh->setVertices(shifted);
    meshes->set_pivot_to_center();
    EXPECT_LT((record.node->transform().position() - Vector3(3.0f, 1.0f, 0.0f)).magnitude(), 1e-5f);
    EXPECT_EQ(record.position, record.node->transform().position());
    EXPECT_TRUE(toasted("Pivot centered")) << allToasts();
}

TEST_F(TransformCommandsTest, FlippingAlongAnAxisMirrorsItAndKeepsItWoundOutwards) {
    Objects& record = sphere(2);
    std::vector<Vector3> lifted(record.mesh->vertices().begin(), record.mesh->vertices().end());
    // Lifts the sphere off the plane y = 0, so that the y flip moves the whole mesh: a top vertex
    // at y = 3 goes to y = -3.
    for (Vector3& v : lifted) v.y += 2.0f;
    record.mesh->setVertices(lifted);
    for (int axis = 0; axis < 3; ++axis) {
        // Read again on each pass because the flips add up: the z flip starts from a mesh already
        // mirrored in x and y.
        const std::vector<Vector3> before(record.mesh->vertices().begin(), record.mesh->vertices().end());
        meshes->flipMesh(axis);
        for (std::size_t i = 0; i < before.size(); ++i) {
            Vector3 expected = before[i];
            expected[axis] = -expected[axis];
            ASSERT_EQ(record.mesh->vertices()[i], expected) << axis;
        }
        EXPECT_GT(volume(arrays(record)), 0.0) << axis;
    }
    const int steps = undoSteps();
    meshes->flipMesh(3);
    EXPECT_EQ(undoSteps(), steps) << "no axis, no change";
}

// Turning and uneven scaling do not commute: with the rotation moved into the vertices and (2, 1,
// 0.5) left on the node, the stretch acts along other directions of the shape. An even scale gives
// the same points in either order, so no question is needed.
TEST_F(TransformCommandsTest, BakingTheRotationAloneOfAnUnevenlyScaledObjectAsksFirst) {
    Objects& record = placedSphere();
    meshes->apply_transform_scale = false;
    meshes->apply_transform_rotation = true;
    const std::vector<Vector3> vertices(record.mesh->vertices().begin(), record.mesh->vertices().end());
    const int steps = undoSteps();

    // The fixture gives this answer to questions and collects their texts in `questions`.
    answerYes = false;
    meshes->apply_scale_to_mesh();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("changes its shape"), std::string::npos) << questions[0];
    EXPECT_TRUE(std::ranges::equal(record.mesh->vertices(), vertices)) << "a no leaves it as it was";
    EXPECT_EQ(undoSteps(), steps);

    answerYes = true;
    meshes->apply_scale_to_mesh();
    EXPECT_TRUE(Quaternion::ApproxEqual(record.node->transform().rotation(), Quaternion::identity));
    EXPECT_EQ(record.node->transform().localScale(), Vector3(2.0f, 1.0f, 0.5f)) << "the scale stays on the node";
    EXPECT_EQ(undoSteps(), steps + 1);

    // An evenly scaled object is baked without a question.
    Objects& even = sphere(2);
    even.node->transform().setRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    even.node->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    const std::vector<Vector3> before = world(even);
    meshes->apply_scale_to_mesh();
    // Still 2: one question answered no, one answered yes, and none added by the even sphere.
    EXPECT_EQ(questions.size(), 2u);
    expectNear(world(even), before, 2e-5f, "uniform scale");
}

TEST_F(TransformCommandsTest, CommandsWithoutACurrentObjectDoNothing) {
    objects->setCurrentObject(nullptr);
    const int steps = undoSteps();
    meshes->updatePos(1, 2, 3);
    meshes->updateScale(1, 2, 3);
    meshes->updateRotation(1, 2, 3);
    meshes->reset_position();
    meshes->apply_scale_to_mesh();
    meshes->set_pivot_to_center();
    meshes->flip_normals();
    meshes->flipMesh(0);
    meshes->split();
    EXPECT_EQ(undoSteps(), steps);
}

}  // namespace
}  // namespace morvane::meshops_test
