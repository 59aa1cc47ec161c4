// The start-up chain on a fake clock: the logo screen, the loading screen with its storage check,
// image loader and hand-over, and the main screen taking over only when everything is ready.

#include "FeedbackTestSupport.h"

#include "core/Application.h"
#include "core/AssetsLoader.h"
#include "core/Loader.h"
#include "core/Main.h"
#include "core/ScreenManager.h"
#include "core/Splash.h"
#include "core/SpriteAnimator.h"
#include "core/StorageRule.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/UiImage.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/StorageAccessPlugin.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/store/Files.h"
#include "platform/store/ImageCodec.h"
#include "platform/store/PrefStore.h"
#include "platform/store/UserImage.h"
#include "platform/scene/Scene.h"

#include "NativeTestSupport.h"
#include "../platform/gfx/GlTest.h"
#include "../platform/store/PngHeader.h"
#include "../platform/store/TempFolder.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

namespace morvane {
namespace {

// Tolerances below are multiples of this frame length, because a condition that comes true inside
// a frame can be noticed no earlier than that frame's end.
constexpr double kFrame = 1.0 / 60.0;

// Access plug-in under the test's control. The fixture keeps a shared pointer to the installed
// object, so a test can change granted or failing between frames and the next call sees it.
class FakeStorageAccess final : public StorageAccessPlugin {
public:
    bool granted = true;
    bool failing = false;
    int requests = 0;
    void CheckStorageAccess() override {
        // Thrown from the check itself, before hasStorageAccess() is of use, so a failing plug-in
        // can be told apart from one that reports no access.
        if (failing) throw std::runtime_error("no stylus plug-in");
    }
    bool hasStorageAccess() const override { return granted; }
    bool canRequest() const override { return true; }
    void RequestStorageAccess() override { ++requests; }
    void openSettings() override {}
};

// The sprites share one 2 x 2 image but are distinct objects, so a test can tell by pointer which
// one is shown. A count of 0 gives an empty list, which the all_quick case relies on.
std::vector<std::shared_ptr<const Sprite>> pictures(int count) {
    auto image = std::make_shared<const Image>(2, 2);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(std::make_shared<Sprite>("frame" + std::to_string(i), image));
    return sprites;
}

// The three screens with what each condition takes: the loading logo's length in pictures
// (30 a second), the main screen's preparation steps (one a frame, 0.7 reached after 78 % of
// them) and, when set, the time the test itself raises AssetsLoader::done (then the loading
// screen has no image loader).
struct Timing {
    const char* name;
    int logoPictures = 30;
    int prepareSteps = 1;
    // Seconds on the fake clock, not since the loading screen began. A value far beyond the run,
    // such as 1e9, means the images never finish.
    std::optional<double> imagesDoneAt;
    float timeOut = 20.0f;
};

// Fixture that wires the application's static state to fakes and a temporary folder. Tests
// register the screens with addScreens, load one, then step frames themselves or through
// runUntilMain.
class StartUpTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        ::setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
        // Application is given the address of a fixture member, so this setting must not outlive
        // the test.
        Application::preferences = &prefs;
        storage = std::make_shared<FakeStorageAccess>();
        native = std::make_shared<test::FakeNativePlugin>();
        // The same objects stay reachable through storage and native, which is how tests steer
        // them and read what they were asked. The third plug-in is left null.
        DevicePlugins::install({storage, native, nullptr});
    }
    void TearDown() override {
        // The registered builders capture this fixture, so they must not be run once it is gone.
        // The static state of Main, AssetsLoader and Application is reset too, or one test's
        // results would leak into the next.
        ScreenManager::reset();
        Main::resetState();
        AssetsLoader::resetState();
        Application::resetState();
        DevicePlugins::reset();
        ::unsetenv("XDG_DATA_HOME");
        FeedbackTest::TearDown();
    }

