/*
 * Drives the object list panel with synthetic taps and direct menu calls, then checks the rows on
 * screen against the records in ObjectsManager. The fixture opens the real panel from its asset
 * files but swaps the shape generators for plain quads and the thumbnail renderer for a queue that
 * a test answers by hand. Rows follow the manager's records with a delay of a frame, so helpers
 * such as add() and tapOn() run a few frames before a test reads them back. Several services are
 * process-wide statics; whatever a test plugs into them has to be taken out again before the
 * locals or the fixture it captured go away.
 */
#include "KitGlFixture.h"

#include "core/FeedbackComponents.h"
#include "core/GeneratorsServices.h"
#include "core/GlobalMeshData.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/ObjectsCreator.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/Translator.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiRaycaster.h"
#include "platform/canvas/UiScreen.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/Texture.h"
#include "meshops/DMesh3Functions.h"
#include "platform/scene/NodeTemplate.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/ObjectList.h"
#include "ui/ObjectListPanel.h"
#include "ui/UI_ListBox_menu.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/UiKeys.h"
#include "ui/Ue_components.h"

namespace morvane::test {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

// Four corners spanning -1 to 1 in the z = 0 plane, split along the diagonal 0-2. Both triangles
// run the same way round, so they face the same side. A new Mesh is made on every call, so shapes
// never share geometry.
std::shared_ptr<Mesh> quad() {
    auto mesh = std::make_shared<Mesh>("quad");
    const Vector3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->setVertices(corners);
    const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->setTriangles(triangles);
    return mesh;
}

/// A shape builder's stand-in: a quad node named like the shape.
Node& shape(const char* name, Vector3 position, const Material& material) {
    // The material is copied into a shared one of the node's own, so the caller's reference does
    // not have to outlive the call and two shapes never hold the same Material object.
    Node& node = Node::create(name);
    node.transform().setPosition(position);
    node.addComponent<MeshRenderer>(quad(), std::make_shared<Material>(material));
    return node;
}

// Holds the registries, the shape table and the queue of thumbnail requests for one test.
// Callbacks installed in SetUp capture this object, so they may not be called once it is gone.
class ObjectListTest : public KitGlFixture {
protected:
    // One thumbnail request as the list made it. Keeping the callback lets a test deliver the
    // picture later, or not at all, and look at the row in either state.
    struct Request {
        NodeHandle node;
        int id;
        ObjectList::ThumbnailReady ready;
    };

    // The order matters: component and method types are registered before the loader receives the
    // registries, and the manager exists before the list is opened on it.
    void SetUp() override {
        KitGlFixture::SetUp();
        // A skip in the base SetUp ends that function alone; without this return the rest would
        // run with the base fixture not set up.
        if (IsSkipped()) return;
        canvas->node().destroy();  // the layer brings its own canvas
        // This handle is static and outlasts a test, so it is cleared to start without a pop-up
        // from an earlier one.
        UI_ListBox_pop::instance.reset();
        registerKitComponents(components);
        registerFeedbackComponents(components);
        registerObjectListMethods(methods);
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();

        GeneratorsServices& generators = GeneratorsServices::instance();
        // Empties the singleton first, so that a generator not set below stays unset instead of
        // keeping an older callback.
        generators = {};
        // The span is a view of the fixture's own table and not a copy, which is why TearDown has
        // to drop this callback while the table still exists.
        generators.prims = [this] { return std::span<const GeneratorsServices::prim>(prims); };
        // The generators ignore size, subdivision and colour: the tests look at names and records,
        // so a named quad at the right position is enough.
        generators.icoSphere = [](Vector3 p, int, float, const Material& m, const Color&) -> Node& {
            return shape("Sphere", p, m);
        };
        generators.plane = [](Vector3 p, float, float, int, int, const Material& m, const Color&) -> Node& {
            return shape("Plane", p, m);
        };
        generators.cube = [](Vector3 p, float, const Material& m, const Color&) -> Node& { return shape("Cube", p, m); };
        generators.torus = [](Vector3 p, float, const Material& m, const Color&) -> Node& { return shape("Torus", p, m); };

        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        manager->sculptMat = std::make_shared<Material>(nullptr, "sculpt");
        creator = &Node::create("ObjectsCreator").addComponent<ObjectsCreator>();
        // Manager and creator share one sculpt material object, so both see the same one.
        creator->sculptMat = manager->sculptMat;
        // The light template is a root with a renderer and a child node that carries the Light
        // component.
        auto light = std::make_shared<NodeTemplate>("light");
        light->root().addComponent<MeshRenderer>();
        Node::create("light", &light->root()).addComponent<Light>();
        creator->template_light = light;

        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        list = openObjectList(loader, *manager);
        // A fatal failure in SetUp makes googletest leave out the test body, so no test runs with
        // a null list.
        ASSERT_TRUE(list);
        // Installed before the first object is created, so no request can slip past the queue.
        // Nothing answers a request here; a row stays without a picture until the test calls
        // ready.
        list->requestThumbnail = [this](Node& node, int id, ObjectList::ThumbnailReady ready) {
            requests.push_back({&node, id, std::move(ready)});
        };
        settle();
    }
    // Clears the generators before the base teardown because they capture the fixture. It runs
    // after a skipped SetUp too, where it merely resets an empty set.
    void TearDown() override {
        GeneratorsServices::instance() = {};
        KitGlFixture::TearDown();
    }

