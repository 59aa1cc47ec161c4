/*
 * Exercises the dialog that appears when a temporary Message is constructed and that stays
 * reachable through the static Message::instance() until it is closed. The fixture registers a
 * dialog template before each test, and its helpers read the open dialog's texts, captions and
 * buttons. Tests press buttons directly and then look at instance() to see whether the dialog
 * closed, stayed or was replaced. Only one dialog can be open at a time and further requests are
 * dropped, so loops close each dialog before asking for the next.
 */
#include "FeedbackTestSupport.h"

#include "core/Message.h"
#include "core/MessageView.h"

#include <stdexcept>

namespace morvane {
namespace {

using test::FeedbackTest;

class MessageTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        Message::setTemplate(test::dialogTemplate());
    }
    // Needs an open dialog, since instance() is dereferenced unchecked. Tests that are unsure
    // whether one is open assert on instance() first.
    static MessageView& view() { return *Message::instance()->getComponent<MessageView>(); }
    static Button& buttonOf(const NodeHandle& node) { return *node->getComponent<Button>(); }
    static std::string captionOf(const NodeHandle& node) { return node->getComponentInChildren<UiText>(true)->text(); }
    static std::string linesOf(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
        return text;
    }
};

TEST_F(MessageTest, FifteenLinesArePlainSixteenScroll) {
    // 15 and 16 lie on either side of the limit; 1 and 40 lie well away from it.
    for (int lines : {1, 15, 16, 40}) {
        Message("Title", linesOf(lines));
        ASSERT_NE(Message::instance(), nullptr);
        const bool scrolls = lines > 15;
        EXPECT_EQ(view().message->node().activeSelf(), !scrolls) << lines;
        EXPECT_EQ(view().ScrollView->activeSelf(), scrolls) << lines;
        // The text is checked only in the field that is shown: messagelong when the dialog
        // scrolls, message when it does not.
        EXPECT_EQ((scrolls ? view().messagelong : view().message)->text(), linesOf(lines)) << lines;
        // Without this the next round's request would be dropped and its checks would read the old
        // dialog.
        Message::close();
    }
    Message("Title", "one|two|three");  // "|" in a text given directly is not a key: no line break
    EXPECT_EQ(view().message->text(), "one|two|three");
}

TEST_F(MessageTest, KindsShowTheirButtonsWithTranslatedCaptions) {
    struct Case {
        Message::type type;
        bool no;
        bool cancel;
    };
    // The first button shows for each kind; the flags say which of the other two must join it.
    const Case cases[] = {{Message::type::ok, false, false},
                          {Message::type::yes_no, true, false},
                          {Message::type::yes_no_cancel, true, true}};
    for (const Case& c : cases) {
        // Captions come from the arguments, not from the kind: even the plain ok dialog reads
        // "Yes" here, because "@yes" is passed for its first button.
        Message("@exit", "@warning_exit", c.type, "@yes", "@no", Message::icon::confirm, nullptr, nullptr, "@cancel");
        EXPECT_EQ(view().title->text(), "Exit");
        EXPECT_EQ(view().message->text(), "Do you want to quit Morvane?");
        EXPECT_TRUE(view().yes_ok->activeSelf());
        EXPECT_EQ(captionOf(view().yes_ok), "Yes");
        EXPECT_EQ(view().cancel_No->activeSelf(), c.no);
        EXPECT_EQ(view().cancelBtn->activeSelf(), c.cancel);
        if (c.no) {
            EXPECT_EQ(captionOf(view().cancel_No), "No");
        }
        if (c.cancel) {
            EXPECT_EQ(captionOf(view().cancelBtn), "Cancel");
        }
        Message::close();
    }
}

TEST_F(MessageTest, IconsAndNoIcon) {
    struct Case {
        Message::icon icon;
        const char* name;
        Color color;
    };
    const Case cases[] = {{Message::icon::success, "check_circle", Color::green},
                          {Message::icon::confirm, "help", Color::cyan},
                          {Message::icon::warning, "warning", Color::yellow},
                          {Message::icon::error, "error", Color::red}};
    for (const Case& c : cases) {
        Message("t", "m", Message::type::ok, "@ok", "@no", c.icon);
        EXPECT_EQ(view().image_icon->text(), c.name);
        EXPECT_EQ(view().image_icon->color(), c.color);
        Message::close();
    }
    Message("t", "m", Message::type::ok, "@ok", "@no", Message::icon::none);
    EXPECT_EQ(view().image_icon->color(), Color(0, 0, 0, 0)) << "transparent";
    EXPECT_TRUE(view().image_icon->node().activeSelf()) << "but keeping its place";
}

TEST_F(MessageTest, TwoRequestsInOneFrameShowOnlyTheFirst) {
    test::LogCapture log;
    Message("First", "a");
    Node* first = Message::instance();
    Message("Second", "b");
    EXPECT_EQ(Message::instance(), first);
    EXPECT_EQ(view().title->text(), "First");
    EXPECT_TRUE(log.contains("\"Second\" is dropped"));
    std::size_t dialogs = 0;
    // Comparing instance() alone would miss a second dialog built beside the first, so the canvas
    // children that carry a MessageView are counted as well.
    for (const auto& child : canvas->children()) dialogs += child->getComponent<MessageView>() ? 1 : 0;
    EXPECT_EQ(dialogs, 1u);
}

