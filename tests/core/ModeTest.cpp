/*
 * Runs the mode switcher in a small hand-built scene where hooks record its effects in place of
 * real drawing. Choosing a mode must move the static current mode, the icon tints, the name label,
 * the gizmo panel and the redraw count together. The switcher finds its buttons and picks its
 * starting mode on the first frame, so tests run one frame before they set a mode. The redraw
 * handler, the stored-language hook and the frame loop are shared by the whole process, and
 * tear-down puts them back.
 */
#include "core/Mode.h"

#include "core/RedrawRequest.h"
#include "core/Translator.h"
#include "core/TranslatorLanguages.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace morvane {
namespace {

// A mode switcher as the shell builds it: a bar whose container holds five buttons (a background
// and an icon each) and a name label that takes no clicks, beside a translator whose English
// and French texts name the modes.
class ModeTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset();
        RedrawRequest::setHandler([this] { ++redraws; });
        Translator::LanguageFiles files;
        // Each language slot gets a file name, but only the first two get text below.
        for (std::size_t i = 0; i < files.size(); ++i) files[i].name = std::string(translatorLanguages[i].code) + ".txt";
        files[0].text = "m0 = \"Sculpt\"\nm1 = \"Paint\"\nm2 = \"Mask\"\nm3 = \"Transform\"\nm4 = \"Navigate\"\n";
        // French has no m4, which gives the language test a key that must fall back to English.
        files[1].text = "m0 = \"Sculpter\"\nm1 = \"Peindre\"\nm2 = \"Masque\"\nm3 = \"Transformer\"\n";
        // Fixes the starting language to index 0, English, before the Translator is created, so
        // the expected names do not depend on a saved choice.
        Translator::storedLanguage = [] { return 0; };
        translator = &Node::create("translator").addComponent<Translator>(std::move(files));

        Node& bar = Node::create("TopBar");
        // This extra level puts TopBar two steps above the container, which is the node the layout
        // refresh is expected to receive.
        Node& slot = Node::create("Slot", &bar);
        container = &Node::create("Modes", &slot);
        for (int i = 0; i < Mode::kModeCount; ++i) {
            Node& button = Node::create("Mode" + std::to_string(i), container);
            button.addComponent<Button>();
            Node::create("Back", &button);
            icons.push_back(&Node::create("Icon", &button));
        }
        // The label sits among the buttons but has no Button component, so the container has six
        // children while the switcher must find five buttons.
        label = &Node::create("ModeName", container).addComponent<UiText>();

        panel = &Node::create("gizmo panel");
        mode = &Node::create("Shell").addComponent<Mode>();
        mode->container = container;
        mode->modeText = label;
        mode->panel_gizmo = panel;
        // The keys are in mode order: index 3 shows the text of m3, "Transform".
        mode->modeNames = {"m0", "m1", "m2", "m3", "m4"};
        mode->gizmoSetActive = [this](bool on) { gizmo.push_back(on); };
        mode->tintIcon = [this](Node& icon, bool selected) { tint[&icon] = selected; };
        mode->refreshLayout = [this](Node& refreshed) { layouts.push_back(&refreshed); };
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed.
        RedrawRequest::setHandler({});
        Translator::storedLanguage = nullptr;
        FrameLoop::reset();
    }

    // The icons in the selected look, by button.
    std::vector<bool> selectedIcons() const {
        std::vector<bool> out;
        // An icon that was never tinted counts as unselected. The contains() test comes first
        // because at() throws on a missing key.
        for (Node* icon : icons) out.push_back(tint.contains(icon) && tint.at(icon));
        return out;
    }

    Translator* translator = nullptr;
    Node* container = nullptr;
    std::vector<Node*> icons;
    UiText* label = nullptr;
    Node* panel = nullptr;
    Mode* mode = nullptr;
    std::vector<bool> gizmo;
    std::map<Node*, bool> tint;
    std::vector<Node*> layouts;
    int redraws = 0;
};

TEST_F(ModeTest, FirstFrameFindsTheButtonsAndStartsInSculptMode) {
    // Starting from another mode proves that the first frame itself selects sculpting.
    Mode::CurrentMode = Mode::modes::navigation;
    FrameLoop::runFrame();
    EXPECT_EQ(Mode::dis, mode);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::sculptmode);
    ASSERT_EQ(mode->btns.size(), std::size_t(Mode::kModeCount)) << "the label takes no clicks and is no button";
    EXPECT_EQ(selectedIcons(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(tint.size(), icons.size()) << "only the icons are coloured, never the backgrounds";
    EXPECT_EQ(label->text(), "Sculpt");
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_FALSE(layouts.empty());
    EXPECT_EQ(layouts.back()->name(), "TopBar") << "the panel two levels above the buttons";
}

TEST_F(ModeTest, EachModeLightsItsButtonNamesItselfAndOnlyTransformShowsTheGizmo) {
    FrameLoop::runFrame();
    const char* names[] = {"Sculpt", "Paint", "Mask", "Transform", "Navigate"};
    // The first frame leaves mode 0 selected, so counting down from 4 makes each call a real
    // change. Counting up would begin by choosing the mode that is already current.
    for (int index = Mode::kModeCount - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        const int redrawsBefore = redraws;
        mode->setMode_2(index);
        const bool transform = index == 3;
        EXPECT_EQ(int(Mode::CurrentMode), index);
        EXPECT_EQ(gizmo.back(), transform);
        EXPECT_EQ(panel->activeSelf(), transform);
        EXPECT_EQ(label->text(), names[index]);
        std::vector<bool> expected(icons.size(), false);
        expected[std::size_t(index)] = true;
        EXPECT_EQ(selectedIcons(), expected);
        // One mode change asks for exactly one redraw, although several parts of the scene change.
        EXPECT_EQ(redraws, redrawsBefore + 1);
    }
}

TEST_F(ModeTest, AppChangesAreMarkedAndBadIndexesRefused) {
    FrameLoop::runFrame();
    mode->setMode_(2);
    EXPECT_TRUE(mode->modeA);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::maskmode);
    // 5 is one past the last valid index and -1 one before the first. Both must leave mode 2 with
    // its label and tint untouched.
    mode->setMode(5);
    mode->setMode(-1);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::maskmode);
    EXPECT_EQ(label->text(), "Mask");
    EXPECT_EQ(selectedIcons(), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(ModeTest, ALanguageChangeRenamesTheCurrentMode) {
    FrameLoop::runFrame();
    mode->setMode(1);
    // No mode is set here: the language change alone has to rewrite the label.
    translator->change_language(1);
    EXPECT_EQ(label->text(), "Peindre");
    // A key the language leaves out falls back to English.
    mode->setMode(4);
    EXPECT_EQ(label->text(), "Navigate");
    translator->change_language(0);
    EXPECT_EQ(label->text(), "Navigate");
    mode->setMode(1);
    EXPECT_EQ(label->text(), "Paint");
}

TEST_F(ModeTest, ARemovedSwitcherNoLongerHearsLanguageChanges) {
    FrameLoop::runFrame();
    mode->node().destroy();
    // Runs a frame so that the removal is complete before the language changes.
    FrameLoop::runFrame();
    translator->change_language(1);  // must not reach the destroyed component
    // The label hangs under TopBar, not under the removed node, so it can still be read. A
    // switcher that still listened would have changed it to "Sculpter".
    EXPECT_EQ(label->text(), "Sculpt");
}

}  // namespace
}  // namespace morvane
