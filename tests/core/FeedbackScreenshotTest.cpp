// Renders the toast, each dialog kind and the waiting screen from the real panel descriptions
// through EGL, writes them to <build>/screenshots/feedback_*.png for looking at, and checks the
// pixels that show each was drawn: the scrim over the scene, the panel colours, inked text.

#include "../platform/canvas/OverlayTarget.h"
#include "../platform/gfx/GlTest.h"
#include "FeedbackTestSupport.h"

#include "core/DefaultThemeColors.h"
#include "core/FeedbackComponents.h"
#include "core/FeedbackLayer.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/gfx/Image.h"

#include <array>
#include <cstdlib>

namespace morvane {
namespace {

// The colour the overlay is drawn over. Pixels outside the widgets are compared with it directly,
// or with dimmed() when a scrim lies between.
const Color kScene(0.42f, 0.45f, 0.50f, 1.0f);

// Wraps the feedback fixture in the GL one. A test opens its widgets, calls shoot() to run frames
// and draw, then samples pixels at positions taken from the live layout, so moving a panel does
// not break the checks.
class FeedbackScreenshotTest : public test::GlTest<test::FeedbackTest> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // The base SetUp returns here even when there is no GL, so this one has to stop by itself.
        if (!hasGl()) return;
        registerFeedbackComponents(components);
        layer = buildFeedbackLayer(loader);
        ASSERT_NE(layer, nullptr);
        frame();
    }
    void TearDown() override {
        // Released before the GL teardown, since GL objects can only be deleted while their
        // context is current.
        overlay_.reset();
        GlTest::TearDown();
    }

    /// Frames for `seconds`, then draws the overlay canvases over the scene colour and saves it.
    Image shoot(const std::string& name, double seconds = 0.2) {
        // The default gives about twenty frames. Rounding in the repeated sum may shift that by
        // one, and nothing here counts them.
        for (double t = 0; t < seconds; t += 0.01) frame();
        Image shot = overlay_.render(kScene);
        save(shot, "feedback_" + name);
        return shot;
    }

    // Compares red, green and blue on the 0 to 255 scale and ignores alpha. With the default
    // tolerance 100 matches 106 but not 107.
    static bool near(Color32 pixel, const Color& expected, int tolerance = 6) {
        const Color32 e(expected);
        return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance &&
               std::abs(pixel.b - e.b) <= tolerance;
    }
    /// Pixels in the rectangle that differ from `background` by more than a little: drawn ink.
    static int inkIn(const Image& image, int x0, int y0, int x1, int y1, const Color& background) {
        // The right and top bounds are exclusive, so an empty rectangle gives 0. A pixel counts
        // once a single channel is more than 40 off, which leaves out the faintest edges of
        // smoothed glyphs.
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += near(image.getPixel(x, y), background, 40) ? 0 : 1;
        return ink;
    }
    /// The scene seen through the scrim.
    static Color dimmed() {
        // The scrim's alpha serves as the blend weight and the result is opaque. At an alpha of
        // 0.5, for instance, a black scrim would turn the scene's red of 0.42 into 0.21.
        const Color s = DefaultThemeColors::Scrim;
        return Color::Lerp(kScene, Color(s.r, s.g, s.b, 1), s.a);
    }
    /// The screen pixels a part of the open dialog covers: x0, y0, x1, y1 from the bottom-left.
    static std::array<int, 4> boundsOf(const std::string& path) {
        // Corner 0 is the bottom-left and corner 2 the top-right. A dialog must be open and the
        // path must exist, as neither is checked. World units are used as pixels, which holds for
        // an overlay canvas.
        const auto corners = Message::instance()->findChild(path)->getComponent<RectTransform>()->worldCorners();
        return {int(corners[0].x), int(corners[0].y), int(corners[2].x), int(corners[2].y)};
    }

    test::OverlayTarget overlay_;
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    // Stays empty: these tests open everything from code and press no button.
    MethodRegistry methods;
    PanelLoader loader{components, methods, MORVANE_SOURCE_DIR "/assets/panels"};
    Node* layer = nullptr;
};

TEST_F(FeedbackScreenshotTest, Toasts) {
    popMessage::show("@could_not_export_denied", popMessage::type::error);
    popMessage::show("@name_taken", popMessage::type::alert);
    // The empty callback and its caption give this toast an action button, so that variant is in
    // the picture too.
    popMessage::show("@deleted", popMessage::type::normal, [] {}, "@revert");
    popMessage::show("@done");
    const Image shot = shoot("toasts");
    EXPECT_TRUE(near(shot.getPixel(10, 10), kScene)) << "toasts do not dim the scene";
    // The newest toast sits lowest, centred, 176 units above the bottom edge.
    const auto corners = popMessage::openToasts().back()->getComponent<RectTransform>()->worldCorners();
    const int x0 = int(corners[0].x), y0 = int(corners[0].y), x1 = int(corners[2].x), y1 = int(corners[2].y);
    EXPECT_NEAR((x0 + x1) / 2.0, UiScreen::width() / 2, 1.0);
    // On the fixture's 1280-unit-high screen this is exactly 176; the scaling keeps the check
    // right for another height.
    EXPECT_NEAR(y0, 176 * UiScreen::height() / 1280, 1.0);
    // Sampled 8 pixels inside the left edge at mid-height, where the panel should show without
    // icon or text.
    EXPECT_TRUE(near(shot.getPixel(x0 + 8, (y0 + y1) / 2), DefaultThemeColors::Primary, 12)) << "the toast's panel";
    EXPECT_GT(inkIn(shot, x0, y0, x1, y1, DefaultThemeColors::Primary), 100) << "its icon and text";
}

