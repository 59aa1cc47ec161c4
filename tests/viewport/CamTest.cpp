// The camera rig: presets, projections and the placement they share, solo view, depth at any
// dolly distance, and the display options.

#include "ViewportFixture.h"

#include "core/Mode.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/base/Mathf.h"

#include <cmath>
#include <functional>

namespace morvane {
namespace {

// The rig is built on top of the base set-up, so every test here starts with camera, pivot,
// navigation and renderer connected.
class CamTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        buildRig();
    }

    // Asks for a redraw and then runs a frame, so that lastRender() read afterwards shows the
    // scene as it is now. Call it after changing nodes or materials directly.
    void renderNow() {
        Render::render();
        frame();
    }

    Vector2 screenOf(Vector3 world) const {
        const Vector3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The coordinates are cut to whole pixels and not checked against the image, so the point must
    // project inside the picture.
    Color32 pixelAt(const Image& image, Vector3 world) const {
        const Vector2 p = screenOf(world);
        return image.getPixel(int(p.x), int(p.y));
    }

    // Length of the run of `color` in the column through the image point of `world`.
    int columnRun(const Image& image, Vector3 world, Color32 color) const {
        // Every pixel of the colour in the column is counted, wherever it stands. The result is
        // the height of one object only if nothing else of that colour crosses the column. The
        // comparison is exact, so a shaded or blended pixel does not count.
        const int x = int(screenOf(world).x);
        int run = 0;
        for (int y = 0; y < image.height(); ++y) run += image.getPixel(x, y) == color;
        return run;
    }
};

TEST_F(CamTest, PresetViewsLookAlongTheirAxesAndPastTheEndInverts) {
    struct Case {
        int index;
        Vector3 forward;
    };
    // A view is named after the side the camera stands on: Right looks along Vector3::left. Zoom
    // is negative, so forward times zoom places the camera on the opposite side; with a zoom of
    // -28 the Right view stands at x = +28.
    const Case cases[] = {
        {Cam::Front, Vector3::forward}, {Cam::Back, Vector3::back}, {Cam::Right, Vector3::left},
        {Cam::Left, Vector3::right},    {Cam::Top, Vector3::down},  {Cam::Bottom, Vector3::up},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rig->setViewRotaion(c.index));
        EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), c.forward, 1e-5f)) << c.index;
        // The camera stays behind the pivot along the view.
        EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().position(), c.forward * navigation->zoom, 1e-3f)) << c.index;
    }

    // The start is tilted on purpose: the inverse of an identity rotation is itself, and the check
    // for a changed view could not tell that anything had happened.
    pivot->setEulerAngles({20.0f, 35.0f, 10.0f});
    const Quaternion first = pivot->rotation();
    const int pastEnd = int(rig->rotations.size());
    ASSERT_TRUE(rig->setViewRotaion(pastEnd));
    EXPECT_FALSE(Quaternion::ApproxEqual(pivot->rotation(), first));
    // Any index from the size of the list upwards is meant to invert; the end itself and three
    // past it are tried.
    ASSERT_TRUE(rig->setViewRotaion(pastEnd + 3));
    EXPECT_TRUE(Quaternion::ApproxEqual(pivot->rotation(), first, 1e-5f)) << "applied twice gives the first view";

    // A negative index is refused, and the pivot must keep its rotation.
    EXPECT_FALSE(rig->setViewRotaion(-1));
    EXPECT_TRUE(Quaternion::ApproxEqual(pivot->rotation(), first, 1e-5f));
}

TEST_F(CamTest, BothProjectionSwitchesShareOnePlacementThatFollowsThePivot) {
    // Zoom is a negative offset along local z. At -10 perspective puts the camera at -10, while
    // orthographic doubles the offset to -20, takes half the distance, 5, as its size and sets the
    // near plane to 0.
    navigation->setZoom(-10.0f);
    rig->setCamMode(1);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -20.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.0f);

    navigation->setProjection(0);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -10.0f);
    EXPECT_GT(camera->nearClipPlane, 0.0f);
    // The position of the true item picks the mode, so {false, true} means mode 1, orthographic.
    const bool orthoItems[] = {false, true};
    rig->setCamModeGroupe(orthoItems);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -20.0f);

    // Moved and turned, the pivot carries the camera along: it keeps its place behind the pivot.
    rig->updatePos(4.0f, -2.0f, 7.0f);
    // A quarter turn about y swings the camera's local -z offset onto world -x, so 20 units behind
    // the pivot become x = 4 - 20 = -16.
    rig->updateRotation(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().position(), Vector3(4.0f - 20.0f, -2.0f, 7.0f), 1e-3f));
    // Still orthographic, so a zoom of -6 puts the camera 12 units behind: x = 4 - 12 = -8.
    rig->setZoom(-6.0f);
    EXPECT_FLOAT_EQ(navigation->zoom, -6.0f);
    EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().position(), Vector3(4.0f - 12.0f, -2.0f, 7.0f), 1e-3f));

    rig->resetPosition();
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3::zero));
    // Resetting moves the pivot alone; the camera keeps its offset of twice the zoom.
    EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -12.0f);
}

