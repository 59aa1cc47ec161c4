/*
 * Tests the bridge between the app and its device plug-in, using a fake plug-in that records calls
 * and a temporary folder in place of real storage. Requests go out through the bridge's methods,
 * and answers come back as named messages that PluginMessages queues and then delivers to stored
 * callbacks. Access flags, the pick flag, waiting fields and application hooks are static, so
 * tear-down resets them after each test. Derived fixtures add a GL context for picked images and a
 * source tree for the data-folder copy, whose dialogs are pressed in turn.
 */
#include "FeedbackTestSupport.h"
#include "NativeTestSupport.h"

#include "core/Application.h"
#include "core/NativeNative.h"
#include "core/StorageRule.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"
#include "platform/gfx/Texture.h"
#include "platform/store/Base64.h"
#include "platform/store/ImageCodec.h"
#include "platform/store/PrefStore.h"
#include "platform/store/UserImage.h"

#include "../platform/gfx/GlTest.h"
#include "../platform/store/PngHeader.h"
#include "../platform/store/TempFolder.h"

#include <cstdlib>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::Census;

class NativeNativeTest : public test::FeedbackTest {
protected:
    // XDG_DATA_HOME is pointed into the temporary folder, so the app's private data path becomes
    // data/Morvane below it and no test touches the user's real files.
    void SetUp() override {
        FeedbackTest::SetUp();
        ::setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        Message::setTemplate(test::dialogTemplate());
        test::toastHolder(*canvas);
        Node& overlay = test::uiChild(*canvas, "waiting");
        overlay.addComponent<WaitingScreen>().text = &test::label(overlay, "label");
        plugin->documents = (temp / "Documents").string();
        Application::preferences = &prefs;
        // Quitting is counted instead of ending the process, so tests can check both that it
        // happens once and that it does not happen too early.
        Application::onQuit = [this] { ++quits; };
    }
    // Application holds a pointer to prefs and a hook that captures this fixture. Both must be let
    // go before the members are destroyed.
    void TearDown() override {
        NativeNative::resetState();
        Application::resetState();
        DevicePlugins::reset();
        PluginMessages::clear();
        ::unsetenv("XDG_DATA_HOME");
        FeedbackTest::TearDown();
    }

    /// Starts the bridge with these preferences and the fake plug-in installed (or none).
    NativeNative& startBridge(bool access, std::optional<int> documentsSetting, bool withPlugin = true) {
        // Preferences, plug-in and readout hooks are all in place before frame(), because the
        // bridge reads its state on its first frame.
        prefs.setInt(StorageRule::accessKey, access ? 1 : 0);
        // An absent setting is a case of its own, so nullopt deletes the key rather than storing
        // 0.
        if (documentsSetting) prefs.setInt(StorageRule::documentsFolderKey, *documentsSetting);
        else prefs.deleteKey(StorageRule::documentsFolderKey);
        DevicePlugins::install({nullptr, withPlugin ? plugin : nullptr, nullptr});
        NativeNative& bridge = Node::create("NativeNative").addComponent<NativeNative>();
        bridge.textview_storage = [this](const std::string& t) { readouts.push_back("storage " + t); };
        bridge.textview_has_storage_perm = [this](const std::string& t) { readouts.push_back("perm " + t); };
        bridge.text_storage_path = [this](const std::string& t) { readouts.push_back("path " + t); };
        frame();
        return bridge;
    }
    /// An answer of the plug-in, delivered as between two frames.
    static void answer(std::string_view method, std::string payload) {
        // post() only queues the message. Delivering it here means the bridge has handled the
        // answer when this helper returns.
        PluginMessages::post("NativeNative", method, std::move(payload));
        PluginMessages::deliverPending();
    }
    // Gives an empty string when no dialog is open, so a title check fails instead of crashing.
    // dialogText() and pressYes() have no such guard and need an open dialog.
    static std::string dialogTitle() {
        return Message::instance() ? Message::instance()->getComponent<MessageView>()->title->text() : "";
    }
    static std::string dialogText() { return Message::instance()->getComponent<MessageView>()->message->text(); }
    static void pressYes() { Message::instance()->getComponent<MessageView>()->yes_ok->getComponent<Button>()->press(); }
    static std::vector<std::string> toasts() { return test::openToastTexts(); }
    // The first Morvane is the app's data folder, the second the storage folder inside it.
    fs::path privateMorvane() const { return temp / "data/Morvane/Morvane"; }

