// Opening and importing projects: the rebuilt scene, selection, ids, matcaps, undo, the
// camera switch, the start-up reopen, and damaged files that must leave the scene alone.

#include "ProjectSceneFixture.h"
#include "ProjectTestScenes.h"

#include "platform/store/Base64.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"
#include "projects/ProjectObjectBuilder.h"
#include "projects/ProjectReader.h"
#include "projects/ProjectWriter.h"
#include "ui/myToggle.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Gives each test a scene with a LoadProject component that has already run its first frame
// without opening anything, so that the tests start their loads themselves.
class LoadProjectTest : public test::ProjectSceneFixture {
protected:
    void SetUp() override {
        ProjectSceneFixture::SetUp();
        loader = &Node::create("LoadProject").addComponent<LoadProject>();
        // Must be set before the first frame, which is when the component would reopen the last
        // project. StartUpReopenTest leaves the switch alone for that reason.
        loader->load_last_project = false;
        frame();
    }
    // Writes the record straight to the storage folder, not through SaveProject, and returns the
    // path to load. It checks with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string write(const ProjectRecord& record, const std::string& name, bool compress = false) {
        const fs::path path = storage / (name + ".morvane_pro");
        EXPECT_TRUE(Files::writeText(path, ProjectWriter::toText(record, compress)));
        return path.string();
    }
    // Starts a load and runs frames until it ends, whether it succeeded or failed; callers read
    // lastOutcome for that. A failed ASSERT leaves this helper only, and the calling test goes on.
    void loadAndWait(const std::string& path, bool import) {
        ASSERT_TRUE(loader->load_project(path, false, import));
        ASSERT_TRUE(frameUntil([] { return !LoadProject::isLoading; }));
    }
    // A copy of the first golden object under another name and id, so that it has valid geometry
    // and a test changes just the fields it is about.
    static ProjectObject meshEntry(const std::string& name, std::int32_t id) {
        ProjectObject o = test::goldenScene().objects[0];
        o.name = name;
        o.id = id;
        o.mirrorAxes = -1;
        return o;
    }
    // Returns the first object with this name, or null. The manager's list keeps ownership, so the
    // pointer is good only while the object stays in that list. Objects marked deleted are found
    // too.
    ObjectsManager::Objects* find(const std::string& name) const {
        for (const auto& record : manager->objects_list)
            if (record->name() == name) return record.get();
        return nullptr;
    }

    LoadProject* loader = nullptr;
};

TEST_F(LoadProjectTest, OpenReplacesTheSceneWithTheFilesObjects) {
    addMesh("Old");
    const std::string path = write(test::goldenScene(), "golden");
    loadAndWait(path, false);

    EXPECT_EQ(loader->lastOutcome, LoadProject::Outcome::Loaded);
    EXPECT_EQ(objectNames(), (std::vector<std::string>{"Cube \"A\"", "Sun"}));
    const ObjectsManager::Objects& cube = *find("Cube \"A\"");
    // The record needs a name of its own because entry refers into its object list.
    const ProjectRecord golden = test::goldenScene();
    const ProjectObject& entry = golden.objects[0];
    EXPECT_EQ(cube.id, 1234567);
    EXPECT_EQ(std::vector<Vector3>(cube.mesh->vertices().begin(), cube.mesh->vertices().end()), entry.vertices);
    EXPECT_EQ(std::vector<std::uint32_t>(cube.mesh->indices().begin(), cube.mesh->indices().end()), entry.triangles);
    EXPECT_EQ(std::vector<Color>(cube.mesh->colors().begin(), cube.mesh->colors().end()), entry.colors);
    EXPECT_EQ(cube.glossiness, entry.glossiness);
    EXPECT_EQ(cube.metalness, entry.metalness);
    EXPECT_EQ(cube.materialType, ObjectsManager::MaterialType::standard);
    EXPECT_EQ(cube.matcap_index, 2);
    EXPECT_EQ(cube.matcap_tint, entry.matcap_tint);
    EXPECT_EQ(cube.node->transform().position(), entry.position);

    const ObjectsManager::Objects& sun = *find("Sun");
    EXPECT_EQ(sun.object_type, ObjectsManager::Object_type::light);
    EXPECT_EQ(sun.light_type, 1);
    EXPECT_EQ(sun.light_range, 20.0f);
    ASSERT_TRUE(sun.light);
    EXPECT_EQ(sun.light->type, LightType::Spot);
    EXPECT_EQ(sun.light->shadows, LightShadows::Soft);

    EXPECT_EQ(manager->currentObject, &cube);  // selected_object_id
    // Opening leaves no undo steps behind, so undo cannot lead back to the replaced scene.
    EXPECT_TRUE(manager->globalMeshData.empty());
    EXPECT_EQ(projectName, "golden");
    EXPECT_TRUE(saved);
    EXPECT_EQ(lastProject, path);
}