TEST_F(FeedbackScreenshotTest, DialogOfEachKind) {
    struct Case {
        const char* name;
        Message::type type;
        Message::icon icon;
        const char* title;
        const char* text;
        const char* first;
        // How many buttons the type shows: 1 is Yes, 2 adds No, 3 adds Cancel.
        int buttons;
    };
    const Case cases[] = {
        {"dialog_ok", Message::type::ok, Message::icon::success, "@import", "@note_importing", "@ok", 1},
        {"dialog_yes_no", Message::type::yes_no, Message::icon::confirm, "@exit", "@warning_exit", "@yes", 2},
        {"dialog_yes_no_cancel", Message::type::yes_no_cancel, Message::icon::warning, "@unsaved_changes",
         "@warning_unsaved_changes", "@yes", 3},
        {"dialog_error", Message::type::ok, Message::icon::error, "@failed", "@could_not_import_denied", "@ok", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captions for No and Cancel are passed to every kind, so hiding the surplus buttons must
        // follow from the type.
        Message(c.title, c.text, c.type, c.first, "@no", c.icon, nullptr, nullptr, "@cancel");
        ASSERT_NE(Message::instance(), nullptr);
        const Image shot = shoot(c.name);
        EXPECT_TRUE(near(shot.getPixel(5, 5), dimmed(), 8)) << "the scrim dims the scene";
        const auto title = boundsOf("Panel/Header/Title");
        EXPECT_GT(inkIn(shot, title[0], title[1], title[2], title[3], DefaultThemeColors::Primary), 50) << "the title";
        const auto icon = boundsOf("Panel/Header/Icon");
        EXPECT_GT(inkIn(shot, icon[0], icon[1], icon[2], icon[3], DefaultThemeColors::Primary), 50) << "the icon";
        for (const char* button : {"Panel/Buttons/Yes", "Panel/Buttons/No", "Panel/Buttons/Cancel"}) {
            const bool shown = Message::instance()->findChild(button)->activeSelf();
            // For yes_no, with 2, Yes and No match their own tests and Cancel fails all three, so
            // it must be hidden.
            EXPECT_EQ(shown, (std::string(button).ends_with("Yes") || (c.buttons >= 2 && std::string(button).ends_with("No")) ||
                              c.buttons == 3));
        }
        const auto yes = boundsOf("Panel/Buttons/Yes");
        // Six pixels in from the left edge keeps the sample off the centred part of the button,
        // where a caption would be.
        EXPECT_TRUE(near(shot.getPixel(yes[0] + 6, (yes[1] + yes[3]) / 2), DefaultThemeColors::Primary_light, 10))
            << "the first button";
        Message::close();
    }
}

TEST_F(FeedbackScreenshotTest, LongDialogScrollsInLandscape) {
    // Set before the dialog is made so it is laid out for this size. The next test's SetUp goes
    // back to 720 x 1280.
    UiScreen::setSize(1280, 800);
    std::string text;
    // Twenty-four lines exceed the fifteen-line limit, so the text goes to the scroll area.
    for (int i = 1; i <= 24; ++i) text += (i > 1 ? "\n" : "") + std::string("Line ") + std::to_string(i) + " of a long report";
    Message("@done", text, Message::type::ok, "@ok", "@no", Message::icon::none);
    const Image shot = shoot("dialog_long_landscape");
    const auto scroll = boundsOf("Panel/Scroll");
    // Sampled 20 pixels in from the right edge, where these short lines should leave the
    // background bare.
    EXPECT_TRUE(near(shot.getPixel(scroll[2] - 20, (scroll[1] + scroll[3]) / 2), DefaultThemeColors::Primary_dark, 10))
        << "the scroll area";
    EXPECT_GT(inkIn(shot, scroll[0], scroll[1], scroll[2], scroll[3], DefaultThemeColors::Primary_dark), 500) << "its text";
}

TEST_F(FeedbackScreenshotTest, ArabicDialogAndToast) {
    // The language changes before anything is shown, so the dialog and the toast look up their
    // texts in it.
    Translator::get()->change_language(12);
    Message("@exit", "@warning_exit", Message::type::yes_no, "@yes", "@no", Message::icon::confirm);
    popMessage::show("@done");
    const Image shot = shoot("arabic");
    const auto title = boundsOf("Panel/Header/Title");
    EXPECT_GT(inkIn(shot, title[0], title[1], title[2], title[3], DefaultThemeColors::Primary), 50);
    // Ink alone proves little here, because the boxes drawn for missing glyphs are ink too.
    EXPECT_EQ(Message::instance()->findChild("Panel/Header/Title")->getComponent<UiText>()->layout().missingGlyphs, 0u);
}

TEST_F(FeedbackScreenshotTest, WaitingScreen) {
    UiScreen::setSize(1280, 800);
    WaitingScreen::show("@saving_project", true, false);
    const Image shot = shoot("waiting_screen");
    EXPECT_TRUE(near(shot.getPixel(5, 5), dimmed(), 8));
    // The centre of the 1280 x 800 screen; the 500 x 80 strip around it should hold the label.
    const int cx = 640, cy = 400;
    EXPECT_GT(inkIn(shot, cx - 250, cy - 40, cx + 250, cy + 40, DefaultThemeColors::Primary), 300);
}

}  // namespace
}  // namespace morvane