    // Registers the three screens without building them. The builders run when their screen is
    // loaded, possibly many frames later, which is why the loading screen's builder copies timing
    // instead of referring to the caller's object.
    void addScreens(const Timing& timing) {
        ScreenManager::add(0, {"Logo", {}, [this] {
                                   Node& root = Node::create("Logo");
                                   logo = &root.addComponent<UiImage>();
                                   Splash& splash = root.addComponent<Splash>();
                                   splash.logo = logo.get();
                                   // Rises from 0 to 1 over the first half and stays at 1. The
                                   // splash reads it at half its own time, so the logo is fully
                                   // visible from 1 s on.
                                   splash.blipCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
                               }});
        ScreenManager::add(1, {"Loading", {}, [this, timing] {
                                   Node& root = Node::create("Loading");
                                   root.addComponent<Main>();
                                   // Without this component nothing in the loading screen raises
                                   // AssetsLoader::done, leaving the moment to runUntilMain.
                                   if (!timing.imagesDoneAt) root.addComponent<AssetsLoader>();
                                   Node& logoNode = Node::create("logo", &root);
                                   logoNode.addComponent<UiImage>();
                                   SpriteAnimator& animator = logoNode.addComponent<SpriteAnimator>();
                                   // At 30 pictures a second, 90 of them play for 3 s, and 30 for
                                   // 1 s.
                                   animator.sprites = pictures(timing.logoPictures);
                                   animatorSeen = &animator;
                                   Loader& loader = root.addComponent<Loader>();
                                   loader.logoAnimator = &animator;
                                   loader.timeOut = timing.timeOut;
                                   // Taken while the screen is being built, so it is the zero
                                   // point for the preparation steps and for the time-out.
                                   loadingStartedAt = now();
                               }});
        // One copy of the same counter per step, so prepared ends equal to prepareSteps only if
        // none is skipped or repeated. Zero steps give an empty list.
        std::vector<std::function<void()>> steps(std::size_t(timing.prepareSteps), [this] { ++prepared; });
        ScreenManager::add(2, {"Main", steps, [this] {
                                   // A count rather than a flag, so that a main screen built twice
                                   // would also be noticed.
                                   ++mainBuilds;
                                   mainAt = now();
                                   Node::create("MainScreen");
                               }});
    }

    // Runs frames until the main screen is up (or `limit` seconds), recording at the end of each
    // frame what the hand-over waits for.
    void runUntilMain(const Timing& timing, double limit = 30.0) {
        // The moments the conditions come, from the log lines the animator and the loader write.
        const ListenerId heard = Log::messageReceived().add([this](const LogMessage& m) {
            // The check for an empty value keeps the first moment if the message is logged again.
            if (m.message == "finishedOnce" && !logoDoneAt) logoDoneAt = now();
            if (m.message == "asset loader finished" && !imagesDoneAt) imagesDoneAt = now();
        });
        // When the limit is reached first, mainBuilds is still 0, and the caller's assertion on it
        // fails instead of the test hanging.
        while (mainBuilds == 0 && now() < limit) {
            // Raised between frames, so the loader can see it in the very next one, and the
            // recorded time is never later than that frame.
            if (timing.imagesDoneAt && now() >= *timing.imagesDoneAt && !AssetsLoader::done) {
                AssetsLoader::done = true;
                imagesDoneAt = now();
            }
            frame(kFrame);
            if (mainBuilds) break;
            // Overwritten after every frame that ends on the logo screen, so it finishes as the
            // last moment that screen was still up.
            if (ScreenManager::activeScreen() == "Logo") logoScreenLast = now();
        }
        // The listener captures this fixture and must be gone before the fixture is.
        Log::messageReceived().remove(heard);
    }

    // Must stay declared before prefs: members are initialised in declaration order, and prefs
    // builds its path from this folder.
    TempFolder temp;
    PrefStore prefs{temp / "prefs.json"};
    std::shared_ptr<FakeStorageAccess> storage;
    std::shared_ptr<test::FakeNativePlugin> native;
    // A handle rather than a pointer, because the node is destroyed with its screen. It then tests
    // false instead of dangling.
    Handle<UiImage> logo;
    Handle<SpriteAnimator> animatorSeen;
    int mainBuilds = 0;
    int prepared = 0;
    // The value -1 stands for "not yet", and is low enough to fail the lower bounds if a screen
    // was never built.
    double mainAt = -1, loadingStartedAt = -1, logoScreenLast = 0;
    std::optional<double> logoDoneAt, imagesDoneAt;
};

