/*
 * Exercises the commands that act on scene objects: duplicating, deleting, hiding, ticking,
 * renaming and flashing. Tests create records through the manager, call a command and then look at
 * the record, its node, the undo step count and the open toasts. Deleting marks a record and hides
 * its node but leaves it in the list, which is why tests go on reading records after a delete or
 * an undo. Hooks installed on the manager capture what would otherwise go to the user interface.
 */
#include "CreationTestSupport.h"
#include "FeedbackTestSupport.h"

#include "core/NativeNative.h"
#include "platform/canvas/Canvas.h"
#include "platform/device/DevicePlugins.h"
#include "platform/gfx/DrawQueue.h"

namespace morvane::objects_test {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

/// Object creation with the English texts and toasts, whose messages are read back.
class ObjectCommandsTest : public CreationFixture {
protected:
    void SetUp() override {
        CreationFixture::SetUp();
        // Toasts are compared as English text, so the stored-language hook is cleared before the
        // translator exists.
        Translator::storedLanguage = nullptr;
        Node& canvas = Node::create("Canvas");
        canvas.setTag("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>().fitToScreen();
        Node::create("translator").addComponent<Translator>(
            Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
        // Added after the translator, and given the canvas on which the toasts are to open.
        canvas.addComponent<popMessage>(test::toastTemplate(), &canvas);
        manager->hooks.objectListUpdateButton = [this](Objects& record) { updatedRows.push_back(record.name()); };
        frame();
    }
    void TearDown() override {
        popMessage::unregister();
        // The draw queue is a singleton whose size the flash tests count, so entries left by one
        // test would show up in the next.
        DrawQueue::instance().clear();
        CreationFixture::TearDown();
    }

    std::vector<std::string> toasts() const { return test::openToastTexts(); }

    Objects& sphere(const std::string& name = "Sphere") {
        // The explicit name lets a test decide which numbers are already taken. The list holds
        // records by pointer, so the returned reference stays usable while more objects are
        // created, until the record is destroyed or the list cleared.
        Objects* record = manager->CreateNewObject(1, nullptr, false, nullptr, Type::topology, std::nullopt, true, name);
        EXPECT_TRUE(record);
        return *record;
    }

    /// A record named `name` with the kind `type` over a small grid.
    Objects& ofKind(Type type, const std::string& name) {
        // Passes a ready mesh node together with -1, where sphere() passes 1 and no node.
        Objects* record = manager->CreateNewObject(-1, &meshNode(name, gridMesh(2, 2)), false, nullptr, type);
        EXPECT_TRUE(record);
        return *record;
    }

    std::vector<std::string> updatedRows;
};

// Names of copies.

TEST_F(ObjectCommandsTest, FindNameGivesTheFirstNumberNoObjectUses) {
    struct Case {
        const char* what;
        std::vector<const char*> names;
        const char* expected;
    };
    // The number searched for is the lowest free one from 1 up, not the highest plus one: with
    // "Sphere" and "Sphere (2)" taken, 1 is free. The last row shows that the match is exact, as
    // "Sphere(1)" lacks the space and "Sphere (1) (1)" belongs to another source. It also shows
    // that a number is added even when the bare name is unused.
    const Case cases[] = {
        {"only the source", {"Sphere"}, "Sphere (1)"},
        {"copies in order", {"Sphere", "Sphere (1)", "Sphere (2)"}, "Sphere (3)"},
        {"copies out of order", {"Sphere", "Sphere (2)", "Sphere (1)"}, "Sphere (3)"},
        {"copies in reverse", {"Sphere (3)", "Sphere (2)", "Sphere (1)"}, "Sphere (4)"},
        {"a gap", {"Sphere", "Sphere (2)"}, "Sphere (1)"},
        {"a gap after unordered copies", {"Sphere (3)", "Sphere (1)", "Sphere (4)"}, "Sphere (2)"},
        {"other names only", {"Cube", "Sphere(1)", "Sphere (1) (1)"}, "Sphere (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Names from the previous row would count as taken, so each row starts with an empty list.
        manager->clearALl(false);
        for (const char* name : c.names) sphere(name);
        EXPECT_EQ(manager->find_name("Sphere"), c.expected);
    }
}

TEST_F(ObjectCommandsTest, DuplicatesAreNamedAfterTheirSourceWithAFreeNumber) {
    Objects& original = sphere();
    Objects* first = manager->duplicateObject(original);
    Objects* second = manager->duplicateObject(original);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "Sphere (1)");
    EXPECT_EQ(second->name(), "Sphere (2)");
    // The source name is used whole, without stripping its number, so a copy of "Sphere (1)" gets
    // a second suffix.
    Objects* ofCopy = manager->duplicateObject(*first);
    ASSERT_TRUE(ofCopy);
    EXPECT_EQ(ofCopy->name(), "Sphere (1) (1)");
    // A name freed by renaming is used again, whatever the list order.
    manager->applyName("Renamed", *first);
    // The list now reads "Sphere", "Renamed", "Sphere (2)", "Sphere (1) (1)", so 1 is the lowest
    // free number again.
    Objects* third = manager->duplicateObject(original);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->name(), "Sphere (1)");
}

TEST_F(ObjectCommandsTest, DuplicateCopiesTheMeshPaintAndPoseIntoANewCurrentObject) {
    Objects& original = sphere();
    // Pose, gloss, matcap and paint are all moved off plain values, so a copy that merely kept the
    // defaults would fail.
    original.node->transform().setPosition({1, 2, 3});
    original.node->transform().setEulerAngles({0, 45, 0});
    original.node->transform().setLocalScale({2, 1, 1});
    std::vector<float> gloss(original.mesh->vertexCount(), 0.25f);
    original.glossiness = gloss;
    original.matcap_index = 4;
    original.matcap_tint = Color::red;
    std::vector<Color> paint(original.mesh->vertexCount(), Color(0.5f, 0.5f, 0.5f, 0.3f));
    original.mesh->setColors(paint);
    std::vector<int> matcapsSelected;
    manager->hooks.matSelectionSelectMat = [&](int index) { matcapsSelected.push_back(index); };
    const int stepsBefore = steps();

    Objects* copy = manager->duplicateObject(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(manager->currentObject, copy);
    EXPECT_EQ(steps(), stepsBefore + 1);
    // Mesh and material must be separate objects with equal content. If they were shared,
    // sculpting or painting the copy would change the original too.
    EXPECT_NE(copy->mesh, original.mesh);
    EXPECT_NE(copy->material, original.material);
    EXPECT_EQ(std::vector<Vector3>(copy->mesh->vertices().begin(), copy->mesh->vertices().end()),
              std::vector<Vector3>(original.mesh->vertices().begin(), original.mesh->vertices().end()));
    EXPECT_EQ(std::vector<std::uint32_t>(copy->mesh->indices().begin(), copy->mesh->indices().end()),
              std::vector<std::uint32_t>(original.mesh->indices().begin(), original.mesh->indices().end()));
    EXPECT_EQ(std::vector<Color>(copy->mesh->colors().begin(), copy->mesh->colors().end()), paint);
    EXPECT_EQ(copy->glossiness, gloss);
    EXPECT_EQ(copy->node->transform().position(), Vector3(1, 2, 3));
    // The record has its own position field beside the node's transform, and both have to follow
    // the source.
    EXPECT_EQ(copy->position, Vector3(1, 2, 3));
    // Angles may come back slightly rounded, hence the tolerance.
    EXPECT_NEAR(copy->node->transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(copy->node->transform().localScale(), Vector3(2, 1, 1));
    EXPECT_EQ(copy->matcap_index, 4);
    EXPECT_EQ(copy->matcap_tint, Color::red);
    // The matcap choice is announced once, with the copied index.
    EXPECT_EQ(matcapsSelected, std::vector<int>{4});

    // Undo takes the copy away, the original stays.
    manager->undoRedo(-1);
    // Undoing a creation marks the copy as deleted rather than freeing it, so the pointer can
    // still be read here.
    EXPECT_TRUE(copy->deleted);
    EXPECT_FALSE(original.deleted);
    EXPECT_EQ(manager->currentObject, &original);
}

TEST_F(ObjectCommandsTest, DuplicateLightKeepsItsSettingsAndShinesAsItsType) {
    Objects* spot = creator->create_new_light(1);
    ASSERT_TRUE(spot);
    // These are fields of the record; the source's light component is not touched. The values
    // checked on the copy's component further down therefore have to come from the record.
    spot->light_color = Color::green;
    spot->light_range = 25.0f;
    spot->light_spot_angle = 60.0f;
    spot->light_shadows_type = 2;
    spot->light_intencity = 3.0f;
    // Starts at -1 so that a hook that was never called can be told from one that received an
    // axis.
    int mirrored = -1;
    spot->mirrorAxes = 1;
    manager->hooks.mirrorMirrorObject = [&](int axis) { mirrored = axis; };

    Objects* copy = manager->duplicateObject(*spot);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Spot light (1)");
    EXPECT_EQ(copy->object_type, Type::light);
    EXPECT_EQ(copy->light_type, 1);
    ASSERT_TRUE(copy->light);
    EXPECT_NE(copy->light.get(), spot->light.get());
    EXPECT_EQ(copy->light->type, LightType::Spot);
    EXPECT_EQ(copy->light->color, Color::green);
    EXPECT_EQ(copy->light->range, 25.0f);
    EXPECT_EQ(copy->light->spotAngle, 60.0f);
    // Shadow type 2 on the record becomes Soft on the component, as light type 1 becomes Spot.
    EXPECT_EQ(copy->light->shadows, LightShadows::Soft);
    EXPECT_EQ(copy->light->intensity, 3.0f);
    // The spot was never moved in this test, so this is the place where create_new_light put it.
    EXPECT_EQ(copy->node->transform().position(), Vector3(0, 5, 0));
    // The hook's number differs from the field: mirrorAxes 1 arrives as 2.
    EXPECT_EQ(mirrored, 2);
}

TEST_F(ObjectCommandsTest, KindsThatCannotBeDuplicatedSayWhyAndCreateNothing) {
    for (Type type : {Type::hair, Type::particles, Type::shadow_box, Type::array, Type::vdm_plane})
        ofKind(type, "Kind " + std::to_string(int(type)));
    // Taken before the loop, so it visits the original records even if a call were to add one, and
    // the size check afterwards would reveal that.
    const std::size_t count = manager->objects_list.size();
    const int stepsBefore = steps();
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(manager->duplicateObject(*manager->objects_list[i]), nullptr);
    EXPECT_EQ(manager->objects_list.size(), count);
    EXPECT_EQ(steps(), stepsBefore);
    // Five refusals with the same text leave a single toast open.
    EXPECT_EQ(toasts(), std::vector<std::string>{"This object can't be duplicated yet"});

    int liveDuplicates = 0;
    // Metaballs take a different route: the call still returns null, but the work is handed to
    // this service.
    MeshOpsServices::instance().liveBooleanDuplicate = [&](Objects&) { ++liveDuplicates; };
    EXPECT_EQ(manager->duplicateObject(ofKind(Type::metaball, "Ball")), nullptr);
    EXPECT_EQ(liveDuplicates, 1);
}

TEST_F(ObjectCommandsTest, GizmoDuplicateSaysDuplicatedOnlyWhenItDid) {
    ofKind(Type::array, "Array");
    manager->duplicateObjectGizmo();
    EXPECT_EQ(toasts(), std::vector<std::string>{"This object can't be duplicated yet"});
    sphere();
    manager->duplicateObjectGizmo();
    // The first toast is still open, so the list holds both texts in the order they appeared.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"This object can't be duplicated yet", "Duplicated"}));
    // The copy has become the current object, so a further gizmo duplicate would start from it.
    EXPECT_EQ(manager->currentObject->name(), "Sphere (1)");
}

// Deleting.

TEST_F(ObjectCommandsTest, DeleteHidesWithOneUndoStepAndKeepsTheObjectCurrent) {
    Objects& record = sphere();
    const int stepsBefore = steps();
    // Creating the sphere may already have reported a row; clearing leaves just what the deletion
    // reports.
    updatedRows.clear();
    manager->deleteObject(record);
    EXPECT_TRUE(record.deleted);
    // Two things must change together: the flag that later commands check, and the node that is
    // drawn. Undo and redo below have to move both.
    EXPECT_FALSE(record.node->activeSelf());
    EXPECT_EQ(manager->currentObject, &record);
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(updatedRows, std::vector<std::string>{"Sphere"});

    manager->undoRedo(-1);
    EXPECT_FALSE(record.deleted);
    EXPECT_TRUE(record.node->activeSelf());
    manager->undoRedo(1);
    EXPECT_TRUE(record.deleted);
    EXPECT_FALSE(record.node->activeSelf());
}

TEST_F(ObjectCommandsTest, DeletingTheTickedObjectsIsOneUndoStep) {
    // With nothing ticked, the command answers with a toast.
    manager->delete_selected_objects();
    EXPECT_EQ(toasts(), std::vector<std::string>{"No objects selected"});

    Objects& a = sphere("A");
    Objects& b = sphere("B");
    Objects& c = sphere("C");
    Objects& kept = sphere("D");
    // D is left unticked, to show that the command goes by ticks and not by the current object,
    // which is D as the last one created.
    for (Objects* record : {&a, &b, &c}) manager->toggleSelectedObject(*record);
    const int stepsBefore = steps();
    manager->delete_selected_objects();
    EXPECT_EQ(steps(), stepsBefore + 1);
    for (Objects* record : {&a, &b, &c}) EXPECT_TRUE(record->deleted);
    EXPECT_FALSE(kept.deleted);

    // One undo brings back all three, since they were deleted as a single step.
    manager->undoRedo(-1);
    for (Objects* record : {&a, &b, &c}) {
        EXPECT_FALSE(record->deleted);
        EXPECT_TRUE(record->node->activeSelf());
    }
    // Already deleted ones are not deleted again.
    manager->deleteObject(a);
    const int afterA = steps();
    // The ticks outlast the delete and the undo, so A, B and C are still selected while A is
    // already deleted. The new step covers B and C alone; if it included A, the undo below would
    // bring A back as well.
    manager->delete_selected_objects();
    EXPECT_EQ(steps(), afterA + 1);
    manager->undoRedo(-1);
    EXPECT_TRUE(a.deleted);
    EXPECT_FALSE(b.deleted);
}

TEST_F(ObjectCommandsTest, GizmoDeleteSaysDeletedOnceForTheCurrentObject) {
    Objects& record = sphere();
    const int stepsBefore = steps();
    manager->deleteObjectGizmo();
    // The deleted sphere is still the current object, so this second call meets it again. It must
    // add neither a step nor a toast.
    manager->deleteObjectGizmo();
    EXPECT_TRUE(record.deleted);
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Deleted"});
}

// Showing, hiding, ticking, renaming.

TEST_F(ObjectCommandsTest, EyeButtonHidesWithoutAnUndoStep) {
    Objects& record = sphere();
    const int stepsBefore = steps();
    manager->toggleShowHideObject(record);
    // `active` is the user's eye setting and is separate from `deleted`. It follows the node here
    // because the record is not deleted.
    EXPECT_FALSE(record.active);
    EXPECT_FALSE(record.node->activeSelf());
    manager->toggleShowHideObject(record);
    EXPECT_TRUE(record.active);
    EXPECT_TRUE(record.node->activeSelf());
    EXPECT_EQ(steps(), stepsBefore);
}

TEST_F(ObjectCommandsTest, ShowAndHideAllKeepDeletedObjectsHidden) {
    Objects& a = sphere("A");
    Objects& gone = sphere("Gone");
    manager->deleteObject(gone);
    // Menu items go by index: 3 hides all, 2 shows all, 0 ticks all and 1 unticks all.
    manager->objects_menu_more_clicked(3);
    EXPECT_FALSE(a.node->activeSelf());
    EXPECT_FALSE(a.active);
    manager->objects_menu_more_clicked(2);
    EXPECT_TRUE(a.node->activeSelf());
    EXPECT_FALSE(gone.node->activeSelf());
    // Show all sets the eye setting even on a deleted record, yet its node stays off: a node is
    // visible when its record is active and not deleted.
    EXPECT_TRUE(gone.active);

    manager->objects_menu_more_clicked(0);
    EXPECT_TRUE(a.selected);
    EXPECT_FALSE(gone.selected) << "deleted objects are not ticked";
    manager->objects_menu_more_clicked(1);
    EXPECT_FALSE(a.selected);
    manager->objects_menu_more_clicked(9);  // no such item: nothing happens
}

/// Records the one-value dialogs it is asked to show.
class DialogRecorder final : public NativePlugin {
public:
    // Fixed answers fill out the interface; the rename test relies on showDialogue1 alone.
    int getAndroidVersion() override { return 34; }
    bool getifAndroid11() override { return true; }
    std::string getStoragePath(bool) override { return "/tmp"; }
    std::string get_documents_path() override { return "/tmp"; }
    std::string versionCode() override { return "1"; }
    std::string isGooglePlayServicesAvailable() override { return "false"; }
    void showDialogue1(const Dialogue1& dialogue) override { asked.push_back(dialogue); }
    void showDialogue3(const Dialogue3&) override {}
    void pick_image() override {}
    void shareFile(const std::string&, const std::string&) override {}
    void open_morvane_folder(const std::string&) override {}
    void notify_new_render(const std::string&) override {}
    void save_mp4(const std::string&, int, int, const std::string&) override {}

    // Copies of the dialogs in the order they were requested, so the test can check the wording
    // and then answer by hand.
    std::vector<Dialogue1> asked;
};

TEST_F(ObjectCommandsTest, RenameAsksThroughTheNativeDialogAndAcceptsAnyText) {
    auto recorder = std::make_shared<DialogRecorder>();
    DevicePlugins::install({nullptr, recorder, nullptr});
    // A bridge left from before would keep its static instance, so it is dropped and a new one is
    // created after the recorder is installed.
    NativeNative::resetState();
    Node::create("NativeNative").addComponent<NativeNative>();
    frame();
    Objects& record = sphere();
    std::vector<bool> saved;
    manager->hooks.sceneInfoSetSaved = [&](bool s) { saved.push_back(s); };
    const int stepsBefore = steps();

    // Action 0 of the row menu is rename. The object is found by its node's instance id, as with
    // the other row actions.
    manager->objectOptions(record.node->instanceId(), 0);
    ASSERT_EQ(recorder->asked.size(), 1u);
    EXPECT_EQ(recorder->asked[0].value, "Sphere");
    EXPECT_EQ(recorder->asked[0].hint, "Name of the Object");
    // A name is free text, so the dialog must not ask for a number.
    EXPECT_FALSE(recorder->asked[0].isNum);
    // Plays the part of the user confirming the dialog. Until this call the name is unchanged,
    // because asking and renaming are two separate steps.
    NativeNative::instance->Dialogue1Result("Head");
    EXPECT_EQ(record.name(), "Head");
    manager->renameObject(record);
    NativeNative::instance->Dialogue1Result("");
    EXPECT_EQ(record.name(), "") << "an empty name is taken too";
    EXPECT_EQ(steps(), stepsBefore) << "renaming records no undo step";
    // One false for each of the two renames: the scene is marked as unsaved although there is
    // nothing to undo.
    EXPECT_EQ(saved, (std::vector<bool>{false, false}));

    // An answer for an object that is gone changes nothing.
    manager->renameObject(record);
    // The record goes away between question and answer, so the pending answer must not reach into
    // it.
    manager->destroy_object(&record);
    NativeNative::instance->Dialogue1Result("Late");
    EXPECT_TRUE(manager->objects_list.empty());
    // The recorder was installed by this test alone, so it is also removed here.
    DevicePlugins::reset();
    NativeNative::resetState();
}

TEST_F(ObjectCommandsTest, RowMenuDuplicatesAndDeletesByInstanceId) {
    Objects& record = sphere();
    // Action 1 duplicates and action 2 deletes.
    manager->objectOptions(record.node->instanceId(), 1);
    EXPECT_EQ(manager->objects_list.size(), 2u);
    manager->objectOptions(record.node->instanceId(), 2);
    EXPECT_TRUE(record.deleted);
    manager->objectOptions(-5, 2);  // no such object
    manager->objectOptions(record.node->instanceId(), 7);  // no such action
    // Still two: the deleted record keeps its place in the list, and the unknown id and action had
    // no effect.
    EXPECT_EQ(manager->objects_list.size(), 2u);
}

// The selection flash.

TEST_F(ObjectCommandsTest, RowClickMakesCurrentAndFlashesFadingOverFourTenths) {
    Objects& a = sphere("A");
    Objects& b = sphere("B");
    manager->highlight_material = std::make_shared<Material>(testShader("highlight"), "highlight");
    manager->highligh_color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    // B is created last and is already current, so the click is judged by the flash as well as by
    // currentObject.
    b.node->transform().setPosition({4, 0, 0});
    manager->clickedObjBtn(b);
    EXPECT_EQ(manager->currentObject, &b);
    EXPECT_EQ(DrawQueue::instance().size(), 0u) << "the flash waits one frame";

    // One more draw of the mesh per frame at the node's placement, fading by 2.5 per second.
    std::vector<float> alphas;
    // Eight frames of 0.1 s cover 0.8 s, twice the length of the flash, so a flash that failed to
    // end would give too many samples.
    for (int i = 0; i < 8; ++i) {
        frame(0.1);
        // Frames without a flash draw add no sample.
        if (DrawQueue::instance().size() == 0) continue;
        ASSERT_EQ(DrawQueue::instance().size(), 1u);
        alphas.push_back(manager->highlight_material->getColor("_Color").a);
        // Emptied after each sample, so the size check counts the draws of one frame.
        DrawQueue::instance().clear();
    }
    ASSERT_EQ(alphas.size(), 4u);
    // Each frame lowers alpha by 2.5 * 0.1 = 0.25. The fifth value would be 0 and is not drawn,
    // which leaves four samples.
    const float expected[] = {1.0f, 0.75f, 0.5f, 0.25f};
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-4f);
    // The fade changes alpha; the red of the highlight colour stays as it was set.
    EXPECT_EQ(manager->highlight_material->getColor("_Color").r, 1.0f);

    // Other kinds do not flash.
    manager->clickedObjBtn(*creator->create_new_light(0));
    // More than the one-frame wait, so a flash started by the light would have shown itself by
    // now.
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_EQ(DrawQueue::instance().size(), 0u);
    EXPECT_EQ(manager->currentObject->object_type, Type::light);
    (void)a;
}

TEST_F(ObjectCommandsTest, FlashDrawsTheMeshWhereTheNodeIs) {
    Objects& record = sphere();
    manager->highlight_material = std::make_shared<Material>(testShader("highlight"), "highlight");
    record.node->transform().setPosition({4, 0, 0});
    manager->highligh_object(record);
    // One frame is enough for the first draw to be queued.
    frame(0.1);
    Node& eye = Node::create("eye");
    eye.transform().setPosition({0, 0, -10});
    Camera& camera = eye.addComponent<Camera>();
    // Entries are taken for a given camera, so the test needs one even though nothing is rendered.
    const std::vector<DrawQueue::Entry> entries = DrawQueue::instance().take(camera);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].mesh, record.mesh);
    EXPECT_EQ(entries[0].layer, 0);
    // The mesh keeps its local vertices and the matrix does the placing: the local origin lands on
    // the node's position.
    EXPECT_EQ(entries[0].matrix.MultiplyPoint(Vector3::zero), Vector3(4, 0, 0));
    // A flash of an object destroyed meanwhile just ends.
    manager->highligh_object(record);
    // Destroyed while its flash is still due. The frames that follow must run through without
    // using the freed record.
    manager->destroy_object(&record);
    for (int i = 0; i < 3; ++i) frame(0.1);
}

}  // namespace
}  // namespace morvane::objects_test
