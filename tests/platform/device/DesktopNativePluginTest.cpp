#include "DeviceTestSupport.h"

#include "platform/device/DesktopNativePlugin.h"
#include "platform/device/DevicePlugins.h"
#include "platform/store/Base64.h"
#include "platform/store/ImageCodec.h"

#include <memory>
#include <stdexcept>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::Heard;

// The recorder listens to all five callbacks in each test, so an answer under the wrong name shows
// up as a mismatch. The spelling "PickedImageReuslt" is part of the message name and must match
// what the plug-in posts.
class DesktopNativePluginTest : public test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        DesktopPrompts::set(prompts);
    }

    std::shared_ptr<test::ScriptedPrompts> prompts = std::make_shared<test::ScriptedPrompts>();
    DesktopNativePlugin plugin{"4321"};
    test::MessageRecorder answers{"NativeNative",
                                  {"Dialogue1Result", "Dialogue3Result", "PickedImageReuslt", "EncodingDone", "EncodingFailed"}};
};

TEST_F(DesktopNativePluginTest, ReportsAndroidElevenAndXdgPaths) {
    TempFolder home;
    // Both variables are restored in reverse order before the temporary folder goes away, so later
    // tests do not see a deleted home.
    test::ScopedEnv homeVariable("HOME", home.path().string());
    test::ScopedEnv config("XDG_CONFIG_HOME", (home / "cfg").string());
    ASSERT_TRUE(Files::createFolder(home / "cfg"));
    // The folder Dokumente is never created: the plug-in reports the configured path without
    // needing it to exist.
    ASSERT_TRUE(Files::writeText(home / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"));
    // Android 11 is API level 30, so this number and getifAndroid11 have to agree.
    EXPECT_GE(plugin.getAndroidVersion(), 30);
    EXPECT_TRUE(plugin.getifAndroid11());
    EXPECT_EQ(plugin.getStoragePath(true), (home / "Dokumente").string());
    EXPECT_EQ(plugin.get_documents_path(), (home / "Dokumente").string());
    // With true the documents folder is returned, with false the home folder itself.
    EXPECT_EQ(plugin.getStoragePath(false), home.path().string());
    EXPECT_EQ(plugin.versionCode(), "4321");
    // Without a given version the plug-in still has to report some non-empty text.
    EXPECT_FALSE(DesktopNativePlugin().versionCode().empty());
    EXPECT_EQ(plugin.isGooglePlayServicesAvailable(), "false");
}

TEST_F(DesktopNativePluginTest, DialogsAnswerThroughTheNamedCallbacks) {
    const NativePlugin::Dialogue1 one{"Name", "Sphere", "a name", true, false, false, false};
    prompts->text = "Clay";
    plugin.showDialogue1(one);
    // The size is asserted first, since indexing an empty vector below would be undefined.
    ASSERT_EQ(prompts->textAsked.size(), 1u);
    EXPECT_EQ(prompts->textAsked[0].value, "Sphere");
    EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"Dialogue1Result", "Clay"}}));

    prompts->text.reset();  // dismissed: no answer at all
    plugin.showDialogue1(one);
    EXPECT_TRUE(answers.deliver().empty());

    // The three texts are joined with commas into one payload, unchanged: "1.5", "-2" and "0" give
    // "1.5,-2,0".
    prompts->three = std::vector<std::string>{"1.5", "-2", "0"};
    plugin.showDialogue3({"Position", "0", "0", "0", "1"});
    EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"Dialogue3Result", "1.5,-2,0"}}));
    // Joined, these would read "1,5,2,3", four parts instead of three, so no answer is posted.
    prompts->three = std::vector<std::string>{"1,5", "2", "3"};  // could not be split again
    plugin.showDialogue3({"Position", "0", "0", "0", "0"});
    EXPECT_TRUE(answers.deliver().empty());

    DesktopPrompts::set(nullptr);  // no entry registered yet: nothing is asked, nothing answers
    plugin.showDialogue1(one);
    EXPECT_TRUE(answers.deliver().empty());
}