TEST_F(MessageTest, CallbacksRunBeforeTheCloseAndASecondDialogMustWait) {
    bool openDuringCallback = false;
    // The callback runs inside press(), while its own dialog is still open. That is why instance()
    // is not null there and the nested request is refused.
    Message("Delete", "Sure?", Message::type::yes_no, "@yes", "@no", Message::icon::confirm, [&] {
        openDuringCallback = Message::instance() != nullptr;
        Message("Nested", "dropped while the first is open");
    });
    buttonOf(view().yes_ok).press();
    EXPECT_TRUE(openDuringCallback);
    EXPECT_EQ(Message::instance(), nullptr) << "closed after the callback, the nested request dropped";

    // A callback that waits two frames before asking gets its dialog.
    Node& owner = Node::create("owner");
    Message("Delete", "Sure?", Message::type::yes_no, "@yes", "@no", Message::icon::confirm, [&] {
        // The coroutine lambda is a temporary that is gone once the call returns, while the task
        // lives on. This works because the lambda captures nothing; a capture would leave the
        // resumed task reading a destroyed closure.
        FrameLoop::startTask([]() -> Task {
            co_await nextFrame();
            co_await nextFrame();
            Message("Done", "second dialog");
        }(), &owner);
    });
    buttonOf(view().yes_ok).press();
    EXPECT_EQ(Message::instance(), nullptr);
    // Two frames for the task's two waits. By then the first dialog has closed, so the new request
    // is accepted.
    frame();
    frame();
    ASSERT_NE(Message::instance(), nullptr);
    EXPECT_EQ(view().title->text(), "Done");
}

TEST_F(MessageTest, EachButtonRunsOnlyItsOwnCallbackAndButtonsWithoutOneJustClose) {
    std::string pressed;
    for (const char* which : {"yes", "no", "cancel"}) {
        // Each callback appends its own letter and the string is kept across the rounds. The final
        // "ync" therefore shows one call per press: if "no" also ran the cancel callback, the
        // result would be "yncc".
        Message("t", "m", Message::type::yes_no_cancel, "@yes", "@no", Message::icon::none, [&] { pressed += "y"; },
                [&] { pressed += "n"; }, "@cancel", [&] { pressed += "c"; });
        // Wrapping the pointer in std::string makes == compare the characters rather than the
        // addresses.
        const NodeHandle button = std::string(which) == "yes" ? view().yes_ok
                                  : std::string(which) == "no" ? view().cancel_No
                                                               : view().cancelBtn;
        buttonOf(button).press();
        EXPECT_EQ(Message::instance(), nullptr) << which;
    }
    EXPECT_EQ(pressed, "ync");

    Message("t", "m", Message::type::yes_no);
    buttonOf(view().cancel_No).press();
    EXPECT_EQ(Message::instance(), nullptr) << "no callback: the button only closes";
}

TEST_F(MessageTest, ACallbackThatClosesAndReopensKeepsItsNewDialog) {
    // When this callback returns, the open dialog is no longer the one whose button was pressed.
    // The close that follows a callback must apply to the pressed dialog only, or it would take
    // the replacement away.
    Message("First", "m", Message::type::ok, "@ok", "@no", Message::icon::none, [] {
        Message::close();
        Message("Replacement", "m");
    });
    buttonOf(view().yes_ok).press();
    ASSERT_NE(Message::instance(), nullptr);
    EXPECT_EQ(view().title->text(), "Replacement");
}

TEST_F(MessageTest, AFailingCallbackIsReportedAndTheDialogStillCloses) {
    test::LogCapture log(LogLevel::Error);
    Message("Report", "m", Message::type::ok, "@ok", "@no", Message::icon::error,
            [] { throw std::runtime_error("no mail app"); });
    // The exception has to be caught inside press(). If it escaped, the test would end here and
    // the close would never be checked.
    buttonOf(view().yes_ok).press();
    EXPECT_TRUE(log.contains("no mail app"));
    EXPECT_EQ(Message::instance(), nullptr);
    frame();  // the app lives on
}

TEST_F(MessageTest, TheDialogFillsItsCanvas) {
    Node& constant = test::uiChild(*canvas, "constant");
    Node& menus = test::uiChild(*canvas, "menus");
    // The first canvas is used when the constructor's last argument is true, the second when that
    // argument is left out.
    Message::setCanvases(&constant, &menus);
    Message("t", "m", Message::type::ok, "@ok", "@no", Message::icon::none, nullptr, nullptr, "@cancel", nullptr, true);
    EXPECT_EQ(Message::instance()->parent(), &constant);
    Message::close();
    Message("t", "m");
    EXPECT_EQ(Message::instance()->parent(), &menus);
    auto* rect = Message::instance()->getComponent<RectTransform>();
    // Anchors on opposite corners of the parent with zero offsets give the dialog exactly its
    // parent's rectangle, whatever the parent's size.
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
    // The canvases are static, so without this the next test would start with pointers to this
    // test's nodes.
    Message::setCanvases(nullptr, nullptr);
}

TEST_F(MessageTest, CloseWithNothingOpenIsHarmless) {
    Message::close();
    EXPECT_EQ(Message::instance(), nullptr);
}

}  // namespace
}  // namespace morvane
