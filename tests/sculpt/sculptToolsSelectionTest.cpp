/*
 * Checks the sculpting tool list against the kernel rows, and drives the tool palette through
 * frames, clicks and direct calls. The list tests read SculptToolList::entries() and run a brush
 * pass for each tool that names no row. The palette tests share a fixture that builds the nodes in
 * SetUp, but the palette makes its buttons only when a frame runs, so tests change tools and
 * panels before FrameLoop::runFrame() and select tools after it. Both selection events are
 * recorded as text in one list, which lets a test compare their order.
 */
#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptToolList.h"
#include "sculpt/SculptToolMode.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/GlobalColors.h"

#include <gtest/gtest.h>

#include <set>
#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {

using Tool = sculptToolsSelection::tool;

// ---- The tool list against the kernel table.

// Rows of the kernel table that have a kernel; every other index only scales and unscales.
const std::set<int> kKernelRows{0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 27};

// A tool's position in the list is also the kernel row it runs, so inserting or moving an entry
// shifts every later tool onto another kernel. The first loop goes from tools to rows, the second
// from rows to tools. A tool without a kernel may sit at 7, which is not in kKernelRows, but not
// at 8, which is.
TEST(SculptToolList, EveryToolSitsOnTheKernelRowItNames) {
    const auto& entries = SculptToolList::entries();
    // 27 is the highest row in kKernelRows, so the list needs at least 28 entries.
    ASSERT_GT(entries.size(), 27u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SculptToolList::Entry& e = entries[i];
        if (e.kernelRow == SculptToolList::kNoKernel)
            EXPECT_FALSE(kKernelRows.contains(int(i))) << e.tool.id << " at " << i << " would run that row's kernel";
        else
            EXPECT_EQ(e.kernelRow, int(i)) << e.tool.id << " is meant for row " << e.kernelRow;
    }
    for (int row : kKernelRows) {
        ASSERT_LT(std::size_t(row), entries.size());
        EXPECT_EQ(entries[std::size_t(row)].kernelRow, row) << "row " << row << " has no tool";
    }
}

// Pins the positions that are used as plain numbers or named constants elsewhere, and checks that
// each id is unique and that the name is derived from it.
TEST(SculptToolList, NamedToolsSitWhereTheEngineLooksForThem) {
    const auto& e = SculptToolList::entries();
    const std::pair<int, const char*> expected[] = {
        {SculptToolList::kSmoothIndex, "smooth"}, {SculptToolList::kMaskIndex, "mask"},
        {SculptToolList::kPaintIndex, "paint"},   {3, "move"},
        {4, "pull"},                              {1, "clay_buildup"},
        {11, "snake_hook"},                       {20, "vdm"},
        {21, "layer"},                            {27, "color_blur"},
    };
    for (const auto& [index, id] : expected) EXPECT_EQ(e[std::size_t(index)].tool.id, id) << index;
    std::set<std::string> ids;
    for (const auto& entry : e) {
        // insert() reports false in second when the id is already in the set, so a duplicate fails
        // at its second occurrence.
        EXPECT_TRUE(ids.insert(entry.tool.id).second) << "id " << entry.tool.id << " twice";
        // The name is a translation key built from the id: "smooth" must have "@tool_smooth".
        EXPECT_EQ(entry.tool.name, "@tool_" + entry.tool.id);
        EXPECT_FALSE(entry.tool.sprite.empty()) << entry.tool.id;
        // Keep-first-vertices tools always take the single job.
        if (entry.tool.firstVerts) {
            EXPECT_FALSE(entry.tool.support_threading) << entry.tool.id;
        }
        // Of the tools with gestures of their own, only the insert tool has its component yet.
        if (entry.tool.tool_type != sculptToolsSelection::tool_type::sculpter) {
            // The equality works both ways: an insert_primitive tool must be enabled, and any
            // other tool that is not a sculpter must be disabled.
            EXPECT_EQ(entry.tool.enabled, entry.tool.tool_type == sculptToolsSelection::tool_type::insert_primitive)
                << entry.tool.id;
        }
    }
}

