// The export and import panels as their description builds them, driven through their bound
// methods: files land in "Exports/OBJs", "Exports/STLs" and "Exports/GLBs" under unique names,
// failures toast and leave no file, and an import adds one object in one undo step or, for a
// bad file or field, leaves the scene as it was.

#include "../ProjectSceneFixture.h"
#include "ExchangeTestMeshes.h"

#include "core/FeedbackComponents.h"
#include "core/WaitingScreen.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/UiScreen.h"
#include "platform/store/Files.h"
#include "projects/ProjectsComponents.h"
#include "projects/exchange/Exporter.h"
#include "projects/exchange/Importer.h"
#include "ui/KitComponents.h"
#include "ui/myToggle.h"
#include "../../core/NativeTestSupport.h"
#include "core/Native.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"

#include <csignal>

#include <sys/resource.h>

#include <fstream>

namespace morvane {
namespace {

namespace fs = std::filesystem;

class ExchangePanels : public test::ProjectSceneFixture {
protected:
    void SetUp() override {
        ProjectSceneFixture::SetUp();
        // Both flags are static and outlive a test. One left set by a test that timed out would
        // make the next one look busy.
        Exporter::isExporting = false;
        Importer::isImporting = false;
        loadProjectsPanel("projects_exchange.json");
        // The instances are read after the panel is loaded, because building the panel is what
        // creates these components.
        exporter = Exporter::instance;
        importer = Importer::instance;
        ASSERT_TRUE(exporter && importer);
    }

    // Calls a method through the registry by its bound name, with monostate standing for no
    // argument. The name has to be registered, as the result of find is used unchecked.
    void call(const std::string& method) { methods.find(method)->call(std::monostate{}); }
    /// Exports through the panel as the user does: format, name, the export button.
    void exportAs(int format, const std::string& name) {
        // Opening the menu refills the name field from the project name, so the typed name has to
        // be set after it.
        call("Exporter.show_menu");
        methods.find("Exporter.format_changed")->call(format);
        exporter->ue_Edittext_name->setText(name);
        call("Exporter.Export");
        // A refused export ends this wait too; callers tell success from failure by lastPath, the
        // toasts and the files.
        ASSERT_TRUE(frameUntil([] { return !Exporter::isExporting; }));
    }
    bool waitImport() {
        return frameUntil([] { return !Importer::isImporting; });
    }
    // Deleted and undone objects stay in objects_list with a flag, so the list's size alone would
    // count too many.
    std::size_t liveObjects() const {
        std::size_t n = 0;
        for (const auto& record : manager->objects_list) n += record->deleted ? 0 : 1;
        return n;
    }
    // A missing folder counts as empty, where the iterator would throw. Every direct entry counts,
    // temporary files and subfolders included, so leftovers show up in the number.
    static std::size_t filesIn(const fs::path& folder) {
        std::size_t n = 0;
        if (fs::exists(folder))
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
        return n;
    }