TEST_F(StartUpTest, TheLogoFadesInAlongItsCurveAndGivesWayAfterTwoSeconds) {
    addScreens({"logo"});
    ScreenManager::LoadScene(0);
    EXPECT_EQ(ScreenManager::activeScreen(), "Logo");
    Handle<Splash> splash(Scene::find("Logo")->getComponent<Splash>());
    // Steps until the splash's own time reaches t, overshooting by less than a frame. Testing the
    // handle first ends the loop if the screen has already changed and taken the splash with it.
    const auto runTo = [&](float t) {
        while (splash && splash->t < t) frame(kFrame);
    };
    runTo(0.5f);  // curve(0.25): between its keys
    EXPECT_GT(logo->color().a, 0.0f);
    EXPECT_LT(logo->color().a, 1.0f);
    // Between the last two keys, both 1 with flat tangents, the curve is constant, so the alpha
    // can be compared with 1 here.
    runTo(1.25f);  // curve(0.625): past its top key
    EXPECT_FLOAT_EQ(logo->color().a, 1.0f);
    // The fade works on alpha alone and leaves the red channel at full.
    EXPECT_EQ(logo->color().r, 1.0f);
    runTo(1.99f);
    EXPECT_EQ(ScreenManager::activeScreen(), "Logo");
    while (ScreenManager::activeScreen() == "Logo" && now() < 5) frame(kFrame);
    EXPECT_EQ(ScreenManager::activeScreen(), "Loading");
    EXPECT_NEAR(now(), 2.0, 2 * kFrame) << "the loading screen replaces it once two seconds have passed";
    EXPECT_FALSE(logo) << "the logo screen's nodes are gone";
}

class StartUpTimingTest : public StartUpTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(StartUpTimingTest, TheMainScreenTakesOverOnlyWhenEveryConditionHolds) {
    const Timing timing = GetParam();
    addScreens(timing);
    ScreenManager::LoadScene(0);
    runUntilMain(timing);
    // Fatal, because mainAt and the other times mean nothing if the main screen never came.
    ASSERT_EQ(mainBuilds, 1);
    EXPECT_EQ(prepared, timing.prepareSteps) << "every preparation step ran once";
    EXPECT_GE(mainAt, 2.0) << "the logo screen shows for 2 s first";
    EXPECT_GE(logoScreenLast, 2.0 - kFrame);
    // Also fatal, as is the next check: both optionals are dereferenced below, which is undefined
    // when they are empty.
    ASSERT_TRUE(logoDoneAt) << "the loading logo played to its end before the main screen came";
    ASSERT_TRUE(imagesDoneAt) << "the user's images were loaded before the main screen came";
    // 0.7 of the load: 78 % of the preparation steps, one a frame from the loading screen's
    // start; once allowed, the screen comes when all of them have run.
    const double progressAt = loadingStartedAt + std::ceil(0.7 / 0.9 * timing.prepareSteps) * kFrame;
    // At least one frame is counted even with nothing to prepare. For 300 steps this is 5 s, later
    // than progressAt, so running all the steps is what decides.
    const double preparedAt = loadingStartedAt + std::max(timing.prepareSteps, 1) * kFrame;
    EXPECT_GE(mainAt, progressAt - 1e-9);
    // The screen may not come before the latest of the four moments, and the upper bound below
    // allows four frames for passing the news along. Together they catch both an early hand-over
    // and a needless wait.
    const double lastCondition = std::max({*logoDoneAt, *imagesDoneAt, progressAt, preparedAt});
    EXPECT_GE(mainAt, lastCondition - 1e-9);
    EXPECT_LE(mainAt, lastCondition + 4 * kFrame) << "and it comes as soon as they all hold";
    EXPECT_TRUE(Main::DoneChecking);
}

