// The live metaball mode's duplicate, reached the way the object list's duplicate reaches it.

#include "MeshOpsFixture.h"

#include "meshops/LiveBoolean.h"
#include "platform/gfx/MeshRenderer.h"

#include <gtest/gtest.h>

namespace morvane::meshops_test {
namespace {

using LiveBooleanTest = MeshOpsFixture;

TEST_F(LiveBooleanTest, DuplicatingAMetaballSaysItCannotAndLeavesTheSceneAsItWas) {
    // The mode's component is put in the scene before the metaball is registered, so the object is
    // created with the live mode present.
    Node::create("LiveBoolean").addComponent<LiveBoolean>();
    Node& node = Prims::IcoSphere::Create(Vector3::zero, 2, 1.0f, *objects->sculptMat, Color::white);
    ObjectsManager::Objects* ball =
        objects->CreateNewObject(-1, &node, false, nullptr, ObjectsManager::Object_type::metaball);
    ASSERT_TRUE(ball);
    frame();
    // Counted after a frame has run, so the object list and undo history already include the
    // metaball itself and any later change can only come from the duplicate.
    const std::size_t count = objects->objects_list.size();
    const int steps = undoSteps();
    // Refusal has three parts checked here and below: a null result, a toast for the user, and no
    // new object or undo step.
    EXPECT_EQ(objects->duplicateObject(*ball), nullptr);
    frame();
    EXPECT_TRUE(toasted("can't be duplicated yet")) << allToasts();
    EXPECT_EQ(objects->objects_list.size(), count);
    EXPECT_EQ(undoSteps(), steps);
}

}  // namespace
}  // namespace morvane::meshops_test
