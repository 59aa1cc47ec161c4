// Mask and trim by shape on the current object, driven the way the app does: the palette's tool
// and mode show a widget, the widget's finished shape reaches the listener, the listener's job
// runs off the frame and its result comes back as one undo step.

#include "SculpterFixture.h"
#include "platform/base/Random.h"
#include "sculpt/selection/LassoTool.h"
#include "sculpt/selection/Line_tool.h"
#include "sculpt/selection/Masking_lasso.h"
#include "sculpt/selection/MaskSelector.h"
#include "sculpt/selection/Masking_line.h"
#include "sculpt/selection/SelectionComponents.h"
#include "sculpt/selection/Trim_line.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace morvane::sculpt_test {
namespace {

// Gives the position of the first tool with this id, or -1 if there is none; selectMode checks for
// -1 before it uses the result as an index.
int toolIndex(const sculptToolsSelection& palette, const std::string& id) {
    for (std::size_t i = 0; i < palette.tools.size(); ++i)
        if (palette.tools[i].id == id) return int(i);
    return -1;
}

// Signed volume of a closed mesh (positive when wound outwards).
double signedVolume(std::span<const Vector3> v, std::span<const std::uint32_t> t) {
    double sum = 0.0;
    // Three indices make a triangle. Comparing i + 2 with the size skips an incomplete last triple
    // and never subtracts from an unsigned size, so an empty list gives 0.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // Each term is six times the signed volume of the tetrahedron between the origin and one
        // triangle. On a closed mesh the parts outside the surface cancel, so the origin may lie
        // anywhere.
        sum += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return sum / 6.0;
}

class ShapeEditFixture : public SculpterFixture {
protected:
    // Picks a tool by id, sets its mode and runs two frames, so the widget checks that follow see
    // the new state. A failed assertion leaves only this helper, before the index is used.
    void selectMode(const std::string& id, int mode) {
        const int index = toolIndex(*palette, id);
        ASSERT_GE(index, 0);
        palette->selectTool(index);
        palette->tools[std::size_t(index)].set_mode(mode);
        frame();
        frame();
    }
    // Frames until the listener's edit has come back.
    template <class Listener>
    void finish(const Listener& listener) {
        // The edit is computed off the frame, so each round gives it 2 ms and then runs a frame in
        // which its result can come back. The limit of 500 rounds turns an edit that never ends
        // into a failed assertion instead of a hang.
        for (int i = 0; i < 500 && listener.editing(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame();
        }
        // Runs even when the loop was skipped because no edit was under way, so a shape that
        // starts nothing still gets one frame.
        frame();
        ASSERT_FALSE(listener.editing());
    }
    // Returns a separate vector, so a snapshot taken before an edit keeps its values when the mesh
    // changes.
    std::vector<Color> colours() const { return copyOf(mesh->colors()); }
};

// Sets up a lasso widget and the listener that masks by its outline, on separate nodes. The
// listener is given only the camera; the fixture makes no direct link between the two.
class LassoMaskTest : public ShapeEditFixture {
protected:
    void SetUp() override {
        ShapeEditFixture::SetUp();
        lasso = &Node::create("lasso").addComponent<LassoTool>();
        // The screen is a single pixel in these tests, so the moves of a drag are fractions of a
        // pixel apart and the spacing has to be small as well.
        lasso->spacing = 0.001f;
        lasso->smooth_drawing_value = 1.0f;
        listener = &Node::create("listener").addComponent<Masking_lasso>();
        listener->camera = Handle<Camera>(camera);
    }
    LassoTool* lasso = nullptr;
    Masking_lasso* listener = nullptr;
};

// The expected mask is worked out vertex by vertex from the outline the listener kept, so the
// check holds however many of the 40 moves became points.
TEST_F(LassoMaskTest, ALoopMasksTheVerticesInsideItAndUndoRestoresTheColoursByteForByte) {
    // Colours of every kind, partly masked already, as the base state.
    Random random(3);
    std::vector<Color> base(mesh->vertexCount());
    // About three in ten vertices start at alpha 0.5, the rest at 1. C++ leaves the order of the
    // random calls within one Color open, which does no harm because the checks compare with base
    // and not with fixed numbers.
    for (Color& c : base) c = Color(random.value(), random.value(), random.value(), random.value() < 0.3f ? 0.5f : 1.0f);
    mesh->setColors(base);
    // The colours were written straight to the mesh. These steps come before the drawing because
    // the single undo at the end has to land on exactly these colours.
    object->newMeshData(0, false, "", false);
    manager->undoRedo(0);
    engine->setCurrentObject();

    selectMode("mask", 1);
    ASSERT_TRUE(lasso->node().activeSelf()) << "the mask tool's lasso mode shows the lasso";
    // A loop around the grid's middle, in many small moves.
    press(over(-1.0f, -1.0f));
    for (int i = 1; i <= 40; ++i) {
        const float a = 2.0f * 3.14159265f * float(i) / 40.0f;
        // The angle runs from 9 to 360 degrees. The first move goes to about (-1.19, -0.19) and
        // the last to (-1.2, 0), so the loop ends next to where it began.
        moveTo(over(-1.2f * std::cos(a), -1.2f * std::sin(a)));
    }
    release();
    finish(*listener);

    const std::vector<Color> after = colours();
    std::vector<Lasso_job::Loc> outline;
    // These points are used as screen positions, despite the name: below they are tested against
    // the result of worldToScreenPoint. Only x and y matter for the polygon.
    for (const Vector3& p : listener->points_world) outline.push_back({p.x, p.y});
    ASSERT_GT(outline.size(), 20u);
    std::size_t masked = 0;
    const auto vertices = mesh->vertices();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Vertices are stored in the object's frame, so they go through the node's transform to
        // the world and then through the camera to the screen, where the outline lies.
        const Vector3 s = camera->worldToScreenPoint(object->node->transform().TransformPoint(vertices[i]));
        const bool inside = Lasso_job::IsPointInPolygon(outline, {s.x, s.y});
        // Alpha 0 means fully masked and 1 means free. Inside the loop the old value is replaced,
        // so 0.5 becomes 0 too; outside it, 0.5 and 1 both stay as they were.
        EXPECT_EQ(after[i].a, inside ? 0.0f : base[i].a) << i;
        EXPECT_TRUE(after[i].r == base[i].r && after[i].g == base[i].g && after[i].b == base[i].b) << i;
        masked += inside;
    }
    // The two bounds keep the loop above from passing on an empty or an all-covering outline.
    EXPECT_GT(masked, 300u);
    EXPECT_LT(masked, after.size() / 2);