TEST_F(DesktopNativePluginTest, PickedImagesComeAsBase64OfTheFileOrNull) {
    TempFolder temp;
    // Two RGBA pixels, red and green: 2 x 1 x 4 = 8 bytes.
    const std::vector<std::uint8_t> png = encodePng(DecodedImage{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}});
    ASSERT_TRUE(Files::writeBytes(temp / "red green.png", png));
    const std::vector<std::uint8_t> text{'n', 'o', 't', 'e', 's'};
    ASSERT_TRUE(Files::writeBytes(temp / "notes.txt", text));
    struct Case {
        std::string chosen;
        std::string expected;
    };
    // The expected text encodes the bytes as written to disk, so a picked file must be passed on
    // without being decoded and encoded again. An unreadable path gives the same "null" as a
    // dismissed picker.
    const Case cases[] = {
        {(temp / "red green.png").string(), base64Encode(png)},
        {(temp / "notes.txt").string(), base64Encode(text)},  // the receiver tells it is no image
        {"null", "null"},
        {(temp / "missing.png").string(), "null"},
    };
    for (const Case& c : cases) {
        prompts->path = c.chosen;
        plugin.pick_image();
        EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"PickedImageReuslt", c.expected}})) << c.chosen;
    }
    EXPECT_EQ(prompts->pathAsked.back().kind, DesktopPrompts::PathKind::image);
    DesktopPrompts::set(nullptr);
    // Unlike the text dialog, which stays silent without prompts, picking an image still answers
    // "null".
    plugin.pick_image();
    EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"PickedImageReuslt", "null"}}));
}

TEST_F(DesktopNativePluginTest, SharingAndOpeningGoThroughTheOpener) {
    test::FakeOpener opener;
    plugin.open_morvane_folder("/tmp/My Files/Morvane/");
    EXPECT_EQ(opener.arguments(), (std::vector<std::string>{"/tmp/My Files/Morvane/"}));
    // The space and the shell syntax arrive unchanged in one argument, and the title "Share" is
    // not handed to the opener.
    plugin.shareFile("/tmp/a $(b).png", "Share");
    EXPECT_EQ(opener.arguments(), (std::vector<std::string>{"/tmp/a $(b).png"}));
    EXPECT_THROW(plugin.shareFile("", "Share"), std::runtime_error);
}

TEST_F(DesktopNativePluginTest, VideosAreEncodedOnAWorkerAndAnswered) {
    TempFolder temp;
    // One grey RGBA frame of 16 x 16 x 4 = 1024 bytes, written three times below as 0.png to
    // 2.png.
    const DecodedImage frame{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200)};
    ASSERT_TRUE(Files::createFolder(temp / "Frames"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Files::writeBytes(temp / "Frames" / (std::to_string(i) + ".png"), encodePng(frame)));
    plugin.save_mp4((temp / "Frames").string(), 16, 16, (temp / "video_turntable0.mp4").string());
    // Without this wait the delivery could run before the worker has posted its answer, and the
    // recorder would hear nothing.
    plugin.waitForEncoding();
    EXPECT_EQ(answers.deliver(), (std::vector<Heard>{{"EncodingDone", "done"}}));
    EXPECT_TRUE(Files::isFile(temp / "video_turntable0.mp4"));

    // The folder Empty was never created, so there are no frames to encode. The failure must
    // arrive as a message with a reason, not as an exception from save_mp4.
    plugin.save_mp4((temp / "Empty").string(), 16, 16, (temp / "video_turntable1.mp4").string());
    plugin.waitForEncoding();
    const auto failed = answers.deliver();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].method, "EncodingFailed");
    EXPECT_FALSE(failed[0].payload.empty());
}

// The registry is global, so the test resets it at the end; otherwise the desktop set would stay
// installed for later tests.
TEST(DevicePluginsTest, DesktopSetIsInstalledAndReset) {
    DevicePlugins::installDesktop();
    ASSERT_TRUE(DevicePlugins::native());
    ASSERT_TRUE(DevicePlugins::fileChooser());
    ASSERT_TRUE(DevicePlugins::storageAccess());
    EXPECT_TRUE(DevicePlugins::storageAccess()->hasStorageAccess());
    EXPECT_FALSE(DevicePlugins::storageAccess()->canRequest());
    // This plain TEST has no fixture to empty the channel, so it does so itself, before the
    // recorder starts listening.
    PluginMessages::clear();
    test::MessageRecorder stylus("SpenPlugin", {"requestComplete"});
    // Access is already granted and cannot be requested, yet the call still answers "1", so a
    // caller waiting for the callback can go on.
    DevicePlugins::storageAccess()->RequestStorageAccess();
    EXPECT_EQ(stylus.deliver(), (std::vector<Heard>{{"requestComplete", "1"}}));
    DevicePlugins::reset();
    EXPECT_FALSE(DevicePlugins::native());
}

}  // namespace
}  // namespace morvane
