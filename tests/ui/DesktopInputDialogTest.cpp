/*
 * Drives the in-app input entry through its three kinds of request and checks how each one ends.
 * Keys are simulated through UiKeys::source, which is polled during frame, so a key takes effect
 * only once a frame has run. Dismissal differs by kind: a text request stays silent, while a path
 * chooser still answers.
 */
#include "DialogFixture.h"

#include <optional>

namespace morvane::test {
namespace {

using InputEntry = DialogFixture;

TEST_F(InputEntry, EscapeDismissesWithoutAnswerAndEnterConfirms) {
    std::optional<std::string> answer;
    entry->askText({"Name", "clay", "a name", true, false, false, false}, [&](const std::string& t) { answer = t; });
    ASSERT_TRUE(DesktopInputDialog::isOn());
    frame();
    EXPECT_TRUE(entryFields()[0]->isFocused()) << "the entry takes the keyboard";
    bool escape = true;
    UiKeys::source = [&](UiKeys::Key key) { return escape && key == UiKeys::Key::Escape; };
    frame();
    EXPECT_FALSE(DesktopInputDialog::openView());
    // The view closes in the frame that sees Escape, but isOn stays true until the next one, so
    // other code polling the same key in this frame still finds the dialog on.
    EXPECT_TRUE(DesktopInputDialog::isOn()) << "the Escape that closed it is not also taken by popups";
    frame();
    EXPECT_FALSE(DesktopInputDialog::isOn());
    EXPECT_FALSE(answer);

    // Escape must be let go first, or the next frame would dismiss the new entry as well.
    escape = false;
    entry->askText({"", "", "", false, true, false, true}, [&](const std::string& t) { answer = t; });
    EXPECT_EQ(entryTitle(), "") << "no title without hasTitle";
    EXPECT_EQ(entryFields()[0]->contentType(), InputField::ContentType::IntegerNumber);
    entryFields()[0]->setText("-42");
    EXPECT_EQ(entryFields()[0]->text(), "42") << "an unsigned number takes no minus";
    UiKeys::source = [](UiKeys::Key key) { return key == UiKeys::Key::Enter; };
    frame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, "42");
}

TEST_F(InputEntry, ANewRequestDismissesTheOpenOne) {
    int firstAnswers = 0;
    std::optional<std::string> path;
    entry->askPath({DesktopPrompts::PathKind::file, "obj", "Pick a mesh"}, [&](const std::string& p) {
        ++firstAnswers;
        path = p;
    });
    EXPECT_EQ(entryTitle(), "Pick a mesh");
    std::optional<std::array<std::string, 3>> three;
    entry->askThree({"Scale", "1", "2", "3", "1"}, [&](const std::string& a, const std::string& b, const std::string& c) {
        three = std::array<std::string, 3>{a, b, c};
    });
    // Opening the second request closed the first, and its callback ran with the text "null"
    // rather than being dropped.
    EXPECT_EQ(firstAnswers, 1) << "a chooser answers exactly once, with null when dismissed";
    EXPECT_EQ(*path, "null");
    // One value for each shown field; answerEntry fails if the numbers differ.
    answerEntry({"4", "5", "6"});
    ASSERT_TRUE(three);
    EXPECT_EQ(*three, (std::array<std::string, 3>{"4", "5", "6"}));

    // This callback writes to the same path variable, replacing the "null" left by the dismissed
    // chooser.
    entry->askPath({DesktopPrompts::PathKind::folder, "", "Where?"}, [&](const std::string& p) { path = p; });
    answerEntry({"/tmp/clay"});
    EXPECT_EQ(*path, "/tmp/clay");
}

}  // namespace
}  // namespace morvane::test
