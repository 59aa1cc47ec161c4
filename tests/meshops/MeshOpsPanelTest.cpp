/*
 * Loads the mesh panel from its real asset file and works it through its widgets' events, then
 * checks what reached the mesh manager, the objects, the undo history and the toasts. The
 * component and method registries are filled before the panel is opened, because the loader builds
 * widgets and binds their events from them. Commands that start a job are followed by finishJobs,
 * since their result appears only some frames later. The last test reads the panel file as data
 * and checks its texts and bindings against the language table and the registry.
 */
#include "MeshOpsFixture.h"
#include "../ui/TestPrefs.h"

#include "core/FeedbackComponents.h"
#include "core/Mirror.h"
#include "meshops/Deformations.h"
#include "platform/scene/Transform.h"
#include "ui/Input3.h"
#include "ui/UI_ListBox.h"
#include "ui/Ue_state.h"
#include "core/TranslatorText.h"
#include "meshops/MeshOpsPanel.h"
#include "meshops/VoxelBoolean.h"
#include "meshops/VoxelBooleanPanel.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/store/Files.h"
#include "platform/store/Json.h"
#include "platform/store/PrefStore.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/MySlider_.h"
#include "ui/UIComponent.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"
#include "ui/Ue_edittext.h"
#include "core/Inputs.h"
#include "platform/gfx/DrawQueue.h"
#include "ui/Ue_textview.h"

#include <filesystem>
#include <functional>
#include <set>
#include <unistd.h>

namespace morvane::meshops_test {
namespace {

const std::filesystem::path kPanels = MORVANE_SOURCE_DIR "/assets/panels";

// Adds the panel, with the mirror and deformation components its widgets drive, to the mesh
// command scene. The registries are members because tests look methods up in them and open a
// second panel with them.
class MeshOpsPanelTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        registerKitComponents(components);
        registerKitIIComponents(components);
        registerFeedbackComponents(components);
        MeshOpsPanel::registerMethods(methods);
        mirror = &Node::create("Mirror").addComponent<Mirror>();
        Node::create("Deformations").addComponent<Deformations>();
        VoxelBooleanPanel::registerMethods(methods);
        PanelLoader loader(components, methods, kPanels);
        layer = MeshOpsPanel::open(loader, *meshes, canvas);
        frame();
        frame();
    }
    void TearDown() override {
        MeshOpsFixture::TearDown();
    }

    // Takes a path below the menu's scrolled content; the header and the mesh button lie outside
    // it and are looked up from the layer.
    Node& at(const std::string& path) const {
        Node* node = layer->findChild("MeshMenu/Scroll/Viewport/Content/" + path);
        EXPECT_TRUE(node) << path;
        return *node;
    }
    // Fires the button's event directly, without a pointer press, so the click does not depend on
    // layout or scroll position.
    void click(const std::string& path) const { at(path).getComponent<Ue_button>()->onClick.invoke(); }

    test::TestPrefs prefs{"morvane_meshops_panel"};
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    Node* layer = nullptr;
    Mirror* mirror = nullptr;
};

TEST_F(MeshOpsPanelTest, BuildsHiddenAndTheMeshButtonOpensAndClosesIt) {
    ASSERT_TRUE(layer);
    EXPECT_FALSE(MeshOpsPanel::menuShown());
    layer->findChild("MeshButton")->getComponent<Ue_button>()->onClick.invoke();
    EXPECT_TRUE(MeshOpsPanel::menuShown());
    layer->findChild("MeshMenu/Header/Close")->getComponent<Ue_button>()->onClick.invoke();
    EXPECT_FALSE(MeshOpsPanel::menuShown());
}

TEST_F(MeshOpsPanelTest, ItsWidgetsReachTheManagerAndItsButtonsRunTheCommands) {
    ASSERT_TRUE(layer);
    ObjectsManager::Objects& record = sphere(3);
    MeshOpsPanel::toggleMenu();
    frame();
    EXPECT_EQ(at("VoxelRemesh/VoxelSize").getComponent<Ue_edittext>()->value, "0.02");
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, "0.02") << "the stored value arrives at start";
    at("VoxelRemesh/VoxelSize").getComponent<Ue_edittext>()->setValue("0.1");
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, "0.1");
    click("VoxelRemesh/Run");
    // The click only starts the remesh, so the manager is busy at once and the toast can be
    // expected only after finishJobs.
    EXPECT_TRUE(meshes->busy());
    finishJobs();
    EXPECT_TRUE(toasted("voxel remeshed")) << allToasts();

    // The decimation read-out follows the object and the target type.
    const std::string count = std::to_string(record.mesh->vertexCount() / 2);
    // The expected number is worked out after the remesh, which has changed the vertex count. It
    // is half the count in whole numbers: 1001 vertices would give 500.
    EXPECT_EQ(at("Decimate/TargetVertices").getComponent<Ue_textview>()->value, count);
    // Goes through the method registry, the same way a widget's binding reaches the manager. After
    // it, the Half button must write the same number into the count field.
    methods.find("MeshManager.setDecimateType")->call(MethodArgument(1));
    click("Decimate/Count/Half");
    EXPECT_EQ(at("Decimate/Count/CountField").getComponent<InputField>()->text(), count);
    EXPECT_EQ(at("Decimate/TargetVertices").getComponent<Ue_textview>()->value, count);
    click("Decimate/Run");
    finishJobs();
    EXPECT_TRUE(toasted("Reduced to")) << allToasts();
}

