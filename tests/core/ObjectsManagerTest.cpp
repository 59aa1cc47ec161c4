/*
 * Checks the manager's selection, lookup, notification, clearing, destruction and material
 * switching largely through the side effects they cause. The fixture turns the manager's hooks,
 * two service callbacks, the update event and the redraw handler into writers to one shared list
 * of strings, so the order of calls across different subsystems can be compared as a whole.
 * Objects are usually made through quietCreate, which leaves that list empty, and tests clear it
 * again after their own preparation. Some tests put a hook of their own in place to catch a value
 * or count calls.
 */
#include "ObjectsTestSupport.h"

#include "platform/gfx/ShaderGlobals.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace morvane::objects_test {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

/// Stands in for the wireframe overlay's controller on the wireframe child.
class WireframeStandIn : public Component {};

/// Every hook of the manager writes its name into `calls`.
class ObjectsManagerTest : public ObjectsFixture {
protected:
    // The base set-up has to run first, since the manager whose hooks are filled in here comes
    // from it.
    void SetUp() override {
        ObjectsFixture::SetUp();
        ObjectsManager::Hooks& h = manager->hooks;
        SculptingServices::instance().setCurrentObject = note("Sculpter::setCurrentObject");
        h.gizmosSetGismos = note("GizmosManager::setGismos");
        h.gizmosUpdateGizmos = note("GizmosManager::updateGizmos");
        h.shellUpdateInfo = note("Manager::updateInfo");
        h.matSelectionSetCurrentMat = [this](int index) { calls.push_back("MatSelection::SetCurrentMat " + std::to_string(index)); };
        h.mirrorSetUp = note("Mirror::setUp");
        h.mirrorUpdateSelected = note("Mirror::updateSelected");
        h.objectListUpdateAllButtons = note("update_all_buttons");
        h.topBarShowObjectButton = [this](bool shown) { calls.push_back(shown ? "top bar: object button" : "top bar: no object button"); };
        // Writes one digit for each tab, 1 for shown and 0 for hidden, in tab order. "1000011"
        // therefore means that the first and the last two of seven tabs are on.
        h.objectMenuSetTabs = [this](const ObjectsManager::ObjectMenuTabs& tabs, const std::shared_ptr<Texture>&) {
            std::string text = "object menu tabs ";
            for (bool on : tabs) text += on ? '1' : '0';
            calls.push_back(text);
        };
        MeshOpsServices::instance().meshManagerSetCurrentObject = note("MeshManager::setCurrentObject");
        manager->addOnObjectsUpdated([this](const ObjectsManager::ObjectList&) { calls.push_back("objects updated"); });
        RedrawRequest::setHandler([this] { calls.push_back("Render::render"); });
    }

    // The name is captured by value because the returned function is stored in a hook and runs
    // long after this call has ended.
    std::function<void()> note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    /// An object with a wireframe child, created without the hooks listening.
    Objects& quietCreate(const std::string& name) {
        Objects& record = create(name, 2, 2, false);
        Node& wireframe = Node::create("wireframe", record.node.get());
        // Selection moves the wireframe's layer through this component's node, so the record needs
        // a real component to point to. Layer 17 is the one an unselected wireframe has.
        record.objectWireframe = &wireframe.addComponent<WireframeStandIn>();
        wireframe.setLayer(17);
        // Anything the hooks wrote during creation is dropped here, so a test sees only the calls
        // it causes itself.
        calls.clear();
        return record;
    }

    // Shared by all the recording closures, which reach it through the fixture pointer. Entries
    // are in call order.
    std::vector<std::string> calls;
};

// The whole list is compared, so an added, missing or reordered call fails the test. The matcap
// index is set to 3 beforehand to show that the object's own value reaches the material selection.
TEST_F(ObjectsManagerTest, SelectionChainRunsInItsFixedOrder) {
    Objects& a = quietCreate("A");
    a.matcap_index = 3;
    manager->setCurrentObject(&a);
    const std::vector<std::string> expected = {
        "top bar: object button",  // update_menu
        "object menu tabs 1000011",
        "GizmosManager::setGismos",
        "Sculpter::setCurrentObject",
        "Manager::updateInfo",
        "MatSelection::SetCurrentMat 3",
        "Mirror::setUp",
        "Mirror::updateSelected",
        "GizmosManager::updateGizmos",
        "update_all_buttons",
        "objects updated",
        "top bar: object button",  // notifyOthers refreshes the top bar
        "MeshManager::setCurrentObject",
        "Render::render",
    };
    EXPECT_EQ(calls, expected);
    // Shaders learn which object is selected from this global, which must hold the record's id.
    EXPECT_EQ(shaderGlobals().getInt("current_object_id"), a.id);
}