    // Rows are refreshed in the frame after a change; three frames leave room for that and for the
    // layout that follows.
    void settle() {
        for (int i = 0; i < 3; ++i) frame();
    }

    // The index is a position in prims, so add(4) makes a "Cube" and add(5) a "Torus". The new
    // object also becomes the current one. Tests hold on to the returned reference while adding
    // more, which works because objects_list keeps its records by pointer.
    Objects& add(int index) {
        Objects* record = manager->CreateNewObject(index);
        // EXPECT and not ASSERT, since googletest's ASSERT macros need a function returning void.
        EXPECT_TRUE(record);
        settle();
        return *record;
    }

    /// The rows shown, in order.
    std::vector<Node*> rows() const {
        // A deleted object's row is hidden but stays in the container, so the active flag decides
        // what counts as shown. The template is left out by identity, whatever its state.
        std::vector<Node*> shown;
        for (const auto& child : list->objectsListContainer->children())
            if (child->activeSelf() && child.get() != list->button_template.get()) shown.push_back(child.get());
        return shown;
    }
    static std::string nameOf(Node* row) {
        return row->findChild("content/container/button/name")->getComponent<UiText>()->text();
    }
    // Looks a path up from the root of the record's row, for example "buttons/delete". A wrong
    // path is reported by name, which tells a renamed node in the panel asset from a failing
    // behaviour.
    static Node& part(const Objects& record, const std::string& path) {
        Node* found = record.button->findChild(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    // The tap goes to a screen position, not to the node itself, so an element lying on top would
    // receive it instead. The node therefore has to be laid out and visible first.
    void tapOn(Node& node) {
        tap(centerOf(*node.getComponent<RectTransform>()));
        settle();
    }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    // The order is part of the tests: add() and the header's Add menu choose shapes by these
    // positions.
    std::vector<GeneratorsServices::prim> prims{{"Medium sphere", nullptr}, {"Low poly sphere", nullptr},
                                                {"Sphere", nullptr},        {"Plane", nullptr},
                                                {"Cube", nullptr},          {"Torus", nullptr}};
    ObjectsManager* manager = nullptr;
    ObjectsCreator* creator = nullptr;
    ObjectList* list = nullptr;
    std::vector<Request> requests;
};

TEST_F(ObjectListTest, EveryObjectGetsARowWithItsNameKindStateAndThumbnail) {
    Objects& cube = add(4);
    Objects& sphere = add(2);
    // Lights come from the creator and not through add(), hence the separate settle() below. Kind
    // 2 gives the "Point light" row.
    Objects& light = *creator->create_new_light(2);
    settle();
    const std::vector<Node*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(nameOf(shown[0]), "Cube");
    EXPECT_EQ(nameOf(shown[1]), "Sphere");
    EXPECT_EQ(nameOf(shown[2]), "Point light");
    EXPECT_FALSE(list->button_template->activeSelf());
    EXPECT_EQ(part(cube, "icon").getComponent<UiText>()->text(), "view_in_ar");
    EXPECT_EQ(part(light, "icon").getComponent<UiText>()->text(), "lightbulb");
    // Only the current object's row carries the marker.
    EXPECT_FALSE(cube.button->child(0).activeSelf());
    EXPECT_FALSE(sphere.button->child(0).activeSelf());
    // The light was created last, which makes it the current object.
    EXPECT_TRUE(light.button->child(0).activeSelf());
    EXPECT_EQ(part(cube, "buttons/visibility").child(0).getComponent<UiText>()->text(), "visibility");
    EXPECT_FALSE(part(cube, "buttons/selected").child(0).activeSelf());

    // Sculptable objects ask for a thumbnail with their row button's id; lights do not.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].node.get(), cube.node.get());
    EXPECT_EQ(requests[0].id, cube.button->instanceId());
    EXPECT_EQ(requests[1].node.get(), sphere.node.get());

    const std::shared_ptr<Texture> picture = Texture::fromImage(Image(2, 2, Color32(255, 0, 0, 255)));
    // The id handed back is the one sent with the request. It ties the picture to the sphere's
    // row, and the cube's row must stay empty.
    requests[1].ready(picture, requests[1].id);
    RawImage* shownPicture = sphere.button->child(ObjectList::kThumbnailChild).getComponent<RawImage>();
    EXPECT_EQ(shownPicture->texture(), picture);
    EXPECT_EQ(shownPicture->color(), Color::white);
    EXPECT_EQ(cube.button->child(ObjectList::kThumbnailChild).getComponent<RawImage>()->texture(), nullptr);

    // A change recorded on the object renews its thumbnail.
    sphere.newMeshData(0, false, "", false);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].node.get(), sphere.node.get());
    // No frame has run since newMeshData, so the request and the clearing both happen inside that
    // call. Alpha 0 hides the image area until a new picture arrives, where white with no texture
    // would show as a blank square.
    EXPECT_EQ(shownPicture->texture(), nullptr);
    EXPECT_EQ(shownPicture->color().a, 0.0f);
}

TEST_F(ObjectListTest, RowButtonsShowHideTickDuplicateAndDelete) {
    Objects& cube = add(4);
    // Taken after the creation, so the comparison below covers the two visibility taps alone.
    const int steps = int(manager->globalMeshData.size());

    tapOn(part(cube, "buttons/visibility"));
    EXPECT_FALSE(cube.active);
    EXPECT_FALSE(cube.node->activeSelf());
    EXPECT_EQ(part(cube, "buttons/visibility").child(0).getComponent<UiText>()->text(), "visibility_off");
    tapOn(part(cube, "buttons/visibility"));
    EXPECT_TRUE(cube.node->activeSelf());
    EXPECT_EQ(int(manager->globalMeshData.size()), steps) << "showing and hiding record nothing";

    // Ticking asks for no redraw of its own: the list asks for one once its rows have settled.
    int redraws = 0;
    // Installed right before the tick so that the earlier taps are not counted. The handler refers
    // to a local and is removed straight after the tap.
    RedrawRequest::setHandler([&] { ++redraws; });
    tapOn(part(cube, "buttons/selected"));
    RedrawRequest::setHandler({});
    EXPECT_TRUE(cube.selected);
    EXPECT_TRUE(part(cube, "buttons/selected").child(0).activeSelf());
    EXPECT_EQ(redraws, 1);

    tapOn(part(cube, "buttons/duplicate"));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(nameOf(rows()[1]), "Cube (1)");
    // Duplicating makes the copy current, which is how the test gets hold of its record.
    Objects* copy = manager->currentObject;
    ASSERT_TRUE(copy);

    tapOn(part(*copy, "buttons/delete"));
    EXPECT_TRUE(copy->deleted);
    EXPECT_EQ(rows().size(), 1u) << "a deleted object's row is hidden";
    // One step back undoes the delete. The record was merely marked as deleted, so its row can be
    // shown again.
    manager->undoRedo(-1);
    settle();
    EXPECT_EQ(rows().size(), 2u);
}

// The tap lands on the name label, yet it acts on the whole row. Child 0 of a row is the marker,
// and it has to move from the torus to the cube.
TEST_F(ObjectListTest, TappingARowMakesItsObjectCurrent) {
    Objects& cube = add(4);
    Objects& torus = add(5);
    EXPECT_EQ(manager->currentObject, &torus);
    tapOn(part(cube, "name"));
    EXPECT_EQ(manager->currentObject, &cube);
    EXPECT_TRUE(cube.button->child(0).activeSelf());
    EXPECT_FALSE(torus.button->child(0).activeSelf());
}

TEST_F(ObjectListTest, HeaderAddsEveryBuiltInShapeAndLightAndUndoesEachCreation) {
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    Node* header = list->objectsListManu->findChild("Header");
    UI_ListBox_menu* addMenu = header->findChild("Add")->getComponent<UI_ListBox_menu>();
    ASSERT_TRUE(addMenu);
    // Through the pop-up once, as a user does it: tap the add button, then "Cube".
    tapOn(*header->findChild("Add"));
    UI_ListBox_pop* pop = UI_ListBox_pop::get();
    ASSERT_TRUE(pop && UI_ListBox_pop::isON);
    Node* cubeRow = nullptr;
    // The entry is found by its label and not by its position, so this half of the test also ties
    // the text a user reads to the shape that is created.
    for (const NodeHandle& row : pop->rows())
        if (row->child(0).getComponent<UiText>()->text() == "Cube") cubeRow = row.get();
    ASSERT_TRUE(cubeRow);
    tapOn(*cubeRow);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "Cube");

