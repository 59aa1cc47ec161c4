/*
 * Drives the Native component through a fake file chooser and checks both directions of the
 * exchange. Requests made on the bridge are read back from the calls the chooser recorded. Answers
 * travel the other way, as text messages posted to "Native" and delivered at once, and surface
 * either as a dialog or as a call to the receiver passed with the request. The bridge, the plug-in
 * set and the message queue are static state, so each test builds them in SetUp and clears them in
 * TearDown.
 */
#include "FeedbackTestSupport.h"
#include "NativeTestSupport.h"

#include "core/Native.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"

namespace morvane {
namespace {

using Mode = FileChooserPlugin::Mode;

class NativeTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        Message::setTemplate(test::dialogTemplate());
        // The bridge looks for its chooser while waking and opens an error dialog without one, so
        // both the dialog template and the plug-ins must be in place before the component is
        // added.
        DevicePlugins::install({nullptr, nullptr, chooser});
        bridge = &Node::create("Native").addComponent<Native>();
    }
    void TearDown() override {
        Native::resetState();
        DevicePlugins::reset();
        PluginMessages::clear();
        FeedbackTest::TearDown();
    }
    static void answer(std::string_view method, std::string path) {
        PluginMessages::post("Native", method, std::move(path));
        PluginMessages::deliverPending();
    }
    /// The open dialog's title and text, "" when none is open; closes it.
    static std::string takeDialog() {
        // Closing the dialog after reading it means the next call can see nothing but a newer one.
        if (!Message::instance()) return "";
        const auto& view = *Message::instance()->getComponent<MessageView>();
        const std::string shown = view.title->text() + ": " + view.message->text();
        Message::close();
        return shown;
    }

    // Shared with DevicePlugins, so the test can read the recorded calls while the bridge uses the
    // same object.
    std::shared_ptr<test::FakeFileChooser> chooser = std::make_shared<test::FakeFileChooser>();
    Native* bridge = nullptr;
};

TEST_F(NativeTest, RequestsSetWhatThePluginReadsBeforeInitialize) {
    EXPECT_EQ(Native::dis, bridge);
    bridge->SelectFile("obj");
    bridge->shareFile("/r/Render_1.png", "Render", "made with clay");
    bridge->SelectFolder();
    bridge->shareApp();
    ASSERT_EQ(chooser->calls.size(), 4u);
    EXPECT_EQ(chooser->calls[0].mode, Mode::chooseFile);
    EXPECT_EQ(chooser->calls[0].request.flieext, "obj");
    EXPECT_EQ(chooser->calls[0].request.fileChooserMessage, "Select a file");
    EXPECT_EQ(chooser->calls[1].mode, Mode::shareFile);
    EXPECT_EQ(chooser->calls[1].request.filePath, "/r/Render_1.png");
    EXPECT_EQ(chooser->calls[1].request.title, "Render");
    EXPECT_EQ(chooser->calls[1].request.description, "made with clay");
    EXPECT_EQ(chooser->calls[2].mode, Mode::chooseFolder);
    EXPECT_EQ(chooser->calls[3].mode, Mode::shareApp);
}

TEST_F(NativeTest, ChooserAnswersOpenTheirDialogsAndNullIsQuiet) {
    answer("SelectedFile", "/m/head.obj");
    EXPECT_EQ(takeDialog(), "File selected: Path: /m/head.obj");
    // The plug-in's "nothing usable" answer is the text "null", not an empty string. A file
    // request still shows a dialog for it.
    answer("SelectedFile", "null");
    EXPECT_EQ(takeDialog(), "File selected: Wrong file format");
    answer("SelectedFolder", "/m/Exports");
    EXPECT_EQ(takeDialog(), "folder selected: Path: /m/Exports");
    answer("SelectedFolder", "null");
    EXPECT_EQ(takeDialog(), "");

    std::vector<std::string> images;
    bridge->SelectImage([&](const std::string& path) { images.push_back(path); });
    EXPECT_EQ(chooser->calls.back().mode, Mode::chooseImage);
    // For images, "null" neither reaches the receiver nor uses it up: the next answer still
    // arrives there, and the dialog opens as well.
    answer("SelectedImage", "null");
    EXPECT_EQ(takeDialog(), "");
    EXPECT_TRUE(images.empty());
    answer("SelectedImage", "/m/ref.jpg");
    EXPECT_EQ(takeDialog(), "Image selected: Path: /m/ref.jpg");
    EXPECT_EQ(images, std::vector<std::string>{"/m/ref.jpg"});
}

TEST_F(NativeTest, AChosenFileOrFolderGoesToItsReceiverOnceAndInsteadOfTheDialog) {
    std::vector<std::string> files, folders;
    bridge->SelectFile(".obj", [&](const std::string& path) { files.push_back(path); });
    answer("SelectedFile", "/m/head.obj");
    EXPECT_EQ(takeDialog(), "");
    bridge->SelectFolder([&](const std::string& path) { folders.push_back(path); });
    // A folder receiver does get "null" and must handle it itself.
    answer("SelectedFolder", "null");
    EXPECT_EQ(takeDialog(), "");
    EXPECT_EQ(files, std::vector<std::string>{"/m/head.obj"});
    EXPECT_EQ(folders, std::vector<std::string>{"null"});
    // The receiver served its pick: a later answer without a request only shows itself.
    answer("SelectedFile", "/m/other.obj");
    EXPECT_EQ(takeDialog(), "File selected: Path: /m/other.obj");
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(NativeTest, AMissingPluginIsReportedWhenTheBridgeWakes) {
    // The bridge from SetUp goes first, so that Native::dis below can be the one that woke without
    // plug-ins.
    bridge->node().destroy();
    DevicePlugins::reset();
    Node::create("Native").addComponent<Native>();
    EXPECT_EQ(takeDialog(), "error: error");
    EXPECT_NE(Native::dis, nullptr);
    Native::dis->SelectFolder();  // logged, nothing else
}

}  // namespace
}  // namespace morvane