TEST_F(LoadProjectTest, SelectionFallsBackToTheFirstObject) {
    // Neither value is the id of an object in the file: the ids are 1111111 and 2222222. In both
    // cases the first object is selected.
    for (const std::int32_t selected : {-1, 7777777}) {
        SCOPED_TRACE(selected);
        ProjectRecord record;
        record.info.selected_object_id = selected;
        record.objects = {meshEntry("one", 1111111), meshEntry("two", 2222222)};
        loadAndWait(write(record, "select"), false);
        ASSERT_TRUE(manager->currentObject);
        EXPECT_EQ(manager->currentObject->name(), "one");
    }
}

TEST_F(LoadProjectTest, OutOfRangeValuesFallBackToDefaults) {
    // With four matcaps the valid indices are 0 to 3, so -3 and 4 both fall back to 0, while 3,
    // the last valid one, stays.
    ProjectsServices::instance().matcapCount = [] { return 4; };
    ProjectRecord record;
    record.objects = {meshEntry("low", -1), meshEntry("high", 1234560), meshEntry("fine", 3333333)};
    record.objects[0].matcap_index = -3;
    record.objects[1].matcap_index = 4;
    record.objects[2].matcap_index = 3;
    record.objects[1].materialType = 9;
    // Four zeros are no rotation, as they cannot be scaled to unit length; identity is expected in
    // their place.
    record.objects[0].rotation = {0, 0, 0, 0};
    loadAndWait(write(record, "ranges"), false);
    EXPECT_EQ(find("low")->matcap_index, 0);
    EXPECT_EQ(find("high")->matcap_index, 0);
    EXPECT_EQ(find("fine")->matcap_index, 3);
    EXPECT_EQ(find("high")->materialType, ObjectsManager::MaterialType::matcap);
    EXPECT_EQ(find("low")->node->transform().rotation(), Quaternion::identity);
    // -1 and an id with a zero digit get fresh seven-digit ids.
    EXPECT_TRUE(ProjectObjectBuilder::validId(find("low")->id));
    EXPECT_TRUE(ProjectObjectBuilder::validId(find("high")->id));
    EXPECT_EQ(find("fine")->id, 3333333);
}

// An object of another kind gets no scene object and cannot be selected, but the loader holds its
// record in kept, and a toast tells the user.
TEST_F(LoadProjectTest, OnlyMeshesAndLightsAreRebuilt) {
    ProjectRecord record;
    record.objects = {meshEntry("ball", 1111111)};
    record.objects[0].type = int(ObjectsManager::Object_type::metaball);
    loadAndWait(write(record, "metaball"), false);
    EXPECT_TRUE(manager->objects_list.empty());
    EXPECT_EQ(manager->currentObject, nullptr);
    EXPECT_EQ(loader->kept.size(), 1u);
    EXPECT_TRUE(toasted("objects_kept_unshown") || toasted("kept and saved")) << testing::PrintToString(toasts());
}

