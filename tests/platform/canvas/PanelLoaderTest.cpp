/*
 * Loads panel descriptions with a PanelLoader and checks the node trees, the event bindings and
 * the error texts that result. The fixture registers methods that append to a list of calls, so
 * pressing a loaded button or moving a slider shows what was bound and with which argument. Good
 * files must give a working tree under the canvas; faulty ones must give messages with the file,
 * the place and the fault. Descriptions come from fixture files through load(), or from JSON in
 * the test through build().
 */
#include "CanvasTestSupport.h"

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Scene.h"

#include <string>
#include <vector>

namespace morvane::test {
namespace {

// The methods are registered in SetUp, after the loader was constructed, so the loader has to see
// later changes to the registry it was given.
class PanelLoaderTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Several tests provoke errors on purpose; a higher echo level keeps their log lines out
        // of the test output. The level is global, so TearDown sets it back.
        Log::setEchoLevel(LogLevel::Exception);
        methods.add("Files.save", [this] { calls.push_back("save"); });
        methods.add<std::string>("Files.open", [this](std::string which) { calls.push_back("open " + which); });
        // The value is cut to a whole number to keep the recorded text simple: 3.2 is recorded as
        // "volume 3".
        methods.add<float>("Audio.volume", [this](float v) { calls.push_back("volume " + std::to_string(int(v))); });
    }
    void TearDown() override {
        Log::setEchoLevel(LogLevel::Info);
        CanvasTest::TearDown();
    }

    PanelLoadResult load(const std::string& file) { return loader.load(file, &canvasNode()); }

    // Members are initialised in the order of their declaration, so both registries must stand
    // above the loader that is constructed from them.
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    // The source directory macro must expand to a string literal, as it is joined with the path at
    // compile time.
    PanelLoader loader{components, methods, MORVANE_SOURCE_DIR "/assets/panels/fixtures"};
    std::vector<std::string> calls;
};

TEST_F(PanelLoaderTest, BuildsTreesFromTemplatesAndBindsEvents) {
    const PanelLoadResult result = load("loader_good.json");
    ASSERT_TRUE(result.ok()) << result.message();
    Node& panel = *result.root;
    EXPECT_EQ(panel.name(), "Panel");
    EXPECT_EQ(panel.parent(), &canvasNode());
    EXPECT_TRUE(panel.activeInHierarchy());
    // An assertion that ends the test, because the next line reads the child with index 3.
    ASSERT_EQ(panel.childCount(), 4u);
    EXPECT_FALSE(panel.child(3).activeSelf());

    Node* save = panel.findChild("Save/Action");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->findChild("Label")->getComponent<UiText>()->text(), "Save");
    EXPECT_EQ(panel.findChild("Open/Action/Label")->getComponent<UiText>()->text(), "Open");
    save->getComponent<Button>()->press();
    panel.findChild("Open/Action")->getComponent<Button>()->press();

    auto* slider = panel.findChild("Volume")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue(), 10);  // the range is applied before the value
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_EQ(slider->fillRect(), panel.findChild("Volume/Fill")->getComponent<RectTransform>());
    slider->setValue(3.2f);
    // The list also proves what did not happen: there is no "volume 7", so applying the initial
    // value during loading calls nothing.
    const std::vector<std::string> expected = {"save", "open recent", "volume 3"};
    EXPECT_EQ(calls, expected);

    // The layout settles on the next canvas update: rows of 64 with 8 between, below the padding.
    CanvasSystem::update();
    auto* open = panel.findChild("Open")->getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(open->size().y, 64);
    const Rect parentRect = panel.getComponent<RectTransform>()->rect();
    // The top of the second row lies below the upper padding, the first row and one gap: 16 + 64 +
    // 8 = 88.
    EXPECT_FLOAT_EQ(parentRect.yMax() - (open->transform().localPosition().y + open->rect().yMax()), 16 + 64 + 8);
}