    // The other entries: the five other shapes and the three lights.
    for (int item : {0, 1, 2, 3, 5, 7, 8, 9}) addMenu->set(item);  // 6 opens the primitive picker
    settle();
    std::vector<std::string> names;
    for (Node* row : rows()) names.push_back(nameOf(row));
    // Rows stand in order of creation, so the cube from the pop-up comes first and the rest follow
    // the loop.
    EXPECT_EQ(names, (std::vector<std::string>{"Cube", "Medium sphere", "Low poly sphere", "Sphere", "Plane", "Torus",
                                               "Directional light", "Spot light", "Point light"}));
    const int steps = int(manager->globalMeshData.size());
    // One step for the cube and eight from the loop: each creation records exactly one.
    EXPECT_EQ(steps, 9);

    // The header's undo takes them back one at a time; redo brings the last one again.
    Node& undo = *header->findChild("Undo");
    for (int i = 0; i < 9; ++i) tapOn(undo);
    EXPECT_TRUE(rows().empty());
    // Undo runs backwards, so the cube, created first, was the last to go and is the first to
    // return.
    tapOn(*header->findChild("Redo"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "Cube");
}

TEST_F(ObjectListTest, HeaderAddsTheTestTubeAsItsLastEntry) {
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    auto tube = std::make_shared<NodeTemplate>("tube");
    tube->root().addComponent<MeshRenderer>();
    // The template has to be in place before the Add menu is opened and the entry chosen.
    creator->template_tube = tube;
    // The tube is built with the real mesh conversion, which the fixture does not set up for the
    // other tests.
    MeshOpsServices::instance().DMeshToSceneMesh = &DMesh3Functions::DMeshToSceneMesh;
    Node* header = list->objectsListManu->findChild("Header");
    tapOn(*header->findChild("Add"));
    UI_ListBox_pop* pop = UI_ListBox_pop::get();
    ASSERT_TRUE(pop && UI_ListBox_pop::isON);
    ASSERT_FALSE(pop->rows().empty());
    EXPECT_EQ(pop->rows().back()->child(0).getComponent<UiText>()->text(), "Tube");
    // The pop-up shows its first rows only; the last is chosen as its row would.
    UI_ListBox_menu* addMenu = header->findChild("Add")->getComponent<UI_ListBox_menu>();
    // Entries count from 0, so the last one is the number of rows less one. The pop-up is still
    // open here, and its row list includes the entries out of view.
    addMenu->set(int(pop->rows().size()) - 1);
    settle();
    // MeshOpsServices is a singleton that TearDown does not touch, so the test takes its hook out
    // itself.
    MeshOpsServices::instance().DMeshToSceneMesh = nullptr;
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "Tube");
    ASSERT_TRUE(manager->currentObject);
    EXPECT_EQ(manager->currentObject->mesh->vertexCount(), 102u);
}

