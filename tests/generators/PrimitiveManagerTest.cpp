// The primitives and models picker: the two halves of its panel follow the entries' kinds, create
// makes the marked entry as one undo step, the generated cylinder and cone are welded into one
// closed surface, stored models are copied, and entries that cannot be made are refused.

#include "MeshChecks.h"
#include "../core/FeedbackTestSupport.h"

#include "core/FeedbackComponents.h"
#include "core/GeneratorsServices.h"
#include "core/GlobalMeshData.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "generators/PickerEntries.h"
#include "generators/PrimitiveManager.h"
#include "generators/ShapeBuilders.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/PopupGuards.h"
#include "ui/Ue_button.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

// Operates the picker through its loaded panel and also by direct calls, then checks the shown
// rows, the marked entry and the objects made. SetUp registers the kit components, feedback
// components and picker methods before the PanelLoader runs, because the loader is given those
// registries to build the panel from. Button presses go through onClick and row choices through
// the group's OnchangeSingle, while results come from the picker's primIndex and the
// ObjectsManager. The generator service is a singleton whose callback reads this fixture's picker,
// so TearDown empties it before the base fixture is torn down.
class PrimitiveManagerTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        PopupGuards::reset();
        test::toastHolder(*canvas);
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        registerKitComponents(components);
        registerFeedbackComponents(components);
        PrimitiveManager::registerMethods(methods);

        objects = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        objects->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        picker = &Node::create("PrimitiveManager").addComponent<PrimitiveManager>();
        picker->prims = pickerEntries();
        picker->objectMaterial = objects->sculptMat;
        GeneratorsServices& generators = GeneratorsServices::instance();
        generators.prims = [this] { return std::span<const GeneratorsServices::prim>(picker->prims); };
        registerShapeBuilders(generators);
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        ASSERT_TRUE(picker->openPanel(loader));
        frames(2);
    }
    void TearDown() override {
        GeneratorsServices::instance() = {};
        PopupGuards::reset();
        FeedbackTest::TearDown();
    }

    Node& panel() const { return *Scene::find("PrimitivePickerLayer")->findChild("PrimitivePicker"); }
    Ue_button_group& rows() const { return *panel().findChild("Entries")->getComponent<Ue_button_group>(); }
    // The name may be a path below the panel, such as "Halves/Models". A frame runs after the
    // click so that its effects are in place when the test looks.
    void press(const std::string& button) const {
        panel().findChild(button)->getComponent<Ue_button>()->onClick.invoke();
        FrameLoop::runFrame();
    }
    // The group holds rows for the half on show only, so this list changes with the half.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const auto& item : rows().items) names.push_back(item.name);
        return names;
    }
    // Marks the shown row `row` as its button does.
    void pick(int row) const {
        // The row counts within the shown half, not within prims; row 4 of the primitives half is
        // "Cube".
        rows().OnchangeSingle.invoke(row);
    }
    // Gives the place in the full entry list, which is what primIndex holds, or -1 when no entry
    // has the name.
    int index(const std::string& name) const {
        for (std::size_t i = 0; i < picker->prims.size(); ++i)
            if (picker->prims[i].name == name) return int(i);
        return -1;
    }
    const Mesh& currentMesh() const { return *objects->currentObject->mesh; }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    ObjectsManager* objects = nullptr;
    PrimitiveManager* picker = nullptr;
};

TEST_F(PrimitiveManagerTest, HalvesFollowTheEntriesKindsAndCreateMakesTheMarkedOne) {
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(PrimitiveManager::isOn);
    picker->showPrims();
    ASSERT_TRUE(panel().activeSelf());
    EXPECT_TRUE(PrimitiveManager::isOn);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Medium sphere", "Low poly sphere", "Sphere", "Plane", "Cube",
                                                      "Torus", "Cone", "Cylinder"}));
    // The models half: stored meshes only, the slot without a mesh left out; the first is marked.
    press("Halves/Models");
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Torus knot", "Vase"}));
    // The mark is stored as a place in the full list even though the row is the first one shown.
    EXPECT_EQ(picker->primIndex, index("Torus knot"));
    EXPECT_TRUE(rows().items[0].selected);

    press("Halves/Primitives");
    pick(4);
    EXPECT_EQ(picker->primIndex, index("Cube"));
    // Counted just before the creation, so the later comparison covers this one step.
    const std::size_t steps = objects->globalMeshData.size();
    press("Create");
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(PrimitiveManager::isOn);
    ObjectsManager::Objects* cube = objects->currentObject;
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->node->name(), "Cube");
    EXPECT_EQ(objects->globalMeshData.size(), steps + 1);
    objects->undoRedo(-1);
    EXPECT_TRUE(cube->deleted);
}

