// The main screen's shell: the first-launch check, the start with or without a last project,
// the confirmations of new session, exit and restart, the undo limit, the scene's name in the
// top bar, the feedback mail and the menus woken at start.

#include "FeedbackTestSupport.h"

#include "core/Application.h"
#include "core/InitMenus.h"
#include "core/Manager.h"
#include "core/MessageView.h"
#include "core/NativeNative.h"
#include "core/Preferences.h"
#include "core/SceneInfo.h"
#include "core/SculptingServices.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"

#include "../platform/store/TempFolder.h"

#include <limits>
#include <locale>
#include <stdexcept>

namespace morvane {
namespace {

// Points the application's static settings and hooks at members of the fixture, so a quit or
// restart only raises a counter. The hooks capture this, which is why TearDown resets the statics
// before the members are gone.
class ShellTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        Message::setTemplate(test::dialogTemplate());
        Application::preferences = &prefs;
        Application::version = "2.4.0";
        Application::onQuit = [this] { ++quits; };
        Application::onRestart = [this] { ++restarts; };
        NativeNative::versionCode = "77";
    }
    void TearDown() override {
        Manager::resetState();
        Preferences::resetState();
        NativeNative::resetState();
        Application::resetState();
        FeedbackTest::TearDown();
    }

    // A main screen's shell and scene info, started.
    Manager& startShell() {
        Node& root = Node::create("Shell");
        // SceneInfo goes on the node before Manager, and its label hook is set before the first
        // frame, so the start can already show the project name. The info pointer ends with the
        // node: a test that destroys the shell must call startShell again before using it.
        info = &root.addComponent<SceneInfo>();
        info->text_project_name = [this](const std::string& text) { projectLabel = text; };
        Manager& manager = root.addComponent<Manager>();
        frame();
        return manager;
    }
    // Dereferences the open dialog without a check, so callers first assert that
    // Message::instance() is not null.
    static MessageView& view() { return *Message::instance()->getComponent<MessageView>(); }
    static std::string captionOf(const NodeHandle& node) { return node->getComponentInChildren<UiText>(true)->text(); }
    static void press(const NodeHandle& node) { node->getComponent<Button>()->press(); }

    TempFolder temp;
    // Built from temp, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    PrefStore prefs{temp / "prefs.json"};
    SceneInfo* info = nullptr;
    std::string projectLabel;
    int quits = 0;
    int restarts = 0;
};

TEST_F(ShellTest, FirstLaunchOfEachVersionIsRecognisedAndRemembered) {
    struct Case {
        const char* stored;  // the "VERSION" of the last run, null for none
        bool firstTime;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"2.3.9", true}, Case{"2.4.0", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // The cases share one store, and every start writes the version. Without clearing it, the
        // "absent" case would depend on what ran before.
        prefs.deleteAll();
        if (c.stored) prefs.setString(Manager::kVersionKey, c.stored);
        test::LogCapture log;
        Manager& manager = startShell();
        frame();
        EXPECT_EQ(Manager::firstTime, c.firstTime);
        EXPECT_TRUE(log.contains(c.firstTime ? "first time" : "NOT first time"));
        // A second store loaded from the same file shows that the version reached the disk and not
        // just the memory of prefs.
        PrefStore saved(prefs.file());
        ASSERT_TRUE(saved.load());
        EXPECT_EQ(saved.getString(Manager::kVersionKey), "2.4.0") << "written and saved at every start";
        manager.node().destroy();
    }
}

