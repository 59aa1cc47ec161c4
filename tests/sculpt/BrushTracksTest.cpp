/*
 * Checks the brush cursor by drawing it on loaded panels and reading back which ring and how many
 * dots are active and where they stand. The fixture makes a tagged camera, loads the two cursor
 * panels, runs one frame and takes the tracker from its static instance. The tests then call draw
 * and hide directly, or change the static Inputs and run a frame so that the components react to
 * touch. Positions are compared with what the same camera projects.
 */
#include "AlphaTestFixture.h"

#include "core/Inputs.h"
#include "platform/gfx/Camera.h"
#include "ui/Shape.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

#include <cmath>
#include <numbers>

namespace morvane::sculpt_test {
namespace {

class BrushTracksTest : public AlphaTest {
protected:
    // Without GL this returns before anything is made, so cam and tracks stay null. The camera
    // exists before the panels load and the first frame runs, and it stands at z = -10 so that the
    // copies around the origin are in front of it.
    void SetUp() override {
        AlphaTest::SetUp();
        if (!hasGl()) return;
        Node& eye = Node::create("Camera");
        eye.setTag("MainCamera");
        cam = &eye.addComponent<Camera>();
        eye.transform().setPosition(Vector3(0, 0, -10));
        loadPanel("brush_cursor_world.json");
        loadPanel("brush_cursor.json");
        frame();
        tracks = BrushTracks::instance;
    }
    void TearDown() override {
        // Inputs is static state that outlives a test; a touch count or a held press set by one
        // test would otherwise reach the next.
        Inputs::resetState();
        AlphaTest::TearDown();
    }

    /// `count` radial copies around the Y axis, all facing the camera.
    void drawCopies(int count) {
        // Copy i stands at the angle 2 * pi * i / count on a unit circle at height 0.5. Copy 0 is
        // therefore at (1, 0.5, 0) for any count, and with 6 copies the next one is 60 degrees on,
        // at (0.5, 0.5, 0.87).
        std::vector<Vector3> positions, normals;
        for (int i = 0; i < count; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(count);
            positions.push_back(Vector3(std::cos(a), 0.5f, std::sin(a)));
            normals.push_back(Vector3(0, 0, -1));
        }
        tracks->draw(positions, normals, Quaternion::identity, Vector3::one, Vector3(0, 0, 0));
    }
    int dotsShown() const {
        int shown = 0;
        for (const NodeHandle& d : tracks->dots) shown += d->activeSelf() ? 1 : 0;
        return shown;
    }
    bool screenRingShown() const { return tracks->brushtrack_main->node().activeSelf(); }
    bool worldRingShown() const { return tracks->world_brushtrack->activeSelf(); }

