// A drag that starts on a panel belongs to the panel: the kit's pages on the left half of the
// screen, the camera rig behind them, and one touch list feeding both the shared input state and
// the canvas event system, as in the app. Each kind of dragging control takes its drag and the
// view stays where it was; the same drag beside the panel orbits. While the waiting screen is up
// no touch moves the view.

#include "ViewportFixture.h"

#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/store/PrefStore.h"
#include "ui/KitComponents.h"
#include "ui/KitGallery.h"
#include "ui/KitGallery2.h"
#include "ui/MySlider_.h"
#include "ui/Ue_bezier_container.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_menu_controller.h"
#include "ui/UIComponent.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace morvane {
namespace {

// The screen counts as 1280 x 800 pixels here, with pages confined to x below 640. Presses at x =
// 1000 are therefore beside the panel.
class PanelDragTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        // Returning from the base SetUp does not end this one, so the check is repeated before
        // anything is built. TearDown() still runs and has to cope with the half-built state.
        if (!hasGl()) return;
        UIComponent::setStore(&store_);
        // The menu list is static and outlives a test. Entries left from an earlier page would
        // point to nodes that are gone, so it is emptied here and again in TearDown().
        Ue_menu_controller::menus.clear();
        registerKitComponents(components_);
        Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
        auto& events = Node::create("EventSystem").addComponent<EventSystem>();
        // The event system pulls its pointers from touches_ whenever it updates, so the canvas and
        // the navigation see the same fingers in the same frame.
        events.setInputSource([this] {
            UiInputFrame frame;
            for (const Touch& t : touches_) frame.pointers.push_back({t.fingerId, t.position, phaseOf(t.phase)});
            return frame;
        });
        buildRig();
    }
    void TearDown() override {
        UiScreen::setSize(1280.0f, 800.0f);
        if (hasGl()) Ue_menu_controller::menus.clear();
        // UIComponent keeps a plain pointer to store_, a member of this fixture, so it has to be
        // cleared before the fixture is destroyed.
        UIComponent::setStore(nullptr);
        ViewportFixture::TearDown();
        std::filesystem::remove(prefsFile_);
    }

    static PointerPhase phaseOf(TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began: return PointerPhase::Began;
            case TouchPhase::Ended: return PointerPhase::Ended;
            case TouchPhase::Canceled: return PointerPhase::Canceled;
            // Moved and Stationary both become Moved: a resting finger is still a pointer that is
            // down.
            default: return PointerPhase::Moved;
        }
    }
    void step(std::vector<Touch> touches) {
        // touches_ has to be filled before frame() runs, because the input source reads it during
        // the frame. The other way round the canvas would lag one frame behind the navigation.
        touches_ = touches;
        frame(std::move(touches));
    }
    /// A one-finger drag from `from` by `by`, in six frames, lifted.
    void drag(Vector2 from, Vector2 by) {
        step({makeTouch(0, from, {}, TouchPhase::Began)});
        // The movement is cut into six equal parts with matching deltas, so a drag of -120 pixels
        // arrives as six steps of -20. This gives a control several frames to recognise and follow
        // the drag. The empty step at the end lets both sides see the release.
        for (int i = 1; i <= 6; ++i) step({makeTouch(0, from + by * (float(i) / 6.0f), by / 6.0f)});
        step({makeTouch(0, from + by, {}, TouchPhase::Ended)});
        step({});
    }
    bool viewMoved() const {
        // Covers orbiting only. A pan or dolly changes neither value, so the two-finger check
        // tests zoom and pivot position directly.
        return navigation->camRotation != Vector3::zero || !Quaternion::ApproxEqual(pivot->rotation(), Quaternion::identity);
    }
    void resetView() {
        pivot->setPositionAndRotation(Vector3::zero, Quaternion::identity);
        navigation->camRotation = Vector3::zero;
        step({});
    }

    /// Opens a kit page on the left half of the screen (the page keeps to the safe area).
    Node& openPage(const std::function<PanelLoadResult()>& open) {
        UiScreen::setSafeArea({0, 0, 640, 800});
        const PanelLoadResult result = open();
        EXPECT_TRUE(result.ok()) << result.message();
        Node& page = *result.root;
        // A few idle frames let the page start and lay itself out before any position on it is
        // read.
        for (int i = 0; i < 4; ++i) step({});
        return page;
    }
    /// Scrolls the page so that `node`'s centre is at mid-height.
    void bringToMiddle(Node& page, Node& node) {
        RectTransform* content = page.findChild("Page/Scroll View/Viewport/Content")->getComponent<RectTransform>();
        // The offset is wanted in canvas units, so the pixel distance is divided by the scale of
        // 0.625. A node centred at y = 150 is 250 pixels short of the middle, and the content
        // moves up by 250 / 0.625 = 400 units.
        content->setAnchoredPosition(content->anchoredPosition() + Vector2(0, 400 - centre(node).y) / scale());
        // Leftover scroll speed would carry the content on, and the position read next would no
        // longer match the control at the time of the press.
        page.findChild("Page/Scroll View")->getComponent<ScrollRect>()->setVelocity({0, 0});
        for (int i = 0; i < 2; ++i) step({});
    }
    static float scale() { return 800.0f / 1280.0f; }
    static Vector2 centre(Node& node) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        const auto c = node.getComponent<RectTransform>()->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    /// Drags `by` from `from`: the control changed (`changed`) and the view did not move.
    void expectPanelTakesTheDrag(const char* what, Vector2 from, Vector2 by, const std::function<bool()>& changed) {
        SCOPED_TRACE(what);
        // The view is reset first, so that viewMoved() reports on this drag alone. `changed` is
        // evaluated after the release and has to compare with a value the caller saved earlier.
        resetView();
        drag(from, by);
        EXPECT_TRUE(changed()) << "the control took the drag";
        EXPECT_FALSE(viewMoved()) << "the view did not orbit";
        EXPECT_FALSE(Navigation::isRotating);
    }

    ComponentRegistry components_ = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods_;
    // The process id keeps test programs running at the same time from sharing one preferences
    // file. It must be declared before store_, which is initialised from it.
    std::filesystem::path prefsFile_ =
        std::filesystem::temp_directory_path() / ("morvane_panel_drag_" + std::to_string(::getpid()) + ".json");
    PrefStore store_{prefsFile_};
    std::vector<Touch> touches_;
};

