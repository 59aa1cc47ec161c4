/*
 * Creates scene objects by two routes and checks the records that come back: the manager's
 * CreateNewObject, which works from an index, a given node or a custom mesh, and the creator's
 * functions for lights, arrays, empty objects, shadow boxes and tubes. A success is checked on the
 * record, its node and mesh, the manager's list and the undo step count. A refusal has to return
 * null and leave the list as it was, and several tests also compare the steps or the scene's
 * nodes. Hooks, templates and service functions are swapped before the call under test, because
 * creation reads them while it runs.
 */
#include "CreationTestSupport.h"

#include "core/MeshOpsServices.h"
#include "core/meshExtension.h"
#include "meshops/DMesh3Functions.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <set>

namespace morvane::objects_test {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

class ObjectCreationTest : public CreationFixture {};

// One expected result: the index passed to CreateNewObject, the name the record must take and the
// exact vertex count of its mesh.
struct BuiltIn {
    int index;
    const char* name;
    std::size_t vertices;
};

// Runs every built-in index through one set of checks. The last argument is false, so no object is
// selected: each node stays on layer 11 and its wireframe on 17, and the current object is still
// null after the loop.
TEST_F(ObjectCreationTest, BuiltInIndexesBuildTheTableShapesAsSculptableObjects) {
    const BuiltIn table[] = {{0, "Sphere", 2562},     {1, "Low sphere", 642}, {2, "High sphere", 40962},
                             {3, "Plane", 100},       {4, "Cube", 24578},     {5, "Torus", 3888}};
    for (const BuiltIn& row : table) {
        SCOPED_TRACE(row.name);
        // History grows through the loop, so each row is measured against its own starting count.
        // The plane, fourth in the table, follows three earlier creations.
        const int stepsBefore = steps();
        Objects* record = manager->CreateNewObject(row.index, nullptr, false, nullptr, Type::topology, std::nullopt,
                                                   false);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name(), row.name);
        EXPECT_EQ(record->mesh->vertexCount(), row.vertices);
        EXPECT_EQ(record->node->parent(), holder);
        EXPECT_EQ(record->node->layer(), 11);
        EXPECT_NE(record->material, manager->sculptMat) << "each object copies the sculpt material";
        EXPECT_EQ(record->material->shader(), manager->shader_matcap);
        EXPECT_TRUE(record->mesh->isDynamic());
        EXPECT_EQ(record->mesh->normals().size(), row.vertices);
        // The per-vertex arrays must match the mesh in length as well as in value: the plane, with
        // 100 vertices, needs 100 white colours and 100 glossiness values of 0.5.
        EXPECT_EQ(record->colors, std::vector<Color>(row.vertices, Color::white));
        EXPECT_EQ(record->glossiness, std::vector<float>(row.vertices, 0.5f));
        // Wireframe child on its layer, tracked by the record.
        Node* wireframe = record->node->findChild("wireframe");
        ASSERT_TRUE(wireframe);
        EXPECT_EQ(wireframe->layer(), 17);
        // Addresses are compared, so the tracked component has to sit on this very child and not
        // on another node of the same name.
        EXPECT_EQ(&record->objectWireframe->node(), wireframe);
        // One creation step of its own.
        EXPECT_EQ(steps(), stepsBefore + 1);
        ASSERT_EQ(record->dataTrack.size(), 1u);
        // A creation is recorded in the object's own track with the value 2; the manager's tests
        // expect the same value.
        EXPECT_EQ(record->dataTrack.front()->meshDataOrTransform, 2);
    }
    EXPECT_EQ(manager->currentObject, nullptr) << "none was asked to be current";
}

// Leaving out the later arguments selects the new object. Selection puts the node on layer 10 and
// the wireframe on 23, where an unselected object has 11 and 17.
TEST_F(ObjectCreationTest, SelectedCreationBecomesCurrentWithItsWireframeOnTheCurrentLayers) {
    Objects* record = manager->CreateNewObject(2);
    ASSERT_TRUE(record);
    EXPECT_EQ(manager->currentObject, record);
    EXPECT_EQ(record->node->layer(), 10);
    EXPECT_EQ(record->node->findChild("wireframe")->layer(), 23);
}