// Dragging the voxel size draws the current object once more with the cube material at that
// size, for the next render; letting go asks for one more render, without it.
TEST_F(MeshOpsPanelTest, DraggingTheVoxelSizeShowsThePreviewAtThatSize) {
    ASSERT_TRUE(layer);
    ObjectsManager::Objects& record = sphere(2);
    // A stretched object, so a preview that mixed the node's scale of 2 into the cube size would
    // not match the field's value below.
    record.node->transform().setLocalScale({2.0f, 1.0f, 1.0f});
    auto cube = std::make_shared<Material>(nullptr, "voxel cube");
    meshes->material_voxel_cube = cube;
    MeshOpsPanel::toggleMenu();
    frame();
    Ue_edittext& field = *at("VoxelRemesh/VoxelSize").getComponent<Ue_edittext>();
    ASSERT_TRUE(field.dragable_value_change);
    // Emptied first, so the single entry expected later can only be the preview.
    DrawQueue::instance().clear();
    const int redrawsBefore = redraws;

    Inputs::positon = {400.0f, 300.0f, 0.0f};
    // The drag measures from the pointer position at its start, so the position is set before the
    // call. Moving it 100 to the right then takes effect in the next frame.
    field.start_draging();
    Inputs::positon = {500.0f, 300.0f, 0.0f};
    frame();
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, field.value);
    // Read back from the field's text, because that rounded number is what the manager and the
    // cube material receive.
    const float size = std::stof(field.value);
    EXPECT_GT(size, 0.02f) << "dragging right grows the size";
    EXPECT_FLOAT_EQ(cube->getFloat("_Scale"), size);
    ASSERT_EQ(DrawQueue::instance().size(), 1u);
    EXPECT_GT(redraws, redrawsBefore);

    const int redrawsDragging = redraws;
    // The extra render on release is needed to remove the preview, which would otherwise stay on
    // screen until something else asked for a redraw.
    field.end_draging();
    EXPECT_GT(redraws, redrawsDragging);
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, field.value);
    DrawQueue::instance().clear();
    // The draw queue and the pointer position are shared by the whole process, so both are reset
    // for the tests that follow.
    Inputs::positon = {};
}

TEST_F(MeshOpsPanelTest, ItsSubdivideButtonRunsTheObjectManagersCommand) {
    ASSERT_TRUE(layer);
    int runs = 0;
    // Set after the panel has been built, since the fixture's set-up empties the services. The
    // button must therefore look the service up when it is clicked. The fixture's tear-down drops
    // this callback, which refers to a local variable.
    SculptingServices::instance().Subdevide = [&] { ++runs; };
    MeshOpsPanel::toggleMenu();
    frame();
    click("Subdivide/Run");
    EXPECT_EQ(runs, 1) << "the brush engine's subdivide, the one the brush settings run";
}