TEST_F(PanelDragTest, SlidersValueFieldsCurvesAndScrollViewsKeepTheirDragsFromTheView) {
    Node& kit = openPage([this] { return KitGallery::open(MORVANE_SOURCE_DIR "/assets/panels", components_, methods_); });
    auto* size = kit.findChild("Page/Scroll View/Viewport/Content/Sliders/Size")->getComponent<MySlider_>();
    ASSERT_NE(size, nullptr);
    bringToMiddle(kit, size->node());
    const float sizeBefore = size->value;
    // Read only after bringToMiddle(), since scrolling moves the handle. The drag has to start on
    // the handle's current position.
    const Vector2 handle = centre(size->Slider->handleRect()->node());
    expectPanelTakesTheDrag("slider", handle, {-120, 0}, [&] { return size->value != sizeBefore; });

    RectTransform* kitContent = kit.findChild("Page/Scroll View/Viewport/Content")->getComponent<RectTransform>();
    const float kitScrolled = kitContent->anchoredPosition().y;
    expectPanelTakesTheDrag("scroll view", {40, 300}, {0, 200},
                            [&] { return kitContent->anchoredPosition().y != kitScrolled; });
    // The first page goes away, with one frame to settle, before the second opens in the same half
    // of the screen, so the two never compete for a touch.
    kit.destroy();
    step({});

    Node& kit2 = openPage([this] { return KitGallery2::open(MORVANE_SOURCE_DIR "/assets/panels", components_, methods_); });
    const std::string content = "Page/Scroll View/Viewport/Content/";
    auto* offset = kit2.findChild(content + "Value fields/Offset")->getComponent<Ue_edittext>();
    ASSERT_NE(offset, nullptr);
    bringToMiddle(kit2, offset->node());
    const std::string offsetBefore = offset->value;
    expectPanelTakesTheDrag("value field", centre(offset->node()), {160, 0}, [&] { return offset->value != offsetBefore; });

    auto* editor = kit2.findChild(content + "Curve/Falloff/Area/Editor")->getComponent<Ue_bezier_container>();
    ASSERT_NE(editor, nullptr);
    bringToMiddle(kit2, editor->node());
    const std::vector<Vector3> knotsBefore = editor->normalised_knots();
    // Success here means exactly one more knot than before: a drag beginning on an empty part of
    // the curve adds a point.
    expectPanelTakesTheDrag("curve editor", centre(editor->node()), {30, 40},
                            [&] { return editor->normalised_knots().size() == knotsBefore.size() + 1; });

    resetView();
    // The counter-check: without it, a rig that never reacts would pass all the cases above. The
    // drag runs from x = 1000 to 880 and stays right of the page throughout.
    drag({1000, 400}, {-120, 0});
    EXPECT_TRUE(viewMoved()) << "the same drag beside the panel orbits";
}

TEST_F(PanelDragTest, NoTouchMovesTheViewWhileTheWaitingScreenIsUp) {
    {
        // The waiting screen is up as long as this object lives, so the enclosing braces decide
        // when it comes down. The drag after them must find it gone.
        const WaitingScreen::Hold busy = WaitingScreen::hold("@remesh");
        drag({1000, 400}, {-120, 0});
        EXPECT_FALSE(viewMoved()) << "one finger";
        step({makeTouch(0, {900, 400}, {}, TouchPhase::Began), makeTouch(1, {1100, 400}, {}, TouchPhase::Began)});
        // The gap grows from 200 to 240 pixels while both fingers move down by 20, so the gesture
        // would both dolly and pan. Zoom and pivot position are therefore both checked.
        step({makeTouch(0, {880, 380}, {-20, -20}), makeTouch(1, {1120, 380}, {20, -20})});
        step({});
        EXPECT_FLOAT_EQ(navigation->zoom, -28.0f) << "two fingers";
        EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3::zero));
    }
    drag({1000, 400}, {-120, 0});
    EXPECT_TRUE(viewMoved()) << "once it is down the view moves again";
}

}  // namespace
}  // namespace morvane
