// Saving a scene: the files written, the scene's saved state and last project, unique names,
// Save As limited to the selection, autosave, and saves that fail or are refused.

#include "ProjectSceneFixture.h"

#include "platform/gfx/Image.h"
#include "platform/store/Files.h"
#include "projects/ProjectReader.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The component is added by hand, not loaded from a panel description, so a test that needs one of
// the panel's switches creates it and assigns the pointer itself.
class SaveProjectTest : public test::ProjectSceneFixture {
protected:
    void SetUp() override {
        ProjectSceneFixture::SetUp();
        saver = &Node::create("SaveProject").addComponent<SaveProject>();
        frame();
    }
    // Saving spreads over several frames, so save_project returns before the files are there and
    // frames have to run until isSaving drops. That only says the save is over, not that it
    // worked: failed saves end the wait as well, which is why tests look at lastOutcome or the
    // files.
    void saveAndWait(const std::string& name, bool autoSave = false) {
        saver->save_project(name, autoSave);
        ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    }
    // A file that cannot be read fails the test but still returns an empty record, so callers
    // assert the object count before they index into it.
    ProjectRecord readSaved(const std::string& name) {
        const ProjectReadResult result = ProjectReader::readFile(projects() / (name + ".morvane_pro"));
        EXPECT_TRUE(result.project) << result.error;
        return result.project.value_or(ProjectRecord{});
    }

    SaveProject* saver = nullptr;
};