// Open, then save: every kind the writer writes comes back, the ones not rebuilt unchanged.
TEST_F(LoadProjectTest, OpenThenSaveKeepsObjectsOfEveryKind) {
    ProjectRecord record;
    record.info.name = "kinds";
    const std::vector<int> kinds{0, 1, 2, 3, 4, 5, 6, 7, 42};
    for (const int kind : kinds) {
        // The ids run from 1111111 to 1111118 and have no zero digit. Kind 42 gives 42 % 8 = 2 and
        // so shares id 1111113 with kind 2; both are kept records and have to come back with that
        // id.
        ProjectObject o = meshEntry("kind " + std::to_string(kind), 1111111 + kind % 8);
        o.type = kind;
        o.active = kind % 2 == 0;
        o.matcap_rotation = 0.25f * float(kind);
        o.mirrorAxes = kind % 3;
        o.light_range = 3.5f + float(kind);  // kept as written, even where only lights use it
        o.material = kind;
        record.objects.push_back(std::move(o));
    }
    loadAndWait(write(record, "kinds"), false);
    EXPECT_EQ(objectNames(), (std::vector<std::string>{"kind 0", "kind 1"}));
    // Nine kinds less the mesh and the light leaves seven kept records.
    EXPECT_EQ(loader->kept.size(), kinds.size() - 2);

    SaveProject& saver = Node::create("SaveProject").addComponent<SaveProject>();
    saver.save_project(projectName, false);
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    ProjectReadResult saved = ProjectReader::readFile(projects() / "kinds.morvane_pro");
    ASSERT_TRUE(saved.project) << saved.error;
    const std::vector<ProjectObject>& objects = saved.project->objects;
    ASSERT_EQ(objects.size(), kinds.size());
    EXPECT_EQ(objects[0].name, "kind 0");
    EXPECT_EQ(objects[0].vertices, record.objects[0].vertices);
    EXPECT_EQ(objects[1].type, 1);
    EXPECT_EQ(objects[1].light_range, record.objects[1].light_range);
    // Positions can be compared directly: the two rebuilt kinds come first in the file, and the
    // kept ones follow in their old order. These must be equal as whole records, while the mesh
    // and light are compared by a few fields.
    for (std::size_t i = 2; i < kinds.size(); ++i) EXPECT_EQ(objects[i], record.objects[i]) << "kind " << kinds[i];

    // An import adds its own; clearing the scene for a new one drops them all.
    loadAndWait(write(record, "more"), true);
    // The import adds its seven kept records to the seven from the open, 14 in all, although they
    // are the same.
    EXPECT_EQ(loader->kept.size(), 2 * (kinds.size() - 2));
    manager->clearALl(true);
    // Clearing the scene must empty kept as well, or the next project saved would contain objects
    // from the one before.
    EXPECT_EQ(loader->kept.size(), 0u);
    saver.save_project("fresh", false);
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    saved = ProjectReader::readFile(projects() / "fresh.morvane_pro");
    ASSERT_TRUE(saved.project) << saved.error;
    EXPECT_TRUE(saved.project->objects.empty());
}

TEST_F(LoadProjectTest, ASaveAsOfTheSelectionLeavesTheKeptObjectsOut) {
    ProjectRecord record;
    record.objects = {meshEntry("mesh", 1111111), meshEntry("hair", 2222222)};
    record.objects[1].type = int(ObjectsManager::Object_type::hair);
    loadAndWait(write(record, "two"), false);
    // Marks the mesh, the one object the scene shows. The hair record is in kept and has nothing
    // to select.
    manager->objects_list.front()->selected = true;
    SaveProject& saver = Node::create("SaveProject").addComponent<SaveProject>();
    myToggle& selectedOnly = Node::create("selected only").addComponent<myToggle>();
    selectedOnly.isOn = true;
    saver.toggle_selected_only = &selectedOnly;
    // The selection limits the file when save_as and the toggle are both set; an ordinary save, as
    // in the test above, writes the kept records too.
    saver.save_as = true;
    saver.save_project("part", false);
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    const ProjectReadResult saved = ProjectReader::readFile(projects() / "part.morvane_pro");
    ASSERT_TRUE(saved.project) << saved.error;
    ASSERT_EQ(saved.project->objects.size(), 1u);
    EXPECT_EQ(saved.project->objects[0].name, "mesh");
    EXPECT_EQ(loader->kept.size(), 1u) << "the scene still holds it";
}