TEST_F(ObjectCreationTest, PrimitivesStandAtThePlacementMarkerOnlyWhenItsItemIsSelected) {
    bool atAxis = false;
    // The hook captures the flag by reference, so flipping it between two calls changes the answer
    // for the second creation without installing a new hook.
    manager->hooks.createPositionAtAxis = [&] { return atAxis; };
    Objects* atOrigin = manager->CreateNewObject(2);
    atAxis = true;
    Objects* atMarker = manager->CreateNewObject(2);
    // The flag is still true here, so ending at the origin shows that a stored mesh ignores the
    // marker and not merely that the marker was off.
    Objects* stored = manager->CreateNewObject(kStoredIndex);
    ASSERT_TRUE(atOrigin && atMarker && stored);
    EXPECT_EQ(atOrigin->node->transform().position(), Vector3::zero);
    EXPECT_EQ(atMarker->node->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(atMarker->position, Vector3(1, 2, 3));
    EXPECT_EQ(stored->node->transform().position(), Vector3::zero) << "stored meshes stand at the origin";
}

// The record holds world values while the node keeps its local ones. With the holder at x = 10 and
// the node at local x = 1, the record's position is 11. The local angle of -90 is read back as -90
// + 360 = 270.
TEST_F(ObjectCreationTest, RecordTakesThePoseTheNodeHasUnderTheHolder) {
    holder->transform().setPosition({10, 0, 0});
    Node& node = meshNode("Given", gridMesh(2, 2));
    node.transform().setLocalPosition({1, 0, 0});
    node.transform().setLocalEulerAngles({0, -90, 0});
    node.transform().setLocalScale({2, 2, 2});
    // Index -1 goes together with a supplied node: the object is built on that node and takes its
    // name, with no shape looked up.
    Objects* record = manager->CreateNewObject(-1, &node);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name(), "Given");
    EXPECT_EQ(node.transform().localPosition(), Vector3(1, 0, 0)) << "the local placement is kept";
    EXPECT_EQ(record->position, Vector3(11, 0, 0));
    EXPECT_EQ(record->scale, Vector3(2, 2, 2));
    EXPECT_NEAR(record->rotation.y, 270.0f, 1e-3f) << "Euler angles in 0..360";
}

// Index 6 takes its geometry from the custom mesh argument. A 3 by 2 grid has 6 vertices, and the
// copy must have as many while being a different mesh object.
TEST_F(ObjectCreationTest, CustomMeshIsNamedExtractedUnlessACustomNameIsGiven) {
    const std::shared_ptr<Mesh> custom = gridMesh(3, 2);
    Objects* extracted = manager->CreateNewObject(6, nullptr, false, custom.get());
    Objects* named = manager->CreateNewObject(6, nullptr, false, custom.get(), Type::topology, std::nullopt, true,
                                              "Shadowbox mesh");
    ASSERT_TRUE(extracted && named);
    EXPECT_EQ(extracted->name(), "Extracted");
    EXPECT_EQ(named->name(), "Shadowbox mesh");
    EXPECT_EQ(extracted->mesh->vertexCount(), 6u);
    EXPECT_NE(extracted->mesh.get(), custom.get()) << "the custom mesh is copied";
}