// Each of the first three cases makes another condition the last one: a 3 s logo, 300 steps taking
// 5 s, and images raised at 5 s on the clock. The fourth has no pictures and no steps, to show
// that empty work does not block. The names become part of the test names, so they must hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    WhicheverComesLast, StartUpTimingTest,
    ::testing::Values(Timing{"logo_animation", 90, 1}, Timing{"background_load", 30, 300},
                      Timing{"user_images", 30, 1, 5.0}, Timing{"all_quick", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, TheHandOverTimesOutWhenAConditionNeverComes) {
    test::LogCapture log(LogLevel::Warning);
    // Giving imagesDoneAt a value keeps the image loader off the loading screen, and the clock
    // never gets there, so only the 4 s time-out can end the wait.
    const Timing timing{"stuck_images", 30, 1, 1e9, 4.0f};  // the images never finish
    addScreens(timing);
    // Starts at the loading screen, leaving out the logo screen and its 2 s.
    ScreenManager::LoadScene(1);
    runUntilMain(timing);
    ASSERT_EQ(mainBuilds, 1);
    EXPECT_NEAR(mainAt - loadingStartedAt, 4.0, 3 * kFrame);
    EXPECT_TRUE(log.contains("the user's images")) << "the warning names what was missing";
    // The logo's 30 pictures take 1 s, well inside the 4 s, so the warning must not list it.
    EXPECT_FALSE(log.contains("loading logo"));
}

TEST_F(StartUpTest, TheStorageCheckStoresTheAccessStateEvenWhenAPluginFails) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing stylus plug-in" : "working plug-ins");
        // DoneChecking is static and would still be true from the first pass, hiding a check that
        // never ran in the second.
        Main::resetState();
        prefs.deleteAll();
        storage->failing = failing;
        Node::create("start").addComponent<Main>();
        frame();
        EXPECT_TRUE(Main::DoneChecking);
        // The default of -1 tells a missing entry from a stored 0. Access is granted in both
        // passes, so the 0 comes from the exception alone.
        EXPECT_EQ(prefs.getInt(StorageRule::accessKey, -1), failing ? 0 : 1);
        EXPECT_EQ(Main::hasStorageAcess, !failing);
        // Reloaded from disk: the main screen reads the saved file.
        PrefStore reread(prefs.file());
        ASSERT_TRUE(reread.load());
        EXPECT_EQ(reread.getInt(StorageRule::accessKey, -1), failing ? 0 : 1);
        // Android 11 with the setting absent: the private folder, and the plug-in's path is not asked.
        EXPECT_EQ(Main::GetInternalFilesDir(), (temp / "data" / "Morvane" / "Morvane").string() + "/");
        EXPECT_TRUE(native->storagePathAsked.empty());
        // Removes this pass's Main, so that the next pass runs with a single one.
        Scene::clear();
    }
}

TEST_F(StartUpTest, TheStorageCheckRemovesOnlyTheTemporaryFilesAKilledRunLeft) {
    namespace fs = std::filesystem;
    const fs::path data = temp / "data" / "Morvane";
    const fs::path storageFolder = data / "Morvane";
    // An assertion that fails in here leaves the lambda, not the test, and it compiles because the
    // lambda returns nothing.
    const auto write = [](const fs::path& path) {
        ASSERT_TRUE(Files::createFolder(path.parent_path()));
        ASSERT_TRUE(Files::writeText(path, "bytes"));
    };
    // Two patterns are removed: project and thumb files directly in Temp, and names ending in
    // .tmp- followed by exactly six letters or digits, as in tmp-a1B2c3.
    const std::vector<fs::path> leftovers{
        storageFolder / "Temp" / "big.morvane_pro",         // a save killed before its move
        storageFolder / "Temp" / "big.thumb",
        storageFolder / "Temp" / "big.thumb.tmp-a1B2c3",     // killed inside a whole-file write
        data / "prefs.json.tmp-Zx81Qa",
        storageFolder / "Projects" / "p.thumb.tmp-000abc",
        storageFolder / "Alphas" / "alpha.png.tmp-q1w2e3",
    };
    // Near misses of those patterns: another extension, a name that is nothing but the extension,
    // a deeper folder, a suffix of five or seven characters, and one of six with other characters
    // in it. The user's own projects share the extension, so a looser match would delete them.
    const std::vector<fs::path> kept{
        storageFolder / "Temp" / "notes.txt",
        storageFolder / "Temp" / ".thumb",
        storageFolder / "Temp" / "deeper" / "x.morvane_pro",
        storageFolder / "Projects" / "p.morvane_pro",
        storageFolder / "Projects" / "Temp" / "old.morvane_pro",  // the legacy upgrade's kept copy
        storageFolder / "Alphas" / "alpha.png.tmp-12345",
        storageFolder / "Alphas" / "alpha.png.tmp-1234567",
        storageFolder / "Alphas" / "alpha.png.tmp-ab_cd!",
        storageFolder / "Exports" / "deep" / "model.obj.tmp-a1b2c3",
        temp / "outside.morvane_pro",
    };
    for (const fs::path& path : leftovers) write(path);
    for (const fs::path& path : kept) write(path);
    // Names alone must not decide: this directory and the link below match the Temp pattern but
    // are not regular files. The link's target was written with the kept files, so following the
    // link would show as a loss outside the storage folder.
    ASSERT_TRUE(Files::createFolder(storageFolder / "Temp" / "folder.morvane_pro"));
    fs::create_symlink(temp / "outside.morvane_pro", storageFolder / "Temp" / "link.morvane_pro");

    test::LogCapture log;
    Node::create("start").addComponent<Main>();
    frame();
    // Fatal, because with another folder in use the kept files would survive without the check
    // having looked at them.
    ASSERT_EQ(Main::GetInternalFilesDir(), storageFolder.string() + "/");
    for (const fs::path& path : leftovers) EXPECT_FALSE(fs::exists(path)) << path;
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::is_directory(storageFolder / "Temp" / "folder.morvane_pro"));
    EXPECT_TRUE(fs::is_symlink(storageFolder / "Temp" / "link.morvane_pro"));
    EXPECT_TRUE(log.contains("big.morvane_pro"));
}