// Importing adds to the scene and leaves the selection, the project name and the present objects
// alone. It also marks the scene as unsaved, which is why saved is set to true first.
TEST_F(LoadProjectTest, ImportAddsOneUndoStepKeepsTheSceneAndRenewsClashingIds) {
    ObjectsManager::Objects& mine = addMesh("Mine");
    manager->setCurrentObject(&mine);
    projectName = "scene";
    saved = true;
    ProjectRecord record;
    // "a" takes the id of the object already in the scene, so the import has to give it a new one.
    record.objects = {meshEntry("a", mine.id), meshEntry("b", 2222222), meshEntry("c", 3333333)};
    const std::size_t steps = manager->globalMeshData.size();
    loadAndWait(write(record, "three"), true);

    EXPECT_EQ(objectNames(), (std::vector<std::string>{"Mine", "a", "b", "c"}));
    EXPECT_NE(find("a")->id, mine.id);
    EXPECT_TRUE(ProjectObjectBuilder::validId(find("a")->id));
    EXPECT_EQ(manager->currentObject, &mine);
    EXPECT_EQ(projectName, "scene");
    EXPECT_FALSE(saved);
    // Three imported objects make one undo step, so a single undo takes them all back.
    EXPECT_EQ(manager->globalMeshData.size(), steps + 1);
    manager->undoRedo(-1);
    // Undo marks the objects as deleted and leaves them in the list, which is why find() still
    // returns them.
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(find(name)->deleted) << name;
    EXPECT_FALSE(find("Mine")->deleted);
}

TEST_F(LoadProjectTest, CameraIsRestoredOnlyWithTheSwitchOn) {
    Node& pivot = Node::create("pivot");
    // The camera components sit on the child, while the saved position and rotation are applied to
    // its parent, the pivot.
    Node& eye = Node::create("eye", &pivot);
    Cam& cam = eye.addComponent<Cam>();
    Navigation& navigation = eye.addComponent<Navigation>();
    // Cam registers itself as Cam::dis by the end of this frame, so the frame has to come before
    // the first load.
    frame();
    ASSERT_EQ(Cam::dis, &cam);
    ProjectRecord record = test::goldenScene();
    const std::string path = write(record, "camera");

    // A position unlike the one in the file shows whether the load moved the pivot. With no toggle
    // assigned it has to stay.
    pivot.transform().setPosition({5, 5, 5});
    loadAndWait(path, false);
    EXPECT_EQ(pivot.transform().position(), Vector3(5, 5, 5));

    myToggle& restore = Node::create("restore").addComponent<myToggle>();
    restore.isOn = true;
    loader->toggle_cemara_reset = &restore;
    loadAndWait(path, false);
    EXPECT_EQ(pivot.transform().position(), record.info.camera_position);
    // The dot product of two unit quaternions is 1 when they are the same rotation; the tolerance
    // allows for rounding.
    EXPECT_NEAR(Quaternion::Dot(pivot.transform().rotation(), record.info.camera_rotation), 1.0f, 1e-5f);
    EXPECT_EQ(navigation.zoom, record.info.camera_zoom);
}

