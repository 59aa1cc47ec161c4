// The view menu (assets/panels/view_menu.json) over the camera rig as the app builds it: its
// controls reach the rig, its switches announce their stored state when it wakes, and with
// nothing stored waking it leaves the view as the app starts it.

#include "ViewportFixture.h"
#include "../ui/TestPrefs.h"

#include "core/FeedbackComponents.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/store/PrefStore.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/MySlider_.h"
#include "ui/UIComponent.h"
#include "ui/Ue_button.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_components.h"
#include "ui/myToggle.h"
#include "ui/UIline.h"
#include "ui/uiCanvas.h"
#include "viewport/ViewportMethods.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace morvane {
namespace {

// The shipped panel files are loaded, so renaming a node, a method or a stored id in them has to
// be matched here.
const std::filesystem::path kPanels = MORVANE_SOURCE_DIR "/assets/panels";
// Solo has to clear both bits, since the wireframes of the other objects are drawn on a layer of
// their own.
constexpr std::uint32_t kOtherLayers = (1u << Cam::kOtherObjectsLayer) | (1u << Cam::kOtherWireframesLayer);
// What the matcap shader shows while a material leaves _vertColors unset.
constexpr float kShaderVertColors = 1.0f;

// Sets up a rig with a grid, a bounds node and one object, but does not open the menu. Tests can
// therefore write stored states or note the view first and then call open(), which builds the
// panel and lets its controls announce themselves.
class ViewMenuTest : public ViewportFixture {
protected:
    void SetUp() override {
        ViewportFixture::SetUp();
        if (!hasGl()) return;
        // The canvas state and the queue of pending layouts are static, so whatever an earlier
        // test left has to go before new nodes are made.
        uiCanvas::reset();
        LayoutRebuilder::clearPending();
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        // The loader looks up components and methods by name in these two registries, so they have
        // to be filled before open() runs.
        registerKitComponents(components);
        registerFeedbackComponents(components);
        registerViewportMethods(methods);
        registerViewportComponents(components);
        // Takes the place of the shell's own method and only counts, so the close button can be
        // checked without a shell.
        methods.add("Shell.closeMenus", [this] { ++closeRequests; });

        buildRig();
        grid = &Node::create("Grid");
        rig->grid = grid;
        bounds = &Node::create("Bounds");
        // Starts hidden, so that the bounds switch has something to change.
        bounds->setActive(false);
        rig->boxBoundsObj = bounds;
        manager = &Node::create("Objects").addComponent<ObjectsManager>();
        frame();  // its first frame clears the current object
        // Placed away from the origin so that centring on the object and returning to the origin
        // give different pivots.
        MeshRenderer& sphere = addSphere(1.0f, Color::red, {2.0f, 1.0f, -3.0f});
        auto created = ObjectsManager::Objects::create(&sphere.node(), sphere.mesh(), sphere.material(), true,
                                                       Vector3::one, sphere.node().transform().position(),
                                                       Vector3::zero, std::nullopt, std::nullopt, std::nullopt,
                                                       ObjectsManager::Object_type::topology);
        ASSERT_TRUE(created);
        // Taken before the move. The record itself stays where it is when its owner moves into the
        // list, so the pointer remains good.
        record = created.get();
        manager->objects_list.push_back(std::move(created));
        manager->currentObject_node = record->node;
    }

    // Clears the static state after the base teardown, so layouts queued while the scene is taken
    // down are dropped as well.
    void TearDown() override {
        ViewportFixture::TearDown();
        LayoutRebuilder::clearPending();
        uiCanvas::reset();
    }

    // Builds the panel and wakes its menu for a frame, as the shell does at start.
    void open() {
        PanelLoader loader(components, methods, kPanels);
        const PanelLoadResult result = loader.load("view_menu.json", nullptr);
        ASSERT_TRUE(result.ok()) << result.message();
        menu = result.root->findChild("ViewMenu");
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->activeSelf()) << "built hidden";
        // The controls read their stored states and announce them as they wake, so a test needs
        // this frame before it looks at the rig.
        menu->setActive(true);
        frame();
    }