TEST_F(ObjectListTest, MenusSelectAllAndDeleteTheTickedAsOneStep) {
    add(4);
    add(5);
    add(3);
    Node* header = list->objectsListManu->findChild("Header");
    // Item 0 of the More menu ticks every object.
    header->findChild("More")->getComponent<UI_ListBox_menu>()->set(0);
    settle();
    for (const auto& record : manager->objects_list) {
        EXPECT_TRUE(record->selected);
        EXPECT_TRUE(record->button->findChild("buttons/selected")->child(0).activeSelf());
    }
    const int steps = int(manager->globalMeshData.size());
    tapOn(*header->findChild("DeleteSelected"));
    EXPECT_TRUE(rows().empty());
    // Three objects are deleted but a single step is recorded, so one undo below brings all three
    // rows back.
    EXPECT_EQ(int(manager->globalMeshData.size()), steps + 1);
    manager->undoRedo(-1);
    settle();
    EXPECT_EQ(rows().size(), 3u);

    // The row's own menu: 1 duplicates, 2 deletes.
    Objects& first = *manager->objects_list.front();
    UI_ListBox_menu* rowMenu = first.button->findChild("buttons/menu")->getComponent<UI_ListBox_menu>();
    ASSERT_TRUE(rowMenu);
    // The menu is bound to its record and to the id of the record's node; set() relies on this to
    // act on the row it belongs to.
    EXPECT_EQ(rowMenu->object_, &first);
    EXPECT_EQ(rowMenu->id, first.node->instanceId());
    rowMenu->set(1);
    settle();
    EXPECT_EQ(rows().size(), 4u);
    rowMenu->set(2);
    settle();
    // The reference stays usable because a delete marks the record and keeps it. Of the four rows,
    // three are left.
    EXPECT_TRUE(first.deleted);
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ObjectListTest, RowAndHeaderMenusOpenOnTopStayOnScreenAndCloseOnEscapeOrAPressBeside) {
    bool escape = false;
    // Stands in for the keyboard. It refers to a local flag, so the source is set back to null at
    // the end of the test.
    UiKeys::source = [&](UiKeys::Key key) { return escape && key == UiKeys::Key::Escape; };
    // A portrait and a landscape screen, since the space beside and below each opener differs
    // between them.
    for (const Vector2 screen : {Vector2(720, 1280), Vector2(1280, 800)}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + " x " + std::to_string(int(screen.y)));
        UiScreen::setSize(screen.x, screen.y);
        for (auto& record : manager->objects_list) manager->destroy_object(record.get());
        Objects& cube = add(4);
        Node* header = list->objectsListManu->findChild("Header");
        for (Node* opener : {&part(cube, "buttons/menu"), header->findChild("More")}) {
            SCOPED_TRACE(opener->name());
            frame(0.3);  // well after the last press
            tapOn(*opener);
            UI_ListBox_pop* pop = UI_ListBox_pop::get();
            ASSERT_TRUE(pop && UI_ListBox_pop::isON);
            // Corner 0 is the bottom left and corner 2 the top right, so these four comparisons
            // cover the whole rectangle.
            const auto area = pop->node().child(0).getComponent<RectTransform>()->worldCorners();
            EXPECT_GE(area[0].x, 0.0f);
            EXPECT_LE(area[2].x, screen.x) << "the menu opened by the right edge is whole";
            EXPECT_GE(area[0].y, 0.0f);
            EXPECT_LE(area[2].y, screen.y);
            const Vector2 firstRow = centerOf(*pop->rows().front()->getComponent<RectTransform>());
            // Hits come with the topmost first. If the front one belongs to the pop-up, the list
            // underneath cannot take the press.
            const std::vector<RaycastResult> hits = UiRaycaster::raycastAll(firstRow);
            ASSERT_FALSE(hits.empty());
            EXPECT_TRUE(hits.front().node->isChildOf(pop->node())) << "it lies above the list";

            frame(0.3);
            tap(centerOf(*pop->node().findChild("Area/Header")->getComponent<RectTransform>()));  // on its title
            EXPECT_TRUE(UI_ListBox_pop::isON) << "a press inside keeps it";
            frame(0.3);
            // The key is down for a single frame, as in one press, and the flag is dropped before
            // settle() so that the later frames do not see Escape again.
            escape = true;
            frame();
            escape = false;
            settle();
            EXPECT_FALSE(UI_ListBox_pop::isON) << "Escape closes it";
            EXPECT_TRUE(list->objectsListManu->activeInHierarchy()) << "and only it";

            frame(0.3);
            tapOn(*opener);
            ASSERT_TRUE(UI_ListBox_pop::isON);
            frame(0.3);
            // A point close to the bottom left corner of the screen, outside the pop-up's area.
            tap({4, 4});
            settle();
            EXPECT_FALSE(UI_ListBox_pop::isON) << "a press beside it closes it";
        }
        // A press that leaked through to an item would show here: duplicating gives a second row,
        // deleting leaves none, and Select all ticks the cube.
        EXPECT_EQ(rows().size(), 1u) << "no item was chosen";
        EXPECT_FALSE(cube.selected);
    }
    UiKeys::source = nullptr;
}