    // temp must stay declared before prefs: members are initialised in declaration order, and the
    // path of prefs is built from temp.
    TempFolder temp;
    PrefStore prefs{temp / "prefs.json"};
    std::shared_ptr<test::FakeNativePlugin> plugin = std::make_shared<test::FakeNativePlugin>();
    std::vector<std::string> readouts;
    int quits = 0;
};

TEST_F(NativeNativeTest, FirstFrameReadsTheStorageStateAndTheDevice) {
    startBridge(true, 1);
    EXPECT_TRUE(NativeNative::hasStorageAcess);
    EXPECT_EQ(NativeNative::ApplicationPersistentDataPath, (temp / "data/Morvane").string());
    // 30 is the API level of Android 11, which is why the flag below is expected to be true.
    EXPECT_EQ(NativeNative::android_version, 30);
    EXPECT_TRUE(NativeNative::isAndroid11);
    EXPECT_TRUE(NativeNative::use_documents_folder);
    EXPECT_EQ(NativeNative::versionCode, "77");
    const std::string folder = (temp / "Documents").string() + "/Morvane/";
    EXPECT_EQ(NativeNative::GetInternalFilesDir(), folder);
    // Comparing the whole list also fixes the order and shows that each readout is written once.
    EXPECT_EQ(readouts, (std::vector<std::string>{"storage @external", "perm @yes", "path " + folder}));
}

TEST_F(NativeNativeTest, WithoutAccessOrPluginTheFolderIsPrivate) {
    // The setting asks for the documents folder, but missing access outweighs it: the plug-in is
    // not even asked for a path.
    startBridge(false, 1);
    EXPECT_EQ(NativeNative::GetInternalFilesDir(), privateMorvane().string() + "/");
    EXPECT_TRUE(plugin->storagePathAsked.empty());
    EXPECT_EQ(readouts.front(), "storage @internal");
}

TEST_F(NativeNativeTest, AMissingPluginShowsErrorCode20AndKeepsThePrivateFolder) {
    // Access and setting both call for the documents folder, yet with no plug-in to supply its
    // path the bridge stays with the private one.
    startBridge(true, 1, false);
    EXPECT_EQ(toasts(), std::vector<std::string>{"error code 20"});
    EXPECT_EQ(NativeNative::GetInternalFilesDir(), privateMorvane().string() + "/");
    EXPECT_TRUE(NativeNative::versionCode.empty());
}

TEST_F(NativeNativeTest, OneValueAnswersReachTheLatestCallbackAndTheWaitingFields) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    std::vector<std::string> heard;
    Node& fieldNode = Node::create("field");
    Component& field = fieldNode.addComponent<RectTransform>();
    // A waiting field is a component paired with a callback. The component lets the bridge tell
    // whether the field still exists when the answer comes.
    NativeNative::currentInput1 = {&field, [&](const std::string& v) { heard.push_back("input1 " + v); }};
    bridge.showDialogue1("Name", "Sphere", "hint", true, false, false, false, [&](const std::string& v) { heard.push_back("first " + v); });
    bridge.showSinedFLoatDialogue("Size", "hint", "1.5");
    // Replaces the callback of the first request, so "first" must never be heard.
    bridge.showDialogue1("Name", "Sphere", "hint", true, false, false, false, [&](const std::string& v) { heard.push_back("second " + v); });
    ASSERT_EQ(plugin->dialogues1.size(), 3u);
    // A signed decimal field is numeric and signed but not restricted to whole numbers.
    EXPECT_TRUE(plugin->dialogues1[1].isNum && plugin->dialogues1[1].isSigned && !plugin->dialogues1[1].isInt);
    EXPECT_EQ(plugin->dialogues1[1].value, "1.5");
    EXPECT_EQ(plugin->dialogues1[1].hint, "hint");
    answer("Dialogue1Result", "Clay");
    // The request's own callback is heard before the waiting field.
    EXPECT_EQ(heard, (std::vector<std::string>{"second Clay", "input1 Clay"}));
    answer("Dialogue1Result", "again");  // both slots were one-shot
    EXPECT_EQ(heard.size(), 2u);

    NativeNative::currentEdittext = {&field, [&](const std::string& v) { heard.push_back("edit " + v); }};
    answer("Dialogue1Result", "12");
    EXPECT_EQ(heard.back(), "edit 12");
    // No frame passes before the next answer, so a destroyed field has to count as gone at once.
    fieldNode.destroy();  // a field that is gone hears nothing
    answer("Dialogue1Result", "13");
    EXPECT_EQ(heard.back(), "edit 12");
}

