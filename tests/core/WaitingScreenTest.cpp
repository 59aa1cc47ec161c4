/*
 * Drives the waiting overlay through its static calls and checks what the user would see, the
 * overlay's active state and its label text, next to what isOn() reports. There are two ways to
 * raise the overlay: a plain show, ended by one hide, and a hold, whose returned object keeps it
 * up until release or destruction. The tests overlap the two and check which text is on top and
 * when the overlay finally goes. The progress overlay has its own show and hide and is checked
 * last.
 */
#include "FeedbackTestSupport.h"

#include "core/WaitingScreen.h"
#include "core/WaitingScreenLabel.h"
#include "core/WaitingScreen_progress.h"

namespace morvane {
namespace {

using test::FeedbackTest;

class WaitingScreenTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        Node& overlay = test::uiChild(*canvas, "waiting");
        UiText& text = test::label(overlay, "label");
        screen = &overlay.addComponent<WaitingScreen>();
        screen->text = &text;
        // The calls are static and the label test ends with the screen still up, so this hide
        // gives every test a hidden start.
        WaitingScreen::hide();
    }
    bool overlayShown() const { return screen->node().activeSelf(); }
    std::string labelShown() const { return screen->text->text(); }

    WaitingScreen* screen = nullptr;
};

TEST_F(WaitingScreenTest, LabelIsTheTranslatedNameCapitalisedWithDots) {
    struct Case {
        const char* opname;
        const char* label;
    };
    // The French, Russian and Ukrainian rows begin with a letter that takes two bytes in UTF-8, so
    // capitalising just the first byte would fail them.
    const Case cases[] = {
        {"@saving_project", "Saving project..."},
        {"@unknown_key", "Unknown_key..."},
        {"a", ""},  // shorter than two characters
        {"", ""},
        {"ab", "Ab..."},
        {"été", "Été..."},
        {"сохранение", "Сохранение..."},
        {"ґанок", "Ґанок..."},
        {"العربية", "العربية..."},  // no case: unchanged
        {"Ready", "Ready..."},
    };
    // No hide between cases: "a" directly follows "@unknown_key", so its empty label also proves
    // that a too short name clears the previous text.
    for (const Case& c : cases) {
        WaitingScreen::show(c.opname, true, false);
        EXPECT_EQ(WaitingScreen::label(), c.label) << c.opname;
        EXPECT_EQ(labelShown(), c.label) << c.opname;
    }
}

TEST_F(WaitingScreenTest, ShowTwiceHideOnceIsHidden) {
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_FALSE(overlayShown());
    WaitingScreen::show("@saving_project", true, false);
    WaitingScreen::show("@loading_project", true, false);
    EXPECT_TRUE(WaitingScreen::isOn());
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(labelShown(), "Loading project...") << "a show while up changes the text";
    WaitingScreen::hide();
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_FALSE(overlayShown());
}

TEST_F(WaitingScreenTest, TheBusyFlagStaysUpWhileAnyOperationHoldsIt) {
    auto first = WaitingScreen::hold("@saving_project");
    {
        auto second = WaitingScreen::hold("@exporting");
        EXPECT_EQ(labelShown(), "Exporting...");
        first.release();
        EXPECT_TRUE(WaitingScreen::isOn()) << "the second operation still runs";
        EXPECT_EQ(labelShown(), "Exporting...");
        WaitingScreen::hide();  // a plain hide does not end someone else's operation
        EXPECT_TRUE(WaitingScreen::isOn());
        second.setText("@copying");
        EXPECT_EQ(labelShown(), "Copying files...");
    }
    // Leaving the block destroyed `second`, the last hold, and that alone takes the overlay down.
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_FALSE(overlayShown());
}

TEST_F(WaitingScreenTest, AShowOverAHoldFallsBackToTheHoldsText) {
    auto busy = WaitingScreen::hold("@subdividing");
    WaitingScreen::show("@saving", true, false);
    EXPECT_EQ(labelShown(), "Saving...");
    // Ends only the show; the hold beneath it keeps the screen up and its text returns.
    WaitingScreen::hide();
    EXPECT_TRUE(WaitingScreen::isOn());
    EXPECT_EQ(labelShown(), "Subdividing...");
}

/// Owns a task that holds the waiting screen for as long as it runs.
class BusyOwner : public Cloneable<BusyOwner> {
public:
    bool started = false;

protected:
    void start() override { startTask(run()); }

private:
    Task run() {
        auto busy = WaitingScreen::hold("@saving");
        started = true;
        // The loop never finishes, so `busy` can be released only when the suspended task is
        // destroyed, which is the case under test.
        for (;;) co_await nextFrame();
    }
};

TEST_F(WaitingScreenTest, AHoldInAStoppedTaskIsReleased) {
    Node& owner = Node::create("owner");
    auto& busy = owner.addComponent<BusyOwner>();
    frame();
    EXPECT_TRUE(busy.started);
    EXPECT_TRUE(WaitingScreen::isOn());
    owner.setActive(false);  // stops the owner's tasks
    frame();
    EXPECT_FALSE(WaitingScreen::isOn());
}

TEST_F(WaitingScreenTest, TheProgressOverlayFollowsShowAndHide) {
    Node& overlay = test::uiChild(*canvas, "progress");
    overlay.addComponent<WaitingScreen_progress>();
    EXPECT_FALSE(overlay.activeSelf()) << "starts hidden";
    WaitingScreen_progress::show("ignored", true);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(WaitingScreen_progress::isOn());
    WaitingScreen_progress::hide();
    EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
}  // namespace morvane