// Every refusal has to be complete: null comes back, and the list, the history, the holder and the
// scene roots are as before.
TEST_F(ObjectCreationTest, IndexesWithoutAShapeOrMeshCreateNothing) {
    const std::shared_ptr<Mesh> custom = gridMesh(2, 2);
    struct Case {
        const char* what;
        int index;
        const Mesh* customMesh;
    };
    // The first case supplies a usable custom mesh, so the refusal can only come from the index
    // being one past the last entry. The others lack the node or mesh that their index calls for.
    const Case cases[] = {
        {"index equal to the list's size", int(prims.size()), custom.get()},
        {"index far past the list", 1000, nullptr},
        {"negative index without a node", -1, nullptr},
        {"custom mesh index without a mesh", 6, nullptr},
        {"entry without a stored mesh", kMissingMeshIndex, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Root count and holder children are both checked because a leftover node could be in
        // either place: parented under the holder, or loose at the top of the scene.
        const std::size_t roots = Scene::rootCount();
        EXPECT_EQ(manager->CreateNewObject(c.index, nullptr, false, c.customMesh), nullptr);
        EXPECT_TRUE(manager->objects_list.empty());
        EXPECT_EQ(steps(), 0);
        EXPECT_EQ(holder->childCount(), 0u);
        EXPECT_EQ(Scene::rootCount(), roots) << "no node is left behind";
    }
    // These two run after the loop because they remove things that creation depends on. Index 4
    // needs the cube builder. Index 2 is then used for the material check, since its own builder
    // is still in place and only the missing material can cause the refusal.
    GeneratorsServices::instance().cube = nullptr;
    EXPECT_EQ(manager->CreateNewObject(4), nullptr) << "a missing builder";
    manager->sculptMat.reset();
    EXPECT_EQ(manager->CreateNewObject(2), nullptr) << "no material to copy";
    EXPECT_TRUE(manager->objects_list.empty());
}

// Validation has to come before any change to a supplied node. The call asks for a new name as
// well, so a node altered first and refused later would show in its name, parent or children.
TEST_F(ObjectCreationTest, RefusedNodeIsLeftAsItWas) {
    Node& parent = Node::create("parent");
    Node& bare = Node::create("Bare", &parent);
    EXPECT_EQ(manager->CreateNewObject(-1, &bare), nullptr) << "no renderer";

    Node& node = meshNode("Painted", gridMesh(2, 2));
    // The node gets a parent other than the holder, so a move under the holder would be noticed.
    node.setParent(&parent, false);
    // A 2 by 2 grid has four vertices; three colours cannot cover it, and that mismatch is what
    // gets the call refused.
    std::vector<Color> tooFew(3, Color::red);
    EXPECT_EQ(manager->CreateNewObject(-1, &node, false, nullptr, Type::topology, tooFew, true, "Renamed"), nullptr);
    EXPECT_EQ(node.parent(), &parent);
    EXPECT_EQ(node.name(), "Painted");
    EXPECT_EQ(node.childCount(), 0u) << "no wireframe child";
    EXPECT_TRUE(manager->objects_list.empty());
    EXPECT_EQ(steps(), 0);
}

// The first object is made with the flag off and opens a step. The next two are made with it on
// and add to that step, so three creations count as one.
TEST_F(ObjectCreationTest, CreationsJoinOneUndoStepWhileTheFlagIsSet) {
    Objects* first = manager->CreateNewObject(1);
    manager->add_data_to_current_stack_ = true;
    Objects* second = manager->CreateNewObject(3);
    Objects* third = manager->CreateNewObject(4);
    manager->add_data_to_current_stack_ = false;
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(steps(), 1);

    // One undo takes back all three. The records stay in memory, marked deleted with their nodes
    // inactive, which is why the same pointers can be used again after the redo.
    manager->undoRedo(-1);
    for (Objects* record : {first, second, third}) {
        EXPECT_TRUE(record->deleted);
        EXPECT_FALSE(record->node->activeSelf());
    }
    manager->undoRedo(1);
    for (Objects* record : {first, second, third}) {
        EXPECT_FALSE(record->deleted);
        EXPECT_TRUE(record->node->activeSelf());
    }
    // Without the flag every creation is a step of its own, and undo takes one back at a time.
    manager->CreateNewObject(5);
    EXPECT_EQ(steps(), 2);
}

// The set drops duplicates, so a single repeated id among the 40 creations would leave fewer than
// 40 entries. Ids must also stay within 1111111 to 9999999, both ends included.
TEST_F(ObjectCreationTest, ObjectsNeverShareAnId) {
    std::set<int> ids;
    for (int i = 0; i < 40; ++i) {
        Objects* record = manager->CreateNewObject(1, nullptr, false, nullptr, Type::topology, std::nullopt, false);
        ASSERT_TRUE(record);
        EXPECT_GE(record->id, 1111111);
        EXPECT_LE(record->id, 9999999);
        ids.insert(record->id);
    }
    EXPECT_EQ(ids.size(), 40u);
}

TEST_F(ObjectCreationTest, SculptableObjectsTakeTheGlobalOrTheirOwnMaterialKindAndMatcap) {
    std::vector<int> matcapsAsked;
    // The hook notes each index asked for and returns a null texture, which must not stop the
    // creation. Two objects give two requests for index 0, whichever material kind applies.
    manager->hooks.matcapTexture = [&](int index) {
        matcapsAsked.push_back(index);
        return std::shared_ptr<Texture>();
    };
    // With the toggle on, a new object takes the shader of the global kind, here standard. With it
    // off, the object's own kind decides, which is matcap for a new object, even though the global
    // kind is still standard.
    manager->global_material_type = ObjectsManager::MaterialType::standard;
    manager->toggle_use_global_material = true;
    Objects* global = manager->CreateNewObject(1);
    manager->toggle_use_global_material = false;
    Objects* own = manager->CreateNewObject(1);
    ASSERT_TRUE(global && own);
    EXPECT_EQ(global->material->shader(), manager->shader_standard);
    EXPECT_EQ(own->material->shader(), manager->shader_matcap);
    EXPECT_EQ(matcapsAsked, (std::vector<int>{0, 0}));
}

TEST_F(ObjectCreationTest, PivotMarkerAndWireframeControllerComeFromTheScene) {
    auto pivot = std::make_shared<NodeTemplate>("pivot");
    // The template is deliberately off centre and inactive. The checks below can then only pass if
    // creation moves the copy to the object's local origin and switches it on.
    pivot->root().transform().setLocalPosition({5, 5, 5});
    pivot->root().setActive(false);
    manager->template_pivot = pivot;
    Objects* seen = nullptr;
    // The returned component only has to be some Component, so a plain renderer will do. Keeping
    // the record's address shows that the hook is given the same record the caller receives.
    manager->hooks.wireframeAddController = [&](Node& wireframe, Objects& record) -> Component* {
        seen = &record;
        return &wireframe.addComponent<MeshRenderer>();
    };
    Objects* record = manager->CreateNewObject(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(seen, record);
    Node* marker = record->node->findChild("pivot");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().localPosition(), Vector3::zero);

    Objects* light = creator->create_new_light(0);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->node->findChild("pivot"), nullptr) << "only sculptable objects get a marker";
    EXPECT_EQ(light->node->findChild("wireframe"), nullptr);
}