TEST_F(MeshOpsPanelTest, TheObjectSectionsWidgetsRunTheObjectCommands) {
    ASSERT_TRUE(layer);
    ObjectsManager::Objects& record = sphere(2);
    MeshOpsPanel::toggleMenu();
    frame();

    // The transform fields both ways.
    Input3& position = *at("Object/Position").getComponent<Input3>();
    // Stands for the user typing in the fields. The reset after it checks the other direction: the
    // object returns to zero and the three fields must follow.
    position.Onchange.invoke(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(record.node->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    click("Object/Resets/Position");
    EXPECT_EQ(record.node->transform().position(), Vector3::zero);
    EXPECT_EQ(Vector3(position.value1, position.value2, position.value3), Vector3::zero);

    // A copy, not a reference, since the commands below change the mesh. The flip negates y in the
    // vertices themselves and leaves x and z as they were.
    const Vector3 first = record.mesh->vertices()[0];
    click("Object/Flip/Y");
    EXPECT_EQ(record.mesh->vertices()[0], Vector3(first.x, -first.y, first.z));
    click("Object/Pivot/Centre");
    EXPECT_TRUE(toasted("Pivot centered")) << allToasts();

    // A deformation slider's drag and release make one undo step.
    MySlider_& inflate = *at("Deform/Inflate").getComponent<MySlider_>();
    const int steps = undoSteps();
    // This event stands for the drag and already moves the vertices; Onrelase then ends the drag
    // and records the step.
    inflate.OnrelaseValueChanged.invoke(0.25f);
    EXPECT_NE(record.mesh->vertices()[0], Vector3(first.x, -first.y, first.z));
    inflate.Onrelase.invoke(0.25f);
    // The history has an upper limit: once it is full, a new step pushes out an old one and the
    // count stays the same. With a limit of 20 and 20 steps recorded, 20 is still right.
    EXPECT_EQ(undoSteps(), std::min(steps + 1, objects->undoLimit()));

    // The mirror's axis list makes the copy, its create button bakes it into an object.
    Ue_state& create = *at("Mirror/Create").getComponent<Ue_state>();
    // Picking an entry of the axis list gives the object its mirror node, and only then is the
    // create button enabled.
    at("Mirror/Axis/AxisList").getComponent<UI_ListBox>()->Onchange.invoke(1);
    ASSERT_TRUE(record.mirror_node);
    EXPECT_TRUE(create.isEnabled);
    const std::size_t before = objects->objects_list.size();
    // Baking turns the mirrored copy into an object of its own, so the list grows by one and the
    // source loses its mirror node.
    click("Mirror/Create");
    EXPECT_EQ(objects->objects_list.size(), before + 1);
    EXPECT_FALSE(record.mirror_node);
    EXPECT_FALSE(create.isEnabled) << "the new object has no axis";

    // Join and split.
    record.selected = true;
    // Join works on the objects flagged as selected: the source sphere and the baked copy, which
    // is last in the list. Split then runs on the joined result.
    objects->objects_list.back()->selected = true;
    click("JoinSplit/Buttons/Join");
    EXPECT_TRUE(toasted("Objects joined")) << allToasts();
    click("JoinSplit/Buttons/Split");
    EXPECT_TRUE(toasted("Split into pieces")) << allToasts();
}

TEST_F(MeshOpsPanelTest, ItsVoxelBooleanButtonOpensTheModeWhosePanelShowsTheStateButtons) {
    ASSERT_TRUE(layer);
    VoxelBoolean& mode = Node::create("VoxelBoolean").addComponent<VoxelBoolean>();
    PanelLoader loader(components, methods, kPanels);
    Node* modeLayer = VoxelBooleanPanel::open(loader, mode, canvas);
    ASSERT_TRUE(modeLayer);
    // The mode hides the layers in this list while it is open and shows them again on closing;
    // without the entry the mesh panel would stay visible.
    mode.ui_app.push_back(NodeHandle(layer));
    MeshOpsPanel::toggleMenu();
    frame();
    click("VoxelBoolean/Open");
    frame();
    EXPECT_TRUE(VoxelBoolean::isOn);
    EXPECT_FALSE(layer->activeSelf()) << "the normal interface is hidden";
    Node& menu = *modeLayer->findChild(VoxelBooleanPanel::kMenuPath);
    EXPECT_TRUE(menu.activeSelf());
    // A freshly opened mode offers Generate, while Done stays hidden.
    EXPECT_TRUE(menu.findChild("Buttons/Generate")->activeSelf());
    EXPECT_FALSE(menu.findChild("Buttons/Done")->activeSelf());
    // Closing must undo both effects of opening. The on flag is static, so this also leaves it off
    // for later tests.
    menu.findChild("Close")->getComponent<Ue_button>()->onClick.invoke();
    frame();
    EXPECT_FALSE(VoxelBoolean::isOn);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_TRUE(layer->activeSelf());
}

TEST_F(MeshOpsPanelTest, EveryTextItShowsHasAnEnglishTextAndEveryBindingAMethod) {
    // The first language file is taken as the English one.
    const Translator::LanguageFiles files = Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang");
    const TranslatorTable english = parseTranslatorText(files[0].text, files[0].name);
    const Json panel = Json::parse(Files::readText(kPanels / std::string(MeshOpsPanel::kFile)).value_or("{}"));
    int texts = 0, bindings = 0;
    // Visits the whole JSON tree. Array elements inherit the key of their array, so a string
    // inside a list is still judged by the name the list stands under.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& j, const std::string& key) {
        if (j.is_object())
            for (const auto& [k, v] : j.items()) walk(v, k);
        else if (j.is_array())
            for (const Json& v : j) walk(v, key);
        else if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // Three kinds of string are checked: values of textkey, unless empty; strings starting
            // with @, whose remainder is the key, so "@abc" is looked up as "abc"; and method
            // names, recognised by their component prefix.
            if (key == "textkey" && !s.empty()) {
                ++texts;
                EXPECT_TRUE(english.contains(s)) << s;
            } else if (s.starts_with("@")) {
                ++texts;
                EXPECT_TRUE(english.contains(s.substr(1))) << s;
            } else if (s.starts_with("MeshManager.") || s.starts_with("Deformations.") || s.starts_with("Mirror.")) {
                ++bindings;
                EXPECT_TRUE(methods.find(s)) << s;
            }
        }
    };
    walk(panel, "");
    // A panel file that cannot be read becomes an empty object, in which the walk finds nothing to
    // fail. These lower bounds keep the test from passing in that case.
    EXPECT_GT(texts, 30);
    EXPECT_GT(bindings, 30);
}

}  // namespace
}  // namespace morvane::meshops_test