// A tool that names no kernel row, run as the plain sculpting tool it would be without its
// pass flag, leaves every position alone; the smooth, mask and paint tools thus act only
// through their flags.
TEST(SculptToolList, ToolsWithoutARowMoveNothingByTheirIndex) {
    Log::setEchoLevel(LogLevel::Exception);
    Sculpting_findverts finder;
    finder.max_cores = 0;
    finder.processorCount = 2;
    const auto& entries = SculptToolList::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kernelRow != SculptToolList::kNoKernel) continue;
        // Each tool gets a new scene, so one tool's pass cannot disturb the comparison for the
        // next.
        sculpt_test::BrushScene scene(sculpt_test::flatGrid(21));
        // Only the list position is handed over; no pass flag is set here, which is the case this
        // test is about.
        scene.settings.currentTool = int(i);
        scene.settings.strength = 0.5f;
        scene.settings.strength_real = 1.0f;
        scene.setSamples({sculpt_test::sampleAt({{0, 0, 0}}, 0.1f)});
        const std::vector<Vector3> before = scene.mesh.vertices;
        const BrushPassResult result = finder.find(scene.params());
        // A pass that failed could also leave the vertices as they were, so success is asserted
        // before the comparison means anything.
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_TRUE(sculpt_test::sameBytes(scene.mesh.vertices, before)) << entries[i].tool.id << " at " << i;
    }
}

// ---- The palette.

class Palette : public testing::Test {
protected:
    // Builds ToolList with its Container, the Strip and the VdmTools panel under one root. No
    // frame runs here, which leaves each test free to edit the tools before the buttons are made.
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        // The frame loop is static and thus shared between tests, so it is reset both before and
        // after each one.
        FrameLoop::reset();
        Node& root = Node::create("Palette");
        list = &Node::create("ToolList", &root);
        container = &Node::create("Container", list);
        strip = &Node::create("Strip", &root);
        // Both holders need the same template, with Icon as child 0 and Caption as child 1;
        // caption() and the icon checks find the texts by these positions.
        for (Node* holder : {container, strip}) {
            Node& templ = Node::create("Template", holder);
            templ.addComponent<UiImage>();
            templ.addComponent<Button>();
            Node::create("Icon", &templ).addComponent<UiText>();
            Node::create("Caption", &templ).addComponent<UiText>();
        }
        vdmPanel = &Node::create("VdmTools", &root);
        palette = &root.addComponent<sculptToolsSelection>();
        palette->sculptToolsListobj = NodeHandle(list);
        palette->container = NodeHandle(container);
        palette->container_always = NodeHandle(strip);
        palette->vdmTools = NodeHandle(vdmPanel);
        // Both events write to the same list, so "tag:vdm" standing before "index:20" proves the
        // tag was announced first.
        palette->on_brush_selected_tag.add([this](const std::string& id) { events.push_back("tag:" + id); });
        palette->on_brush_selected_index.add([this](int i) { events.push_back("index:" + std::to_string(i)); });
    }
    void TearDown() override { FrameLoop::reset(); }

    // Invokes the click event directly, without a pointer, so it also reaches buttons inside a
    // hidden panel.
    void click(Node& button) { button.getComponent<Button>()->onClick().invoke(); }
    std::string caption(const Node& button) const { return button.child(1).getComponent<UiText>()->text(); }

    Node* list = nullptr;
    Node* container = nullptr;
    Node* strip = nullptr;
    Node* vdmPanel = nullptr;
    sculptToolsSelection* palette = nullptr;
    // gtest makes a new fixture object for each test, so this starts empty; events from the first
    // frame are still recorded unless a test clears them.
    std::vector<std::string> events;
};

TEST_F(Palette, StartsWithToolOneAndOneButtonPerToolInBothLists) {
    FrameLoop::runFrame();
    EXPECT_EQ(sculptToolsSelection::instance, palette);
    EXPECT_EQ(palette->selectedToolIndex, SculptToolList::kStartIndex);
    ASSERT_EQ(palette->currentTool, &palette->tools[1]);
    // The sizes are asserted because the lines below index buttons 0 and 13.
    ASSERT_EQ(palette->toolsBtns.size(), palette->tools.size());
    ASSERT_EQ(palette->toolsBtns2.size(), palette->tools.size());
    // The extra child is the template, which stays in the container as hidden child 0.
    EXPECT_EQ(container->childCount(), palette->tools.size() + 1);
    EXPECT_FALSE(container->child(0).activeSelf()) << "the template stays hidden";
    Node& standard = *palette->toolsBtns[0].get();
    EXPECT_EQ(standard.child(0).getComponent<UiText>()->text(), "brush");
    EXPECT_EQ(caption(standard), "tool_standard") << "an untranslated key shows without its @";
    // Clicks in the strip's list and then looks at the other list, so the selected look must be
    // kept in step between the two.
    click(*palette->toolsBtns2[13].get());
    EXPECT_EQ(palette->selectedToolIndex, 13);
    EXPECT_EQ(palette->tools[13].panel2, palette->toolsBtns2[13]);
    const ThemeColors& theme = GlobalColors::current();
    EXPECT_EQ(palette->toolsBtns[13]->getComponent<UiImage>()->color(), theme.Secondary_dark) << "selected look";
    EXPECT_EQ(palette->toolsBtns[12]->getComponent<UiImage>()->color(), theme.Primary);
}