// Three calls give two rows: index 1000 creates nothing and so must not build a row. The light
// shows that the creator's objects reach the same hook as the manager's.
TEST_F(ObjectCreationTest, RowIsBuiltOnceForEveryCreation) {
    std::vector<std::string> rows;
    manager->hooks.objectListBuildButton = [&](Objects& record) { rows.push_back(record.name()); };
    manager->CreateNewObject(4);
    creator->create_new_light(1);
    manager->CreateNewObject(1000);
    EXPECT_EQ(rows, (std::vector<std::string>{"Cube", "Spot light"}));
}

// The special kinds.

TEST_F(ObjectCreationTest, LightsStandAboveTheOriginNamedAfterTheirTypeAndShineAsThatType) {
    struct Row {
        int type;
        const char* name;
        LightType platform;
    };
    std::vector<Objects*> linked;
    // Whatever component this hook returns is kept by the record as objectLight_Directional.
    // Returning the node's own renderer gives the loop a known pointer to compare with, for all
    // three light types.
    manager->hooks.lightDisplayLink = [&](Node& node, Objects& record) -> Component* {
        linked.push_back(&record);
        return node.getComponent<MeshRenderer>();
    };
    int panelRefreshes = 0;
    // Only calls that pass true are counted, so a total of 3 means one such refresh for each light
    // created.
    manager->hooks.lightPanelUpdateUi = [&](bool groups) { panelRefreshes += groups ? 1 : 0; };
    for (const Row& row : {Row{0, "Directional light", LightType::Directional}, Row{1, "Spot light", LightType::Spot},
                           Row{2, "Point light", LightType::Point}}) {
        SCOPED_TRACE(row.name);
        Objects* light = creator->create_new_light(row.type);
        ASSERT_TRUE(light);
        EXPECT_EQ(light->name(), row.name);
        EXPECT_EQ(light->object_type, Type::light);
        EXPECT_EQ(light->node->transform().position(), Vector3(0, 5, 0));
        EXPECT_EQ(light->position, Vector3(0, 5, 0));
        EXPECT_EQ(light->light_type, row.type);
        EXPECT_EQ(manager->currentObject, light);
        EXPECT_EQ(light->mesh->vertexCount(), 0u);
        EXPECT_NE(light->material, creator->sculptMat);
        ASSERT_TRUE(light->light);
        // The light component belongs on the child named "light", not on the object's own node.
        EXPECT_EQ(&light->light->node(), light->node->findChild("light"));
        EXPECT_EQ(light->light->type, row.platform);
        EXPECT_EQ(light->light->shadows, LightShadows::Hard) << "hard shadows by default";
        EXPECT_EQ(light->light_intencity, 1.0f);
        EXPECT_EQ(light->light_range, 10.0f);
        EXPECT_EQ(light->light_spot_angle, 30.0f);
        EXPECT_EQ(light->light_color, Color::white);
        EXPECT_EQ(linked.back(), light);
        EXPECT_EQ(light->objectLight_Directional.get(), light->node->getComponent<MeshRenderer>());
    }
    EXPECT_EQ(panelRefreshes, 3);
    // The types run from 0 to 2. The values just outside on either side are refused, and the list
    // still holds only the three lights.
    EXPECT_EQ(creator->create_new_light(3), nullptr);
    EXPECT_EQ(creator->create_new_light(-1), nullptr);
    EXPECT_EQ(manager->objects_list.size(), 3u);
}