TEST_F(PanelLoaderTest, ABadMethodNameFailsWithAMessageNamingIt) {
    // Both counts are taken before the load, to show that a failed load leaves nothing behind,
    // neither as a scene root nor under the canvas.
    const std::size_t rootsBefore = Scene::rootCount();
    const std::size_t childrenBefore = canvasNode().childCount();
    const PanelLoadResult result = load("loader_bad_method.json");
    EXPECT_FALSE(result.ok());
    ASSERT_EQ(result.errors.size(), 1u);
    // The whole text is compared: file name, path of the node, then the fault with the event it
    // belongs to.
    EXPECT_EQ(result.errors[0], "loader_bad_method.json: Panel/Buttons/OK: unknown method 'Gallery.clse' in onClick");
    EXPECT_EQ(Scene::rootCount(), rootsBefore);
    FrameLoop::runFrame();  // frees the half-built tree
    EXPECT_EQ(canvasNode().childCount(), childrenBefore);
}

// The loader must carry on after a fault, even within one node: Panel/D has two. The texts are
// searched for in the joined message, so their order is free.
TEST_F(PanelLoaderTest, ReportsEveryFaultWithItsPlace) {
    const PanelLoadResult result = load("loader_many_faults.json");
    EXPECT_FALSE(result.ok());
    const std::string m = result.message();
    const std::string file = "loader_many_faults.json: ";
    for (const std::string& expected :
         {file + "Panel/A: unknown component 'Imagee'", file + "Panel/B: unknown field 'colour' of Image",
          file + "Panel/C: no node at 'Nowhere'", file + "Panel/D: unknown sprite 'no-such-sprite'",
          file + "Panel/D: expected one of Simple, Sliced, got \"Tiled\"", file + "Panel/E: unknown template 'Missing'",
          file + "Panel/F: method 'Audio.volume' takes float but onClick gives nothing; pass \"arg\"",
          file + "Panel/G: expected a vector [x, y] (an array of 2 numbers), got \"big\""})
        EXPECT_NE(m.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << m;
    // Guards against extra messages, such as follow-up errors caused by a fault already reported.
    EXPECT_EQ(result.errors.size(), 8u) << m;
}

TEST_F(PanelLoaderTest, BrokenFilesAndBindingsToRemovedManagers) {
    PanelLoadResult missing = load("no_such_panel.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("no_such_panel.json: cannot read"), std::string::npos);

    // build() takes parsed JSON; the name given with it serves here as the prefix of the messages.
    // Two unrelated faults must both be reported.
    PanelLoadResult broken = loader.build(Json::parse(R"({"root": {"children": 5}, "extra": 1})"), "inline.json", &canvasNode());
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.message().find("inline.json: unknown key 'extra' in the panel description"), std::string::npos);
    EXPECT_NE(broken.message().find("inline.json: Node: \"children\" must be a list of nodes"), std::string::npos);

    // An include cycle and a template that uses itself would expand without end, so both have to
    // be detected. Comparing the full message also shows that the fault is reported once.
    const PanelLoadResult cycle = load("loader_cycle_a.json");
    EXPECT_EQ(cycle.message(), "loader_cycle_a.json: 'loader_cycle_a.json' includes itself");
    const PanelLoadResult selfUse =
        loader.build(Json::parse(R"({"templates": {"Loop": {"template": "Loop"}}, "root": {"template": "Loop"}})"), "loop.json",
                     &canvasNode());
    EXPECT_EQ(selfUse.message(), "loop.json: Node: template 'Loop' uses itself");

    const PanelLoadResult ok = load("loader_good.json");
    ASSERT_TRUE(ok.ok());
    // The button was bound while the manager still existed. Removing it afterwards must disarm
    // that binding, so the press leaves the list empty.
    methods.removeManager("Files");
    ok.root->findChild("Save/Action")->getComponent<Button>()->press();  // logs, calls nothing
    EXPECT_TRUE(calls.empty());
}

TEST_F(PanelLoaderTest, CopiesOfAPanelKeepTheirBindings) {
    const PanelLoadResult result = load("loader_good.json");
    ASSERT_TRUE(result.ok());
    // Copies one row inside the loaded panel and presses the copy's button. Exactly one "save" is
    // expected: the binding is neither lost nor doubled by the copy.
    Node& copy = Node::instantiate(*result.root->findChild("Save"), result.root, false);
    copy.findChild("Action")->getComponent<Button>()->press();
    const std::vector<std::string> expected = {"save"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace morvane::test