    manager->undoRedo(-1);
    const std::vector<Color> undone = colours();
    ASSERT_EQ(undone.size(), base.size());
    // Comparing bytes is stricter than comparing floats, since it also tells 0 from -0. The size
    // check before it keeps the comparison within both vectors.
    EXPECT_EQ(std::memcmp(undone.data(), base.data(), base.size() * sizeof(Color)), 0);
}

TEST_F(LassoMaskTest, WithInvertTheLassoUnmasksAndALassoOutsideTheObjectRecordsNothing) {
    // Every vertex starts fully masked, so any alpha of 1 found at the end must come from the
    // second lasso.
    std::vector<Color> half(mesh->vertexCount(), Color(1, 1, 1, 0));
    mesh->setColors(half);
    selectMode("mask", 1);
    engine->QuickInvert_(true);  // after the selection, which loads the tool's own invert state
    // Counted after the tool was selected, so that only the two lassos can change the number.
    const std::size_t steps = undoSteps();
    // Far off the grid: nothing changes, no step.
    press(over(4.0f, 4.0f));
    moveTo(over(4.5f, 4.0f));
    moveTo(over(4.5f, 4.5f));
    moveTo(over(4.0f, 4.5f));
    release();
    finish(*listener);
    EXPECT_EQ(undoSteps(), steps);

    press(over(-0.5f, -0.5f));
    moveTo(over(0.5f, -0.5f));
    moveTo(over(0.5f, 0.5f));
    moveTo(over(-0.5f, 0.5f));
    release();
    finish(*listener);
    EXPECT_EQ(undoSteps(), steps + 1);
    const std::vector<Color> after = colours();
    EXPECT_GT(std::count_if(after.begin(), after.end(), [](const Color& c) { return c.a == 1.0f; }), 20)
        << "the inverted brush unmasks";
}

TEST_F(ShapeEditFixture, HoldingSMasksADraggedRectangleInsteadOfSculptingAndAUnmasks) {
    registerSelectionServices();
    auto& keys = Node::create("keys").addComponent<MaskSelector>();
    keys.mainCam = Handle<Camera>(camera);
    bool s = true, a = false;
    // The flags are captured by reference: changing s or a later in the test presses or releases
    // the key for the next frame.
    keys.keyHeld = [&](int key) { return (key == 's' && s) || (key == 'a' && a); };
    frame();  // S is seen held before the press
    // Kept for comparison after the drag, which passes over the object and would move vertices if
    // a brush took it as a stroke.
    const auto before = positions();
    // The camera's screen is one pixel here: a rectangle from beyond its lower left to the middle
    // of its right edge covers the object's half x < 0.
    press({-5.0f, -5.0f, 0.0f});
    moveTo(over(-0.5f, 0.0f));  // across the object, where a brush would sculpt
    moveTo(over(0.5f, 0.0f));
    moveTo({0.5f, 5.0f, 0.0f});
    release();
    finish(keys);
    EXPECT_EQ(positions(), before) << "the brush stood back";
    const auto cols = colours();
    const auto v = mesh->vertices();
    std::size_t masked = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Vertices at x = 0 project onto the rectangle's right edge, where rounding decides the
        // side, so they are left out of the exact check.
        if (std::abs(v[i].x) > 1e-4f) {
            EXPECT_EQ(cols[i].a, v[i].x < 0.0f ? 0.0f : 1.0f) << i;
        }
        masked += cols[i].a == 0.0f;
    }
    EXPECT_GT(masked, 1000u);