// Both kinds start without vertices but differ in type: the array gets no wireframe child, while
// the empty object is of the topology type and gets one. Each creation is an undo step, two in
// all.
TEST_F(ObjectCreationTest, ArrayAndEmptyObjectStandAtTheOriginWithEmptyMeshes) {
    Objects* array = creator->create_new_array(3);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->name(), "Array");
    EXPECT_EQ(array->object_type, Type::array);
    EXPECT_EQ(array->node->transform().position(), Vector3::zero);
    EXPECT_EQ(array->mesh->vertexCount(), 0u);
    EXPECT_EQ(array->node->findChild("wireframe"), nullptr);

    const int redrawsBefore = redraws;
    Objects* empty = creator->create_empty_object();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name(), "Empty");
    EXPECT_EQ(empty->object_type, Type::topology);
    EXPECT_EQ(empty->mesh->vertexCount(), 0u);
    EXPECT_TRUE(empty->node->findChild("wireframe"));
    // At least one redraw has to be requested; the exact number is left open.
    EXPECT_GT(redraws, redrawsBefore);
    EXPECT_EQ(manager->currentObject, empty);
    EXPECT_EQ(steps(), 2);
}

// An empty mesh has no vertices, indices or colours. The second half calls setIndex on a mesh
// without geometry, which must still end up dynamic.
TEST_F(ObjectCreationTest, NewEmptyMeshHasNothingAndSetIndexMarksDynamic) {
    const std::shared_ptr<Mesh> mesh = ObjectsCreator::new_empty_mesh();
    EXPECT_EQ(mesh->vertexCount(), 0u);
    EXPECT_TRUE(mesh->indices().empty());
    EXPECT_TRUE(mesh->colors().empty());
    Mesh generated;
    meshExtension::setIndex(generated);
    EXPECT_TRUE(generated.isDynamic());
}