// A project load creates every object in one frame: the rows and the panel's layout are then
// refreshed once in the next frame, not once per object (which grew with the square of the count).
TEST_F(ObjectListTest, ManyObjectsMadeInOneFrameAreSettledByOneRefresh) {
    constexpr int kCount = 60;
    // Other tasks may already be waiting, so the check compares with this count and not with zero.
    const std::size_t tasksBefore = FrameLoop::taskCount();
    // A static flag, so it has to be switched off again or it would carry over to later tests.
    ObjectsManager::dontNotifyOthers = true;
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(manager->CreateNewObject(4));
    ObjectsManager::dontNotifyOthers = false;
    EXPECT_LE(FrameLoop::taskCount(), tasksBefore + 1) << "one refresh waits for the next frame";
    // Names the current object explicitly, so the marker check below has one known row to find.
    manager->setCurrentObject(manager->objects_list.back().get());
    settle();
    const std::vector<Node*> shown = rows();
    ASSERT_EQ(int(shown.size()), kCount);
    for (Node* row : shown) EXPECT_EQ(nameOf(row), "Cube");
    // Only the current object's row carries the marker, once the rows have settled.
    for (const auto& record : manager->objects_list)
        EXPECT_EQ(record->button->child(0).activeSelf(), record.get() == manager->currentObject);
    // The rows are laid out one under the other.
    const float firstTop = shown.front()->getComponent<RectTransform>()->worldCorners()[1].y;
    const float lastTop = shown.back()->getComponent<RectTransform>()->worldCorners()[1].y;
    EXPECT_LT(lastTop, firstTop);
}