TEST_F(ObjectsManagerTest, SelectionChainWithGlobalMaterialAndUndoRefresh) {
    Objects& a = quietCreate("A");
    manager->toggle_use_global_material = true;
    int buttonRefreshes = 0;
    manager->onUndoButtonsChanged.add([&](const ObjectsManager::UndoButtons&) {
        ++buttonRefreshes;
        calls.push_back("undo buttons");
    });
    // The last argument asks for the undo buttons to be refreshed as part of the selection. That
    // has to happen once, after the info update and before the mirror is set up. With the global
    // material on, the object's own matcap is not pushed to the material selection.
    manager->setCurrentObject(&a, false, false, true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "MatSelection::SetCurrentMat 0"), 0);
    // Gives the position of the first entry with that name, so two positions can be compared for
    // order.
    const auto at = [&](const std::string& name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
    EXPECT_EQ(buttonRefreshes, 1);
    EXPECT_LT(at("Manager::updateInfo"), at("undo buttons"));
    EXPECT_LT(at("undo buttons"), at("Mirror::setUp"));
}

// Clearing runs a much shorter chain than selecting: no gizmo, sculpting, mirror or redraw call is
// made. The shader global is not reset, so it still holds the id of the object selected last.
TEST_F(ObjectsManagerTest, ClearingTheSelectionKeepsTheLastShaderId) {
    Objects& a = quietCreate("A");
    manager->setCurrentObject(&a);
    calls.clear();
    manager->setCurrentObject(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"objects updated", "top bar: no object button", "update_all_buttons",
                                               "top bar: no object button"}));
    EXPECT_EQ(manager->currentObject, nullptr);
    EXPECT_FALSE(manager->currentObject_node);
    EXPECT_EQ(shaderGlobals().getInt("current_object_id"), a.id);
}

// Selecting swaps layer 11 for 10 on the node and its mirror, and 17 for 23 on the wireframe.
// Choosing another object must swap the previous one back.
TEST_F(ObjectsManagerTest, SelectionMovesOnlyTheCurrentLayers) {
    Objects& a = quietCreate("A");
    Objects& b = quietCreate("B");
    Objects& c = quietCreate("C");
    c.node->setLayer(5);  // not a selection layer: left alone
    Node& mirror = Node::create("A mirror");
    a.mirror_node = &mirror;
    manager->setCurrentObject(&a);
    EXPECT_EQ(a.node->layer(), 10);
    EXPECT_EQ(mirror.layer(), 10);
    EXPECT_EQ(a.objectWireframe->node().layer(), 23);
    EXPECT_EQ(b.node->layer(), 11);
    manager->setCurrentObject(&b);
    EXPECT_EQ(a.node->layer(), 11);
    EXPECT_EQ(mirror.layer(), 11);
    EXPECT_EQ(a.objectWireframe->node().layer(), 17);
    EXPECT_EQ(b.node->layer(), 10);
    EXPECT_EQ(b.objectWireframe->node().layer(), 23);
    EXPECT_EQ(c.node->layer(), 5);
}

TEST_F(ObjectsManagerTest, DeletedCurrentObjectHidesTheObjectButton) {
    Objects& a = quietCreate("A");
    manager->setCurrentObject(&a);
    // The object is marked deleted while still selected. The two menu calls together must then
    // produce a single entry that hides the button, with no tab update.
    a.deleted = true;
    calls.clear();
    manager->update_menu();
    manager->show_menu_object();
    EXPECT_EQ(calls, (std::vector<std::string>{"top bar: no object button"}));
}