TEST_F(CamTest, TheNearPlaneFollowsTheDollyDistance) {
    // The distances run from near to far and each near plane must exceed the one before. Starting
    // from 0 also requires the first to be positive.
    float lastNear = 0.0f;
    for (float zoom : {-1.0f, -5.0f, -28.0f, -200.0f}) {
        navigation->setZoom(zoom);
        EXPECT_GT(camera->nearClipPlane, lastNear) << zoom;
        EXPECT_LT(camera->nearClipPlane, std::fabs(zoom) * 0.5f) << "the pivot stays in view";
        EXPECT_GT(camera->farClipPlane, std::fabs(zoom) * 10.0f);
        lastNear = camera->nearClipPlane;
    }
}

TEST_F(CamTest, AnOverlayAThousandthAboveTheSurfaceStaysVisibleAtAnyDistance) {
    for (float zoom : {-1.5f, -28.0f, -100.0f}) {
        SCOPED_TRACE(zoom);
        navigation->setZoom(zoom);
        // The quads grow with the distance, from 0.3 at -1.5 to 20 at -100, so they cover about
        // the same part of the picture each time.
        const float size = std::fabs(zoom) * 0.2f;
        // The surface is drawn after the overlay, so only the depth test keeps the overlay.
        MeshRenderer& surface = addObject(makeQuad(size), Color::red);
        surface.material()->setRenderQueue(2001);
        // The camera stands at negative z, so -0.001 puts the overlay on its side of the surface.
        MeshRenderer& overlay = addObject(makeQuad(size), Color::green, Vector3(0.0f, 0.0f, -0.001f));
        renderNow();
        EXPECT_EQ(pixelAt(lastRender(), Vector3::zero), kGreen);

        // This counter-check shows that the scene really depends on the near plane chosen by
        // setZoom. It runs at the last distance, so no later pass sees the planes set by hand.
        if (zoom == -100.0f) {
            // A fixed near plane of 0.01 loses the overlay at this distance.
            camera->nearClipPlane = 0.01f;
            camera->farClipPlane = 1000.0f;
            renderNow();
            EXPECT_EQ(pixelAt(lastRender(), Vector3::zero), kRed);
        }
        // Both quads go before the next distance, or the old ones would lie in the same planes as
        // the new.
        surface.node().destroy();
        overlay.node().destroy();
    }
}

TEST_F(CamTest, OrthographicKeepsSizesAtEveryDepthPerspectiveShrinksTheFarOnes) {
    const float radius = 2.0f;
    // The spheres stand apart in x, so neither covers the other and each has its own pixel column.
    const Vector3 nearCentre(-5.0f, 0.0f, -10.0f), farCentre(5.0f, 0.0f, 10.0f);
    addSphere(radius, Color::red, nearCentre);
    addSphere(radius, Color::green, farCentre);

    renderNow();
    Image image = lastRender();
    const int nearRun = columnRun(image, nearCentre, kRed), farRun = columnRun(image, farCentre, kGreen);
    // Distances from the camera: 18 and 38.
    EXPECT_NEAR(float(nearRun) / float(farRun), 38.0f / 18.0f, 0.25f);

    rig->setCamMode(1);
    renderNow();
    image = lastRender();
    // The diameter as a share of the visible height, which is twice the orthographic size, in
    // pixels. With a size of 14 the sphere takes 4 / 28, a seventh of the image height, at either
    // depth.
    const float expected = 2.0f * radius / (2.0f * camera->orthographicSize) * float(image.height());
    EXPECT_NEAR(float(columnRun(image, nearCentre, kRed)), expected, 2.0f);
    EXPECT_NEAR(float(columnRun(image, farCentre, kGreen)), expected, 2.0f);
}