// Each damaged file gives the message and leaves the scene, in both modes.
TEST_F(LoadProjectTest, DamagedFilesLeaveTheSceneAsItWas) {
    const std::string plain = ProjectWriter::toText(test::goldenScene(), false);
    const std::string compressed = ProjectWriter::toText(test::goldenScene(), true);
    std::string wrongCount = compressed;
    {
        // Flips the lowest bit of the first decoded byte and encodes the result again. The text
        // stays valid Base64, so the fault lies in the data it carries and not in the encoding.
        auto bytes = *base64Decode(compressed);
        bytes[0] ^= 1;
        wrongCount = base64Encode(bytes);
    }
    std::string badIndex = plain;
    // The replacement is as long as the original and keeps the JSON well formed, so just the index
    // is wrong. If the golden text lacked "[0,1,2]", find would give npos and replace would throw.
    badIndex.replace(badIndex.find("[0,1,2]"), 7, "[0,1,9]");
    const std::vector<std::pair<const char*, std::string>> files = {
        {"truncated", plain.substr(0, plain.size() - 10)},
        {"truncated compressed", compressed.substr(0, compressed.size() - 8)},
        {"wrong count", wrongCount},
        {"bad index", badIndex},
        {"leading blank", " " + plain},
    };
    ObjectsManager::Objects& mine = addMesh("Mine");
    manager->setCurrentObject(&mine);
    projectName = "scene";
    lastProject = "kept";
    const std::size_t steps = manager->globalMeshData.size();
    // Five files in two modes make ten loads into the same scene, so anything a failed load left
    // behind would also show up in the rounds after it.
    for (const auto& [name, text] : files) {
        for (const bool import : {false, true}) {
            SCOPED_TRACE(std::string(name) + (import ? " import" : " open"));
            const fs::path path = storage / "bad.morvane_pro";
            ASSERT_TRUE(Files::writeText(path, text));
            loadAndWait(path.string(), import);
            EXPECT_EQ(loader->lastOutcome, LoadProject::Outcome::Failed);
            // The toast names the file and the reason the log has, and stays long enough to read.
            const std::string reason = ProjectReader::readFile(path).error;
            ASSERT_FALSE(reason.empty());
            const std::vector<std::string> shown = toasts();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), "failed to load project. \"bad.morvane_pro\": " + reason);
            EXPECT_GE(popMessageInstance::waitFor(shown.back(), 0.0f), 3.5f) << shown.back();
            EXPECT_EQ(objectNames(), std::vector<std::string>{"Mine"});
            EXPECT_EQ(manager->currentObject, &mine);
            EXPECT_EQ(manager->globalMeshData.size(), steps);
            EXPECT_EQ(projectName, "scene");
            EXPECT_EQ(lastProject, "kept");
        }
    }
}

TEST_F(LoadProjectTest, OpenWhileSavingIsRefused) {
    addMesh("Mine");
    // Stands in for a save in progress. The flag is static, so it is set back right after the
    // call, or it would block loads in later tests.
    SaveProject::isSaving = true;
    // The file is valid, so the refusal comes from the running save alone.
    EXPECT_FALSE(loader->load_project(write(test::goldenScene(), "g"), false, false));
    SaveProject::isSaving = false;
    EXPECT_TRUE(toasted("Saving, please wait..."));
    EXPECT_EQ(objectNames(), std::vector<std::string>{"Mine"});
}

// A second load and a save are both tried with no frame run since the first load began. Both must
// be turned away, and the first load must still finish with its two objects.
TEST_F(LoadProjectTest, OneLoadAtATimeAndNoSaveWhileLoading) {
    const std::string path = write(test::goldenScene(), "g");
    ASSERT_TRUE(loader->load_project(path, false, false));
    EXPECT_FALSE(loader->load_project(path, false, true));
    SaveProject& saver = Node::create("SaveProject").addComponent<SaveProject>();
    saver.save_project("during", false);
    EXPECT_FALSE(SaveProject::isSaving);
    ASSERT_TRUE(frameUntil([] { return !LoadProject::isLoading; }));
    EXPECT_EQ(manager->objects_list.size(), 2u);
    // The refused save is dropped, not put off: no file appears even after the load has ended.
    EXPECT_FALSE(fs::exists(projects() / "during.morvane_pro"));
}

// Covers the reopen at start-up, which needs lastProject and the services set before the loader is
// created.
class StartUpReopenTest : public test::ProjectSceneFixture {
protected:
    // Leaves load_last_project at its default, so the frame run here starts the reopen. The load
    // may still be going on when this returns, so callers wait for isLoading to clear.
    LoadProject& startLoader() {
        LoadProject& loader = Node::create("LoadProject").addComponent<LoadProject>();
        frame();
        return loader;
    }
};

