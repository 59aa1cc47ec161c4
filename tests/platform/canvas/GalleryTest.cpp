/*
 * Opens the gallery panel from the source tree's assets, renders it and works its controls as a
 * user would. One test looks for drawn pixels in each named section at both ends of the scroll
 * range. The other taps, types and sets values, then reads the texts that the gallery's own
 * methods write in answer. Both save their renderings under fixed names, and both must scroll a
 * section into view before using it.
 */
#include "CanvasGlFixture.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GalleryPanel.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Scene.h"

namespace morvane::test {
namespace {

class GalleryTest : public CanvasGlTest {
protected:
    void SetUp() override {
        CanvasGlTest::SetUp();
        // The fixture's `canvas` pointer is not used by the tests after this.
        canvas->node().destroy();  // the gallery brings its own canvas
        events = &Node::create("EventSystem").addComponent<EventSystem>();
    }

    // The macro must expand to a string literal, because it is joined with the path at compile
    // time.
    PanelLoadResult open() { return GalleryPanel::open(MORVANE_SOURCE_DIR "/assets/panels", components, methods); }

    // Counts pixels in a screen box that differ clearly from the gallery's background.
    static int inked(const Image& shot, int x0, int y0, int x1, int y1) {
        // The right and upper bounds are left out, so an empty or reversed box counts 0.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += near(shot.getPixel(x, y), Color32(32, 33, 36), 12) ? 0 : 1;
        return n;
    }

    void tapAt(Vector2 p) {
        UiInputFrame down, up;
        down.pointers.push_back({0, p, PointerPhase::Began});
        up.pointers.push_back({0, p, PointerPhase::Ended});
        // One update serves both frames: nothing is laid out again between press and release.
        CanvasSystem::update();
        events->process(down);
        events->process(up);
    }
    // Corners 0 and 2 lie opposite each other, so their average is the centre. The node must have
    // a RectTransform, as the pointer is not checked.
    Vector2 centreOf(Node& node) {
        const auto corners = node.getComponent<RectTransform>()->worldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    EventSystem* events = nullptr;
};

TEST_F(GalleryTest, RendersEveryElementInPortraitAndLandscape) {
    UiScreen::setSize(720, 1280);
    const PanelLoadResult result = open();
    // Stops the test here on a failed load, before result.root is used.
    ASSERT_TRUE(result.ok()) << result.message();
    const Image top = render();
    save(top, "gallery_portrait_top");
    Node& content = *result.root->findChild("Gallery/Scroll View/Viewport/Content");
    // Every section shows something where it sits on the screen.
    for (const char* section : {"Header", "Images", "Lines and text", "Groups and masks", "Layouts"}) {
        const auto corners = content.findChild(section)->getComponent<RectTransform>()->worldCorners();
        // Sections can reach past the screen, so the box is cut to 0..1280. One that is wholly
        // outside ends up with y0 >= y1 and fails the next check instead of reading outside the
        // image.
        const int y0 = std::max(0, int(corners[0].y)), y1 = std::min(1280, int(corners[2].y));
        ASSERT_LT(y0, y1) << section << " is off the screen";
        EXPECT_GT(inked(top, int(corners[0].x), y0, int(corners[2].x), y1), 2000) << section;
    }
    // The statistics belong to the latest rendering, so they are read before the scrolled one
    // replaces them.
    EXPECT_LE(CanvasRenderer::lastStats().drawCalls, 40);

    auto* scroll = result.root->findChild("Gallery/Scroll View")->getComponent<ScrollRect>();
    // 0 is the bottom end of the list and 1 the top.
    scroll->setVerticalNormalizedPosition(0.0f);
    const Image bottom = render();
    save(bottom, "gallery_portrait_bottom");
    for (const char* section : {"Controls", "Text input"}) {
        const auto corners = content.findChild(section)->getComponent<RectTransform>()->worldCorners();
        const int y0 = std::max(0, int(corners[0].y)), y1 = std::min(1280, int(corners[2].y));
        ASSERT_LT(y0, y1) << section << " is off the screen";
        EXPECT_GT(inked(bottom, int(corners[0].x), y0, int(corners[2].x), y1), 2000) << section;
    }

    // The open gallery has to cope with the new size; this picture is only saved, not checked.
    UiScreen::setSize(1280, 800);
    save(render(), "gallery_landscape");
}

TEST_F(GalleryTest, ControlsReportThroughTheGalleryMethods) {
    UiScreen::setSize(720, 1280);
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    Node& content = *result.root->findChild("Gallery/Scroll View/Viewport/Content");
    auto* scroll = result.root->findChild("Gallery/Scroll View")->getComponent<ScrollRect>();
    // Lays out the panel first, so that the content has its height when the scroll position is
    // applied.
    CanvasSystem::update();
    scroll->setVerticalNormalizedPosition(0.0f);

    tapAt(centreOf(*content.findChild("Controls/Buttons/Press")));
    tapAt(centreOf(*content.findChild("Controls/Buttons/Press")));
    EXPECT_EQ(content.findChild("Controls/Buttons/Count")->getComponent<UiText>()->text(), "Pressed 2 times");

    // Set from code, the slider still notifies, and that call fills the text beside it.
    content.findChild("Controls/Slider Row/Slider")->getComponent<Slider>()->setValue(73);
    EXPECT_EQ(content.findChild("Controls/Slider Row/Value")->getComponent<UiText>()->text(), "73");

    Node& field = *content.findChild("Text input/Single/Integer");
    tapAt(centreOf(field));
    ASSERT_TRUE(field.getComponent<InputField>()->isFocused());
    UiInputFrame typing;
    typing.text = "12a3";
    // Text and Enter share a frame, and the text is taken first: the "a" is filtered out, then
    // Enter ends the edit with "123" and the echo appears.
    typing.keys.push_back({UiKey::Enter});
    events->process(typing);
    EXPECT_EQ(field.getComponent<InputField>()->text(), "123");
    EXPECT_EQ(content.findChild("Text input/Numbers/Echo")->getComponent<UiText>()->text(), "Edited: 123");
    save(render(), "gallery_after_input");

    // A focused field shows its selection, then its caret.
    Node& standard = *content.findChild("Text input/Single/Standard");
    tapAt(centreOf(standard));
    FrameLoop::runFrame();  // the field draws its selection in its update
    const Image selected = render();
    save(selected, "gallery_field_selected");
    const Vector2 c = centreOf(standard);
    // The box covers 110 x 20 = 2200 pixels in the left part of the field, and over 500 of them
    // must differ from the background.
    EXPECT_GT(inked(selected, int(c.x) - 150, int(c.y) - 10, int(c.x) - 40, int(c.y) + 10), 500);
    UiInputFrame end;
    end.keys.push_back({UiKey::End});
    events->process(end);
    FrameLoop::runFrame();
    save(render(), "gallery_field_caret");

    scroll->setVerticalNormalizedPosition(1.0f);
    // centreOf() is evaluated before tapAt() updates the canvas, so the new scroll position must
    // already show in the button's corners.
    tapAt(centreOf(*content.findChild("Header/Close")));
    // A frame runs before the lookup, so that the closing is complete when the canvas is searched
    // for.
    FrameLoop::runFrame();
    EXPECT_EQ(Scene::find("Gallery Canvas"), nullptr);
}

}  // namespace
}  // namespace morvane::test