TEST_F(NativeNativeTest, ThreeValueAnswersNeedThreeParts) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    std::vector<std::string> heard;
    Component& field = Node::create("field").addComponent<RectTransform>();
    NativeNative::currentInput3 = {&field, [&](const std::string& a, const std::string& b, const std::string& c) {
                                       heard.push_back(a + "|" + b + "|" + c);
                                   }};
    bridge.showDialogue3("Position", "0", "1", "2", "1");
    EXPECT_EQ(plugin->dialogues3.at(0).index, "1");
    // Only two parts, so the whole answer is ignored and nothing reaches the field.
    answer("Dialogue3Result", "1.5,2");
    EXPECT_TRUE(heard.empty());
    answer("Dialogue3Result", "1.5,-2,3");
    // A fourth part does no harm: the first three are used and "7" is dropped. The slot also stays
    // in place after an answer, unlike currentInput1, so both valid answers arrive.
    answer("Dialogue3Result", "4,5,6,7");
    EXPECT_EQ(heard, (std::vector<std::string>{"1.5|-2|3", "4|5|6"}));

    plugin->failing = true;
    bridge.showDialogue3("Position", "0", "1", "2", "0");
    // A plug-in call that fails is shown in a dialog titled with the name of the bridge method.
    EXPECT_EQ(dialogTitle(), "showDialogue3");
}

TEST_F(NativeNativeTest, EncodingAnswersReachTheRecorderAndAFailedCallFailsIt) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    std::vector<std::string> heard;
    bridge.gifRecorder = {[&] { heard.push_back("done"); }, [&] { heard.push_back("failed"); }};
    bridge.save_mp4("/t/Frames", 640, 480, "/t/video_turntable0.mp4");
    EXPECT_EQ(plugin->calls.back(), "mp4 /t/Frames 640x480 /t/video_turntable0.mp4");
    // The recorder's two callbacks stay in place after an answer, so the later failure message is
    // still heard after the success.
    answer("EncodingDone", "ok");
    answer("EncodingFailed", "no encoder");
    EXPECT_EQ(heard, (std::vector<std::string>{"done", "failed"}));
    plugin->failing = true;
    bridge.save_mp4("/t/Frames", 640, 480, "/t/video_turntable1.mp4");
    EXPECT_EQ(dialogTitle(), "save_mp4");
    EXPECT_EQ(heard.back(), "failed");
}

// Picked images become textures, so these run in a GL context.
using NativeNativePickTest = test::GlTest<NativeNativeTest>;

TEST_F(NativeNativePickTest, APickedImageArrivesOneFrameAfterTheAnswer) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    std::shared_ptr<Texture> received;
    bridge.pick_image([&](std::shared_ptr<Texture> t) { received = std::move(t); });
    EXPECT_EQ(plugin->picks, 1);
    EXPECT_TRUE(NativeNative::picking_image);
    // Four bytes for each of the 3 x 2 pixels, 24 in all. Unequal sides would reveal a swap of
    // width and height.
    const DecodedImage picture{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 90)};
    answer("PickedImageReuslt", base64Encode(encodePng(picture)));
    // Delivery only stores the answer. The texture is made on the next frame, and until then the
    // pick still counts as running.
    EXPECT_FALSE(received);
    EXPECT_TRUE(NativeNative::picking_image);
    frame();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 3);
    EXPECT_EQ(received->height(), 2);
    EXPECT_EQ(bridge.tex_picked, received);
    EXPECT_FALSE(NativeNative::picking_image);
    EXPECT_FALSE(bridge.image_result);
}

TEST_F(NativeNativePickTest, NullNonBase64AndNonImageAnswersFailThePick) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    const std::string text = "plain text, not a picture";
    // Each payload fails at a different stage: the word "null" carries no picture, the second
    // cannot be decoded as base64, and the third decodes to bytes that are not an image.
    const std::string answers[] = {"null", "%%% not base64 %%%",
                                   base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))};
    for (const std::string& payload : answers) {
        bool called = false;
        bridge.pick_image([&](std::shared_ptr<Texture>) { called = true; });
        answer("PickedImageReuslt", payload);
        // The answer is worked through one frame after delivery, so a failure shows up only now.
        frame();
        EXPECT_FALSE(called) << payload;
        EXPECT_FALSE(NativeNative::picking_image) << payload;
        EXPECT_TRUE(bridge.image_result) << payload;  // kept; the next pick replaces it
        // The list must hold exactly one toast in each round, so the one from the round before may
        // not remain beside it.
        EXPECT_EQ(toasts(), std::vector<std::string>{"Failed"}) << payload;
    }
    plugin->failing = true;  // a call that fails ends the pick at once
    bridge.pick_image([](std::shared_ptr<Texture>) {});
    EXPECT_FALSE(NativeNative::picking_image);
}

