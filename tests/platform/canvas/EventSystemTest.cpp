/*
 * Sends pointer and wheel frames to the event system and checks which node receives which event,
 * and how a scroll list moves. Clicks are counted through button callbacks, while recorder
 * components write the events they get into a log owned by the test, so that their order can be
 * compared. The pointer helpers update the canvas before each frame, so hits are judged on the
 * current layout. The scroll list tests reuse these helpers on a masked column of ten button rows,
 * where a press can turn into either a click or a drag.
 */
#include "CanvasTestSupport.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/VerticalLayoutGroup.h"
#include "platform/gfx/Image.h"
#include "platform/scene/Cloneable.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

// Writes every event it receives into a shared log as "<node>:<event>".
class Recorder final : public Cloneable<Recorder>,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    // Keeps only the address of the log, so several recorders can share one list and show the
    // order of events across nodes.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown(PointerEventData&) override { add("down"); }
    void onPointerUp(PointerEventData&) override { add("up"); }
    void onPointerClick(PointerEventData&) override { add("click"); }
    void onPointerEnter(PointerEventData&) override { add("enter"); }
    void onPointerExit(PointerEventData&) override { add("exit"); }

private:
    void add(const char* what) { log_->push_back(node().name() + ":" + what); }
    std::vector<std::string>* log_;
};

// Implementing the drag interfaces makes its node a drag target of its own, ahead of a scroll view
// further up the tree. The entries carry no node name, so a log should serve a single recorder.
class DragRecorder final : public Cloneable<DragRecorder>,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
    void onBeginDrag(PointerEventData&) override { log_->push_back("begin"); }
    void onDrag(PointerEventData&) override { log_->push_back("drag"); }
    void onEndDrag(PointerEventData&) override { log_->push_back("end"); }

private:
    std::vector<std::string>* log_;
};

class EventTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        events = &Node::create("EventSystem").addComponent<EventSystem>();
    }

    // An image of `size` whose centre is at pixel `center` (the canvas has scale 1).
    RectTransform& box(Node& parent, const std::string& name, Vector2 center, Vector2 size) {
        RectTransform& rt = uiNode(parent, name, size);
        rt.setAnchors({0, 0}, {0, 0});
        rt.setAnchoredPosition(center);
        rt.node().addComponent<UiImage>();
        return rt;
    }
    // The callback holds the address of the counter, so the counter must live as long as the
    // button can be clicked. The button is 100 x 60: centred at {200, 300} it covers x 150..250
    // and y 270..330.
    Button& button(Node& parent, const std::string& name, Vector2 center, int* clicks) {
        RectTransform& rt = box(parent, name, center, {100, 60});
        auto& b = rt.node().addComponent<Button>();
        b.onClick().add([clicks] { ++*clicks; });
        return b;
    }

    // Handles one pointer per frame; the same id has to be passed from Began to Ended for the
    // calls to count as one press.
    void pointer(PointerPhase phase, Vector2 position, int id = 0) {
        UiInputFrame frame;
        frame.pointers.push_back({id, position, phase});
        CanvasSystem::update();
        events->process(frame);
    }
    void tap(Vector2 position) {
        pointer(PointerPhase::Began, position);
        pointer(PointerPhase::Ended, position);
    }
    // Presses at `from`, moves to `to` in steps of `step` pixels, releases there.
    void drag(Vector2 from, Vector2 to, float step) {
        pointer(PointerPhase::Began, from);
        const float length = (to - from).magnitude();
        // The small tolerance keeps the last step when rounding pushes d slightly past the length.
        // A 30 px drag in steps of 5 gives six moves, the last at the target. `step` must be above
        // zero, or the loop would not end.
        for (float d = step; d < length + 1e-3f; d += step) pointer(PointerPhase::Moved, from + (to - from) * (d / length));
        // Releases at `to` itself, even when the length is no multiple of the step and the last
        // move stopped short of it.
        pointer(PointerPhase::Ended, to);
    }

    EventSystem* events = nullptr;
};