TEST_F(ObjectListTest, DestroyedObjectsLoseTheirRowsAndTheListGivesBackItsHooks) {
    Objects& cube = add(4);
    add(5);
    // Destroying takes the row away for good, unlike a delete, which hides it for undo. The
    // reference to the cube is not used after this.
    manager->destroy_object(&cube);
    settle();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "Torus");
    list->objectsListManu->root().destroy();
    // The manager outlives the panel. A hook left behind would make the next creation call into a
    // list that no longer exists.
    EXPECT_FALSE(manager->hooks.objectListBuildButton);
    EXPECT_TRUE(manager->CreateNewObject(4)) << "creation goes on without a list";
}

TEST_F(ObjectListTest, LooksLikeAListOfRows) {
    Objects& cube = add(4);
    add(2);
    creator->create_new_light(1);
    settle();
    // The first request is the cube's. The sphere's is left unanswered, so the picture shows a row
    // with a thumbnail and one without.
    requests.front().ready(Texture::fromImage(Image(50, 50, Color32(200, 120, 80, 255))), requests.front().id);
    manager->toggleSelectedObject(cube);
    settle();
    const Image shot = render();
    // The saved image is for the eye; the test itself checks the panel's position and two pixels.
    save(shot, "object_list");
    // The panel sits on the right: its area is drawn, the left of the screen is not.
    const auto corners = list->objectsListManu->getComponent<RectTransform>()->worldCorners();
    EXPECT_GT(corners[0].x, 200.0f);
    EXPECT_NE(shot.getPixel(int(corners[0].x) + 40, int(corners[2].y) - 40), Color32(0, 0, 0, 255));
    // Column 40 lies left of the panel, whose left edge was just found to be beyond 200, so the
    // clear colour must still be there.
    EXPECT_EQ(shot.getPixel(40, 640), Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace morvane::test