TEST_F(StartUpTest, AnAccessAnswerRecomputesThePathAndStoresIt) {
    storage->granted = false;
    Main& main = Node::create("start").addComponent<Main>();
    frame();
    EXPECT_EQ(prefs.getInt(StorageRule::accessKey, -1), 0);
    main.getAccess();
    EXPECT_EQ(storage->requests, 1);
    // Set after the first check, so the path can reflect it only if the answer makes Main work the
    // path out again.
    prefs.setInt(std::string(StorageRule::documentsFolderKey), 1);
    // The message is queued and takes effect in deliverPending. The fake still reports no access,
    // so the 1 stored afterwards comes from this answer.
    PluginMessages::post(PluginReceiver::stylus, "requestComplete", "1");
    PluginMessages::deliverPending();
    EXPECT_EQ(prefs.getInt(StorageRule::accessKey, -1), 1);
    EXPECT_EQ(Main::GetInternalFilesDir(), native->documents + "/Morvane/");
    // One entry: the path was asked for once, with the documents folder, and not during the first
    // check without access.
    EXPECT_EQ(native->storagePathAsked, std::vector<bool>{true});
}

// The user's images become textures, so these run in a GL context.
class AssetsLoaderTest : public test::GlTest<StartUpTest> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Without a GL context nothing is built, and progress, bar and loader stay empty.
        if (!hasGl()) return;
        Node::create("start").addComponent<Main>();
        Node& root = Node::create("loader");
        progress = &test::label(root, "progress");
        bar = &test::uiChild(root, "bar");
        // Hidden to begin with, so barSeen can become true only if the loader shows the bar.
        bar->setActive(false);
        loader = &root.addComponent<AssetsLoader>();
        loader->progressText = progress.get();
        loader->progBar = bar;
    }
    std::filesystem::path storageFolder() const { return temp / "data" / "Morvane" / "Morvane"; }
    // Writes a picture; a pause between files gives them distinct creation times.
    void writeImage(const std::string& folder, const std::string& name) {
        Files::createFolder(storageFolder() / folder);
        // PNG bytes whatever the extension, 2 x 2 pixels of 4 bytes each, hence 16. A name such as
        // alpha.jpg therefore loads only if the content decides the decoder.
        Files::writeBytes(storageFolder() / folder / name, encodePng(DecodedImage{2, 2, std::vector<std::uint8_t>(16, 200)}));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Frames until done, with the progress texts as they changed.
    std::vector<std::string> runToDone() {
        std::vector<std::string> texts;
        // The cap of 200 frames ends a loader that never finishes, and the caller's check of done
        // then reports it.
        for (int i = 0; i < 200 && !AssetsLoader::done; ++i) {
            frame(kFrame);
            // A text is recorded when it differs from the last one, so frames that repeat it add
            // nothing, while a return to an earlier text is kept.
            if (texts.empty() || texts.back() != progress->text()) texts.push_back(progress->text());
            barSeen = barSeen || bar->activeSelf();
        }
        return texts;
    }
    // Keeps the list's order, which is what the callers compare, and cuts full paths down to file
    // names. It also expects a texture in every entry.
    static std::vector<std::string> names(const std::vector<AssetsLoader::NamedTexture>& list) {
        std::vector<std::string> out;
        for (const auto& entry : list) {
            EXPECT_TRUE(entry.texture);
            out.push_back(std::filesystem::path(entry.name).filename().string());
        }
        return out;
    }

    Handle<UiText> progress;
    NodeHandle bar;
    AssetsLoader* loader = nullptr;
    bool barSeen = false;
};