TEST_F(SaveProjectTest, SaveWritesProjectAndThumbnailThenMarksTheSceneSaved) {
    ObjectsManager::Objects& first = addMesh("First");
    addMesh("Second");
    manager->setCurrentObject(&first);
    saveAndWait("sculpt");

    EXPECT_EQ(saver->lastOutcome, SaveProject::Outcome::Saved) << saver->lastError;
    EXPECT_EQ(thumbnailNodes, 2u);
    const ProjectRecord record = readSaved("sculpt");
    EXPECT_EQ(record.info.name, "sculpt");
    EXPECT_EQ(record.info.selected_object_id, first.id);
    ASSERT_EQ(record.objects.size(), 2u);
    const ProjectObject& o = record.objects[0];
    EXPECT_EQ(o.name, "First");
    EXPECT_EQ(o.id, first.id);
    EXPECT_EQ(o.position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(o.vertices.size(), first.mesh->vertexCount());
    // The at() calls throw if the saved array is too short, where plain indexing would read past
    // its end.
    EXPECT_EQ(o.colors.at(1), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(o.metalness.at(2), 0.75f);
    EXPECT_EQ(o.light_range, 10.0f);  // defaults for anything but a light

    const auto thumb = Image::load(projects() / "sculpt.thumb");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width(), 256);
    EXPECT_EQ(thumb->height(), 256);
    // The save works through this folder and has to clear it. The call throws if the folder is
    // missing, so the line also needs it to exist.
    EXPECT_TRUE(fs::is_empty(storage / "Temp"));
    EXPECT_EQ(lastProject, (projects() / "sculpt.morvane_pro").string());
    EXPECT_EQ(projectName, "sculpt");
    EXPECT_TRUE(saved);
    EXPECT_FALSE(SaveProject::isSaving);
}

TEST_F(SaveProjectTest, ObjectsAreSavedInObjectListRowOrderWithoutDeletedOnes) {
    ObjectsManager::Objects& a = addMesh("A");
    ObjectsManager::Objects& b = addMesh("B");
    ObjectsManager::Objects& c = addMesh("C");
    ObjectsManager::Objects& gone = addMesh("Gone");
    // Deleting only marks the object, so its entry is still in the manager's list when the save
    // walks the scene.
    manager->deleteObject(gone);
    // The list shows C, A, B (rows far down the list, as under headers, still count).
    Node& list = Node::create("list");
    // Ten header rows push the object rows to child positions 10 to 12, well past the object count
    // of three, so an order taken from a search of just the first few rows would come out wrong.
    for (int i = 0; i < 10; ++i) Node::create("header", &list);
    c.button_root = &Node::create("row C", &list);
    a.button_root = &Node::create("row A", &list);
    b.button_root = &Node::create("row B", &list);
    saveAndWait("ordered");
    const ProjectRecord record = readSaved("ordered");
    ASSERT_EQ(record.objects.size(), 3u);
    EXPECT_EQ(record.objects[0].name, "C");
    EXPECT_EQ(record.objects[1].name, "A");
    EXPECT_EQ(record.objects[2].name, "B");
}

TEST_F(SaveProjectTest, EmptySceneWritesEmptyObjectList) {
    saveAndWait("empty");
    EXPECT_TRUE(readSaved("empty").objects.empty());
    // Looks at the raw text, since reading back could not tell an empty list from a missing one.
    EXPECT_NE(Files::readText(projects() / "empty.morvane_pro")->find("\"objects\":[]"), std::string::npos);
}

TEST_F(SaveProjectTest, SaveAsFindsTheNextFreeName) {
    fs::create_directories(projects());
    Files::writeText(projects() / "project.morvane_pro", "{}");
    Files::writeText(projects() / "project_1.morvane_pro", "{}");
    fs::create_directories(projects() / "project_2.morvane_pro");  // only files count, not a folder
    // The result has no extension. Numbering starts at 1, so with the plain name and _1 taken by
    // files the answer is _2.
    EXPECT_EQ(SaveProject::find_file_name(projects(), "project", ".morvane_pro"), "project_2");
    fs::create_directories(projects() / "folder.morvane_pro");
    EXPECT_EQ(SaveProject::find_file_name(projects(), "folder", ".morvane_pro"), "folder");
    EXPECT_EQ(SaveProject::find_file_name(projects(), "other", ".morvane_pro"), "other");
}

TEST_F(SaveProjectTest, SaveOfANamedSceneOverwritesItsFile) {
    addMesh("Only");
    saveAndWait("mine");
    addMesh("More");
    // The first save set projectName, and that is what makes this call save without opening the
    // panel. The file then holds both objects, and no numbered copy appears beside it.
    saver->show_menu(false);  // named: saves at once under its own name
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    EXPECT_EQ(readSaved("mine").objects.size(), 2u);
    EXPECT_FALSE(fs::exists(projects() / "mine_1.morvane_pro"));
}

TEST_F(SaveProjectTest, AutosaveOfAnUnnamedSceneWritesUnnamedAndKeepsTheNameEmpty) {
    addMesh("Only");
    std::vector<bool> events;
    saver->addAutoSaveListner([&](bool on) { events.push_back(on); });
    // The end listener stores the opposite of what it receives, so the expected {true, false}
    // means that each listener was called once, start before end, and both were passed true.
    saver->addEndAutoSaveListner([&](bool on) { events.push_back(!on); });
    saveAndWait("", true);
    EXPECT_TRUE(fs::exists(projects() / "unnamed.morvane_pro"));
    EXPECT_TRUE(fs::exists(projects() / "unnamed.thumb"));
    EXPECT_EQ(lastProject, (projects() / "unnamed.morvane_pro").string());
    // The file is called unnamed, but the scene must not take that as its name, or a later plain
    // save would stop asking for one.
    EXPECT_EQ(projectName, "");
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(SaveProjectTest, CompressedSaveReadsBackToTheSameRecordAsPlain) {
    addMesh("Shape", 30);
    saveAndWait("plain");
    // The switch is attached only after the first save, so "plain" is written without compression
    // and "packed" with it.
    myToggle& compress = Node::create("compress").addComponent<myToggle>();
    compress.isOn = true;
    saver->toggle_compress_project = &compress;
    saveAndWait("packed");
    // Plain project text is a JSON object and starts with a brace, so another first character
    // shows that the switch took effect.
    EXPECT_NE(Files::readText(projects() / "packed.morvane_pro")->front(), '{');
    ProjectRecord plain = readSaved("plain"), packed = readSaved("packed");
    // Each record carries the name it was saved under, the one difference expected between the
    // two.
    plain.info.name = packed.info.name;
    EXPECT_EQ(plain, packed);
}

TEST_F(SaveProjectTest, SaveAsOfTheSelectionLeavesTheScenesNameAndLastProject) {
    addMesh("Picked", 4, true);
    addMesh("Left");
    ObjectsManager::Objects& deletedPick = addMesh("Deleted pick", 4, true);
    // This object is picked as well as deleted; only "Picked" may reach the file, so being deleted
    // outweighs being selected.
    manager->deleteObject(deletedPick);
    projectName = "scene";
    lastProject = "/somewhere/scene.morvane_pro";
    // Set to unsaved beforehand, so that a partial save which wrongly marked the whole scene as
    // saved would show at the end.
    saved = false;
    myToggle& selectedOnly = Node::create("selected only").addComponent<myToggle>();
    selectedOnly.isOn = true;
    saver->toggle_selected_only = &selectedOnly;
    saver->save_as = true;
    saveAndWait("part");
    const ProjectRecord record = readSaved("part");
    ASSERT_EQ(record.objects.size(), 1u);
    EXPECT_EQ(record.objects[0].name, "Picked");
    EXPECT_EQ(thumbnailNodes, 1u);
    EXPECT_EQ(projectName, "scene");
    EXPECT_EQ(lastProject, "/somewhere/scene.morvane_pro");
    EXPECT_FALSE(saved);
}

TEST_F(SaveProjectTest, FailedSaveKeepsThePreviousFileAndMarksNothing) {
    addMesh("Only");
    fs::create_directories(projects());
    Files::writeText(projects() / "keep.morvane_pro", "previous");
    // A file with the folder's name stops the temporary folder from being made, so the save fails
    // before it gets to the existing project.
    Files::writeText(storage / "Temp", "a file where the folder should be");
    lastProject = "before";
    saveAndWait("keep");
    EXPECT_EQ(saver->lastOutcome, SaveProject::Outcome::Failed);
    EXPECT_EQ(Files::readText(projects() / "keep.morvane_pro"), "previous");
    EXPECT_EQ(lastProject, "before");
    EXPECT_EQ(projectName, "");
    EXPECT_FALSE(saved);
    // Either the message key or its English text is accepted, so the check does not depend on
    // whether translations are loaded.
    EXPECT_TRUE(toasted("project_save_failed") || toasted("could not be saved")) << testing::PrintToString(toasts());

    // A target that cannot be replaced fails after the file was written: nothing is left behind.
    fs::remove(storage / "Temp");
    // A folder that is not empty cannot be replaced by a file, so this save gets as far as putting
    // the finished file in place and fails there.
    fs::create_directories(projects() / "blocked.morvane_pro" / "inside");
    saveAndWait("blocked");
    EXPECT_EQ(saver->lastOutcome, SaveProject::Outcome::Failed);
    EXPECT_TRUE(fs::is_empty(storage / "Temp"));
    EXPECT_EQ(lastProject, "before");
}

TEST_F(SaveProjectTest, AThumbnailThatNeverComesEndsTheWaitAndKeepsTheOldThumbnail) {
    addMesh("Only");
    saveAndWait("kept");
    const auto before = Files::readBytes(projects() / "kept.thumb");
    ASSERT_TRUE(before);
    // This renderer takes the request and never calls back, so only the save's own frame limit can
    // end the wait.
    ProjectsServices::instance().renderThumbnail = [](std::vector<Node*>, int, ProjectsServices::ThumbnailReady) {};
    addMesh("More");
    saver->save_project("kept", false);
    // The frame budget has to be larger than kThumbnailFrames, or the test would give up before
    // the save does.
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }, SaveProject::kThumbnailFrames + 100));
    EXPECT_EQ(saver->lastOutcome, SaveProject::Outcome::Saved);
    // Two objects prove that the project file was replaced although the picture was not.
    EXPECT_EQ(readSaved("kept").objects.size(), 2u);
    EXPECT_EQ(Files::readBytes(projects() / "kept.thumb"), before) << "no new picture: the old one stays";
    EXPECT_TRUE(fs::is_empty(storage / "Temp"));
}