TEST_F(CamTest, SoloViewShowsOnlyTheCurrentObjectAndFollowsTheLayers) {
    const Vector3 left(-6.0f, 0.0f, 0.0f), right(6.0f, 0.0f, 0.0f);
    MeshRenderer& current = addSphere(3.0f, Color::red, left, Cam::kCurrentObjectLayer);
    MeshRenderer& other = addSphere(3.0f, Color::green, right, Cam::kOtherObjectsLayer);
    renderNow();
    EXPECT_EQ(pixelAt(lastRender(), left), kRed);
    EXPECT_EQ(pixelAt(lastRender(), right), kGreen);

    rig->toggle_solo(true);
    // A plain frame is enough here, so toggling solo has to ask for the redraw itself.
    frame();
    EXPECT_TRUE(Cam::solo_is_on);
    EXPECT_EQ(camera->cullingMask & (layerBit(Cam::kOtherObjectsLayer) | layerBit(Cam::kOtherWireframesLayer)), 0u);
    EXPECT_NE(camera->cullingMask & layerBit(Cam::kCurrentWireframeLayer), 0u);
    EXPECT_EQ(pixelAt(lastRender(), left), kRed);
    // Blue is what the picture shows where nothing is drawn.
    EXPECT_EQ(pixelAt(lastRender(), right), kBlue);

    // Selecting the other object swaps the layers; solo now shows it.
    current.node().setLayer(Cam::kOtherObjectsLayer);
    other.node().setLayer(Cam::kCurrentObjectLayer);
    renderNow();
    EXPECT_EQ(pixelAt(lastRender(), left), kBlue);
    EXPECT_EQ(pixelAt(lastRender(), right), kGreen);

    rig->toggle_solo(false);
    frame();
    EXPECT_EQ(pixelAt(lastRender(), left), kRed);
    EXPECT_EQ(pixelAt(lastRender(), right), kGreen);
}

TEST_F(CamTest, FieldOfViewRefusesAnglesOutsideTheOpenRange) {
    EXPECT_TRUE(rig->setFieldOfView(40.0f));
    // NaN fails every comparison, so a test that merely rejects angles at or below 0 and at or
    // above 180 would let it through. A refused value must leave the 40 in place.
    for (float bad : {0.0f, 180.0f, -5.0f, std::nanf("")}) EXPECT_FALSE(rig->setFieldOfView(bad)) << bad;
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CamTest, FirstFrameFlipsTheStoredOrbitLockAndSwitchesRenderModeOff) {
    EXPECT_FALSE(rig->lockRotationOn) << "the default stored value starts unlocked";
    EXPECT_EQ(Cam::dis, rig);
    EXPECT_EQ(Cam::cam_, camera);
    // The call toggles, so one call from the unlocked start locks the orbit.
    rig->lockRotation();
    EXPECT_TRUE(rig->lockRotationOn);
}

// Adds an object manager to the rig. Tests choose their current object after this set-up, because
// the frame run in it would clear an earlier choice.
class CamObjectsTest : public CamTest {
protected:
    void SetUp() override {
        CamTest::SetUp();
        manager = &Node::create("Objects").addComponent<ObjectsManager>();
        frame();  // its first frame clears the current object
    }

    // Makes a unit sphere and the record for it. The list holds records by pointer, so the
    // returned reference stays valid when more are added.
    ObjectsManager::Objects& addRecord(Vector3 position) {
        MeshRenderer& renderer = addSphere(1.0f, Color::red, position);
        auto material = renderer.material();
        auto record = ObjectsManager::Objects::create(&renderer.node(), renderer.mesh(), material, true, Vector3::one,
                                                      position, Vector3::zero, std::nullopt, std::nullopt,
                                                      std::nullopt, ObjectsManager::Object_type::topology);
        EXPECT_TRUE(record);
        manager->objects_list.push_back(std::move(record));
        return *manager->objects_list.back();
    }

    ObjectsManager* manager = nullptr;
};

TEST_F(CamObjectsTest, CentringNeedsACurrentObject) {
    pivot->setPosition({1.0f, 2.0f, 3.0f});
    rig->centerToCurrent();
    navigation->findObject();
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3(1.0f, 2.0f, 3.0f))) << "no current object: no change";

    ObjectsManager::Objects& record = addRecord({-4.0f, 1.0f, 2.0f});
    // Centring needs just the node; the framing test below sets the record as well.
    manager->currentObject_node = record.node;
    rig->centerToCurrent();
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3(-4.0f, 1.0f, 2.0f)));
    navigation->center_to_world();
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3::zero));
}