TEST_F(AssetsLoaderTest, ImagesLoadOldestFirstOnePerFrameAndBrokenOrOtherFilesAreSkipped) {
    writeImage("Matcaps", "zeta.PNG");
    writeImage("Matcaps", "alpha.jpg");
    Files::writeText(storageFolder() / "Matcaps" / "broken.png", "not a picture");
    // This file was not written through writeImage, so it needs its own pause to be older than
    // beta.jpeg.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writeImage("Matcaps", "beta.jpeg");
    writeImage("Matcaps", "skip.gif");
    // A folder with a picture's extension, which must be neither counted nor opened.
    Files::createFolder(storageFolder() / "Matcaps" / "nested.png");
    writeImage("Alphas", "brush.png");

    const std::vector<std::string> texts = runToDone();
    ASSERT_TRUE(AssetsLoader::done);
    // Creation order, not alphabetical order, puts zeta before alpha. The upper-case extension is
    // accepted too.
    EXPECT_EQ(names(AssetsLoader::matcapsLoaded), (std::vector<std::string>{"zeta.PNG", "alpha.jpg", "beta.jpeg"}));
    EXPECT_EQ(AssetsLoader::matcapsLoaded.front().name, (storageFolder() / "Matcaps" / "zeta.PNG").string());
    EXPECT_EQ(names(AssetsLoader::alphasLoaded), std::vector<std::string>{"brush.png"});
    // The total of 4 is zeta, alpha, broken and beta: a broken file counts because its extension
    // fits, while the gif and the folder do not. Being third, it leaves out 3/4.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Loading: Matcaps", "Loading: Matcaps 1/4", "Loading: Matcaps 2/4",
                                               "Loading: Matcaps 4/4", "", "Loading: Alphas", "Loading: Alphas 1/1"}))
        << "the broken file's number is skipped";
    EXPECT_TRUE(barSeen);
    EXPECT_FALSE(bar->activeSelf()) << "hidden again at the end";
}

TEST_F(AssetsLoaderTest, HugeImagesAreRefusedAndLargeOnesScaledDown) {
    Files::createFolder(storageFolder() / "Alphas");
    Files::createFolder(storageFolder() / "Matcaps");
    // Small files claiming 16384 x 8192 pixels each: refused before a pixel is decoded.
    for (const char* folder : {"Alphas", "Matcaps"})
        Files::writeBytes(storageFolder() / folder / "huge.png", test::pngClaiming(16384, 8192, 147 * 1024));
    Files::writeBytes(storageFolder() / "Alphas" / "wide.png",
                      encodePng(DecodedImage{5000, 4, std::vector<std::uint8_t>(5000 * 4 * 4, 255)}));
    runToDone();
    ASSERT_TRUE(AssetsLoader::done);
    EXPECT_EQ(names(AssetsLoader::alphasLoaded), std::vector<std::string>{"wide.png"});
    EXPECT_EQ(AssetsLoader::alphasLoaded.front().texture->width(), kUserImageSide);
    // The height shrinks in the same ratio as the width, 4 * kUserImageSide / 5000, which comes to
    // 3 in whole pixels.
    EXPECT_EQ(AssetsLoader::alphasLoaded.front().texture->height(), 3);
    EXPECT_TRUE(AssetsLoader::matcapsLoaded.empty());
    // Refused files are listed by full path and per folder, apart from the loaded ones.
    EXPECT_EQ(AssetsLoader::alphasTooLarge, std::vector<std::string>{(storageFolder() / "Alphas" / "huge.png").string()});
    EXPECT_EQ(AssetsLoader::matcapsTooLarge, std::vector<std::string>{(storageFolder() / "Matcaps" / "huge.png").string()});
}

TEST_F(AssetsLoaderTest, WithoutImagesNoBarIsShownAndTheFoldersAreMade) {
    runToDone();
    EXPECT_TRUE(AssetsLoader::done);
    EXPECT_FALSE(barSeen);
    EXPECT_TRUE(Files::isFolder(storageFolder() / "Matcaps"));
    EXPECT_TRUE(Files::isFolder(storageFolder() / "Alphas"));
    EXPECT_TRUE(AssetsLoader::matcapsLoaded.empty());
}