TEST_F(SaveProjectTest, NamesThatAreNoSafeFileNameAreRefused) {
    addMesh("Only");
    for (const char* name : {"../escape", "a/b", "a\\b", ".", ".."}) {
        SCOPED_TRACE(name);
        saver->save_project(name, false);
        // Checked before any frame runs: a bad name is refused inside the call itself and never
        // starts a save.
        EXPECT_FALSE(SaveProject::isSaving);
        frame();
    }
    EXPECT_FALSE(fs::exists(storage / "escape.morvane_pro"));
    // The project folder does not even exist, so the refusals came before anything was created on
    // disk.
    EXPECT_FALSE(fs::exists(projects()));
    EXPECT_TRUE(toasted("invalid_project_name") || toasted("name")) << testing::PrintToString(toasts());
}

TEST_F(SaveProjectTest, PanelRefusesEmptyReservedAndBusyRequests) {
    saver->save_click();  // no name field: empty
    EXPECT_TRUE(toasted("enter_a_name") || toasted("Enter a name"));
    saver->save_project("slow", false);
    // No frame may run between starting the save and the next call, since the thumbnail could
    // arrive and end the busy state this test needs.
    ASSERT_TRUE(SaveProject::isSaving);  // waiting for its thumbnail
    saver->show_menu(true);
    EXPECT_TRUE(toasted("saving please wait"));
    // isSaving is shared by the whole process, so the save is run to its end here and does not
    // leak into the next test.
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
}

}  // namespace
}  // namespace morvane
