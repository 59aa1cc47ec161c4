// The selection widgets' gestures in screen pixels: what they announce, when they cancel, and the
// feedback they draw.

#include "SculpterFixture.h"
#include "platform/canvas/Polyline.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/gfx/Material.h"
#include "sculpt/selection/LassoTool.h"
#include "sculpt/selection/Line_tool.h"
#include "sculpt/selection/RectTool.h"
#include "ui/UILineRenderer.h"
#include "ui/Ue_edittext.h"

#include <cmath>
#include <optional>

namespace morvane::sculpt_test {
namespace {

class SelectionWidgetTest : public SculpterFixture {
protected:
    // Builds a widget with its image as a child node. The image is attached before the first
    // frame, so that the widget can already hide it there.
    template <class W>
    W& widget(const char* name) {
        Node& node = Node::create(name);
        Node& image = Node::create("image", &node);
        image.addComponent<RectTransform>();
        image.addComponent<UiImage>();
        W& w = node.addComponent<W>();
        w.container_image = NodeHandle(&image);
        frame();  // the widget starts hidden
        w.set_visible(true);
        return w;
    }
    // Plays a whole gesture in pixels. With lift off the finger stays down, so a test can look at
    // the state in the middle of a drag; it then has to call release itself.
    void drag(Vector3 from, std::initializer_list<Vector3> through, bool lift = true) {
        press(from);
        // The press lasts for one frame. If it stayed set, each move would look like the start of
        // a new gesture.
        Inputs::down = false;
        for (Vector3 p : through) moveTo(p);
        if (lift) release();
    }
};

TEST_F(SelectionWidgetTest, ALineDrawnDownWithA90SnapKeepsItsLengthAndAnnouncesTheSnappedEnd) {
    Line_tool& line = widget<Line_tool>("line");
    auto& field = Node::create("angle").addComponent<Ue_edittext>();
    field.value = "90";
    line.edittext_angle = Handle<Ue_edittext>(&field);
    auto event = std::make_shared<Line_tool::OnSelection>();
    std::optional<std::pair<Vector3, Vector3>> got;
    event->add([&](Vector3 s, Vector3 e, Quaternion) { got = {s, e}; });
    line.onSelection = event;

    // The finger ends 12 to the right of and 300 below the start, closest to straight down. The
    // length of about 300.24 is kept, so the end is announced at y = 299.76 and not at the
    // finger's 300.
    drag({400, 600, 0}, {{410, 500, 0}, {412, 300, 0}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, Vector3(400, 600, 0));
    const float length = Vector3::Distance({400, 600, 0}, {412, 300, 0});
    EXPECT_NEAR(got->second.x, 400.0f, 1e-3f) << "exactly down";
    EXPECT_NEAR(got->second.y, 600.0f - length, 1e-3f) << "the finger's length";
    EXPECT_FALSE(Line_tool::drawing);

    // A tap announces nothing, not the last line again.
    got.reset();
    // An empty list means a press and a release at the same spot.
    drag({100, 100, 0}, {});
    EXPECT_FALSE(got);
    // Nor does a snap angle that is no number break the line: it counts as 0.
    field.value = "steep";
    drag({100, 100, 0}, {{130, 140, 0}});
    ASSERT_TRUE(got);
    // A snap of 0 means no snapping, so the end stays at the finger, 30 and 40 from the start.
    EXPECT_NEAR(got->second.x, 130.0f, 1e-3f);
    EXPECT_NEAR(got->second.y, 140.0f, 1e-3f);
}

TEST_F(SelectionWidgetTest, SnappingRoundsHalvesToEven) {
    // 22.5 degrees off up with a 45 snap goes to 0; 67.5 goes to 90 (counter-clockwise is left).
    const float r = 100.0f;
    // Turns an angle into a point 100 away from the origin, measured counter-clockwise from up: 0
    // gives (0, 100) and 90 gives (-100, 0).
    auto at = [&](float deg) {
        const float a = deg / 57.29578f;
        return Vector3(-r * std::sin(a), r * std::cos(a), 0);
    };
    // 22.5 / 45 is 0.5 and goes to the even 0, while 67.5 / 45 is 1.5 and goes to the even 2, so
    // 90 degrees. Rounding halves up would turn the first into 45.
    EXPECT_NEAR(Line_tool::snapped({0, 0, 0}, at(22.5f), 45.0f).x, 0.0f, 1e-3f);
    const Vector3 ninety = Line_tool::snapped({0, 0, 0}, at(67.5f), 45.0f);
    EXPECT_NEAR(ninety.x, -r, 1e-3f);
    EXPECT_NEAR(ninety.y, 0.0f, 1e-3f);
}

TEST_F(SelectionWidgetTest, ASecondFingerCancelsEveryShapeWithoutAnEvent) {
    LassoTool& lasso = widget<LassoTool>("lasso");
    lasso.spacing = 1.0f;
    lasso.smooth_drawing_value = 1.0f;
    RectTool& rect = widget<RectTool>("rect");
    int events = 0;
    auto lassoEvent = std::make_shared<LassoTool::OnSelection>();
    lassoEvent->add([&](const std::vector<LassoTool::point>&) { ++events; });
    lasso.onSelection = lassoEvent;
    auto rectEvent = std::make_shared<RectTool::OnSelection>();
    rectEvent->add([&](Vector3, Vector3) { ++events; });
    rect.onSelection = rectEvent;

    // Both widgets are visible, so this one gesture draws a lasso and a rectangle at once. The
    // finger stays down for the cancel.
    drag({100, 100, 0}, {{200, 100, 0}, {200, 200, 0}, {100, 200, 0}}, false);
    EXPECT_TRUE(LassoTool::drawing);
    EXPECT_TRUE(RectTool::drawing);
    Inputs::touchCount = 2;
    frame();
    EXPECT_FALSE(LassoTool::drawing);
    EXPECT_FALSE(RectTool::drawing);
    // The lift after a cancel must not bring the event back.
    release();
    EXPECT_EQ(events, 0);

    // Without the second finger both announce.
    drag({100, 100, 0}, {{200, 100, 0}, {200, 200, 0}, {100, 200, 0}});
    EXPECT_EQ(events, 2);
}

TEST_F(SelectionWidgetTest, TheFeedbackIsBlackAndWhiteWhileInverted) {
    LassoTool& lasso = widget<LassoTool>("lasso");
    Node& outline = Node::create("outline", &lasso.node());
    lasso.lineRenderer_line = Handle<UILineRenderer>(&outline.addComponent<UILineRenderer>());
    lasso.spacing = 1.0f;
    lasso.smooth_drawing_value = 1.0f;
    RectTool& rect = widget<RectTool>("rect");
    Line_tool& line = widget<Line_tool>("line");
    for (const bool inverted : {false, true}) {
        // Sets the state to the given value, so each round knows which colour to expect.
        engine->QuickInvert_(inverted);
        // The colours are read while the finger is still down, as that is when the feedback is
        // drawn.
        drag({100, 100, 0}, {{200, 100, 0}, {200, 200, 0}}, false);
        const Color expected = inverted ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
        EXPECT_EQ(lasso.lineRenderer_line->line().color(), expected) << inverted;
        EXPECT_EQ(rect.mat_rect->getColor("_Color"), expected) << inverted;
        // The line's shader value runs opposite to the flag: 0 while inverted and 1 otherwise.
        EXPECT_EQ(line.mat_rect->getFloat("_IsInvert"), inverted ? 0.0f : 1.0f);
        release();
    }
    // The rectangle's material is made once and kept.
    const Material* shown = rect.mat_rect.get();
    drag({10, 10, 0}, {{50, 60, 0}, {70, 90, 0}});
    EXPECT_EQ(rect.mat_rect.get(), shown);
    rect.set_mode(true);
    // Read through the old pointer, so set_mode has to change the kept material and not put a new
    // one in its place.
    EXPECT_EQ(shown->getInt("_IsCircle"), 1);
}

TEST_F(SelectionWidgetTest, TurningALineOrRectangleVisibleAgainHidesTheLastShape) {
    Line_tool& line = widget<Line_tool>("line");
    drag({100, 100, 0}, {{200, 300, 0}}, false);
    ASSERT_TRUE(line.container_image->activeSelf());
    EXPECT_TRUE(Line_tool::isON);
    // Hidden with the finger still down. The flags are static, so a drawing flag left on would
    // outlive the gesture and keep blocking others.
    line.set_visible(false);
    EXPECT_FALSE(Line_tool::isON);
    EXPECT_FALSE(Line_tool::drawing) << "hidden mid-gesture, navigation is free again";
    line.set_visible(true);
    // The image was active when the widget was hidden. It must not reappear with the old line
    // before a new gesture draws one.
    EXPECT_FALSE(line.container_image->activeSelf());
    release();
}

// Reads the strip's rotation and mirroring together, since either of them alone can turn the
// marked side round.
TEST_F(SelectionWidgetTest, TheStripMarksTheLeftOfTheLineWhicheverWayItWasDrawn) {
    Line_tool& line = widget<Line_tool>("line");
    auto* strip = line.container_image->getComponent<RectTransform>();
    ASSERT_TRUE(strip);
    // The strip's own +x, turned and mirrored as shown, against the left of the line's direction.
    const auto markedSide = [&] {
        const float a = strip->rotation() / 57.29578f;
        // The scale is 1 or -1, so this is a unit vector that points to the side the strip marks.
        return Vector2(std::cos(a), std::sin(a)) * strip->scale().x;
    };
    // One line to the right, the same line backwards, and a steep one down to the left: the
    // mirrored and the plain case are both covered.
    for (const auto& [from, to] : {std::pair{Vector3(100, 100, 0), Vector3(300, 180, 0)},
                                   std::pair{Vector3(300, 180, 0), Vector3(100, 100, 0)},
                                   std::pair{Vector3(200, 400, 0), Vector3(150, 100, 0)}}) {
        drag(from, {to}, false);
        const Vector2 d(to.x - from.x, to.y - from.y);
        const Vector2 left(-d.y, d.x);
        // Divided by the length of left, the product is the cosine of the angle between the two.
        // Above 0.99 means within about 8 degrees. For the first line d is (200, 80) and left is
        // (-80, 200).
        EXPECT_GT(Vector2::Dot(markedSide(), left) / left.magnitude(), 0.99f) << from.x << " to " << to.x;
        // Drawn towards smaller x, the strip is mirrored; a vertical line counts as drawn to the
        // right.
        EXPECT_EQ(strip->scale().x, from.x <= to.x ? 1.0f : -1.0f);
        release();
    }
}

}  // namespace
}  // namespace morvane::sculpt_test