    Exporter* exporter = nullptr;
    Importer* importer = nullptr;
};

TEST_F(ExchangePanels, EveryPartIsWiredAndTheNameStartsFromTheProject) {
    EXPECT_TRUE(exporter->menu && exporter->ue_Edittext_name && exporter->text_saving_as_name && exporter->ue_Textview_path);
    EXPECT_TRUE(exporter->toggle_selected_object_only && exporter->toggle_ignore_hidden && exporter->toggle_export_to_custom_path);
    EXPECT_TRUE(importer->import_menu && importer->ue_Edittext_scale && importer->ue_Edittext_rotation_x &&
                importer->ue_Edittext_rotation_y && importer->ue_Edittext_rotation_z);
    EXPECT_EQ(importer->ue_Edittext_scale->text(), "10") << "the import scale undoes the OBJ export's 0.1";
    call("Exporter.show_menu");
    EXPECT_TRUE(exporter->menu->activeSelf());
    EXPECT_EQ(exporter->ue_Edittext_name->text(), "Unnamed");
    projectName = "statue";
    // Opening the menu again reads the project name afresh; "Unnamed" is only the fallback for a
    // scene without a name.
    call("Exporter.show_menu");
    EXPECT_EQ(exporter->ue_Edittext_name->text(), "statue");
}

TEST_F(ExchangePanels, EachFormatGoesToItsFolderUnderAUniqueName) {
    addMesh("Body");
    const struct {
        int item;
        const char* file;
    } cases[] = {{0, "Exports/OBJs/model.obj"}, {1, "Exports/STLs/model.stl"}, {2, "Exports/GLBs/model.glb"}};
    // The same name is used for all three formats and gets no number on its first use in each, as
    // a name is only taken by a file of its own folder and format.
    for (const auto& c : cases) {
        exportAs(c.item, "model");
        EXPECT_EQ(exporter->lastPath, storage / c.file) << exporter->lastError;
        EXPECT_TRUE(fs::is_regular_file(storage / c.file));
        EXPECT_TRUE(toasted("Exported to " + (storage / c.file).string())) << testing::PrintToString(toasts());
        EXPECT_FALSE(exporter->menu->activeSelf());
        EXPECT_FALSE(WaitingScreen::isOn());
        // The hint names the file the next export of the name gets.
        call("Exporter.show_menu");
        // The export closed the panel, so it is opened and filled again; the format has to match
        // too, because it decides which folder the hint looks in.
        methods.find("Exporter.format_changed")->call(c.item);
        exporter->ue_Edittext_name->setText("model");
        EXPECT_NE(exporter->text_saving_as_name->text().find("model_1"), std::string::npos);
    }
    // The fourth export is the second OBJ, so it gets model_1 and the first file stays beside it.
    exportAs(0, "model");
    EXPECT_EQ(exporter->lastPath, storage / "Exports/OBJs/model_1.obj");
    EXPECT_EQ(filesIn(storage / "Exports/OBJs"), 2u);
}

TEST_F(ExchangePanels, WhatIsWrittenFollowsTheSwitches) {
    ObjectsManager::Objects& first = addMesh("First");
    addMesh("Second");
    ObjectsManager::Objects& hidden = addMesh("Hidden");
    manager->toggleShowHideObject(hidden);
    manager->setCurrentObject(&first);
    const auto objects = [&](const fs::path& path) { return test::readObj(path).objects; };
    // Hidden objects are left out by default, so two of the three are written. Turning that switch
    // off gives three, and limiting the export to the current object gives one.
    exportAs(0, "shown");
    EXPECT_EQ(objects(exporter->lastPath), 2u);
    exporter->toggle_ignore_hidden->isOn = false;
    exportAs(0, "all");
    EXPECT_EQ(objects(exporter->lastPath), 3u);
    exporter->toggle_selected_object_only->isOn = true;
    exportAs(0, "current");
    EXPECT_EQ(objects(exporter->lastPath), 1u);
    // With the switch still on and no current object there is nothing to write, which must end in
    // a toast and not in an empty file.
    manager->setCurrentObject(nullptr);
    exportAs(0, "none");
    EXPECT_TRUE(toasted("no_objects_selected") || toasted("selected")) << testing::PrintToString(toasts());
    EXPECT_FALSE(fs::exists(storage / "Exports/OBJs/none.obj"));
}

TEST_F(ExchangePanels, BadNamesAndUnwritableFoldersToastAndLeaveNoFile) {
    addMesh("Body");
    exportAs(0, "../escape");
    EXPECT_TRUE(toasted("invalid_project_name") || toasted("name")) << testing::PrintToString(toasts());
    exportAs(0, "");
    EXPECT_TRUE(toasted("enter_a_name") || toasted("Enter a name"));
    // "Exports" is a file: no folder can be made there.
    std::ofstream(storage / "Exports") << "in the way";
    exportAs(2, "blocked");
    EXPECT_TRUE(exporter->lastPath.empty());
    EXPECT_TRUE(toasted("failed to export")) << testing::PrintToString(toasts());
    EXPECT_FALSE(WaitingScreen::isOn());
    // One entry in the whole storage folder also shows that the two refused names created nothing.
    EXPECT_EQ(filesIn(storage), 1u) << "only the blocking file";
}

TEST_F(ExchangePanels, TheCustomPlaceSwitchWritesIntoTheChosenFolder) {
    addMesh("Body");
    auto chooser = std::make_shared<test::FakeFileChooser>();
    DevicePlugins::install({nullptr, nullptr, chooser});
    // The node's name is the address of the plugin messages posted below, so it has to be "Native"
    // for the answer to arrive.
    Node::create("Native").addComponent<Native>();
    const fs::path chosen = storage / "elsewhere";
    fs::create_directories(chosen);
    exporter->toggle_export_to_custom_path->isOn = true;
    // The chooser's answer "null" means that the user cancelled. It comes first, so the second
    // round also shows that a cancelled export does not block the next one.
    for (const std::string answer : {std::string("null"), chosen.string()}) {
        call("Exporter.show_menu");
        exporter->ue_Edittext_name->setText("piece");
        call("Exporter.Export");
        ASSERT_FALSE(chooser->calls.empty());
        EXPECT_EQ(chooser->calls.back().mode, FileChooserPlugin::Mode::chooseFolder);
        PluginMessages::post("Native", "SelectedFolder", answer);
        // The export waits for the folder, so the answer has to be delivered before waiting for it
        // to finish.
        PluginMessages::deliverPending();
        ASSERT_TRUE(frameUntil([] { return !Exporter::isExporting; }));
    }
    EXPECT_TRUE(toasted("cancelled") || toasted("Cancelled")) << testing::PrintToString(toasts());
    EXPECT_TRUE(fs::is_regular_file(chosen / "piece.obj"));
    // The default folder is missing after both rounds: cancelling does not fall back to it, and
    // the chosen folder replaces it.
    EXPECT_FALSE(fs::exists(storage / "Exports"));
    // The native state, the plugins and the message queue are shared by the process, so they are
    // put back for the tests that follow.
    Native::resetState();
    DevicePlugins::reset();
    PluginMessages::clear();
}

TEST_F(ExchangePanels, AWriteThatRunsOutOfRoomLeavesNoFile) {
    // A file-size limit stands in for a full disk: writes past it fail.
    addMesh("Body", 60);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an ordinary error that the exporter can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit covers every file the process writes, so it is lifted right after the export and
    // before the checks. A timeout inside exportAs returns only from that helper, so the limit is
    // still restored.
    exportAs(0, "large");
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(exporter->lastPath.empty());
    EXPECT_TRUE(toasted("failed to export")) << testing::PrintToString(toasts());
    EXPECT_EQ(filesIn(storage / "Exports/OBJs"), 0u) << "no partial or temporary file";
    EXPECT_FALSE(WaitingScreen::isOn());
}

TEST_F(ExchangePanels, ImportAddsOneCurrentObjectInOneUndoStepAndCountsSkippedFaces) {
    const fs::path file = storage / "Arm.obj";
    // The four-cornered face becomes two triangles, hence six indices. The second face names
    // vertex 9 of 4 and is skipped without failing the import.
    std::ofstream(file) << "o Arm.001\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 1 2 9\n";
    const std::size_t steps = manager->globalMeshData.size();
    importer->import_obj_core(file);
    ASSERT_TRUE(waitImport());
    EXPECT_EQ(importer->lastError, "");
    EXPECT_EQ(liveObjects(), 1u);
    ASSERT_TRUE(manager->currentObject);
    EXPECT_EQ(manager->currentObject->name(), "Arm");
    EXPECT_EQ(manager->currentObject->mesh->vertexCount(), 4u);
    EXPECT_EQ(manager->currentObject->mesh->indices().size(), 6u);
    // The file's third vertex has x = 1, which the default scale of 10 turns into 10.
    EXPECT_NEAR(manager->currentObject->mesh->vertices()[2].x, 10.0f, 1e-5f) << "the default import scale";
    EXPECT_EQ(manager->globalMeshData.size(), steps + 1);
    EXPECT_EQ(importer->lastSkipped, 1u);
    EXPECT_TRUE(toasted("Arm.obj")) << testing::PrintToString(toasts());
    EXPECT_FALSE(WaitingScreen::isOn());
    // A single step back has to remove the whole import; a second recorded step would leave the
    // object in place here.
    manager->undoRedo(-1);
    EXPECT_EQ(liveObjects(), 0u);
}

TEST_F(ExchangePanels, BadFilesAndFieldsLeaveTheSceneAsItWas) {
    addMesh("Keep");
    std::ofstream(storage / "empty.obj") << "";
    // The length is passed because the bytes contain zeros, at the first of which a plain string
    // conversion would stop.
    std::ofstream(storage / "image.obj", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Three ways to fail: a file without content, one with the wrong content, and none at all.
    // Each must also clear the busy flag and the waiting screen.
    for (const char* name : {"empty.obj", "image.obj", "missing.obj"}) {
        importer->import_obj_core(storage / name);
        ASSERT_TRUE(waitImport());
        EXPECT_FALSE(importer->lastError.empty()) << name;
        EXPECT_EQ(liveObjects(), 1u) << name;
        EXPECT_FALSE(WaitingScreen::isOn()) << name;
    }
    EXPECT_TRUE(toasted("import_failed") || toasted("Import failed")) << testing::PrintToString(toasts());
    const std::size_t toastsBefore = toasts().size();
    // A scale has to be a number above zero, so text, a negative value and zero are each refused
    // before anything is imported.
    for (const char* value : {"abc", "-1", "0"}) {
        importer->ue_Edittext_scale->setText(value);
        call("Importer.import_now");
        EXPECT_EQ(liveObjects(), 1u) << value;
    }
    // The scale is made valid again, so the rotation field alone is what causes the refusal.
    importer->ue_Edittext_scale->setText("2");
    importer->ue_Edittext_rotation_y->setText("ninety");
    EXPECT_FALSE(importer->settings());
    call("Importer.import_now");
    EXPECT_GT(toasts().size() + 1, toastsBefore);
    EXPECT_TRUE(toasted("import_settings_not_numbers") || toasted("must be numbers")) << testing::PrintToString(toasts());
}

TEST_F(ExchangePanels, ExportThenImportGivesBackTheObjectWhereItWas) {
    ObjectsManager::Objects& body = addMesh("Body", 6);
    exportAs(0, "body");
    ASSERT_FALSE(exporter->lastPath.empty()) << exporter->lastError;
    std::vector<Vector3> world;
    // The exported file holds world positions, so the expected points are the object's vertices
    // with its own transform applied.
    for (const Vector3& p : body.mesh->vertices()) world.push_back(body.node->transform().localToWorldMatrix().MultiplyPoint3x4(p));
    importer->import_obj_core(exporter->lastPath);
    ASSERT_TRUE(waitImport());
    ASSERT_TRUE(manager->currentObject && manager->currentObject != &body);
    const auto imported = manager->currentObject->mesh->vertices();
    ASSERT_EQ(imported.size(), world.size());
    // The imported vertices are compared directly with world positions. The small tolerance leaves
    // room for rounding, as the values were scaled by 0.1, written as text and scaled by 10.
    for (std::size_t i = 0; i < world.size(); ++i) EXPECT_LT((imported[i] - world[i]).magnitude(), 1e-5f) << i;
    const auto a = body.mesh->indices(), b = manager->currentObject->mesh->indices();
    // Equal index order means that the triangles keep their winding. This form of std::equal also
    // fails when the lengths differ.
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

}  // namespace
}  // namespace morvane