TEST_F(StartUpReopenTest, ReopensTheLastProject) {
    lastProject = (storage / "last.morvane_pro").string();
    ASSERT_TRUE(Files::writeText(lastProject, ProjectWriter::toText(test::goldenScene(), true)));
    startLoader();
    ASSERT_TRUE(frameUntil([] { return !LoadProject::isLoading; }));
    EXPECT_EQ(manager->objects_list.size(), 2u);
    EXPECT_EQ(projectName, "golden");
    EXPECT_EQ(newScenes, 0);
}

// The storage folder's name holds a Latin-1 byte: the path of the last project must come back
// from the preferences file byte for byte, or the next start opens an empty scene.
TEST_F(StartUpReopenTest, ALastProjectUnderAFolderNameThatIsNotUtf8IsReopened) {
    // In UTF-8 the byte E9 needs continuation bytes after it and FF cannot occur at all, so the
    // name is invalid in two ways. The space also ends the first hex escape.
    const fs::path folder = storage / "Caf\xE9 \xFF" / "Morvane";
    ProjectsServices& services = ProjectsServices::instance();
    // Holds its own copy of folder, so the function does not depend on the local variable.
    services.storageFolder = [folder] { return folder.string() + "/"; };
    const fs::path prefsFile = storage / "prefs.json";
    {
        PrefStore prefs(prefsFile);
        // Captures the store by reference and writes it to disk at once, so that the path is in
        // the file as soon as the save reports it.
        services.setLatestProject = [&prefs](const std::string& path) {
            prefs.setString("last_project", path);
            ASSERT_TRUE(prefs.save());
        };
        addMesh("Kept");
        SaveProject& saver = Node::create("SaveProject").addComponent<SaveProject>();
        saver.save_project("sculpt", false);
        ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
        ASSERT_EQ(saver.lastOutcome, SaveProject::Outcome::Saved) << saver.lastError;
        services.setLatestProject = [](const std::string&) {};  // the store goes with this block
    }
    // A second store that reads the same file plays the next start: the path can reach it through
    // the bytes on disk and in no other way.
    PrefStore next(prefsFile);
    ASSERT_TRUE(next.load());
    const std::string last = next.getString("last_project");
    EXPECT_EQ(last, (folder / "Projects" / "sculpt.morvane_pro").string());
    ASSERT_TRUE(Files::isFile(last));

    // Empties the scene first, so that "Kept" can come back only from the reopened file.
    manager->clearALl(false);
    // Hands over the path read from the preferences file, so the reopen depends on that round
    // trip.
    services.getLastProject = [last] { return last; };
    startLoader();
    ASSERT_TRUE(frameUntil([] { return !LoadProject::isLoading; }));
    EXPECT_EQ(objectNames(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(newScenes, 0);
}

TEST_F(StartUpReopenTest, NoLastProjectStartsANewScene) {
    startLoader();
    EXPECT_EQ(newScenes, 1);
}

// A path whose file is gone starts no load and asks for no new scene, unlike an empty or damaged
// one. The path itself is kept.
TEST_F(StartUpReopenTest, MissingLastProjectLeavesTheSceneTheShellBegan) {
    lastProject = (storage / "gone.morvane_pro").string();
    startLoader();
    EXPECT_EQ(newScenes, 0);
    EXPECT_FALSE(LoadProject::isLoading);
    EXPECT_EQ(lastProject, (storage / "gone.morvane_pro").string());
}

TEST_F(StartUpReopenTest, DamagedLastProjectStartsANewSceneAndIsTriedAgainNextTime) {
    lastProject = (storage / "bad.morvane_pro").string();
    // The file exists but stops in the middle of a value, so the load starts and then fails while
    // reading.
    ASSERT_TRUE(Files::writeText(lastProject, "{\"objects\":[{\"vertices\":"));
    startLoader();
    ASSERT_TRUE(frameUntil([] { return !LoadProject::isLoading; }));
    EXPECT_TRUE(toasted("failed to load project."));
    // The failed reopen asks for exactly one new scene, so the user does not start without one.
    EXPECT_EQ(newScenes, 1);
    // The path is not cleared by the failure, so the next start will find it and try the file
    // again.
    EXPECT_EQ(lastProject, (storage / "bad.morvane_pro").string());
}

}  // namespace
}  // namespace morvane