TEST_F(Palette, StartValuesFollowTheToolIdAndEveryToolAdds) {
    FrameLoop::runFrame();
    for (const Tool& t : palette->tools) {
        EXPECT_TRUE(t.add) << t.id;
        // Five ids have a fixed start strength. For any other id the expected value is the tool's
        // own strength, so this check asks nothing of it.
        const float strength = t.id == "clay_buildup" ? 0.3f
                               : (t.id == "move" || t.id == "pull" || t.id == "smooth" || t.id == "mask") ? 1.0f
                                                                                                      : t.strength;
        EXPECT_EQ(t.strength, strength) << t.id;
        if (t.id == "move") {
            EXPECT_EQ(t.size, 0.4f);
        }
    }
}

// Pressing a quick switch a second time goes back to the last ordinary tool, not to the previous
// quick one. From tool 5, mask then smooth then smooth again ends on 5, because passing through
// mask does not overwrite lastBrushIndex.
TEST_F(Palette, QuickSwitchesReturnToTheLastOrdinaryTool) {
    FrameLoop::runFrame();
    const int smooth = palette->brushSmooth_index, mask = palette->brushMask_index, paint = palette->brushPaint_index;
    sculptToolsSelection& p = *palette;
    const std::function<void()> pressMask = [&p] { p.activateMaskBrush(); };
    const std::function<void()> pressSmooth = [&p] { p.activateSmoothBrush(); };
    const std::function<void()> pressPaint = [&p] { p.activatePaintBrush(); };
    struct Step {
        // Refers to the named functions above, which live as long as the steps do.
        const std::function<void()>& press;
        int selected;
    };
    palette->selectTool(5);
    const Step steps[] = {
        {pressMask, mask}, {pressSmooth, smooth}, {pressSmooth, 5}, {pressPaint, paint},
        {pressPaint, 5},   {pressMask, mask},     {pressMask, 5},
    };
    for (const Step& step : steps) {
        step.press();
        EXPECT_EQ(palette->selectedToolIndex, step.selected);
    }
    EXPECT_EQ(palette->lastBrushIndex, 5);
}

TEST_F(Palette, TheVdmToolShowsItsPanelAndAnnouncesTagThenIndex) {
    FrameLoop::runFrame();
    EXPECT_FALSE(vdmPanel->activeSelf());
    // Drops whatever the first frame announced, so the list holds only the events of selecting
    // tool 20.
    events.clear();
    palette->selectTool(20);
    EXPECT_TRUE(vdmPanel->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"tag:vdm", "index:20"}));
    palette->selectTool(0);
    EXPECT_FALSE(vdmPanel->activeSelf());
}

// The vector is cut to three tools before the frame, so only three buttons are built in each
// holder. Order 0 puts the button of tool 2 in front of everything, which moves the template from
// child 0 to child 1.
TEST_F(Palette, OrderMovesButtonsAndDisabledToolsAreBuiltHiddenButSelectable) {
    palette->tools.resize(3);
    palette->tools[2].order = 0;
    palette->tools[1].enabled = false;
    FrameLoop::runFrame();
    for (Node* holder : {container, strip}) {
        EXPECT_EQ(holder->child(0).name(), palette->tools[2].id);
        EXPECT_EQ(holder->child(1).name(), "Template");
    }
    // toolsBtns is indexed by tool and not by place among the children, so entry 1 still belongs
    // to tool 1 after the reordering.
    EXPECT_FALSE(palette->toolsBtns[1]->activeSelf());
    EXPECT_FALSE(palette->toolsBtns2[1]->activeSelf());
    palette->selectTool(1);
    EXPECT_EQ(palette->currentTool, &palette->tools[1]);
    // With three tools, index 7 is ignored and the selection stays on tool 1.
    palette->selectTool(7);  // outside the list
    EXPECT_EQ(palette->selectedToolIndex, 1);
}