TEST_F(EventTest, ATapClicksOnce) {
    int clicks = 0;
    button(canvasNode(), "OK", {200, 300}, &clicks);
    tap({210, 290});
    EXPECT_EQ(clicks, 1);
    // Hovering over the button after the tap must not count as another press.
    pointer(PointerPhase::Hover, {210, 290});
    EXPECT_EQ(clicks, 1);
    tap({500, 900});  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, ADisabledButtonOrGroupFiresNothing) {
    int clicks = 0;
    Button& b = button(canvasNode(), "OK", {200, 300}, &clicks);
    b.setInteractable(false);
    tap({200, 300});
    EXPECT_EQ(clicks, 0);
    b.setInteractable(true);
    // The button itself is interactable again here, so only the group on its node can hold the
    // click back.
    auto& group = b.node().addComponent<CanvasGroup>();
    group.setInteractable(false);
    tap({200, 300});
    EXPECT_EQ(clicks, 0);
    group.setInteractable(true);
    tap({200, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, AGroupThatDoesNotBlockRaysLetsTheTapThrough) {
    int backClicks = 0, frontClicks = 0;
    button(canvasNode(), "Back", {200, 300}, &backClicks);
    Button& front = button(canvasNode(), "Front", {200, 300}, &frontClicks);  // drawn later: on top
    tap({200, 300});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // Front has the same rectangle as Back and is still drawn on top, but rays now pass it, so the
    // second tap raises only Back's count.
    auto& group = front.node().addComponent<CanvasGroup>();
    group.setBlocksRaycasts(false);
    tap({200, 300});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EventTest, TheViewportImageIsNoPointerTarget) {
    RectTransform& viewport = uiNode(canvasNode(), "Viewport");
    // Stretched over the whole canvas, this image lies under both test points. Only its
    // switched-off raycast target makes the press at {600, 1000} hit nothing.
    viewport.setAnchors({0, 0}, {1, 1});
    viewport.setSizeDelta({0, 0});
    viewport.node().addComponent<UiImage>().setRaycastTarget(false);
    int clicks = 0;
    button(canvasNode(), "OK", {200, 300}, &clicks);

    pointer(PointerPhase::Began, {600, 1000});
    EXPECT_FALSE(events->isPointerOverGameObject(0));
    pointer(PointerPhase::Ended, {600, 1000});
    pointer(PointerPhase::Began, {200, 300});
    EXPECT_TRUE(events->isPointerOverGameObject(0));
    // Without an id the query covers the pointer that is down here; after the release it has to
    // answer false again.
    EXPECT_TRUE(events->isPointerOverGameObject());
    pointer(PointerPhase::Ended, {200, 300});
    EXPECT_FALSE(events->isPointerOverGameObject());
}

TEST_F(EventTest, EnterAndExitFollowThePointerWhilePressed) {
    std::vector<std::string> log;
    // A covers x 150..250 and B x 350..450, so the single move from 200 to 400 leaves one and
    // enters the other.
    box(canvasNode(), "A", {200, 300}, {100, 100}).node().addComponent<Recorder>(&log);
    box(canvasNode(), "B", {400, 300}, {100, 100}).node().addComponent<Recorder>(&log);
    events->setPixelDragThreshold(1000);  // no drag handler anyway; keep it a plain press
    pointer(PointerPhase::Began, {200, 300});
    pointer(PointerPhase::Moved, {400, 300});
    pointer(PointerPhase::Ended, {400, 300});
    // The exit from A comes before the enter of B. The up goes to A, which took the press, and B
    // gets its exit because the touch is over once it is released.
    const std::vector<std::string> expected = {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"};
    EXPECT_EQ(log, expected);  // released over B: A gets up but no click
}

class ScrollListTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // The view covers x 160..560 and y 490..790; positions in the tests below are worked out
        // from these edges.
        RectTransform& view = box(canvasNode(), "Scroll View", {360, 640}, {400, 300});
        scroll = &view.node().addComponent<ScrollRect>();
        scroll->setHorizontal(false);
        RectTransform& viewport = uiNode(view.node(), "Viewport");
        viewport.setAnchors({0, 0}, {1, 1});
        viewport.setSizeDelta({0, 0});
        viewport.node().addComponent<RectMask2D>();
        // The width comes from the stretched anchors, hence the 0. The height equals ten rows of
        // 80, which leaves 800 - 300 = 500 units to scroll.
        content = &uiNode(viewport.node(), "Content", {0, 800});
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        auto& column = content->node().addComponent<VerticalLayoutGroup>();
        // Rows keep their preferred height of 80, so row i starts 80 * i below the top of the
        // content.
        column.setChildForceExpandHeight(false);
        for (int i = 0; i < 10; ++i) {
            RectTransform& row = uiNode(content->node(), "Row" + std::to_string(i));
            row.node().addComponent<LayoutElement>().setPreferredHeight(80);
            row.node().addComponent<UiImage>();
            // The rows share one counter, so a click on the wrong row would show up as well.
            row.node().addComponent<Button>().onClick().add([this] { ++clicks; });
        }
        scroll->setViewport(&viewport);
        scroll->setContent(content);
        // Lays out the rows once, so that tests can rely on their positions before sending a first
        // frame.
        CanvasSystem::update();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
};

TEST_F(ScrollListTest, DraggingARowScrollsAndClicksNothing) {
    // Row 1 spans 80..160 units below the view's top edge at 790.
    const Vector2 onRow1{360, 790 - 120};
    std::vector<std::string> log;
    content->node().child(1).addComponent<Recorder>(&log);
    // The press starts at y 670, inside row 1, and moves up to 700.
    drag(onRow1, onRow1 + Vector2(0, 30), 5);
    EXPECT_EQ(clicks, 0);
    // The first 10 px only reach the drag threshold; the content follows the other 20.
    EXPECT_NEAR(content->anchoredPosition().y, 20, 1e-3f);
    // The row let go of the press as soon as the scroll view took the drag.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Row1:enter");
    EXPECT_EQ(log[1], "Row1:down");
    EXPECT_EQ(log[2], "Row1:up");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Row1:click"), 0);

    // The list is still usable after the drag: scrolled by 20, row 1 now spans y 650..730, so the
    // same point hits it again.
    tap(onRow1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, ANodeWithItsOwnDragHandlerKeepsTheDrag) {
    // A reorder handle on the left of row 1, inside the row's button.
    std::vector<std::string> log;
    RectTransform& handle = uiNode(content->node().child(1), "Handle", {40, 40});
    // Anchored at the middle of the row's left edge, which is at x 160, and moved 20 to the right:
    // the centre is at x 180, as used for onHandle below.
    handle.setAnchors({0, 0.5f}, {0, 0.5f});
    handle.setAnchoredPosition({20, 0});
    handle.node().addComponent<UiImage>();
    handle.node().addComponent<DragRecorder>(&log);
    const Vector2 onHandle{160 + 20, 790 - 120};
    drag(onHandle, onHandle + Vector2(0, 30), 5);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "begin");
    EXPECT_EQ(log.back(), "end");
    // The move that reaches the threshold both begins the drag and delivers the first drag event,
    // so only the move at 5 px is missing from the count.
    EXPECT_EQ(std::count(log.begin(), log.end(), "drag"), 5);  // at 10, 15, 20, 25 and 30 px
    // Compared exactly: the scroll view must not have taken any part of this drag.
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollListTest, TheMaskClipsRaysAndTheWheelScrolls) {
    // Row 5 lies below the viewport's bottom edge (490), clipped away.
    const Vector2 belowView{360, 790 - 440};
    // Row 5 spans y 310..390, so the tap at 350 would be inside it if the mask did not cut it off.
    tap(belowView);
    EXPECT_EQ(clicks, 0);

    UiInputFrame wheel;
    wheel.scrollDelta = {0, -2};  // towards the user: scroll down
    wheel.scrollPosition = {360, 640};
    // Goes straight to the event system, since the tap has just updated the layout. Each unit of
    // wheel delta moves the content by the scroll sensitivity, and a negative delta raises its y.
    events->process(wheel);
    EXPECT_NEAR(content->anchoredPosition().y, 2 * scroll->scrollSensitivity(), 1e-3f);
}

TEST_F(ScrollListTest, ElasticContentSpringsBackAndClampedStopsAtTheEdge) {
    drag({360, 700}, {360, 600}, 5);  // pull the top of the list down, past its edge
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -90);  // rubber band: less than the 90 px moved after the threshold
    // Two seconds of frames at 60 per second, enough for the content to spring back to within half
    // a unit of the edge.
    for (int i = 0; i < 120; ++i) scroll->step(1.0f / 60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    // The same pull as before, but clamped movement gives no slack and the content stays at 0.
    drag({360, 700}, {360, 600}, 5);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // The pointer leaves the view at y 790, yet the drag goes on. Its 600 px exceed the 500 that
    // can be scrolled, so the content stops at the limit.
    drag({360, 600}, {360, 1200}, 20);  // far up: stops with the last row at the bottom
    EXPECT_NEAR(content->anchoredPosition().y, 800 - 300, 1e-3f);
}

TEST_F(ScrollListTest, AFlickGlidesOnAndSlowsDown) {
    // 20 px per frame at 60 frames per second, with the scroll view's frame step in between.
    pointer(PointerPhase::Began, {360, 600});
    for (int i = 1; i <= 10; ++i) {
        pointer(PointerPhase::Moved, {360, 600.0f + 20 * i});
        // Stepping after each move lets the scroll view measure its speed: 20 px in 1/60 s is 1200
        // px per second, well above the 500 asked for below.
        scroll->step(1.0f / 60);
    }
    pointer(PointerPhase::Ended, {360, 800});
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 500);
    scroll->step(1.0f / 60);
    // The distance covered in the first frame after release is the yardstick: a single frame 20
    // steps later must cover less.
    const float firstStep = content->anchoredPosition().y - released;
    for (int i = 0; i < 20; ++i) scroll->step(1.0f / 60);
    const float later = content->anchoredPosition().y;
    scroll->step(1.0f / 60);
    EXPECT_GT(firstStep, 5);
    EXPECT_LT(content->anchoredPosition().y - later, firstStep);  // slower than right after release
    EXPECT_GT(later, released + 50);

    // Without inertia even a speed set by hand must not move the content, so the position is
    // compared exactly.
    scroll->setInertia(false);
    scroll->setVelocity({0, 1000});
    const float still = content->anchoredPosition().y;
    scroll->step(1.0f / 60);
    EXPECT_EQ(content->anchoredPosition().y, still);
}

TEST_F(EventTest, TransparentPixelsLetThePressThrough) {
    auto pixels = std::make_shared<Image>(4, 4, Color32(255, 255, 255, 255));
    // Clears columns 0 and 1 of the four, so the left half of the sprite has alpha 0 and the right
    // half stays opaque.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) pixels->setPixel(x, y, Color32(255, 255, 255, 0));
    int backClicks = 0, frontClicks = 0;
    button(canvasNode(), "Back", {200, 300}, &backClicks);
    Button& front = button(canvasNode(), "Front", {200, 300}, &frontClicks);
    auto* image = front.node().getComponent<UiImage>();
    image->setSprite(std::make_shared<Sprite>("half", pixels));
    image->setAlphaHitTestMinimumThreshold(0.5f);
    // The button spans x 150..250. At 170 the tap is a fifth of the way across, in column 0, and
    // falls through to Back; at 230 it is four fifths across, in column 3, and Front takes it.
    tap({170, 300});  // left half: transparent
    tap({230, 300});  // right half: opaque
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(EventTest, APressSelectsAndAPressElsewhereDeselects) {
    int clicks = 0;
    Button& b = button(canvasNode(), "OK", {200, 300}, &clicks);
    tap({200, 300});
    EXPECT_EQ(events->currentSelectedGameObject(), &b.node());
    EXPECT_TRUE(b.hasSelection());
    // Nothing lies under this point, so the press clears the selection instead of moving it to
    // another node.
    tap({600, 1000});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(b.hasSelection());
}

TEST_F(EventTest, ATouchThatVanishesWithoutItsEndIsReleased) {
    std::vector<std::string> log;
    box(canvasNode(), "A", {200, 300}, {100, 100}).node().addComponent<Recorder>(&log);
    pointer(PointerPhase::Began, {200, 300});
    // An empty frame cannot be sent with pointer(), which adds a pointer each time. Missing from
    // the list, the touch counts as released where it was last seen, so A gets its up and its
    // click, then the exit.
    events->process(UiInputFrame{});  // the touch is gone from the list
    const std::vector<std::string> expected = {"A:enter", "A:down", "A:up", "A:click", "A:exit"};
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace morvane::test