TEST_F(ObjectCreationTest, ShadowBoxHasThreeColouredWallsAndKeepsItsOwnMaterial) {
    Node* setUpNode = nullptr;
    Objects* setUpRecord = nullptr;
    int setUpResolution = 0, setUps = 0;
    // Captures what the set-up service receives. It has to run exactly once, with the node and
    // record that the caller gets back and the resolution that was asked for.
    GeneratorsServices::instance().shadowBoxSetUp = [&](Node& node, Objects& record, int resolution) {
        setUpNode = &node;
        setUpRecord = &record;
        setUpResolution = resolution;
        ++setUps;
    };
    constexpr int kResolution = 5;
    Objects* box = creator->create_shadow_box(kResolution);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "Shadow box");
    EXPECT_EQ(box->object_type, Type::shadow_box);
    EXPECT_TRUE(box->self_material);
    ASSERT_TRUE(box->shadow_box_params);
    EXPECT_EQ(box->shadow_box_params->resolution, kResolution);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(setUpNode, box->node.get());
    EXPECT_EQ(setUpRecord, box);
    EXPECT_EQ(setUpResolution, kResolution);
    EXPECT_EQ(box->material->shader(), creator->mat_shadow_box->shader());
    EXPECT_NE(box->material, creator->mat_shadow_box);

    // Each wall: res x res vertices of its colour on its plane, spanning 8 x 8.
    struct Wall {
        Color colour;
        int axis;  // 0 x, 1 y, 2 z
        float at;
    };
    // Each wall is flat on one axis: blue at z = 4, green at y = -4 and red at x = 4. With a
    // resolution of 5 that makes 3 * 5 * 5 = 75 vertices.
    const Wall walls[] = {{Color::blue, 2, 4.0f}, {Color::green, 1, -4.0f}, {Color::red, 0, 4.0f}};
    const std::span<const Vector3> vertices = box->mesh->vertices();
    const std::span<const Color> colours = box->mesh->colors();
    ASSERT_EQ(vertices.size(), std::size_t(3 * kResolution * kResolution));
    EXPECT_EQ(box->colors, std::vector<Color>(colours.begin(), colours.end()));
    for (const Wall& wall : walls) {
        int count = 0;
        // The limits start far outside the box so that the first matching vertex replaces both.
        float low = 1e9f, high = -1e9f;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            // Colour is what assigns a vertex to a wall, so the three walls can be checked
            // whatever order they take in the mesh.
            if (colours[v] != wall.colour) continue;
            ++count;
            EXPECT_NEAR(vertices[v][wall.axis], wall.at, 1e-4f);
            // Picks an axis that lies in the wall by stepping to the next one and wrapping round.
            // For the blue wall, (2 + 1) % 3 = 0, so its extent is measured along x and must run
            // from -4 to 4.
            const float other = vertices[v][(wall.axis + 1) % 3];
            low = std::min(low, other);
            high = std::max(high, other);
        }
        EXPECT_EQ(count, kResolution * kResolution);
        EXPECT_NEAR(low, -4.0f, 1e-4f);
        EXPECT_NEAR(high, 4.0f, 1e-4f);
    }
    // Its own material: material-kind changes pass it by.
    box->set_material(ObjectsManager::MaterialType::standard);
    EXPECT_EQ(box->materialType, ObjectsManager::MaterialType::matcap);
    EXPECT_EQ(box->material->shader(), creator->mat_shadow_box->shader());

    // One vertex per side is too few to span a wall, and zero, negative and over-limit values are
    // refused too. The limit is read from the creator, so the last case follows if that constant
    // changes.
    for (int bad : {1, 0, -3, ObjectsCreator::kMaxShadowBoxResolution + 1}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(creator->create_shadow_box(bad), nullptr);
    }
    EXPECT_EQ(manager->objects_list.size(), 1u);
}