TEST_F(ObjectsManagerTest, Lookups) {
    Objects& a = quietCreate("A");
    Objects& b = quietCreate("B");
    EXPECT_EQ(manager->get_object_by_id(b.id), &b);
    // The two lookups use different keys: this one the record's own id, findObjectById the
    // instance id of the node. An unknown key gives null in both.
    EXPECT_EQ(manager->get_object_by_id(42), nullptr);
    EXPECT_EQ(manager->findObjectById(a.node->instanceId()), &a);
    EXPECT_EQ(manager->findObjectById(-5), nullptr);
    // Each of the eight kinds, 0 to 7, needs a detail row, and the row must carry the kind it was
    // looked up by.
    for (int kind = 0; kind <= 7; ++kind) {
        const auto* detail = manager->getTypeDetail(Type(kind));
        ASSERT_NE(detail, nullptr) << kind;
        EXPECT_EQ(detail->Object_type, Type(kind));
    }
    manager->Object_Type_Details.clear();
    EXPECT_EQ(manager->getTypeDetail(Type::topology), nullptr);
    manager->setCurrentObject(&a);  // a kind without a row is reported, not read
}

// The first object is selected on creation. The second is made with selection off, so it goes to
// layer 11 and leaves the first one current. Each creation adds one entry to the history.
TEST_F(ObjectsManagerTest, CreatedObjectsGetIdsLayersAndOneUndoStep) {
    Objects& a = create("A");
    Objects& b = create("B", 2, 2, false);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(b.node->layer(), 11);
    EXPECT_EQ(a.node->layer(), 10);
    EXPECT_EQ(manager->currentObject, &a);
    EXPECT_EQ(manager->globalMeshData.size(), 2u);
    EXPECT_EQ(b.dataTrack.front()->meshDataOrTransform, 2);
    EXPECT_EQ(b.mesh->name(), "1");
}

TEST_F(ObjectsManagerTest, ObjectsUpdatedEventCanBeMuted) {
    quietCreate("A");
    ObjectsManager::dontNotifyOthers = true;
    manager->notifyOthers();
    EXPECT_TRUE(calls.empty());
    manager->clear_history();  // announces the cleared history even while muted
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "objects updated"), 1);
    // The flag is static and outlives this test's manager, so it is put back to keep later tests
    // from running muted.
    ObjectsManager::dontNotifyOthers = false;
}

// The first frame drops a selection made beforehand and loads the primitives with index 0.
// Starting from -1 shows that the hook was really called, as 0 is the value expected from it.
TEST_F(ObjectsManagerTest, FirstFrameClearsTheSelectionAndLoadsThePrimitives) {
    int loaded = -1;
    manager->hooks.primitiveManagerLoadPrims = [&](int index) { loaded = index; };
    Objects& a = quietCreate("A");
    manager->setCurrentObject(&a);
    calls.clear();
    frame();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(manager->currentObject, nullptr);
    EXPECT_EQ(ObjectsManager::dis, manager);
    EXPECT_EQ(calls.front(), "objects updated");
}

// The search has to go on over the joined text after each removal: "aabb" loses its inner "ab",
// the rest is "ab" again, and that goes too, leaving nothing. An empty search text must return the
// input unchanged.
TEST_F(ObjectsManagerTest, ReplaceAllRemovesEveryOccurrence) {
    const struct {
        const char* text;
        const char* remove;
        const char* expected;
    } cases[] = {
        {"Sphere (1) (1)", " (1)", "Sphere"},
        {"abcabc", "b", "acac"},
        {"bab", "b", "a"},        // also at the very start
        {"aabb", "ab", ""},       // removing one occurrence can make another
        {"plain", "", "plain"},   // nothing to remove
        {"", "x", ""},
        {"xyz", "q", "xyz"},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectsManager::ReplaceAll(c.text, c.remove), c.expected) << c.text;
}

TEST_F(ObjectsManagerTest, ClearAllWithTheEmptySceneSettingLeavesNothing) {
    create("A");
    create("B");
    // The handle tests false once its node is destroyed, so it can be checked safely after the
    // clear.
    NodeHandle node = find("A")->node;
    int defaults = 0;
    manager->hooks.createDefaultObject = [&] {
        ++defaults;
        create("Sphere");
    };
    manager->hooks.emptySceneOn = [] { return true; };
    // Passing true asks for a default object, but the empty scene setting overrides that, so the
    // count stays 0. With the setting off, the same call creates one; passing false creates none,
    // whatever the setting.
    manager->clearALl(true);
    EXPECT_TRUE(manager->objects_list.empty());
    EXPECT_TRUE(manager->globalMeshData.empty());
    // An index of -1 goes with an empty history.
    EXPECT_EQ(manager->currentDataIndex, -1);
    EXPECT_EQ(manager->currentObject, nullptr);
    EXPECT_FALSE(node);
    EXPECT_EQ(defaults, 0);

    manager->hooks.emptySceneOn = [] { return false; };
    manager->clearALl(true);
    EXPECT_EQ(defaults, 1);
    ASSERT_EQ(manager->objects_list.size(), 1u);
    EXPECT_TRUE(manager->globalMeshData.empty());  // the default object's creation is not undoable
    manager->clearALl(false);
    EXPECT_EQ(defaults, 1);
}

