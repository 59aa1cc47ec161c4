/*
 * Shows toasts through the static popMessage calls and follows each one frame by frame until it is
 * gone. A container has to register at its first frame before show has any effect, so the fixture
 * builds one and runs a frame first. From then on openToasts() gives the live toasts, newest last,
 * and the tests read the instance component, the alpha and the button from those nodes. Time moves
 * in steps of 0.01 s, so lifetimes are compared with a tolerance of about one frame.
 */
#include "FeedbackTestSupport.h"

#include "core/popMessage.h"
#include "core/popMessageInstance.h"

#include <cmath>
#include <stdexcept>

namespace morvane {
namespace {

using test::FeedbackTest;

class popMessageTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        container = &test::toastHolder(*canvas);
        frame();  // registration happens at the component's first frame
    }

    /// Frames of 0.01 s until no toast is left; returns the seconds from now until then.
    double secondsUntilGone(int limit = 1000) {
        // The limit keeps a toast that never closes from hanging the test: after 1000 frames about
        // 10 s are returned, which fails the callers' upper bounds.
        const double from = now();
        for (int i = 0; i < limit && !popMessage::openToasts().empty(); ++i) frame();
        return now() - from;
    }
    popMessageInstance& onlyToast() {
        const auto open = popMessage::openToasts();
        EXPECT_EQ(open.size(), 1u);
        return *open.front()->getComponent<popMessageInstance>();
    }
    static float alphaOf(const Node& toast) { return toast.getComponent<CanvasGroup>()->alpha(); }

    Node* container = nullptr;
};

TEST_F(popMessageTest, ShowBeforeRegistrationDoesNothing) {
    // Undoes the registration made in SetUp.
    popMessage::unregister();
    popMessage::show("Saved");
    EXPECT_TRUE(popMessage::openToasts().empty());
}

TEST_F(popMessageTest, TimingsFollowTheWordsAndTheButton) {
    struct Case {
        const char* message;
        bool button;
        double stay;  // seconds at full opacity
    };
    // The stay is 0.6 s for each piece between blanks, plus 1 s with a button. "three words here"
    // gives 3 x 0.6 = 1.8. An empty message still counts as one piece, hence 0.6, or 1.6 with a
    // button.
    const Case cases[] = {
        {"Saved", false, 0.6},
        {"Saved", true, 1.6},
        {"two  blanks", false, 1.8},  // two blanks in a row count an empty piece
        {"three words here", false, 1.8},
        {"", false, 0.6},
        {"", true, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.message + "\"" + (c.button ? " with a button" : ""));
        popMessage::show(c.message, popMessage::type::normal, c.button ? std::function<void()>([] {}) : nullptr, "@ok");
        popMessageInstance& toast = onlyToast();
        EXPECT_EQ(toast.message, c.message);
        EXPECT_FLOAT_EQ(toast.delay, c.button ? 1.0f : 0.0f);
        // The toast's life starts at its first frame: 7 x 0.02 s in, the stay, 7 x 0.02 s out.
        frame();
        EXPECT_NEAR(toast.wait, c.stay, 1e-5);
        // For "Saved" without a button the life is 0.28 + 0.6 = 0.88 s, and up to 0.89 s passes.
        // Waiting for the end also leaves no toast open for the next case, which onlyToast()
        // relies on.
        const double life = secondsUntilGone();
        EXPECT_GE(life, 0.28 + c.stay - 1e-9);
        EXPECT_LE(life, 0.28 + c.stay + 0.01 + 1e-9) << "at most one frame late";
    }
}

TEST_F(popMessageTest, FadesInAndOutInSevenStepsOfSixths) {
    popMessage::show("Saved");
    // The handle turns false once the toast is destroyed, which ends the loop below; a plain
    // pointer could not tell.
    const NodeHandle toast(popMessage::openToasts().front());
    EXPECT_FLOAT_EQ(alphaOf(*toast), 0.0f) << "no flash before the first frame";
    std::vector<float> seen;
    for (int i = 0; i < 200 && toast; ++i) {
        frame();
        // A fade step lasts 0.02 s and a frame 0.01 s, so the same alpha is seen in several frames
        // and only changes are recorded. Full opacity appears once, as the end of the fade in, the
        // stay and the start of the fade out run together: 7 + 6 = 13 values.
        if (toast && (seen.empty() || seen.back() != alphaOf(*toast))) seen.push_back(alphaOf(*toast));
    }
    const std::vector<float> expected = {0, 1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1,
                                         5 / 6.f, 4 / 6.f, 3 / 6.f, 2 / 6.f, 1 / 6.f, 0};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << i;
}

