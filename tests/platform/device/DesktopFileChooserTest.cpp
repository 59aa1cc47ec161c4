/*
 * Drives the desktop file chooser with scripted prompts instead of a real dialog. A test puts the
 * chosen path into the prompts and calls initialize, the prompt answers at once, and the chooser's
 * answer waits in the message queue until the recorder delivers it. Sharing takes another path: it
 * starts the system opener, here a fake one that records its arguments. The prompts are global, so
 * SetUp registers them and the base fixture unregisters them after each test.
 */
#include "DeviceTestSupport.h"

#include "platform/device/DesktopFileChooser.h"

#include <memory>
#include <stdexcept>

namespace morvane {
namespace {

using Mode = FileChooserPlugin::Mode;
using test::Heard;

class DesktopFileChooserTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        DesktopPrompts::set(prompts);
        // The upper-case extension lets the cases show that "obj" matches "OBJ".
        ASSERT_TRUE(Files::writeText(temp / "Head.OBJ", "v 0 0 0"));
        ASSERT_TRUE(Files::writeText(temp / "skull.png", "png"));
        ASSERT_TRUE(Files::createFolder(temp / "Exports"));
    }
    std::string path(const char* name) const { return (temp / name).string(); }

    TempFolder temp;
    std::shared_ptr<test::ScriptedPrompts> prompts = std::make_shared<test::ScriptedPrompts>();
    DesktopFileChooser chooser{"https://example.org/morvane"};
    test::MessageRecorder answers{"Native", {"SelectedFile", "SelectedImage", "SelectedFolder"}};
};

TEST_F(DesktopFileChooserTest, ChoosersAnswerThePathOnlyWhenItIsOfTheAskedKind) {
    struct Case {
        Mode mode;
        const char* extension;
        std::string chosen;
        Heard expected;
    };
    // The kind is checked against the file system as well as the name: a folder chosen as a file,
    // a file chosen as a folder and a missing image all become "null".
    const Case cases[] = {
        {Mode::chooseFile, "obj", path("Head.OBJ"), {"SelectedFile", path("Head.OBJ")}},
        {Mode::chooseFile, ".obj", path("Head.OBJ"), {"SelectedFile", path("Head.OBJ")}},
        {Mode::chooseFile, "", path("skull.png"), {"SelectedFile", path("skull.png")}},
        {Mode::chooseFile, "obj", path("skull.png"), {"SelectedFile", "null"}},
        {Mode::chooseFile, "obj", path("Exports"), {"SelectedFile", "null"}},
        {Mode::chooseFile, "obj", "null", {"SelectedFile", "null"}},
        {Mode::chooseImage, "", path("skull.png"), {"SelectedImage", path("skull.png")}},
        {Mode::chooseImage, "", path("gone.png"), {"SelectedImage", "null"}},
        {Mode::chooseFolder, "", path("Exports"), {"SelectedFolder", path("Exports")}},
        {Mode::chooseFolder, "", path("skull.png"), {"SelectedFolder", "null"}},
    };
    for (const Case& c : cases) {
        // The script must be set before initialize, because askPath answers during that call.
        prompts->path = c.chosen;
        FileChooserPlugin::Request request;
        request.flieext = c.extension;
        request.fileChooserMessage = "Select a file";
        chooser.initialize(c.mode, request);
        // Comparing the whole vector also proves that a choice gives exactly one answer and that
        // the other two callbacks stay silent.
        EXPECT_EQ(answers.deliver(), std::vector<Heard>{c.expected}) << c.chosen << " " << c.extension;
    }
    // The requests pile up over the loop, so front and back belong to the first and last case;
    // reordering the table breaks these checks.
    EXPECT_EQ(prompts->pathAsked.front().extension, "obj");
    EXPECT_EQ(prompts->pathAsked.front().message, "Select a file");
    EXPECT_EQ(prompts->pathAsked.back().kind, DesktopPrompts::PathKind::folder);
}

TEST_F(DesktopFileChooserTest, WithoutARegisteredChooserNothingIsChosen) {
    DesktopPrompts::set(nullptr);
    // Even with nobody to ask, the caller gets an answer, so it is not left waiting.
    chooser.initialize(Mode::chooseImage, {});
    EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"SelectedImage", "null"}}));
}

TEST_F(DesktopFileChooserTest, SharingOpensTheFileOrTheAppPage) {
    test::FakeOpener opener;
    FileChooserPlugin::Request request;
    request.filePath = path("skull.png");
    chooser.initialize(Mode::shareFile, request);
    EXPECT_EQ(opener.arguments(), (std::vector<std::string>{path("skull.png")}));
    chooser.initialize(Mode::shareApp, {});
    EXPECT_EQ(opener.arguments(), (std::vector<std::string>{"https://example.org/morvane"}));
    // A default request carries no path to share, which throws instead of starting the opener.
    EXPECT_THROW(chooser.initialize(Mode::shareFile, {}), std::runtime_error);
    EXPECT_TRUE(answers.deliver().empty());
}

}  // namespace
}  // namespace morvane