TEST_F(ObjectCreationTest, TubeIsACappedTenSidedSculptableTubeAlongX) {
    creator->template_tube = rendererTemplate("tube");
    // Tube creation needs this conversion function, so it is installed just for the call and
    // cleared afterwards. The test of missing templates relies on finding it unset.
    MeshOpsServices::instance().DMeshToSceneMesh = &DMesh3Functions::DMeshToSceneMesh;
    std::vector<std::string> logged;
    const ListenerId listener = Log::messageReceived().add([&](const LogMessage& m) { logged.push_back(m.message); });
    Objects* tube = creator->create_tube();
    // The listener writes into a local vector and must be removed before that vector goes away.
    // This happens ahead of the first ASSERT, which would leave the function early on failure.
    Log::messageReceived().remove(listener);
    MeshOpsServices::instance().DMeshToSceneMesh = nullptr;

    ASSERT_TRUE(tube);
    EXPECT_EQ(tube->name(), "Tube");
    EXPECT_EQ(tube->object_type, Type::topology);
    EXPECT_TRUE(tube->node->activeSelf());
    EXPECT_TRUE(tube->node->findChild("wireframe"));
    EXPECT_EQ(manager->currentObject, tube);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(tube->material->shader(), manager->shader_matcap);
    EXPECT_NE(tube->material, manager->sculptMat);
    // Ten rings of ten shared vertices and two cap centres; every ring vertex 1 from the x axis.
    const std::span<const Vector3> vertices = tube->mesh->vertices();
    // Ten rings of ten vertices plus two cap centres make 102. The rings come first, so the loop
    // below stops at 100 and leaves the centres out.
    ASSERT_EQ(vertices.size(), 102u);
    EXPECT_EQ(tube->mesh->normals().size(), vertices.size());
    for (std::size_t v = 0; v < 100; ++v) {
        EXPECT_NEAR(std::hypot(vertices[v].y, vertices[v].z), 1.0f, 1e-4f) << v;
        // Integer division turns a vertex index into its ring number, and the rings are one unit
        // apart: vertex 37 is on ring 3, at x = 3.
        EXPECT_NEAR(vertices[v].x, float(v / 10), 1e-4f) << v;
    }
    // Nine gaps between rings, ten sides each, two triangles a side, make 180 triangles. The caps
    // add ten each, giving 200 triangles and 600 indices.
    EXPECT_EQ(tube->mesh->indices().size(), std::size_t(3 * (9 * 10 * 2 + 2 * 10))) << "sides and both caps";
    const std::vector<std::string> expected{"tube start", "tube m", "tube mm", "tube end"};
    std::vector<std::string> tubeLines;
    // Creation may log other messages, so only lines starting with "tube" are kept. Their order is
    // preserved and compared.
    for (const std::string& line : logged)
        if (line.starts_with("tube")) tubeLines.push_back(line);
    EXPECT_EQ(tubeLines, expected);
}

// Each kind loses something it needs, and each call must return null without adding an object or a
// scene root. The array still has a template, but one without a renderer, which is refused just
// like a missing one.
TEST_F(ObjectCreationTest, SpecialKindsRefuseWithoutTheirTemplates) {
    creator->template_light.reset();
    creator->template_array = std::make_shared<NodeTemplate>("no renderer");
    creator->template_shadow_box.reset();
    const std::size_t roots = Scene::rootCount();
    EXPECT_EQ(creator->create_new_light(0), nullptr);
    EXPECT_EQ(creator->create_new_array(0), nullptr);
    EXPECT_EQ(creator->create_shadow_box(8), nullptr);
    EXPECT_EQ(creator->create_tube(), nullptr) << "no tube template";
    // Supplying the template removes the first reason for refusal, so this second null can only
    // come from the missing conversion function.
    creator->template_tube = rendererTemplate("tube");
    EXPECT_EQ(creator->create_tube(), nullptr) << "no kernel mesh conversion";
    EXPECT_EQ(Scene::rootCount(), roots);
    EXPECT_TRUE(manager->objects_list.empty());
}

}  // namespace
}  // namespace morvane::objects_test
