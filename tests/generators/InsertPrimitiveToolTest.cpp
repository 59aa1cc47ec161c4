// The insert tool: a press and drag on a curved surface keeps a primitive aligned with the hit
// normal as one undo step; short drags and a second finger keep nothing; the placement rotation
// stays finite when the facing is parallel to the camera's up or zero; a preview behind the
// camera is left alone.

#include "../core/FeedbackTestSupport.h"

#include "core/GeneratorsServices.h"
#include "core/GlobalMeshData.h"
#include "core/Inputs.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "generators/InsertPrimitive_tool.h"
#include "generators/PickerEntries.h"
#include "generators/ShapeBuilders.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptToolList.h"
#include "sculpt/sculptToolsSelection.h"
#include "viewport/Cam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace morvane {
namespace {

// Plays pointer gestures into the insert tool frame by frame and checks its placement and scale
// arithmetic by direct calls. The fixture sets up a camera, a tool palette and one current sphere;
// a gesture then writes the static Inputs fields and runs a frame, and the tests read the outcome
// from the tool, the object records and the undo list. Inputs, Cam::cam_ and GeneratorsServices
// are process-wide state, so TearDown resets them before the base fixture goes down. Screen
// positions are pixels of a square surface with this side.
constexpr int kScreen = 400;

// One NaN or infinite component is enough to spoil a rotation, so all four are tested.
bool finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(InsertPrimitivePlacement, FacingIsKeptAndEveryCaseStaysFinite) {
    struct Case {
        Vector3 facing, up;
        Vector3 expectedForward;
    };
    // The camera looks along +z, so the direction back to it is -z.
    const Vector3 towardsCamera = Vector3::back, right = Vector3::right;
    const Case cases[] = {
        {{0.3f, 0.4f, -0.8f}, Vector3::up, Vector3(0.3f, 0.4f, -0.8f).normalized()},
        {Vector3::up, Vector3::up, Vector3::up},           // parallel to the camera's up
        {Vector3::down, Vector3::up, Vector3::down},       // antiparallel
        {Vector3::up * 5.0f, Vector3::up, Vector3::up},    // not normalised
        {Vector3::zero, Vector3::up, towardsCamera},       // no normal: faces the camera
        {Vector3::right, Vector3::right, Vector3::right},  // parallel to up and right
    };
    for (const Case& c : cases)
        for (float angle : {0.0f, 37.0f, -170.0f}) {
            // The angle turns the primitive about its own facing, so the expected forward is the
            // same for all three angles.
            const Quaternion q = InsertPrimitive_tool::placement(c.facing, towardsCamera, c.up, right, angle);
            ASSERT_TRUE(finite(q));
            // An all-zero quaternion would pass the finite check, so the length is checked as
            // well.
            EXPECT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0f, 1e-4f);
            EXPECT_TRUE(Vector3::ApproxEqual(q * Vector3::forward, c.expectedForward, 1e-4f))
                << c.facing.x << " " << c.facing.y << " " << c.facing.z;
        }
}

class InsertPrimitiveToolTest : public test::FeedbackTest {
protected:
    static void SetUpTestSuite() {
        try {
            // One context serves the whole suite. If creating it throws, the pointer stays null
            // and SetUp skips each test instead of failing it.
            context_ = std::make_unique<EglContext>(EglContext::Api::Desktop, kScreen, kScreen);
        } catch (const std::exception&) {
        }
    }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL context";
        context_->makeCurrent();
        FeedbackTest::SetUp();
        Inputs::resetState();
        objects = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        objects->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        objects->axis = &Node::create("axis");
        objects->radius = 2.0f;
        prims = pickerEntries();
        GeneratorsServices& generators = GeneratorsServices::instance();
        // The callback captures this and hands out a view of the fixture's own vector, so the
        // service must be emptied before the fixture is destroyed.
        generators.prims = [this] { return std::span<const GeneratorsServices::prim>(prims); };
        registerShapeBuilders(generators);