TEST_F(ObjectsManagerTest, DestroyObjectRemovesTheRowAndNodes) {
    Objects& a = quietCreate("A");
    Node& row = Node::create("row");
    Node& mirror = Node::create("mirror");
    a.button_root = &row;
    a.mirror_node = &mirror;
    int rowsChanged = 0;
    manager->hooks.objectListRowsChanged = [&] { ++rowsChanged; };
    // Handles are taken before the call because the record, and the pointers in it, are gone
    // afterwards.
    NodeHandle node = a.node, rowHandle = &row, mirrorHandle = &mirror;
    manager->destroy_object(&a);
    EXPECT_FALSE(node);
    EXPECT_FALSE(rowHandle);
    EXPECT_FALSE(mirrorHandle);
    EXPECT_EQ(rowsChanged, 1);
    EXPECT_TRUE(manager->objects_list.empty());
    manager->destroy_object(nullptr);  // unknown records are ignored
}

TEST_F(ObjectsManagerTest, MaterialSwitching) {
    auto shader = testShader;
    manager->shader_matcap = shader("matcap");
    manager->shader_standard = shader("standard");
    manager->shader_matcap_id_color = shader("idcolor");
    Objects& a = quietCreate("A");
    Objects& light = manager->registerNewObject(makeRecord("light", gridMesh(2, 2), Type::light), false);
    // Remembered so that the light can be shown to keep its shader when the global kind changes.
    const auto lightShader = light.material->shader();
    int saved = -1;
    manager->hooks.matSelectionSaveMaterialType = [&](int type) { saved = type; };

    manager->change_material(1);  // no current object: nothing
    EXPECT_EQ(a.materialType, Objects::MaterialType::matcap);
    manager->setCurrentObject(&a);
    // With the global material off, the change applies to the selected object's own kind and its
    // shader follows. The value 9 further down matches no kind and leaves both as they are.
    manager->change_material(2);
    EXPECT_EQ(a.materialType, Objects::MaterialType::id_color);
    EXPECT_EQ(a.material->shader(), manager->shader_matcap_id_color);
    manager->change_material(9);  // refused
    EXPECT_EQ(a.materialType, Objects::MaterialType::id_color);

    // Switching to the global material changes the shader but keeps the object's own kind. That is
    // why the object returns to its id colour shader when the toggle goes off, even though the
    // global kind became standard in between.
    manager->use_global_material(true);
    EXPECT_EQ(shaderGlobals().getInt("use_global_matcap"), 1);
    EXPECT_EQ(a.material->shader(), manager->shader_matcap);  // the global kind is matcap
    manager->change_material(1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(manager->global_material_type, ObjectsManager::MaterialType::standard);
    EXPECT_EQ(a.material->shader(), manager->shader_standard);
    EXPECT_EQ(light.material->shader(), lightShader);  // only sculptable objects and planes follow
    manager->use_global_material(false);
    EXPECT_EQ(a.material->shader(), manager->shader_matcap_id_color);

    // Each array holds toggle states, and the position of the true entry is the shading chosen:
    // {true, false} gives 0 and {false, true} gives 1, which also sets the flat shading global.
    const bool firstSelected[] = {true, false};
    const bool secondSelected[] = {false, true};
    manager->changeShading(firstSelected);
    EXPECT_EQ(ObjectsManager::currentShading, 0);
    manager->changeShading(secondSelected);
    EXPECT_EQ(ObjectsManager::currentShading, 1);
    EXPECT_EQ(shaderGlobals().getInt("global_flat"), 1);
}

}  // namespace
}  // namespace morvane::objects_test