TEST_F(ShellTest, TheStartWaitsForTheBrushAlphasBeforeTheFirstLaunchCheck) {
    float state = 0.0f;
    int setups = 0;
    SculptingServices& sculpting = SculptingServices::instance();
    sculpting.setupAlphas = [&] { ++setups; };
    sculpting.alphaLoadingState = [&] { return state; };
    // startShell is not used here because loadingText must be set before the first frame runs.
    Manager& manager = Node::create("Shell").addComponent<Manager>();
    std::vector<std::string> texts;
    manager.loadingText = [&](const std::string& t) { texts.push_back(t); };
    frame();
    frames(3);
    // The loading state is read again over several frames, but the setup itself must be requested
    // only once.
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(prefs.hasKey(Manager::kVersionKey)) << "not before the alphas are loaded";
    EXPECT_EQ(texts.back(), "Loading: Alphas");
    state = 100.0f;
    frames(2);
    EXPECT_TRUE(prefs.hasKey(Manager::kVersionKey));
    // Both hooks refer to local variables of this test, so they are dropped before those go out of
    // scope.
    sculpting = {};
}

TEST_F(ShellTest, AMissingLastProjectStartsANewUnnamedScene) {
    // The path lies in the temporary folder, but no such file was written, as if the project had
    // been deleted since the last run.
    prefs.setString(SceneInfo::kLastProjectKey, (temp / "gone.morvane_pro").string());
    std::string reopened;
    Manager::reopenLastProject = [&](const std::string& path) { reopened = path; };
    Manager& first = startShell();
    EXPECT_TRUE(reopened.empty()) << "a deleted file is not reopened";
    // The stale path is cleared, so the start does not leave it behind as the last project.
    EXPECT_EQ(SceneInfo::getLastProject(), "");
    EXPECT_TRUE(info->saved_project);
    EXPECT_EQ(projectLabel, "Unnamed");
    // The first shell has to go before the next one is started, so that the second start is
    // checked on its own.
    first.node().destroy();

    const std::string existing = (temp / "kept.morvane_pro").string();
    ASSERT_TRUE(Files::writeText(existing, "{}"));
    prefs.setString(SceneInfo::kLastProjectKey, existing);
    startShell();
    EXPECT_EQ(reopened, existing) << "an existing last project goes to the project loader";
    EXPECT_EQ(SceneInfo::getLastProject(), existing);
}

TEST_F(ShellTest, TheProjectNameShowsUnnamedAndTheUnsavedMark) {
    startShell();
    for (const auto& [name, saved, label] : {std::tuple{"", false, "Unnamed*"}, std::tuple{"", true, "Unnamed"},
                                             std::tuple{"statue", false, "statue*"}, std::tuple{"statue", true, "statue"}}) {
        // The label is read after setSaved, which refreshes it, so the name is assigned first. The
        // asterisk follows the saved flag for named and unnamed scenes alike.
        info->project_name = name;
        SceneInfo::setSaved(saved);
        EXPECT_EQ(projectLabel, label);
    }
}

// The dialogs of the shell's commands: title, text and captions as shown, and which button runs
// the action.
struct DialogCase {
    const char* name;
    bool saved;
    // A pointer to the command, so one test body can drive every dialog.
    void (Manager::*command)();
    const char* title;
    const char* text;
    const char* first;
    const char* second;
    // The acting side differs between dialogs: where the first caption is "No" the second button
    // acts (1), and where it is "Yes" the first one does (0).
    int actingButton;  // 0 first, 1 second
    const char* action;  // "quit", "restart" or "new"
};

