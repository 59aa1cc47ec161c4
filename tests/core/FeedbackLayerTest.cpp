// The real panel descriptions: the feedback layer, the toast and the dialog templates and the
// gallery entry build, and the components work on them as on the templates built in code.

#include "FeedbackTestSupport.h"

#include "core/FeedbackComponents.h"
#include "core/FeedbackGallery.h"
#include "core/FeedbackLayer.h"
#include "core/WaitingScreen_progress.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"

namespace morvane {
namespace {

using test::FeedbackTest;

// Builds the layer from the panel files for each test. Components and methods are registered
// before the build, since the descriptions refer to them by name.
class FeedbackLayerTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        registerFeedbackComponents(components);
        registerFeedbackMethods(methods);
        registerFeedbackGalleryMethods(methods);
        layer = buildFeedbackLayer(loader);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so find() is not called
        // there on a null layer.
        ASSERT_NE(layer, nullptr);
        frame();
    }
    Node* find(const std::string& path) const { return layer->findChild(path); }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    // Members are initialised in declaration order, so the loader must stay below the two
    // registries it is given.
    PanelLoader loader{components, methods, MORVANE_SOURCE_DIR "/assets/panels"};
    Node* layer = nullptr;
};

TEST_F(FeedbackLayerTest, TheLayerStartsWithNothingShown) {
    EXPECT_FALSE(find("WaitingScreen")->activeSelf());
    EXPECT_FALSE(find("WaitingScreen_progress")->activeSelf());
    EXPECT_EQ(find("Dialogs")->childCount(), 0u);
    EXPECT_EQ(find("Toasts")->childCount(), 0u);
    EXPECT_FALSE(WaitingScreen::isOn());
}

TEST_F(FeedbackLayerTest, ToastsGoToTheBottomCentreAndLongTextsWrap) {
    popMessage::show("@done");
    popMessage::show("@warning_morvane_folder_exists", popMessage::type::alert);
    frame();
    // The sizes compared below come from layout, so the canvases are brought up to date after the
    // frame.
    CanvasSystem::update();
    const auto toasts = popMessage::openToasts();
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->parent(), find("Toasts"));
    const auto* shortToast = toasts[0]->getComponent<popMessageInstance>();
    EXPECT_EQ(shortToast->message, "Done");
    EXPECT_EQ(shortToast->image_icon->text(), "info");
    const Vector2 shortSize = toasts[0]->getComponent<RectTransform>()->size();
    const Vector2 longSize = toasts[1]->getComponent<RectTransform>()->size();
    EXPECT_LT(shortSize.x, longSize.x);
    // The parts add up to 601, which keeps the toast within the 720 units of the fixture's screen.
    EXPECT_LE(longSize.x, 520 + 20 + 16 + 12 + 32 + 1) << "the label wraps at its widest";
    EXPECT_GT(longSize.y, shortSize.y) << "wrapped onto more lines";
}

TEST_F(FeedbackLayerTest, TheDialogTemplateFollowsTheFifteenLineRule) {
    // The object made here is a temporary that is gone at the semicolon; the dialog node outlives
    // it and is reached through instance().
    Message("@exit", "one\ntwo", Message::type::yes_no_cancel, "@yes", "@no", Message::icon::warning);
    Node* dialog = Message::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), find("Dialogs"));
    // Two lines fit the plain label, so the scroll area stays hidden; the sixteen-line text below
    // must swap the two.
    EXPECT_TRUE(dialog->findChild("Panel/Message")->activeSelf());
    EXPECT_FALSE(dialog->findChild("Panel/Scroll")->activeSelf());
    EXPECT_EQ(dialog->findChild("Panel/Header/Icon")->getComponent<UiText>()->text(), "warning");
    // No text is passed for the third button, so this is its default caption, already translated.
    EXPECT_EQ(dialog->findChild("Panel/Buttons/Cancel/Caption")->getComponent<UiText>()->text(), "Cancel");
    Message::close();

    std::string sixteen = "1";
    // Starting from "1", the loop adds fifteen line breaks, which gives sixteen lines, one past
    // the limit.
    for (int i = 2; i <= 16; ++i) sixteen += "\n" + std::to_string(i);
    Message("@exit", sixteen);
    // Fetched again because the earlier pointer belonged to the dialog just closed.
    dialog = Message::instance();
    EXPECT_FALSE(dialog->findChild("Panel/Message")->activeSelf());
    EXPECT_TRUE(dialog->findChild("Panel/Scroll")->activeSelf());
    EXPECT_EQ(dialog->findChild("Panel/Scroll/Viewport/Content/Text")->getComponent<UiText>()->text(), sixteen);
    EXPECT_FALSE(dialog->findChild("Panel/Buttons/No")->activeSelf());
    dialog->findChild("Panel/Buttons/Yes")->getComponent<Button>()->press();
    // No frame runs after the press, so the dialog must be gone as soon as the press returns.
    EXPECT_EQ(Message::instance(), nullptr);
}

TEST_F(FeedbackLayerTest, TheWaitingScreenShowsItsLabel) {
    // The label and the active flag are checked without running a frame, so both must change
    // during the call itself.
    WaitingScreen::show("@saving_project", true, false);
    EXPECT_TRUE(find("WaitingScreen")->activeSelf());
    EXPECT_EQ(find("WaitingScreen/Card/Label")->getComponent<UiText>()->text(), "Saving project...");
    WaitingScreen::hide();
    EXPECT_FALSE(find("WaitingScreen")->activeSelf());
}

TEST_F(FeedbackLayerTest, TheGalleryEntryBuildsAndItsButtonsWork) {
    // Loaded without a parent: the gallery stands beside the layer, and its buttons reach toasts,
    // dialogs and waiting screens through their static entry points.
    const PanelLoadResult gallery = loader.load("gallery_feedback.json", nullptr);
    ASSERT_TRUE(gallery.ok()) << gallery.message();
    frame();
    gallery.root->findChild("List/toastButton")->getComponent<Button>()->press();
    EXPECT_EQ(popMessage::openToasts().size(), 1u);
    gallery.root->findChild("List/dialogLong")->getComponent<Button>()->press();
    ASSERT_NE(Message::instance(), nullptr);
    EXPECT_TRUE(Message::instance()->findChild("Panel/Scroll")->activeSelf());
    // The dialog is closed by hand, while the two waiting screens opened next are left to end by
    // themselves.
    Message::close();
    gallery.root->findChild("List/waiting")->getComponent<Button>()->press();
    EXPECT_TRUE(WaitingScreen::isOn());
    gallery.root->findChild("List/progress")->getComponent<Button>()->press();
    EXPECT_TRUE(WaitingScreen_progress::isOn());
    // 210 frames of 0.01 s make 2.1 s, which leaves ten frames of margin for the timers to run
    // out.
    for (int i = 0; i < 210; ++i) frame();  // two seconds of real time on the fake clock
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_FALSE(WaitingScreen_progress::isOn());
}

}  // namespace
}  // namespace morvane