        Node& eye = Node::create("camera");
        // Ten units in front of the origin and unrotated, so the sphere of radius 2 shows its
        // nearest point 8 units away.
        eye.transform().setPositionAndRotation({0, 0, -10}, Quaternion::identity);
        Cam::cam_ = &eye.addComponent<Camera>();

        palette = &Node::create("palette").addComponent<sculptToolsSelection>();
        palette->tools = SculptToolList::defaultTools();
        frame();
        insertTool.id = "insert_primitive";
        insertTool.tool_type = sculptToolsSelection::tool_type::insert_primitive;
        // The palette holds a pointer to a fixture member here, not to an element of its own list.
        palette->currentTool = &insertTool;
        tool = &Node::create("InsertPrimitive_tool").addComponent<InsertPrimitive_tool>();
        // The level-6 sphere of radius 2 at the origin, current.
        sphere = objects->CreateNewObject(2, nullptr, false, nullptr, ObjectsManager::Object_type::topology,
                                          std::nullopt, true);
        ASSERT_TRUE(sphere);
        frame();
    }
    void TearDown() override {
        // TearDown runs even after a skipped SetUp, when the base SetUp was never reached, so
        // there is nothing to undo.
        if (!context_) return;
        Cam::cam_ = nullptr;
        GeneratorsServices::instance() = {};
        Inputs::resetState();
        FeedbackTest::TearDown();
    }

    // One frame of input. A press is down and hold, a move is hold alone, a lift is up alone, and
    // an idle frame has no flag and no touches.
    void pointer(Vector2 at, bool down, bool hold, bool up, int touches = 1) {
        Inputs::positon = Vector3(at.x, at.y, 0.0f);
        Inputs::down = down;
        Inputs::hold = hold;
        Inputs::up = up;
        Inputs::touchCount = touches;
        Inputs::Touches[0].type = Inputs::Touch::Type::stylus;
        frame();
    }
    // Press at `from`, drag to `to` over a few frames, lift there.
    void drag(Vector2 from, Vector2 to, bool secondFinger = false) {
        pointer(from, true, true, false);
        // The last step already reaches the end point, so the lift that follows adds no movement.
        for (float t : {0.3f, 0.6f, 1.0f}) pointer(from + (to - from) * t, false, true, false);
        if (secondFinger) pointer(to, false, true, false, 2);
        pointer(to, false, false, true);
        pointer(to, false, false, false, 0);
    }
    // Undo marks a record as deleted and leaves it in the list, so the list's size alone would
    // count too many.
    std::size_t liveObjects() const {
        std::size_t n = 0;
        for (const auto& record : objects->objects_list) n += !record->deleted;
        return n;
    }

    static inline std::unique_ptr<EglContext> context_;
    std::vector<GeneratorsServices::prim> prims;
    ObjectsManager* objects = nullptr;
    sculptToolsSelection* palette = nullptr;
    sculptToolsSelection::tool insertTool;
    InsertPrimitive_tool* tool = nullptr;
    ObjectsManager::Objects* sphere = nullptr;
};