    a = true;  // with A the same drag unmasks
    press({-5.0f, -5.0f, 0.0f});
    // One move is enough, because the rectangle follows from its two corners. It covers the same
    // half as before, and the other half was never masked, so afterwards every alpha has to be 1.
    moveTo({0.5f, 5.0f, 0.0f});
    release();
    finish(keys);
    const auto unmasked = colours();
    EXPECT_TRUE(std::all_of(unmasked.begin(), unmasked.end(), [](const Color& c) { return c.a == 1.0f; }));
    // The flag checked below belongs to the class and not to this object, so it would stay set for
    // later tests if S were not released and a frame run.
    s = false;
    frame();
    EXPECT_FALSE(MaskSelector::isSelecting);
}

// The trim on a sphere seen in perspective.
class TrimTest : public ShapeEditFixture {
protected:
    // A closed sphere, which signedVolume needs for a meaningful result.
    std::shared_ptr<Mesh> makeMesh() override {
        const TestMesh sphere = uvSphere(24, 32, 1.0f);
        return whiteMesh("sphere", sphere.vertices, sphere.triangles);
    }
    void placeCamera(Node& eye, Camera& cam) override {
        // The view direction is the eye's position negated, so the camera looks at the origin from
        // about 3.54 units away, and slightly off the axes.
        eye.transform().setPositionAndRotation({0.3f, 0.4f, -3.5f}, Quaternion::LookRotation(Vector3(-0.3f, -0.4f, 3.5f), Vector3::up));
        cam.orthographic = false;
        cam.fieldOfView = 60.0f;
    }
    void SetUp() override {
        ShapeEditFixture::SetUp();
        line = &Node::create("line").addComponent<Line_tool>();
        trim = &Node::create("trim").addComponent<Trim_line>();
        trim->camera = Handle<Camera>(camera);
        // A second listener for the same line, so a test can check that a finished line acts on
        // the active tool alone.
        Node::create("line mask").addComponent<Masking_line>().camera = Handle<Camera>(camera);
    }
    Line_tool* line = nullptr;
    Trim_line* trim = nullptr;
};