class ShellDialogTest : public ShellTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ShellDialogTest, CaptionsAndTheButtonThatActs) {
    const DialogCase& c = GetParam();
    Manager& manager = startShell();
    // Both buttons are tried on a freshly opened dialog. The state is set again each time because
    // the previous press may have changed it; confirming a new session, for example, clears the
    // last project.
    for (int pressed = 0; pressed < 2; ++pressed) {
        SCOPED_TRACE(pressed == 0 ? "first button" : "second button");
        info->project_name = "";
        SceneInfo::setSaved(c.saved);
        quits = restarts = 0;
        // Gives the "new" action something to clear. If it does not run, the path must still be
        // there after the press.
        prefs.setString(SceneInfo::kLastProjectKey, "somewhere");
        (manager.*c.command)();
        ASSERT_NE(Message::instance(), nullptr);
        EXPECT_EQ(view().title->text(), c.title);
        EXPECT_EQ(view().message->text(), c.text);
        EXPECT_EQ(captionOf(view().yes_ok), c.first);
        EXPECT_EQ(captionOf(view().cancel_No), c.second);
        press(pressed == 0 ? view().yes_ok : view().cancel_No);
        // Either button closes the dialog, whether or not it runs the action.
        EXPECT_EQ(Message::instance(), nullptr);
        // For exit_saved the acting button is 1: pressing "No" leaves quits at 0, pressing "Yes"
        // makes it 1, and restarts and the last project stay as they were in both passes.
        const bool acted = pressed == c.actingButton;
        const std::string action = c.action;
        EXPECT_EQ(quits, action == "quit" && acted ? 1 : 0);
        EXPECT_EQ(restarts, action == "restart" && acted ? 1 : 0);
        EXPECT_EQ(SceneInfo::getLastProject(), action == "new" && acted ? "" : "somewhere");
    }
}

// The new_session_unnamed case has its saved flag set and still asks, because the test body leaves
// the project name empty. A saved scene with a name is covered by a separate test further down.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShellDialogTest,
    ::testing::Values(
        DialogCase{"exit_saved", true, &Manager::exit, "Exit", "Do you want to quit Morvane?", "No", "Yes", 1, "quit"},
        DialogCase{"exit_unsaved", false, &Manager::exit, "Unsaved changes", "Your changes are not saved.\nQuit anyway?",
                   "Yes", "Cancel", 0, "quit"},
        DialogCase{"close_window_unsaved", false, &Manager::closeWindow, "Unsaved changes",
                   "Your changes are not saved.\nQuit anyway?", "Yes", "Cancel", 0, "quit"},
        DialogCase{"restart_saved", true, &Manager::restartApp, "Restart", "Are you sure you want to restart?", "No",
                   "Yes", 1, "restart"},
        DialogCase{"restart_unsaved", false, &Manager::restartApp, "Unsaved changes",
                   "You have unsaved changes, are you sure you want to restart now?", "Yes", "Cancel", 0, "restart"},
        DialogCase{"new_session_unnamed", true, &Manager::newSession, "Unsaved changes",
                   "Your changes are not saved.\nStart a new project anyway?", "Yes", "Cancel", 0, "new"}),
    [](const auto& info) { return std::string(info.param.name); });

// This is where closeWindow and exit part: on a saved scene exit still asks, while closeWindow
// quits at once. With unsaved changes both show the same dialog.
TEST_F(ShellTest, ClosingTheWindowOnASavedSceneQuitsWithoutAsking) {
    Manager& manager = startShell();
    SceneInfo::setSaved(true);
    manager.closeWindow();
    EXPECT_EQ(Message::instance(), nullptr);
    EXPECT_EQ(quits, 1);
}

TEST_F(ShellTest, ANewSessionOnASavedNamedSceneAsksNothing) {
    Manager& manager = startShell();
    // Both conditions are needed to skip the question: the scene must have a name and be marked as
    // saved.
    info->project_name = "statue";
    SceneInfo::setSaved(true);
    prefs.setString(SceneInfo::kLastProjectKey, "statue.morvane_pro");
    manager.newSession();
    EXPECT_EQ(Message::instance(), nullptr);
    EXPECT_EQ(SceneInfo::getLastProject(), "");
    EXPECT_EQ(projectLabel, "Unnamed");
}