TEST_F(InsertPrimitiveToolTest, DragOnTheCurvedSurfaceKeepsAPrimitiveAlignedWithTheHitNormalAsOneStep) {
    tool->primitive_type = 3;  // the cube
    const Camera& camera = *Cam::cam_;
    // Off the sphere's centre, where its normal is well away from the view axis.
    const Vector3 target = Vector3(1.0f, 1.0f, -1.0f).normalized() * 2.0f;
    // The target is about (1.15, 1.15, -1.15), where the normal leans some 55 degrees from the
    // view axis. Pressing on its projection must bring the tool's ray back to that point.
    const Vector3 screen = camera.worldToScreenPoint(target);
    const std::size_t steps = objects->globalMeshData.size();

    pointer({screen.x, screen.y}, true, true, false);
    ASSERT_TRUE(InsertPrimitive_tool::inserting);
    ASSERT_TRUE(tool->object_hit);
    ASSERT_TRUE(tool->preview());
    // Copied now, to be compared with the kept object's rotation after the gesture has ended.
    const Vector3 normal = tool->hit_point_normal.normalized();
    // 0.98 leaves about 11 degrees between the mesh's normal and that of the ideal sphere.
    EXPECT_GT(Vector3::Dot(normal, target.normalized()), 0.98f);
    pointer({screen.x + 40.0f, screen.y}, false, true, false);
    // Taken by value because the preview is gone once the pointer lifts.
    const Vector3 grown = tool->preview()->transform().localScale();
    EXPECT_GT(grown.x, tool->start_scale);
    pointer({screen.x + 40.0f, screen.y}, false, false, true);
    pointer({screen.x + 40.0f, screen.y}, false, false, false, 0);

    EXPECT_FALSE(InsertPrimitive_tool::inserting || InsertPrimitive_tool::Editing);
    EXPECT_FALSE(tool->preview());
    ASSERT_EQ(liveObjects(), 2u);
    ObjectsManager::Objects* kept = objects->currentObject;
    ASSERT_TRUE(kept && kept != sphere);
    EXPECT_EQ(kept->node->name(), "Cube");
    EXPECT_EQ(kept->mesh->vertexCount(), 24578u);
    const Transform& placed = kept->node->transform();
    EXPECT_LT(Vector3::Distance(placed.position(), target), 0.05f);
    // Compared with the normal measured at the press, not the ideal one, so the limit can be
    // tighter: about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(placed.rotation() * Vector3::forward, normal), 0.999f);
    EXPECT_EQ(placed.localScale(), grown);
    EXPECT_EQ(objects->globalMeshData.size(), steps + 1);
    // The record outlives the undo, which is why kept can still be read below.
    objects->undoRedo(-1);
    EXPECT_TRUE(kept->deleted);
    EXPECT_EQ(liveObjects(), 1u);
}

TEST_F(InsertPrimitiveToolTest, ShortDragsSecondFingersAndOtherToolsKeepNothing) {
    const Vector2 centre{kScreen / 2.0f, kScreen / 2.0f};
    drag(centre, centre + Vector2(6.0f, 6.0f));  // 8.5 pixels
    EXPECT_EQ(liveObjects(), 1u);
    // Sixty pixels are long enough to insert, as the last drag of this test shows, so only the
    // second finger can be what cancels this one.
    drag(centre, centre + Vector2(60.0f, 0.0f), true);
    EXPECT_EQ(liveObjects(), 1u);
    EXPECT_FALSE(tool->preview());
    palette->currentTool = &palette->tools[0];
    drag(centre, centre + Vector2(60.0f, 0.0f));
    EXPECT_EQ(liveObjects(), 1u);
    // A miss still inserts, in front of the camera at the axis marker's depth.
    palette->currentTool = &insertTool;
    // The axis marker sits at the origin and the eye at z = -10, which gives the depth of 10
    // expected below.
    drag({20.0f, 20.0f}, {80.0f, 20.0f});
    ASSERT_EQ(liveObjects(), 2u);
    const Vector3 eye = Cam::cam_->node().transform().position();
    EXPECT_NEAR(objects->currentObject->node->transform().position().z - eye.z, 10.0f, 1e-3f);
}

TEST_F(InsertPrimitiveToolTest, ScaleFactorIsZeroAtOrBehindTheCamera) {
    const Camera& camera = *Cam::cam_;
    EXPECT_GT(InsertPrimitive_tool::get_scale_factor({0, 0, 0}, camera), 0.0f);
    // Depth 0 at the eye and depth -10 behind it must both give exactly zero, not an infinite or
    // mirrored scale.
    EXPECT_EQ(InsertPrimitive_tool::get_scale_factor({0, 0, -10}, camera), 0.0f);
    EXPECT_EQ(InsertPrimitive_tool::get_scale_factor({0, 0, -20}, camera), 0.0f);
}

}  // namespace
}  // namespace morvane