TEST_F(TrimTest, TheCutFlattensTheLeftSideOntoThePlaneThroughTheEyeAndKeepsTheMeshClosed) {
    // One vertex half masked, a band fully masked.
    std::vector<Color> cols(mesh->vertexCount(), Color::white);
    const auto before = copyOf(mesh->vertices());
    // Index 0 also stands for none found yet, so half takes the first vertex that fits, while kept
    // ends up as the last one of the masked band.
    std::size_t half = 0, kept = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].y > 0.9f) cols[i].a = 0.0f, kept = i;
        if (before[i].x > 0.5f && before[i].y < 0.1f && before[i].y > -0.1f && !half) cols[i].a = 0.5f, half = i;
    }
    mesh->setColors(cols);
    engine->setCurrentObject();
    const double volume = signedVolume(before, mesh->indices());

    selectMode("trim", 1);
    ASSERT_TRUE(line->node().activeSelf()) << "the trim's line mode shows the line";
    ASSERT_TRUE(line->onSelection);
    // A line drawn downwards a little right of the middle: its left is the screen's right side.
    const Vector3 start(0.55f, 0.9f, 0.0f), end(0.5f, 0.1f, 0.0f);
    // The finished line is handed to the listeners directly, without a drag, so the end points are
    // exactly the ones used for the expected plane below.
    line->onSelection->invoke(start, end, Quaternion::identity);
    finish(*trim);

    const TrimPlane plane = ShapeEdit::trimPlane(*camera, {start.x, start.y}, {end.x, end.y});
    EXPECT_NEAR(Vector3::Dot(camera->transform().position() - plane.point, plane.normal), 0.0f, 1e-4f)
        << "in perspective the plane holds the eye";
    const ScreenShape left = ScreenShape::line({start.x, start.y}, {end.x, end.y});
    const auto after = copyOf(mesh->vertices());
    const Transform& node = object->node->transform();
    // The side of the plane the cut removes: where the screen's left of the line lies.
    const Ray probe = camera->screenPointToRay(Vector3(0.9f, 0.5f, 0.0f));
    // The normal may point to either side. A point 3 units along a ray through (0.9, 0.5), right
    // of the line on screen, tells which sign of the distance belongs to the side that is cut off.
    const float cutSide = Vector3::Dot(probe.GetPoint(3.0f) - plane.point, plane.normal) > 0.0f ? 1.0f : -1.0f;
    std::size_t flattened = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The side is judged from the position before the cut, since a flattened vertex lies on
        // the line itself when seen from the eye.
        const Vector3 sb = camera->worldToScreenPoint(node.TransformPoint(before[i]));
        const bool wasLeft = left.contains({sb.x, sb.y});
        const float h = Vector3::Dot(node.TransformPoint(after[i]) - plane.point, plane.normal);
        const float h0 = Vector3::Dot(node.TransformPoint(before[i]) - plane.point, plane.normal);
        if (!wasLeft || cols[i].a == 0.0f) {
            EXPECT_EQ(after[i], before[i]) << "right of the line, or masked, stays: " << i;
        } else if (i == half) {
            // The alpha scales the way to the plane: at 0.5, a vertex 0.4 away ends 0.2 away.
            EXPECT_NEAR(h, h0 * 0.5f, 1e-4f) << "half masked moves half way";
        } else {
            EXPECT_NEAR(h, 0.0f, 1e-4f) << "left of the line lands on the plane: " << i;
            ++flattened;
        }
        // Masked and half masked vertices may still stick out beyond the plane, so only those with
        // alpha 1 are held to the kept side.
        if (cols[i].a == 1.0f) {
            EXPECT_LE(h * cutSide, 1e-4f) << "every unmasked vertex is on the kept side: " << i;
        }
    }
    EXPECT_GT(flattened, 50u);
    EXPECT_EQ(after[kept], before[kept]);
    // The same triangles are used with the moved vertices, so the mesh is still closed and the two
    // volumes can be compared.
    const double trimmed = signedVolume(after, mesh->indices());
    EXPECT_GT(trimmed, 0.0) << "the cut is closed by the flattened surface";
    EXPECT_LT(trimmed, volume);
}