TEST_F(ShellTest, TheUndoLimitStaysBetween12And200) {
    struct Case {
        const char* field;
        int limit;
        const char* fieldAfter;
    };
    // Text that is not wholly a number, such as "30x", is not read up to its first bad character:
    // it gives 12, not 30. Numbers outside the range move to the nearer end, and the corrected
    // value is written back to the field.
    for (const Case& c : {Case{"5", 12, "12"}, Case{"11", 12, "12"}, Case{"12", 12, "12"}, Case{"30", 30, "30"},
                          Case{"abc", 12, "12"}, Case{"", 12, "12"}, Case{"30x", 12, "12"}, Case{"-4", 12, "12"},
                          Case{"200", 200, "200"}, Case{"5000", 200, "200"}}) {
        SCOPED_TRACE(c.field);
        std::string field = c.field;
        Preferences& settings = Node::create("Settings").addComponent<Preferences>();
        settings.undoLimitText = [&] { return field; };
        settings.setUndoLimitText = [&](const std::string& t) { field = t; };
        // The limit is static and would carry over from the previous case, for instance as 200
        // after "200".
        Preferences::undoLimit = 12;
        field = c.field;
        frame();
        frame();
        EXPECT_EQ(Preferences::undoLimit, 12) << "not before two frames have passed";
        // The third frame is the one in which the field is read and the limit applied.
        frame();
        EXPECT_EQ(Preferences::undoLimit, c.limit);
        EXPECT_EQ(field, c.fieldAfter);
        settings.node().destroy();
    }
}

TEST_F(ShellTest, TabletTestAndColourCodec) {
    // The arguments are width, height and dots per inch. The diagonal of 1280 x 800 is about 1509
    // pixels, and 1509 / 160 is about 9.4 inches.
    EXPECT_TRUE(Preferences::IsTablet(1280, 800, 160));  // about 9.4 inches
    EXPECT_FALSE(Preferences::IsTablet(700, 1200, 320));  // about 4.3 inches
    // At 10 dots per inch the diagonal would be over 100 inches, so only the rule on the longest
    // side can turn this one down.
    EXPECT_FALSE(Preferences::IsTablet(790, 790, 10));    // no side reaches 800
    // Each channel takes exactly three digits padded with zeros, in the order red, green, blue,
    // alpha: 0 becomes 000 and 128 stays 128.
    EXPECT_EQ(Preferences::colorToString(Color32(255, 0, 128, 255)), "255000128255");
    EXPECT_EQ(Preferences::stringToColor("255000128255"), Color32(255, 0, 128, 255));
    // In order: empty, one digit short, a channel above 255, letters, and a minus sign in a text
    // of the right length, which a check of the length alone would let through.
    for (const char* bad : {"", "25500012825", "256000000000", "abc000000000", "-12000000000"})
        EXPECT_FALSE(Preferences::stringToColor(bad)) << bad;
}