TEST_F(NativeNativePickTest, AHugePictureIsRefusedWithItsSizeAndALargeOneScaledDown) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    bool called = false;
    bridge.pick_image([&](std::shared_ptr<Texture>) { called = true; });
    // At four bytes a pixel, 16384 x 8192 would need 512 MiB. The refusal must also end the pick
    // and leave the callback uncalled.
    answer("PickedImageReuslt", base64Encode(test::pngClaiming(16384, 8192, 1024)));
    frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(NativeNative::picking_image);
    EXPECT_EQ(toasts(), std::vector<std::string>{"The image is too large to use (16384 x 8192)"});

    std::shared_ptr<Texture> received;
    bridge.pick_image([&](std::shared_ptr<Texture> t) { received = std::move(t); });
    // The long side is brought down to kUserImageSide and the short side shrinks by the same
    // factor, from 4 to 3 pixels.
    answer("PickedImageReuslt", base64Encode(encodePng(DecodedImage{4, 6000, std::vector<std::uint8_t>(4 * 6000 * 4, 9)})));
    frame();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 3);
    EXPECT_EQ(received->height(), kUserImageSide);
}

// The data-folder copy, driven through its dialogs.
class NativeNativeCopyTest : public NativeNativeTest {
protected:
    void SetUp() override {
        NativeNativeTest::SetUp();
        // Two files in separate subfolders. The tests below put a file of the same name, or a file
        // in place of a folder, into the target to collide with them.
        test::writeTree(privateMorvane(), {{"Projects/head.morvane_pro", "head"}, {"Alphas/a.png", "alpha"}});
    }
    fs::path documentsMorvane() const { return temp / "Documents/Morvane"; }
    /// Frames of 0.1 s until the waiting screen shows `label` (at most 10 s).
    bool waitForLabel(const std::string& label) {
        // The label is checked before each step, so one that is already showing costs no frame.
        // The limit turns a copy that never gets there into a test failure instead of an endless
        // loop.
        for (int i = 0; i < 100; ++i) {
            if (WaitingScreen::label() == label) return true;
            frame(0.1);
        }
        return false;
    }
};

TEST_F(NativeNativeCopyTest, CopyToAMissingTargetConfirmsCopiesAndQuits) {
    NativeNative& bridge = startBridge(true, 1);
    // Taken before the copy and compared with both folders afterwards: the target must match it,
    // and the source must still match it, as files are copied and not moved.
    const Census before = Census::of(privateMorvane());
    bridge.copy_files_from_internal();
    EXPECT_EQ(dialogTitle(), "Copy files from the data folder");  // the existing-folder warning is skipped
    pressYes();
    ASSERT_TRUE(waitForLabel("Copying files..."));
    ASSERT_TRUE(waitForLabel("Done..."));
    EXPECT_EQ(Census::of(documentsMorvane()), before);
    EXPECT_EQ(Census::of(privateMorvane()), before);
    // The copy is finished here but the app must still be running; quitting belongs to the closing
    // step that follows.
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(waitForLabel("Closing the app..."));
    frames(1);
    // Allows up to 25 frames of 0.1 s, 2.5 s in all, and stops as soon as the quit is counted.
    for (int i = 0; i < 25 && quits == 0; ++i) frame(0.1);
    EXPECT_EQ(quits, 1);
}