TEST_F(AssetsLoaderTest, AFolderThatCannotBeMadeEndsTheLoadingAtOnce) {
    Files::createFolder(storageFolder());
    // A plain file holding the folder's name makes creating the folder fail.
    Files::writeText(storageFolder() / "Matcaps", "a file where the folder should be");
    runToDone();
    // The hand-over waits for this flag, so it must be raised on failure too, or start-up would
    // sit out the time-out.
    EXPECT_TRUE(AssetsLoader::done);
    EXPECT_TRUE(AssetsLoader::matcapsLoaded.empty());
    EXPECT_TRUE(AssetsLoader::alphasLoaded.empty());
}

TEST_F(StartUpTest, AScreenChangeReplacesEveryNodeAndUnknownScreensAreRefused) {
    test::LogCapture log(LogLevel::Error);
    int built = 0;
    ScreenManager::add(5, {"Other", {}, [&] {
                               ++built;
                               Node::create("other");
                           }});
    // Put into the scene directly, not by a screen's builder, to show that a change clears such
    // roots as well.
    NodeHandle before(&Node::create("before"));
    ScreenManager::LoadScene(5);  // outside a frame: at once
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(before) << "every root of the old screen is gone";
    EXPECT_NE(Scene::find("other"), nullptr);
    ScreenManager::LoadScene(9);
    EXPECT_EQ(ScreenManager::LoadSceneAsync("Nowhere"), nullptr);
    // One line for the unknown number and one for the unknown name. The active screen stays as it
    // was.
    EXPECT_EQ(log.lines.size(), 2u) << "both refusals are logged";
    EXPECT_EQ(ScreenManager::activeScreen(), "Other");
}

TEST(SpriteAnimatorTest, PlaysAfterItsDelayAndLoopsOrHolds) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "holding");
        auto clock = std::make_shared<FakeTimeSource>();
        // A new clock for each pass, so that the times below count from zero again.
        FrameLoop::reset(clock);
        Node& node = Node::create("logo");
        UiImage& image = node.addComponent<UiImage>();
        SpriteAnimator& animator = node.addComponent<SpriteAnimator>();
        animator.sprites = pictures(3);
        animator.framerate = 10;
        animator.startDelay = 0.5f;
        animator.loop = loop;
        // Frames of 0.05 s; the animator's time starts with the second frame.
        const auto runTo = [&](double seconds) {
            // The small margin absorbs rounding in the summed 0.05 s steps, which could otherwise
            // run one frame too many.
            while (Clock::main().time() < seconds - 1e-9) {
                clock->advance(0.05);
                FrameLoop::runFrame();
            }
        };
        runTo(0.45);
        EXPECT_FALSE(animator.started) << "still in its delay";
        EXPECT_EQ(image.sprite(), animator.sprites[0]);
        runTo(0.5);
        EXPECT_TRUE(animator.started);
        runTo(0.65);  // 0.15 s in: the second picture
        EXPECT_EQ(image.sprite(), animator.sprites[1]);
        EXPECT_FALSE(animator.finishedOnce);
        // Three pictures at 10 a second last 0.3 s after the 0.5 s delay. At 0.8 s a loop is back
        // at picture 0 and a held animation stays on picture 2, and finishedOnce is set either
        // way.
        runTo(0.8);  // 0.3 s in: past the last picture
        EXPECT_TRUE(animator.finishedOnce);
        EXPECT_EQ(image.sprite(), animator.sprites[loop ? 0 : 2]);
    }
    // The loop was running on this test's clock, so it is reset before other tests use it.
    FrameLoop::reset();
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutside) {
    // The keys are given out of order on purpose: the curve must sort them by time before it looks
    // for the pair around a point.
    const AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}, {2, 10, 0, 0}});
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);  // flat tangents: symmetric ease
    // With flat tangents the ease starts slowly: at 0.25 it gives about 1.56, where a straight
    // line would give 2.5.
    EXPECT_LT(curve.Evaluate(0.25f), 2.5f);
    EXPECT_EQ(curve.Evaluate(1.5f), 10);
    EXPECT_EQ(curve.Evaluate(3), 10);
    // Tangents equal to the slope between the keys turn the Hermite form into a straight line.
    const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.3f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace morvane