TEST_F(PrimitiveManagerTest, SplitFollowsKindsWhateverTheOrder) {
    // index() still searches the standard entries here, because the new list is built before it
    // replaces the old one; its result therefore fits a fresh pickerEntries(). The stored model
    // comes first and a generated shape last, so a split by position instead of by kind would
    // fail.
    picker->prims = {{"Stored first", pickerEntries()[index("Vase")].meshFilter, true, -1}, {"Medium sphere"},
                     {"Generated", nullptr, true, 1}};
    picker->show_prims();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Medium sphere", "Generated"}));
    picker->show_models();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Stored first"}));
    // The stored model is entry 0 of the replaced list.
    EXPECT_EQ(picker->primIndex, 0);
}

TEST_F(PrimitiveManagerTest, GeneratedCylinderAndConeAreClosedWeldedSurfaces) {
    struct Case {
        const char* name;
        // Zero vertices means that the counts are not compared, as for the cone.
        std::size_t vertices, triangles;
    };
    // A closed surface without holes has 2 + triangles / 2 vertices: 2 + 3280 / 2 = 1642. A seam
    // or cap rim left unwelded would give more.
    for (const Case& c : {Case{"Cylinder", 1642, 3280}, Case{"Cone", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Selects and creates without opening the panel, so only the making of the mesh is
        // exercised.
        picker->setSelected(index(c.name));
        ASSERT_TRUE(picker->createNow());
        ASSERT_TRUE(objects->currentObject);
        const Mesh& mesh = currentMesh();
        EXPECT_EQ(objects->currentObject->node->name(), c.name);
        if (c.vertices) {
            EXPECT_EQ(mesh.vertexCount(), c.vertices);
            EXPECT_EQ(mesh.indices().size(), 3 * c.triangles);
        }
        EXPECT_TRUE(isClosedAndConsistent(mesh));
        EXPECT_GT(signedVolume(mesh), 0.0);
        EXPECT_EQ(mesh.normals().size(), mesh.vertexCount());
        EXPECT_EQ(objects->currentObject->node->transform().position(), Vector3::zero);
    }
    // The cone's apex is one vertex, its rings nearest the apex partly merged by the weld.
    const Mesh& cone = currentMesh();
    int apexes = 0;
    // Each vertex close to the tip at (0, 3, 0) is counted, so copies left by the separate sides
    // would show up as a number above one. The loop above made the cone last, so it is still the
    // current object.
    for (const Vector3& p : cone.vertices()) apexes += Vector3::Distance(p, {0, 3, 0}) < 1e-4f;
    EXPECT_EQ(apexes, 1);
    EXPECT_LT(cone.vertexCount(), 1602u);
}

TEST_F(PrimitiveManagerTest, StoredModelIsCopiedIntoItsOwnMesh) {
    const int vase = index("Vase");
    const Mesh& stored = *picker->prims[std::size_t(vase)].meshFilter;
    picker->setSelected(vase);
    ASSERT_TRUE(picker->createNow());
    const Mesh& made = currentMesh();
    // Different addresses show that the object did not take over the stored mesh itself.
    EXPECT_NE(&made, &stored);
    EXPECT_EQ(made.vertexCount(), stored.vertexCount());
    EXPECT_TRUE(isClosedAndConsistent(made));
    EXPECT_GT(signedVolume(made), 0.0);
    // Sculpting the new object leaves the stored model as it was.
    const Vector3 before = stored.vertices()[0];
    // setVertices is given the full set of positions, so they are copied out, one is raised by a
    // unit and all are written back.
    std::vector<Vector3> moved(made.vertices().begin(), made.vertices().end());
    moved[0] += Vector3::up;
    objects->currentObject->mesh->setVertices(moved);
    EXPECT_EQ(stored.vertices()[0], before);
}

TEST_F(PrimitiveManagerTest, EntriesThatCannotBeMadeAreRefusedWithAMessage) {
    picker->prims.push_back({"Unknown generator", nullptr, true, 7});
    // Three ways to fail: the entry "Extracted", the entry just added with generator number 7, and
    // an index one past the end.
    for (int bad : {index("Extracted"), int(picker->prims.size()) - 1, int(picker->prims.size())}) {
        SCOPED_TRACE(bad);
        // Written directly, so that createNow has to cope with the index by itself.
        picker->primIndex = bad;
        EXPECT_FALSE(picker->createNow());
        // Nothing has been created in this test, so a refusal must leave the list empty and not
        // just add a deleted record.
        EXPECT_TRUE(objects->objects_list.empty());
        EXPECT_FALSE(popMessage::openToasts().empty());
    }
    // With no entry marked, only the refusal is checked, not a message.
    picker->primIndex = -1;
    EXPECT_FALSE(picker->createNow());
}

}  // namespace
}  // namespace morvane