TEST_F(popMessageTest, TheSameTextReplacesTheOpenToastWhichStartsOver) {
    popMessage::show("Saved");
    Node* first = popMessage::openToasts().front();
    for (int i = 0; i < 50; ++i) frame();  // well into its stay
    popMessage::show("@saved_in_test_only");  // a different text stacks
    EXPECT_EQ(popMessage::openToasts().size(), 2u);
    popMessage::show("Saved");
    const auto open = popMessage::openToasts();
    ASSERT_EQ(open.size(), 2u);
    // Checked before another frame runs, so the replacement has to happen inside show() itself.
    EXPECT_FALSE(first->alive()) << "the older toast with the same text is gone";
    const NodeHandle second(open.back());
    EXPECT_NE(second.get(), first);
    EXPECT_EQ(second->getComponent<popMessageInstance>()->message, "Saved");
    frame();
    const double from = now();
    while (second && now() - from < 5) frame();
    // The first toast had used 0.5 s of its 0.88 s, so a toast that inherited its clock would be
    // gone after about 0.38 s.
    EXPECT_NEAR(now() - from, 0.88, 0.0101) << "a full life from its own start";
}

// Texts are compared after translation, so the key and the finished text replace each other
// instead of stacking.
TEST_F(popMessageTest, AKeyAndItsTranslationAreTheSameMessage) {
    popMessage::show("@done");
    popMessage::show(Translator::getValue("done"));
    EXPECT_EQ(popMessage::openToasts().size(), 1u);
    EXPECT_EQ(onlyToast().message, "Done");
}

TEST_F(popMessageTest, KindsColourTheIcon) {
    struct Case {
        popMessage::type type;
        const char* icon;
        Color color;
    };
    const Case cases[] = {{popMessage::type::normal, "info", Color::white},
                          {popMessage::type::alert, "warning", Color::yellow},
                          {popMessage::type::error, "error", Color::red}};
    for (const Case& c : cases) {
        // Each kind gets its own text, so the toasts stack and back() is the one just shown.
        popMessage::show(std::string("kind ") + c.icon, c.type);
        frame();
        const auto* toast = popMessage::openToasts().back()->getComponent<popMessageInstance>();
        EXPECT_EQ(toast->image_icon->text(), c.icon);
        EXPECT_EQ(toast->image_icon->color(), c.color);
    }
}

TEST_F(popMessageTest, TheButtonRunsItsActionThenClosesTheToast) {
    int runs = 0;
    popMessage::show("Deleted", popMessage::type::normal, [&] { ++runs; }, "@revert");
    const NodeHandle toast(popMessage::openToasts().front());
    Node* buttonNode = toast->findChild("ue_button");
    ASSERT_TRUE(buttonNode->activeSelf());
    EXPECT_EQ(buttonNode->getComponentInChildren<UiText>()->text(), "Revert");
    frame();
    buttonNode->getComponent<Button>()->press();
    EXPECT_EQ(runs, 1);
    // No frame has run since the press, so the toast closes within press() itself, after the
    // action.
    EXPECT_FALSE(toast);

    popMessage::show("No button");
    EXPECT_FALSE(popMessage::openToasts().back()->findChild("ue_button")->activeSelf());
}

TEST_F(popMessageTest, AFailingActionLeavesTheToastToFadeOnItsOwn) {
    test::LogCapture log(LogLevel::Error);
    popMessage::show("Deleted", popMessage::type::normal, [] { throw std::runtime_error("undo gone"); }, "@revert");
    const NodeHandle toast(popMessage::openToasts().front());
    frame();
    // The exception must not escape press(): it ends up in the error log, and the closing step
    // that follows a successful action is skipped.
    toast->findChild("ue_button")->getComponent<Button>()->press();
    EXPECT_TRUE(toast);
    EXPECT_TRUE(log.contains("undo gone"));
    // The failed press neither shortens nor restarts the life: 0.28 s of fading plus 1.6 s for one
    // word with a button.
    EXPECT_NEAR(secondsUntilGone(), 0.28 + 1.6, 0.02);
}

TEST_F(popMessageTest, NotImplementedYetIsANormalToast) {
    popMessage::show_not_implemented_yet();
    EXPECT_EQ(onlyToast().message, "Not implemented yet");
    EXPECT_EQ(onlyToast().type_, popMessage::type::normal);
}

}  // namespace
}  // namespace morvane