TEST_F(NativeNativeCopyTest, AnExistingTargetIsWarnedAboutFirstAndKeepsItsOwnFiles) {
    // One file exists only in the target and must survive. The other shares its name with a source
    // file, so its content "old" must give way to "head".
    test::writeTree(documentsMorvane(), {{"Renders/Render_1.png", "mine"}, {"Projects/head.morvane_pro", "old"}});
    NativeNative& bridge = startBridge(true, 1);
    const Census source = Census::of(privateMorvane());
    const Census target = Census::of(documentsMorvane());
    bridge.copy_files_from_internal();
    EXPECT_EQ(dialogText(), "A Morvane folder already exists in the documents folder.\nFiles with the same names will be "
                            "replaced. Continue?");
    pressYes();
    EXPECT_EQ(Message::instance(), nullptr);
    frames(2);  // the second dialog waits until the first has closed
    ASSERT_NE(Message::instance(), nullptr);
    pressYes();
    ASSERT_TRUE(waitForLabel("Done..."));
    const Census after = Census::of(documentsMorvane());
    EXPECT_TRUE(after.keeps(source));
    // The project file is exempted because it had to be replaced; the rest of the old target must
    // be unchanged.
    EXPECT_TRUE(after.keeps(target, {"Projects/head.morvane_pro"}));
    EXPECT_EQ(Census::of(privateMorvane()), source);
}

TEST_F(NativeNativeCopyTest, RefusalsAndFailuresLoseNothingAndDoNotQuit) {
    struct Case {
        const char* name;
        bool access;
        std::optional<int> setting;
        bool blockTarget;   // a file in the target where the source has a folder
        int confirmations;  // dialogs answered "yes" / "start" before the last one
        std::string title;  // of the last dialog
        std::string textPart;
    };
    // The first two rows end in the same refusal by different routes: without access it comes at
    // once, with the setting absent it comes after one confirmed dialog. In the third, the target
    // holds a file named Alphas where the source has a folder. That target already exists, so the
    // warning and the start dialog are both confirmed before the copy fails.
    const Case cases[] = {
        {"no access", false, 1, false, 0, "Storage permission needed", "Allow storage access first"},
        // Access on Android 11 without the setting: the storage folder is the private one.
        {"same folder", true, std::nullopt, false, 1, "Storage permission needed", "Allow storage access first"},
        {"copy fails", true, 1, true, 2, "Copy files from the data folder", "Failed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the target left by the row before, so that only blockTarget decides whether a
        // folder is there.
        Files::remove(documentsMorvane());
        if (c.blockTarget) test::writeTree(documentsMorvane(), {{"Alphas", "in the way"}});
        NativeNative& bridge = startBridge(c.access, c.setting);
        // Covers the whole temporary folder, source and target alike, and is taken once the bridge
        // has started, so any difference found later comes from the copy attempt.
        const Census everything = Census::of(temp.path());
        bridge.copy_files_from_internal();
        for (int i = 0; i < c.confirmations; ++i) {
            ASSERT_NE(Message::instance(), nullptr);
            EXPECT_EQ(dialogTitle(), "Copy files from the data folder");
            pressYes();
            // One second of frames gives the next dialog time to open, or the copy time to fail
            // and report it.
            for (int f = 0; f < 10; ++f) frame(0.1);
        }
        EXPECT_EQ(dialogTitle(), c.title);
        EXPECT_NE(dialogText().find(c.textPart), std::string::npos) << dialogText();
        // A refusal or failure must not leave the app covered by the waiting screen.
        EXPECT_FALSE(WaitingScreen::isOn());
        // The final dialog has to go before the next row, whose first request would otherwise be
        // dropped.
        Message::close();
        EXPECT_EQ(Census::of(temp.path()), everything);
        EXPECT_EQ(quits, 0);
        // Each row starts its own bridge, so this one is removed and a frame is run to complete
        // the removal.
        bridge.node().destroy();
        frame();
    }
}

TEST_F(NativeNativeCopyTest, NothingToCopyIsAToast) {
    // Access and setting would allow the copy; only the source is gone. The check comes before any
    // dialog, so nothing is asked.
    Files::remove(privateMorvane());
    NativeNative& bridge = startBridge(true, 1);
    bridge.copy_files_from_internal();
    EXPECT_EQ(Message::instance(), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"The app's data folder holds no files"});
}

TEST_F(NativeNativeTest, OpenFolderCreatesTheStorageFolderAndAsksThePlugin) {
    NativeNative& bridge = startBridge(false, std::nullopt);
    bridge.open_morvane_folder();
    EXPECT_TRUE(Files::isFolder(privateMorvane()));
    // The plug-in receives the folder with a trailing slash, in the same form that
    // GetInternalFilesDir() returns.
    EXPECT_EQ(plugin->calls.back(), "open " + privateMorvane().string() + "/");
    EXPECT_TRUE(bridge.has_google_services());
    EXPECT_EQ(bridge.get_documents_path(), (temp / "Documents").string());
    EXPECT_TRUE(NativeNative::data_folder_exists());
}

}  // namespace
}  // namespace morvane
