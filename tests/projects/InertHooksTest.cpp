// The inert advertising, analytics, AR and version-check hooks: every call is safe in any order
// from start-up, with the components present, absent or gone, and a save behaves the same with
// them in the scene.

#include "ProjectSceneFixture.h"

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/UiText.h"
#include "projects/ARlogs.h"
#include "projects/ARmanager.h"
#include "projects/Analytics.h"
#include "projects/ProjectsComponents.h"
#include "projects/SaveProject.h"
#include "projects/a_d.h"

#include <functional>

namespace morvane {
namespace {

// ARlogs::logs is static and outlives a test, so it is set back to the heading on both sides:
// before, against text from elsewhere, and after, so that nothing is handed on.
class InertHooksTest : public test::ProjectSceneFixture {
protected:
    void SetUp() override {
        ProjectSceneFixture::SetUp();
        ARlogs::logs = ARlogs::kHeading;
    }
    void TearDown() override {
        ARlogs::logs = ARlogs::kHeading;
        ProjectSceneFixture::TearDown();
    }

    // Uses static calls alone, so it can run with no component in the scene. All of them have to
    // return, force_crash included, or the test run would end here.
    static void callEveryHook() {
        a_d::showAnAd();
        a_d::actionTaken();
        Analytics::log_event("save", "1");
        Analytics::log_button_click("open");
        Analytics::force_crash();
        ARlogs::log("line");
    }
};

TEST_F(InertHooksTest, CallsAreSafeBeforeDuringAndAfterTheComponents) {
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    // The steps capture this pointer by reference, because the create step sets it and the destroy
    // step and the clean-up after each order read it later.
    Node* hooks = nullptr;
    // Two orders of three steps. The first leaves the components alive at its end; the second adds
    // them in another sequence, without Analytics, and destroys them itself.
    const Step orders[][3] = {
        {{"calls first", [] { callEveryHook(); }},
         {"create", [this, &hooks] {
              hooks = &Node::create("hooks");
              hooks->addComponent<a_d>();
              hooks->addComponent<Analytics>();
              hooks->addComponent<ARmanager>();
              frame();
          }},
         {"calls after", [] { callEveryHook(); }}},
        {{"create", [this, &hooks] {
              hooks = &Node::create("hooks");
              hooks->addComponent<ARmanager>();
              hooks->addComponent<a_d>();
              frame();
          }},
         {"destroy", [this, &hooks] {
              hooks->destroy();
              frame();
          }},
         {"calls after destroy", [this] {
              callEveryHook();
              frame();
          }}},
    };
    for (const auto& order : orders) {
        for (const Step& step : order) {
            SCOPED_TRACE(step.what);
            step.run();
        }
        // After the first order the node is still there and has to be removed. After the second,
        // instance is already null and hooks points to a destroyed node, so it must not be used
        // again.
        if (a_d::instance) hooks->destroy();
        frame();
        EXPECT_EQ(a_d::instance, nullptr);
        EXPECT_EQ(Analytics::instance, nullptr);
    }
}

TEST_F(InertHooksTest, ActionsAreCountedOnTheRegisteredComponentOnly) {
    a_d::actionTaken();  // none registered: nothing to count on
    a_d& ad = Node::create("ad").addComponent<a_d>();
    EXPECT_EQ(a_d::instance, &ad);
    // The call made before the component existed is not added later; the count starts at 0.
    EXPECT_EQ(ad.actionsTaken, 0);
    a_d::actionTaken();
    a_d::actionTaken();
    EXPECT_EQ(ad.actionsTaken, 2);
}

TEST_F(InertHooksTest, ArLogGrowsByALineAndShowsInItsNodesLabel) {
    ARlogs::log("first");
    EXPECT_EQ(ARlogs::logs, "logs\n-----\n\nfirst");
    Node& node = Node::create("AR log");
    // The label sits on the same node as ARlogs, which is where the component looks for it. The
    // frame after the second log call brings the text across.
    UiText& label = node.addComponent<UiText>();
    node.addComponent<ARlogs>();
    ARlogs::log("second");
    frame();
    EXPECT_EQ(label.text(), "logs\n-----\n\nfirst\nsecond");
    Node::create("unlabelled").addComponent<ARlogs>();  // without a label nothing is shown
    frame();
}

TEST_F(InertHooksTest, SceneDescriptionsCanAttachEveryHook) {
    ComponentRegistry registry;
    registerProjectsComponents(registry);
    // Each component is found by its name, attached to a node of its own, run for a frame and
    // destroyed, so none of them can lean on another being in the scene.
    for (const char* name : {"a_d", "Analytics", "ARlogs", "ARmanager", "banner", "banner_show", "Reward_ed",
                             "VersionCheck", "AppOpenAdInstance"}) {
        const ComponentType* type = registry.find(name);
        // Ends the test for an unregistered name, since type is dereferenced below.
        ASSERT_NE(type, nullptr) << name;
        Node& node = Node::create(name);
        type->addTo(node);
        frame();
        node.destroy();
    }
    frame();
}

TEST_F(InertHooksTest, SavingIsTheSameWithTheHooksInTheScene) {
    Node& hooks = Node::create("hooks");
    hooks.addComponent<a_d>();
    hooks.addComponent<Analytics>();
    hooks.addComponent<ARmanager>();
    SaveProject& saver = Node::create("SaveProject").addComponent<SaveProject>();
    addMesh("Clay");
    frame();
    saver.save_project("with_hooks", false);
    // Saving goes on over several frames; the outcome is read once isSaving has cleared.
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    EXPECT_EQ(saver.lastOutcome, SaveProject::Outcome::Saved) << saver.lastError;
    EXPECT_TRUE(std::filesystem::exists(projects() / "with_hooks.morvane_pro"));
}

}  // namespace
}  // namespace morvane