    Node& at(const std::string& path) const {
        Node* node = menu->findChild(path);
        EXPECT_TRUE(node) << path;
        return *node;
    }
    // Invokes the click event directly, without pointer input or a hit test.
    void click(const std::string& path) const { at(path).getComponent<Ue_button>()->onClick.invoke(); }
    // Presses the Button on the switch's node and does not call the toggle, so the link between
    // the two is covered as well.
    void flip(const std::string& row) const { at("Display/" + row + "/Switch").getComponent<Button>()->press(); }
    // A tap on item `index` of the projection choice (its rows follow the row template).
    void chooseProjection(int index) const {
        // Child 0 is the template, so item 1 is child 2.
        Ue_button_group& group = *at("Projection/Type").getComponent<Ue_button_group>();
        group.container->child(std::size_t(index) + 1).getComponent<Button>()->press();
    }
    // Builds the key with the same function, type and number as the component. Call it before
    // open(), because the value is read on waking.
    void store(const char* id, int on) const {
        prefs->setInt(UIComponent::makeKey(UIComponent::Type::toggle, id, 0), on);
    }

    // The fallback makes a material that never had the value set equal to one set to 1, which look
    // the same on screen.
    float vertColors() const { return record->material->getFloat("_vertColors", kShaderVertColors); }

    test::TestPrefs prefs{"morvane_view_menu"};
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    int closeRequests = 0;
    Node* grid = nullptr;
    Node* bounds = nullptr;
    ObjectsManager* manager = nullptr;
    ObjectsManager::Objects* record = nullptr;
    Node* menu = nullptr;
};

TEST_F(ViewMenuTest, WakingWithNothingStoredLeavesTheViewAsTheAppStartsIt) {
    // A snapshot of all that the controls can change. The values in the lambda below are matched
    // by position, so a new field has to go to the same place in both.
    struct View {
        bool grid, orthographic, solo, hideMask, locked;
        float fieldOfView, vertColors;
        std::uint32_t cullingMask;
        Vector3 pivot, eye;
        Quaternion turn;
    };
    const auto now = [&] {
        return View{grid->activeSelf(), camera->orthographic, Cam::solo_is_on, Cam::hide_mask, rig->lockRotationOn,
                    camera->fieldOfView, vertColors(), camera->cullingMask, pivot->position(),
                    camera->transform().localPosition(), pivot->rotation()};
    };
    // Taken after SetUp has run a frame, so the rig's own first-frame changes are already included
    // and only the menu's waking can make a difference.
    const View before = now();
    open();
    const View after = now();
    EXPECT_EQ(after.grid, before.grid);
    EXPECT_EQ(after.orthographic, before.orthographic);
    EXPECT_EQ(after.solo, before.solo);
    EXPECT_EQ(after.hideMask, before.hideMask);
    EXPECT_EQ(after.locked, before.locked) << "the rig's first frame already unlocked it";
    EXPECT_EQ(after.fieldOfView, before.fieldOfView);
    EXPECT_EQ(after.vertColors, before.vertColors);
    EXPECT_EQ(after.cullingMask, before.cullingMask);
    EXPECT_TRUE(Vector3::ApproxEqual(after.pivot, before.pivot));
    EXPECT_TRUE(Vector3::ApproxEqual(after.eye, before.eye));
    EXPECT_TRUE(Quaternion::Angle(after.turn, before.turn) < 1e-3f);
    // The fallback of 0 lets a value that was never set count as not hidden.
    EXPECT_EQ(shaderGlobals().getInt("_hideMask", 0), 0);
}