// Both the trim and the line mask exist here. The mask is selected first and then left for the
// trim, so a listener that still acted after its tool was left would change the colours.
TEST_F(TrimTest, AFinishedLineReachesTheToolActiveNow) {
    selectMode("mask", 4);
    const std::vector<Color> white = colours();
    selectMode("trim", 1);
    const auto before = copyOf(mesh->vertices());
    line->onSelection->invoke({0.5f, 0.9f, 0}, {0.5f, 0.1f, 0}, Quaternion::identity);
    finish(*trim);
    EXPECT_NE(copyOf(mesh->vertices()), before) << "the trim cut";
    EXPECT_EQ(colours(), white) << "the line mask did not act";
}

TEST(ShapeEditJob, TheBackFaceSwitchSkipsVerticesFacingAwayAlsoOnATurnedObjectButNotForTheLasso) {
    FrameLoop::reset();
    Node& eye = Node::create("camera");
    Camera& camera = eye.addComponent<Camera>();
    eye.transform().setPositionAndRotation({0, 0, -4}, Quaternion::identity);
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    Node& object = Node::create("object");
    object.transform().setPositionAndRotation(Vector3::zero, Quaternion::Euler(0, 90, 30));
    const TestMesh sphere = uvSphere(12, 24, 1.0f);
    // Taken once the camera and the object are in place, since the job works from this projection
    // and is given neither of them.
    const ScreenProjection projection = ScreenProjection::of(camera, object.transform());
    // The corners lie well outside the view. With a half height of 2, the sphere of radius 1 spans
    // only 0.25 to 0.75 of the screen's height, so each shape holds all of it and only the
    // back-face rule can spare a vertex.
    const std::vector<Lasso_job::Loc> everything = {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}};
    const std::pair<ScreenShape, bool> cases[] = {
        {ScreenShape::rectangle({-1, -1}, {2, 2}), true},
        {ScreenShape::ellipse({-2, -2}, {3, 3}), true},
        {ScreenShape::line({2, -1}, {2, 2}), true},  // everything left of it
        {ScreenShape::lasso(everything), false},
    };
    for (const auto& [shape, skipsBack] : cases) {
        ShapeEditJob job;
        job.shape = shape;
        job.projection = projection;
        job.backface = true;
        // No colours are passed in, and a vertex the job skips is expected to read alpha 1.
        job.load(sphere.vertices, sphere.normals, {});
        job.run();
        std::size_t masked = 0;
        for (std::size_t i = 0; i < sphere.vertices.size(); ++i) {
            // The camera looks along +z, so a normal with positive z in the world faces away. The
            // normal is turned by the object's rotation first; judged in the object's own frame,
            // other vertices would count as the back.
            const bool away = Vector3::Dot(object.transform().rotation() * sphere.normals[i], Vector3::forward) > 0.0f;
            EXPECT_EQ(job.cols[i].a, skipsBack && away ? 1.0f : 0.0f) << i;
            masked += job.cols[i].a == 0.0f;
        }
        // About half of a sphere faces the camera, so a third is a floor that holds for all four
        // shapes.
        EXPECT_GT(masked, sphere.vertices.size() / 3);
    }
    FrameLoop::reset();
}

}  // namespace
}  // namespace morvane::sculpt_test