// Three significant digits by counting integer digits, truncated, never rounded up; every short
// count of the app (scene info, the mesh commands' toasts) prints through it.
TEST_F(ShellTest, FormatNumberTruncatesToThreeDigits) {
    // Zeros at the end of the fraction are dropped, so 1000 prints as 1K and not 1.00K. Rounding
    // would turn 999500 into 1M, but truncating keeps 999K. The smallest 64-bit value has no
    // positive counterpart in its type, and as no unit follows B, its ten digits before the point
    // keep the first three and fill up with zeros.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1999, "1.99K"},
        {12345, "12.3K"},
        {40962, "40.9K"},
        {123456, "123K"},
        {999500, "999K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {9999999, "9.99M"},
        {99999999, "99.9M"},
        {999999999, "999M"},
        {2500000000, "2.5B"},
        {-1500, "-1.5K"},
        {-999, "-999"},
        {std::numeric_limits<std::int64_t>::min(), "-9220000000B"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(SceneInfo::FormatNumber(num), text) << num;
    // The decimal point does not follow the locale.
    const std::locale before = std::locale::global(std::locale::classic());
    // The locale may not be installed. In that case the classic one stays in force and the check
    // below still runs, but it no longer proves that a decimal comma is kept out.
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(SceneInfo::FormatNumber(1234), "1.23K");
    // The global locale belongs to the whole process, so it is put back for the tests that follow.
    std::locale::global(before);
}

TEST_F(ShellTest, TheFeedbackMailCarriesTheTaggedSubject) {
    Manager& manager = startShell();
    manager.links.mail = "makers@example.org";
    EXPECT_EQ(manager.feedbackSubject(0), "[morvane] [bug] [2.4.0#77]");
    EXPECT_EQ(manager.feedbackSubject(2), "[morvane] [Improvement] [2.4.0#77]");
    // An index without a kind drops both leading tags but keeps the version part with the space
    // before it.
    EXPECT_EQ(manager.feedbackSubject(7), " [2.4.0#77]");
    manager.is_beta = true;
    EXPECT_EQ(manager.feedbackSubject(1), "[morvane] [Feature] [2.4.0#77] [Beta]");
    // Characters with a meaning in a link have to be encoded: a bare # or & would end the subject
    // early. A space becomes %20, not a plus sign.
    EXPECT_EQ(Manager::percentEncode("[a] b#1&x"), "%5Ba%5D%20b%231%26x");
}

TEST_F(ShellTest, TheVersionLabelUsesTheThemeTextColours) {
    Node& root = Node::create("Shell");
    Manager& manager = root.addComponent<Manager>();
    std::string label;
    manager.textview_appversion = [&](const std::string& t) { label = t; };
    // The colour hook and the label hook are both set before the first frame, because the label is
    // written during the start.
    manager.themeTextColors = [] { return Manager::TextColors{Color(1, 1, 1), Color(0.5f, 0.5f, 0.5f)}; };
    frame();
    // Half intensity is 0.5 * 255 = 127.5, which rounds up to 128, hexadecimal 80.
    EXPECT_EQ(label, "<color=#FFFFFF>2.4.0</color><color=#808080>#77</color>");
}

TEST_F(ShellTest, PanelsToggleAndTheUiHides) {
    Manager& manager = startShell();
    Node& ui = Node::create("UI");
    Node& about = Node::create("About", &ui);
    // The panel starts hidden, so the first showAbout opens it and fills in the version text, and
    // the second closes it.
    about.setActive(false);
    manager.UI = &ui;
    manager.about = &about;
    std::string aboutText;
    manager.versionText = [&](const std::string& t) { aboutText = t; };
    manager.showAbout();
    EXPECT_TRUE(about.activeSelf());
    EXPECT_EQ(aboutText, "Current Version: 2.4.0");
    manager.showAbout();
    EXPECT_FALSE(about.activeSelf());
    // Despite its name the call toggles: the second one brings the interface back.
    manager.hideUI();
    EXPECT_FALSE(ui.activeSelf());
    manager.hideUI();
    EXPECT_TRUE(ui.activeSelf());
}

TEST_F(ShellTest, InitMenusWakesEveryMenuAndEveryPageOnce) {
    Node& holder = Node::create("holder");
    // The holder stays inactive while the tree is built, so that InitMenus does not wake before
    // its lists are filled. Activating it further down is what starts the work.
    holder.setActive(false);
    Node& plain = Node::create("plain", &holder);
    plain.setActive(false);
    Node& tabbed = Node::create("tabbed", &holder);
    tabbed.setActive(false);
    // Pages are found through the fixed path Scroll View, Viewport, Container below a tabbed menu.
    // The nested calls create the outermost node first, each becoming the parent of the next.
    Node& container = Node::create("Container", &Node::create("Viewport", &Node::create("Scroll View", &tabbed)));
    Node& page1 = Node::create("page1", &container);
    Node& page2 = Node::create("page2", &container);
    page1.setActive(false);
    page2.setActive(false);
    InitMenus& init = holder.addComponent<InitMenus>();
    init.menus = {&plain};
    init.tabbed_menus_tab = {&tabbed};
    holder.setActive(true);
    EXPECT_TRUE(init.inited);
    for (Node* node : {&plain, &tabbed, &page1, &page2}) EXPECT_TRUE(node->activeSelf()) << node->name();
    // Hides one menu again and switches the holder off and on. The menu must stay hidden, since a
    // second pass would reopen menus that the user had closed.
    plain.setActive(false);
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_FALSE(plain.activeSelf()) << "only once";
}

}  // namespace
}  // namespace morvane