TEST_F(ViewMenuTest, ProjectionFieldOfViewAndThePivotButtonsReachTheRig) {
    open();
    // Item 1 is orthographic and item 0 perspective.
    chooseProjection(1);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FALSE(at("Projection/FieldOfView").activeSelf()) << "no field of view to set in orthographic";
    chooseProjection(0);
    EXPECT_FALSE(camera->orthographic);
    // The field of view row was hidden and has just come back, so it gets a frame before its
    // slider is moved.
    frame();
    at("Projection/FieldOfView").getComponent<MySlider_>()->setValue(35.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);

    struct Preset {
        const char* button;
        Vector3 forward;
    };
    // A preset names the side the camera stands on, not the way it looks: from the right it looks
    // left, from the top it looks down.
    const Preset presets[] = {
        {"Facing/Front", Vector3::forward}, {"Opposite/Back", Vector3::back}, {"Facing/Right", Vector3::left},
        {"Opposite/Left", Vector3::right},  {"Facing/Top", Vector3::down},    {"Opposite/Bottom", Vector3::up},
    };
    for (const Preset& p : presets) {
        click(std::string("Camera/Presets/") + p.button);
        EXPECT_TRUE(Vector3::ApproxEqual(camera->transform().forward(), p.forward, 1e-5f)) << p.button;
    }

    // Measured before the pivot moves. Moving the pivot has to carry the camera along, so the
    // distance is still the same after both buttons.
    const float distance = Vector3::Distance(camera->transform().position(), pivot->position());
    click("Camera/Centre");
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), record->node->transform().position()));
    click("Camera/Origin");
    EXPECT_TRUE(Vector3::ApproxEqual(pivot->position(), Vector3::zero));
    EXPECT_NEAR(Vector3::Distance(camera->transform().position(), pivot->position()), distance, 1e-4f);

    click("Header/Close");
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(ViewMenuTest, EachSwitchReachesTheRigAndIsStored) {
    open();
    struct Case {
        const char* row;
        const char* id;
        std::function<bool()> applied;  // the flipped state reached the view
    };
    // Each condition describes the flipped state, so it has to be false before the press and true
    // after it. The grid and the vertex colours start on and are therefore checked for being off,
    // the others start off.
    const Case cases[] = {
        {"Grid", "view_grid", [&] { return !grid->activeSelf(); }},
        {"Solo", "view_solo", [&] { return Cam::solo_is_on && (camera->cullingMask & kOtherLayers) == 0; }},
        {"HideMask", "view_hide_mask", [&] { return Cam::hide_mask && shaderGlobals().getInt("_hideMask") == 1; }},
        {"VertexColours", "view_vertex_colors", [&] { return vertColors() == 0.0f; }},
        {"LockOrbit", "view_lock_orbit", [&] { return rig->lockRotationOn; }},
        {"Wireframe", "view_wireframe", [&] { return ObjectsManager::wireframe_on; }},
        {"Bounds", "view_bounds", [&] { return bounds->activeSelf(); }},
    };
    for (const Case& c : cases) {
        const myToggle& toggle = *at(std::string("Display/") + c.row + "/Switch").getComponent<myToggle>();
        // A copy of the state, because toggle is a reference and will show the new one after the
        // press.
        const bool was = toggle.isOn;
        EXPECT_FALSE(c.applied()) << c.row << " before";
        flip(c.row);
        EXPECT_TRUE(c.applied()) << c.row;
        EXPECT_NE(toggle.isOn, was) << c.row;
        // The fallback of -1 tells a missing entry from a stored 0, so a switch that never saves
        // cannot pass when it is turned off.
        EXPECT_EQ(prefs->getInt(UIComponent::makeKey(UIComponent::Type::toggle, c.id, 0), -1), toggle.isOn ? 1 : 0)
            << c.row << " stored as " << c.id;
    }
    // This flag is static and would stay on for the tests that follow.
    ObjectsManager::wireframe_on = false;
}

TEST_F(ViewMenuTest, StoredStatesReachTheViewWhenTheMenuWakes) {
    // Every stored value is the opposite of the starting state, so a control that ignores the
    // store leaves its default behind and fails.
    store("view_grid", 0);
    store("view_solo", 1);
    store("view_hide_mask", 1);
    store("view_vertex_colors", 0);
    store("view_lock_orbit", 1);
    // One number per item: the first, perspective, is off and the second, orthographic, is on.
    prefs->setString(UIComponent::makeKey(UIComponent::Type::button_group, "view_projection", 0), "0,1");
    prefs->setFloat(UIComponent::makeKey(UIComponent::Type::slider, "view_field_of_view", 0), 45.0f);
    open();
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_TRUE(Cam::solo_is_on);
    EXPECT_TRUE(Cam::hide_mask);
    EXPECT_EQ(vertColors(), 0.0f);
    EXPECT_TRUE(rig->lockRotationOn) << "stored locked stays locked after the rig's first-frame flip";
    EXPECT_TRUE(camera->orthographic);

    // The field of view waits for the perspective projection that uses it.
    chooseProjection(0);
    frame();
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
}

