#include "MeshOpsFixture.h"
#include "../ui/TestPrefs.h"

#include "core/FeedbackComponents.h"
#include "core/TranslatorText.h"
#include "meshops/MeshOpsPanel.h"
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
#include "ui/Ue_textview.h"

#include <filesystem>
#include <functional>
#include <set>
#include <unistd.h>

namespace morvane::meshops_test {
namespace {

const std::filesystem::path kPanels = MORVANE_SOURCE_DIR "/assets/panels";

class MeshOpsPanelTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        registerKitComponents(components);
        registerFeedbackComponents(components);
        MeshOpsPanel::registerMethods(methods);
        PanelLoader loader(components, methods, kPanels);
        layer = MeshOpsPanel::open(loader, *meshes, canvas);
        frame();
        frame();
    }
    void TearDown() override {
        MeshOpsFixture::TearDown();
    }

    Node& at(const std::string& path) const {
        Node* node = layer->findChild("MeshMenu/Scroll/Viewport/Content/" + path);
        EXPECT_TRUE(node) << path;
        return *node;
    }
    void click(const std::string& path) const { at(path).getComponent<Ue_button>()->onClick.invoke(); }

    test::TestPrefs prefs{"morvane_meshops_panel"};
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    Node* layer = nullptr;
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
    EXPECT_EQ(at("VoxelRemesh/VoxelSize").getComponent<MySlider_>()->value, 0.02f);
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, "0.02") << "the stored value arrives at start";
    at("VoxelRemesh/VoxelSize").getComponent<MySlider_>()->setValue(0.1f);
    EXPECT_EQ(meshes->ue_Edittext_voxel_size, "0.1");
    click("VoxelRemesh/Run");
    EXPECT_TRUE(meshes->busy());
    finishJobs();
    EXPECT_TRUE(toasted("voxel remeshed")) << allToasts();

    // The decimation read-out follows the object and the target type.
    const std::string count = std::to_string(record.mesh->vertexCount() / 2);
    EXPECT_EQ(at("Decimate/TargetVertices").getComponent<Ue_textview>()->value, count);
    methods.find("MeshManager.setDecimateType")->call(MethodArgument(1));
    click("Decimate/Count/Half");
    EXPECT_EQ(at("Decimate/Count/CountField").getComponent<InputField>()->text(), count);
    EXPECT_EQ(at("Decimate/TargetVertices").getComponent<Ue_textview>()->value, count);
    click("Decimate/Run");
    finishJobs();
    EXPECT_TRUE(toasted("Reduced to")) << allToasts();
}

TEST_F(MeshOpsPanelTest, ItsSubdivideButtonRunsTheObjectManagersCommand) {
    ASSERT_TRUE(layer);
    int runs = 0;
    SculptingServices::instance().Subdevide = [&] { ++runs; };
    MeshOpsPanel::toggleMenu();
    frame();
    click("Subdivide/Run");
    EXPECT_EQ(runs, 1) << "the brush engine's subdivide, the one the brush settings run";
}

TEST_F(MeshOpsPanelTest, EveryTextItShowsHasAnEnglishTextAndEveryBindingAMethod) {
    const Translator::LanguageFiles files = Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang");
    const TranslatorTable english = parseTranslatorText(files[0].text, files[0].name);
    const Json panel = Json::parse(Files::readText(kPanels / std::string(MeshOpsPanel::kFile)).value_or("{}"));
    int texts = 0, bindings = 0;
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& j, const std::string& key) {
        if (j.is_object())
            for (const auto& [k, v] : j.items()) walk(v, k);
        else if (j.is_array())
            for (const Json& v : j) walk(v, key);
        else if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if (key == "textkey" && !s.empty()) {
                ++texts;
                EXPECT_TRUE(english.contains(s)) << s;
            } else if (s.starts_with("@")) {
                ++texts;
                EXPECT_TRUE(english.contains(s.substr(1))) << s;
            } else if (s.starts_with("MeshManager.")) {
                ++bindings;
                EXPECT_TRUE(methods.find(s)) << s;
            }
        }
    };
    walk(panel, "");
    EXPECT_GT(texts, 30);
    EXPECT_GT(bindings, 30);
}

}  // namespace
}  // namespace morvane::meshops_test