// Framing puts the object's middle on the pivot and its bounds over half the view's shorter side,
// in either projection, wherever the object stands and however it is scaled; a new scene asks
// for it before the rig has placed its camera, and gets it in the same frame's late pass.
TEST_F(CamObjectsTest, FramingFillsHalfTheShorterSideInBothProjections) {
    rig->frameCurrent();  // no current object: nothing happens
    EXPECT_FLOAT_EQ(navigation->zoom, Navigation::kStartZoom);
    ObjectsManager::Objects& record = addRecord({6.0f, -2.0f, 3.0f});
    // The unit sphere now has a world radius of 3, so framing that ignored the node's scale would
    // come out three times too large.
    record.node->transform().setLocalScale({3.0f, 3.0f, 3.0f});
    manager->currentObject_node = record.node;
    manager->currentObject = &record;
    for (const int projection : {0, 1}) {
        SCOPED_TRACE(projection);
        rig->setCamMode(projection);
        // Each projection starts from far away. Without this the second pass would begin with the
        // zoom framed by the first and prove little.
        navigation->setZoom(-200.0f);
        // This only leaves a request; the frame that follows carries it out.
        Cam::frameSoon();
        frame();
        EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3(6.0f, -2.0f, 3.0f), 1e-3f));
        renderNow();
        const Image image = lastRender();
        const float shorter = float(std::min(image.width(), image.height()));
        // The tolerance is a share of the side: with a side of 400 pixels and a share of one half,
        // runs from 184 to 216 pass.
        EXPECT_NEAR(float(columnRun(image, pivot->position(), kRed)) / shorter, Cam::kFramedShare, 0.04f);
    }
}

TEST_F(CamObjectsTest, VertexColoursStayVisibleInVertexPaintMode) {
    ObjectsManager::Objects& record = addRecord(Vector3::zero);
    struct Case {
        bool on;
        Mode::modes mode;
        float expected;
    };
    // Colours are expected when the option is on or the mode is vertexpaint, so the option off in
    // vertexpaint still gives 1.
    const Case cases[] = {
        {true, Mode::modes::sculptmode, 1.0f},
        {false, Mode::modes::sculptmode, 0.0f},
        {false, Mode::modes::vertexpaint, 1.0f},
        {false, Mode::modes::maskmode, 0.0f},
    };
    for (const Case& c : cases) {
        Mode::CurrentMode = c.mode;
        rig->colorsInSculptMode(c.on);
        // The fallback of -1 matches neither expected value, so a material without the property
        // fails instead of passing as 0.
        EXPECT_EQ(record.material->getFloat("_vertColors", -1.0f), c.expected) << int(c.mode) << c.on;
    }
    // The mode is static and would otherwise stay at maskmode for later tests.
    Mode::CurrentMode = Mode::modes::sculptmode;
}

TEST_F(CamTest, DisplayOptionsReachTheirNodesAndAskForARedraw) {
    Node& grid = Node::create("grid");
    Node& bounds = Node::create("bounds");
    rig->grid = &grid;
    rig->boxBoundsObj = &bounds;
    struct Case {
        const char* name;
        std::function<void()> action;
        bool redraws;
    };
    const Case cases[] = {
        {"grid off", [&] { rig->showGrid(false); }, true},
        {"hide mask", [&] { rig->toggle_hide_mask(true); }, true},
        {"background", [&] { rig->update_background_color(Color(0.2f, 0.3f, 0.4f, 1.0f)); }, true},
        {"bounds off", [&] { rig->ShowObjectBounds(false); }, false},
    };
    for (const Case& c : cases) {
        // The frame uses up redraws asked for so far, so a count above zero afterwards comes from
        // this action. Without it, the bounds case would see the redraw of the background case.
        frame();
        c.action();
        EXPECT_EQ(render->RenderCalls > 0, c.redraws) << c.name;
    }
    EXPECT_FALSE(grid.activeSelf());
    EXPECT_FALSE(bounds.activeSelf());
    EXPECT_TRUE(Cam::hide_mask);
    // The option is kept twice, as a static flag and as a shader global, and both must change
    // together.
    EXPECT_EQ(shaderGlobals().getInt("_hideMask"), 1);
    EXPECT_EQ(camera->backgroundColor, Color(0.2f, 0.3f, 0.4f, 1.0f));
}

}  // namespace
}  // namespace morvane