TEST_F(Palette, SelectingHidesTheListOnlyForToolsThatAskIt) {
    palette->tools[0].hide_when_selecteded = false;
    FrameLoop::runFrame();
    // The start selection may already have hidden the list, so it is shown again before the tool
    // under test is selected.
    list->setActive(true);
    palette->selectTool(0);
    EXPECT_TRUE(list->activeSelf());
    palette->selectTool(2);
    EXPECT_FALSE(list->activeSelf());
}

// A mode's number counts only the children that carry SculptToolMode: Brush is 0, Title has none,
// Lasso is 1 and Rect is 2, although Rect is child 3.
TEST_F(Palette, ModesNumberOnlyMarkedButtonsAndColourTheCurrentIcon) {
    Node& modes = Node::create("Modes", list);
    for (const char* name : {"Brush", "Title", "Lasso", "Rect"}) {
        Node& child = Node::create(name, &modes);
        if (std::string(name) == "Title") continue;
        child.addComponent<Button>();
        child.addComponent<SculptToolMode>();
        Node::create("icon", &child).addComponent<UiImage>();
    }
    Tool& mask = palette->tools[std::size_t(palette->brushMask_index)];
    // The panel must be attached before the first frame, which is when its buttons get their mode
    // numbers and click handling.
    mask.has_modes = true;
    mask.panel_modes = NodeHandle(&modes);
    FrameLoop::runFrame();
    EXPECT_EQ(mask.current_mode, 0);
    EXPECT_FALSE(modes.activeSelf()) << "shown only while the mask tool is selected";
    click(modes.child(3));
    EXPECT_EQ(mask.current_mode, 2) << "the unmarked title is not counted";
    const Color highlighted = GlobalColors::current().Secondary_light;
    EXPECT_EQ(modes.child(3).child(0).getComponent<UiImage>()->color(), highlighted);
    EXPECT_EQ(modes.child(0).child(0).getComponent<UiImage>()->color(), Color::white);
    palette->activateMaskBrush();
    EXPECT_TRUE(modes.activeSelf());
}

// A holder's child belongs to the tool whose id equals the child's name: "trim" under the modes
// holder, "mask" under the extra holder. A tool without a namesake there keeps its flag off, as
// trim does for extra settings and standard does for modes.
TEST_F(Palette, ToolsTakeTheirModeAndExtraPanelsByIdFromTheHolders) {
    Node& modesHolder = Node::create("Modes", list);
    Node& extraHolder = Node::create("Extra", list);
    Node& trimModes = Node::create("trim", &modesHolder);
    for (const char* name : {"Off", "Line"}) {
        Node& button = Node::create(name, &trimModes);
        button.addComponent<Button>();
        button.addComponent<SculptToolMode>();
    }
    Node& maskExtra = Node::create("mask", &extraHolder);
    palette->modes_panels = NodeHandle(&modesHolder);
    palette->extra_settings_panels = NodeHandle(&extraHolder);
    FrameLoop::runFrame();

    // Returns a reference into palette->tools, so the id must be in the list and the vector must
    // not be resized while the result is in use.
    const auto find = [&](const std::string& id) -> Tool& {
        return *std::find_if(palette->tools.begin(), palette->tools.end(), [&](const Tool& t) { return t.id == id; });
    };
    Tool& trim = find("trim");
    EXPECT_TRUE(trim.enabled) << "the trim tool is in the palette";
    EXPECT_TRUE(trim.has_modes);
    EXPECT_EQ(trim.panel_modes.get(), &trimModes);
    EXPECT_FALSE(trim.has_extra_settings);
    EXPECT_TRUE(find("mask").has_extra_settings);
    EXPECT_FALSE(find("standard").has_modes);

    palette->activateMaskBrush();
    EXPECT_TRUE(maskExtra.activeSelf());
    EXPECT_FALSE(trimModes.activeSelf());
    // The distance from the vector's first element gives the tool's index; this works because trim
    // refers to the element itself and not to a copy.
    palette->selectTool(int(&trim - palette->tools.data()));
    EXPECT_FALSE(maskExtra.activeSelf());
    EXPECT_TRUE(trimModes.activeSelf());
    click(trimModes.child(1));
    EXPECT_EQ(trim.current_mode, 1) << "the trim's line mode";
}

}  // namespace
}  // namespace morvane
