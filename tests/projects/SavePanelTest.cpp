// The save panel as its description builds it: every reference resolves, Save As shows the
// panel with the scene's name and the selection switch, the hint names the file a taken name
// gets, and the save button saves and closes the panel.

#include "ProjectSceneFixture.h"

#include "core/FeedbackComponents.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiScreen.h"
#include "platform/store/Files.h"
#include "projects/ProjectsComponents.h"
#include "ui/KitComponents.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

class SavePanelTest : public test::ProjectSceneFixture {
protected:
    void SetUp() override {
        ProjectSceneFixture::SetUp();
        loadProjectsPanel("projects_save.json");
        saver = SaveProject::instance;
        ASSERT_TRUE(saver);
    }

    SaveProject* saver = nullptr;
};

TEST_F(SavePanelTest, EveryPartIsWired) {
    EXPECT_TRUE(saver->menu);
    EXPECT_TRUE(saver->edittext_name);
    EXPECT_TRUE(saver->text_saving_as_name);
    EXPECT_TRUE(saver->toggle_selected_only);
    EXPECT_TRUE(saver->row_selected_only);
    EXPECT_TRUE(saver->toggle_compress_project);
    EXPECT_TRUE(saver->image_thumbnail_preview);
    EXPECT_TRUE(saver->panel_auto_saving_message);
    EXPECT_TRUE(saver->panel_auto_saving_message_noText);
    EXPECT_FALSE(saver->menu->activeSelf());
    EXPECT_EQ(saver->edittext_name->text(), "project");
}

TEST_F(SavePanelTest, SaveAsShowsTheNameTheSwitchTheHintAndThePreview) {
    projectName = "statue";
    std::filesystem::create_directories(projects());
    Files::writeText(projects() / "statue.morvane_pro", "{}");
    addMesh("Only");
    methods.find("SaveProject.show_menu")->call(true);
    EXPECT_TRUE(saver->menu->activeSelf());
    EXPECT_TRUE(saver->row_selected_only->activeSelf());
    EXPECT_EQ(saver->edittext_name->text(), "statue");
    EXPECT_TRUE(saver->text_saving_as_name->node().activeSelf());
    EXPECT_NE(saver->text_saving_as_name->text().find("statue_1"), std::string::npos);
    frame();  // the thumbnail arrives
    EXPECT_TRUE(saver->thumbnailPixels);
    saver->edittext_name->setText("fresh");
    EXPECT_FALSE(saver->text_saving_as_name->node().activeSelf());
}

TEST_F(SavePanelTest, SaveButtonSavesUnderTheTypedNameAndClosesThePanel) {
    addMesh("Only");
    saver->show_menu(false);  // unnamed scene: the panel opens
    ASSERT_TRUE(saver->menu->activeSelf());
    EXPECT_FALSE(saver->row_selected_only->activeSelf());
    frame();
    saver->edittext_name->setText("bust");
    methods.find("SaveProject.save_click")->call({});
    ASSERT_TRUE(frameUntil([] { return !SaveProject::isSaving; }));
    EXPECT_TRUE(std::filesystem::exists(projects() / "bust.morvane_pro"));
    EXPECT_FALSE(saver->menu->activeSelf());
    EXPECT_EQ(projectName, "bust");
}

}  // namespace
}  // namespace morvane