TEST_F(ViewMenuTest, TheBoundsOverlayTracesTheCurrentObjectsBoxOnScreen) {
    PanelLoader loader(components, methods, kPanels);
    const PanelLoadResult widgets = loader.load("view_widgets.json", nullptr);
    ASSERT_TRUE(widgets.ok()) << widgets.message();
    Node* overlay = widgets.root->findChild("ObjectBounds");
    ASSERT_TRUE(overlay);
    // The rig switches whichever node is set here, so the real overlay has to replace the plain
    // one before the bounds are shown.
    rig->boxBoundsObj = overlay;
    rig->ShowObjectBounds(true);
    UIline& line = *overlay->getComponent<UIline>();

    // The overlay looks at the current object in each frame, so a frame has to follow every change
    // of it.
    manager->currentObject = nullptr;
    frame();
    EXPECT_FALSE(line.enabled()) << "no current object, no box";

    manager->currentObject = record;
    frame();
    ASSERT_TRUE(line.enabled());
    // A box has 12 edges and three of them meet at each of its 8 corners. A single closed stroke
    // then has to go over 4 edges twice, which makes 16 segments and 17 points.
    ASSERT_EQ(line.Points.size(), 17u);
    EXPECT_EQ(line.Points.front(), line.Points.back()) << "a closed path";
    // Every corner of the world box lies on the path, in canvas units.
    const Bounds box = record->meshRenderer->worldBounds();
    // The camera answers in screen pixels and the line is kept in canvas units, so the two differ
    // by this factor.
    const float scale = overlay->getComponentInParent<Canvas>()->rootCanvas().scaleFactor();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks a side on one axis: corner 5 is binary 101, so +x, -y, +z.
        const Vector3 c = box.center + Vector3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                               corner & 4 ? 1.0f : -1.0f) * box.extents;
        const Vector3 screen = camera->worldToScreenPoint(c);
        const Vector2 expected(screen.x / scale, screen.y / scale);
        // A corner may be anywhere on the path, so another drawing order would still pass.
        EXPECT_TRUE(std::any_of(line.Points.begin(), line.Points.end(),
                                [&](Vector2 p) { return Vector2::Distance(p, expected) < 1e-3f; }))
            << "corner " << corner;
    }
    // The object moves: the box follows.
    const Vector2 before = line.Points.front();
    // The camera looks along +z with +x to its right, so a step along x has to move the path to
    // the right.
    record->node->transform().setPosition(record->node->transform().position() + Vector3(1.0f, 0.0f, 0.0f));
    frame();
    EXPECT_GT(line.Points.front().x, before.x);
}

TEST_F(ViewMenuTest, WithoutARigEveryControlDoesNothing) {
    open();
    // The frame after this lets the removal take effect; the shared rig pointer has to be null
    // before the controls are used.
    rig->node().destroy();
    frame();
    ASSERT_EQ(Cam::dis, nullptr);
    // Goes through every button and switch in the menu, so a control added to the panel later is
    // covered without a change here.
    for (Ue_button* button : menu->getComponentsInChildren<Ue_button>()) button->onClick.invoke();
    for (myToggle* toggle : menu->getComponentsInChildren<myToggle>()) toggle->toggle();
    at("Projection/FieldOfView").getComponent<MySlider_>()->setValue(90.0f);
    chooseProjection(1);
    // The switches have flipped, but with no rig to pass it on, the grid and the mask keep their
    // starting state.
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_FALSE(Cam::hide_mask);
}

}  // namespace
}  // namespace morvane