    Camera* cam = nullptr;
    BrushTracks* tracks = nullptr;
};

TEST_F(BrushTracksTest, OneDotPerCopyBesideTheRing) {
    ASSERT_TRUE(tracks);
    ASSERT_TRUE(tracks->world_brushtrack) << "the world ring is found on its own canvas";
    // The largest count comes first, so the later draws must switch surplus dots off: after 6
    // copies, drawing 1 has to leave five existing dots inactive.
    for (int copies : {6, 1, 3}) {
        drawCopies(copies);
        EXPECT_TRUE(tracks->drawing);
        EXPECT_TRUE(screenRingShown()) << copies;
        EXPECT_FALSE(worldRingShown()) << copies;
        EXPECT_EQ(dotsShown(), copies);
    }
    EXPECT_EQ(tracks->dots.size(), 6u) << "dots are reused";
    // The ring sits on the sample's screen point, the dots on their copies'.
    const Vector3 first = cam->worldToScreenPoint(Vector3(1, 0.5f, 0));
    const Vector3 ring = tracks->brushtrack_main->transform().position();
    EXPECT_NEAR(ring.x, first.x, 1e-3f);
    EXPECT_NEAR(ring.y, first.y, 1e-3f);
    EXPECT_NEAR(tracks->dots[0]->transform().position().x, first.x, 1e-3f);
    tracks->hide();
    EXPECT_FALSE(tracks->drawing);
    EXPECT_EQ(dotsShown(), 0);
    EXPECT_FALSE(screenRingShown());
    EXPECT_TRUE(brushtrack_world::update_rotation);
}

TEST_F(BrushTracksTest, ASecondFingerHidesTheCursorAtOnce) {
    drawCopies(2);
    Inputs::touchCount = 1;
    frame();
    EXPECT_TRUE(tracks->drawing) << "one finger keeps it";
    Inputs::touchCount = 2;
    frame();
    EXPECT_FALSE(tracks->drawing);
    EXPECT_EQ(dotsShown(), 0);
    EXPECT_FALSE(screenRingShown());
}

TEST_F(BrushTracksTest, TheSwitchOffDrawsNothingAndTheStrokeEndStillHides) {
    Node& holder = Node::create("Switch");
    auto& visible = holder.addComponent<myToggle>();
    // The switch is linked before the draw, so the draw itself has to read it; the later hide must
    // cope with a cursor that was not shown.
    visible.isOn = false;
    tracks->toggle_visible = Handle<myToggle>(&visible);
    drawCopies(4);
    EXPECT_FALSE(tracks->drawing);
    EXPECT_EQ(dotsShown(), 0);
    EXPECT_FALSE(screenRingShown());
    tracks->hide();
    EXPECT_FALSE(screenRingShown());
    EXPECT_FALSE(worldRingShown());
}

TEST_F(BrushTracksTest, WorldSizeShowsTheWorldRingAtTheBrushPoint) {
    Node& holder = Node::create("Size");
    holder.setActive(false);  // only its items are read
    auto& group = holder.addComponent<Ue_button_group>();
    group.items = {Ue_button_group::Item("screen"), Ue_button_group::Item("world", true)};
    tracks->button_Group_brushsize = Handle<Ue_button_group>(&group);
    const std::vector<Vector3> positions{{0, 1, 0}};
    const std::vector<Vector3> normals{{0, 1, 0}};
    // The quarter turn takes (0, 1, 0) to (-1, 0, 0), and adding (5, 0, 0) gives (4, 0, 0). The
    // normal is turned but not moved, so it ends as (-1, 0, 0).
    tracks->draw(positions, normals, Quaternion::Euler(0, 0, 90), Vector3::one, Vector3(5, 0, 0));
    EXPECT_TRUE(worldRingShown());
    EXPECT_FALSE(screenRingShown());
    const Vector3 at = tracks->world_brushtrack->transform().position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f) << "R * p + P, R a quarter turn about Z";
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    const Vector3 facing = tracks->world_brushtrack->transform().forward();
    EXPECT_NEAR(facing.x, -1.0f, 1e-4f) << "its forward axis is the turned normal";
    EXPECT_FALSE(brushtrack_world::update_rotation);
}

TEST_F(BrushTracksTest, TheWorldRingKeepsItsScreenWidthUnderDolly) {
    brushtrack_world* world = brushtrack_world::instance;
    ASSERT_TRUE(world);
    Inputs::hold = true;  // the ring shows only while the finger is down
    tracks->set_world_brush_size(1.5f, Vector3(0, 0, 0), true);
    std::vector<float> widths, localWidths;
    for (float distance : {-4.0f, -10.0f, -40.0f}) {
        cam->transform().setPosition(Vector3(0, 0, distance));
        frame();
        ASSERT_TRUE(worldRingShown());
        // Half the scale factor serves as pixels per world unit at the origin, so multiplying by
        // it turns the ring's local thickness back into a width on the screen.
        const float pixelsPerUnit = brushtrack_world::get_scale_factor(Vector3::zero, *cam) / 2.0f;
        widths.push_back(world->shape->thickness * pixelsPerUnit);
        localWidths.push_back(world->shape->thickness);
    }
    for (float w : widths) EXPECT_NEAR(w, world->thickness, 1e-3f);
    // The distance goes from 4 to 40, tenfold, so a constant screen width needs a local width well
    // over five times the first.
    EXPECT_GT(localWidths[2], localWidths[0] * 5) << "the ring's own width grows with the distance";
    EXPECT_FLOAT_EQ(world->shape->size, 3.0f) << "the read-out sized the ring 2 * size";
    Inputs::hold = false;
    frame();
    EXPECT_FALSE(worldRingShown()) << "without a touch the ring hides itself";
}

}  // namespace
}  // namespace morvane::sculpt_test
