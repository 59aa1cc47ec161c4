#pragma once
// The alpha library and the brush cursor as the app builds them: a headless EGL context, the
// feedback scene (toasts, dialogs, English texts), the kit's components and the panels
// brush_alphas.json, brush_cursor.json and brush_cursor_world.json, with the storage folder in
// a temporary folder.

#include "../core/FeedbackTestSupport.h"
#include "../core/NativeTestSupport.h"
#include "../platform/gfx/GlTest.h"
#include "../platform/store/TempFolder.h"

#include "core/AssetsLoader.h"
#include "core/FeedbackComponents.h"
#include "core/NativeNative.h"
#include "core/SculptingServices.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"
#include "sculpt/AlphaComponents.h"
#include "sculpt/BrushTracks.h"
#include "sculpt/brushSelection.h"
#include "sculpt/brushtrack_world.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/UIComponent.h"
#include "ui/Ue_components.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace morvane::sculpt_test {

class AlphaTest : public test::GlTest<test::FeedbackTest> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (!hasGl()) return;
        Message::setTemplate(test::dialogTemplate());
        test::toastHolder(*canvas);
        UIComponent::setStore(&prefs);
        Node& kit = Node::create("Kit");
        kit.addComponent<Ue_components>();
        kit.addComponent<GlobalColors>();
        NativeNative::ApplicationPersistentDataPath = (temp / "data").string();
        brushSelection::resourceFolder = MORVANE_SOURCE_DIR "/assets/alphas";
        registerKitComponents(components);
        registerFeedbackComponents(components);
        registerAlphaComponents(components);
        registerAlphaMethods(methods);
        methods.add<std::string>("Shell.toggleMenu", [](std::string) {});  // the shell opens and closes the menu
        frame();
    }
    void TearDown() override {
        if (!hasGl()) return;
        GlTest::TearDown();
        AssetsLoader::resetState();
        NativeNative::resetState();
        SculptingServices::instance().setupAlphas = nullptr;
        SculptingServices::instance().alphaLoadingState = nullptr;
        brushtrack_world::update_rotation = true;
        UIComponent::setStore(nullptr);
    }

    Node* loadPanel(const std::string& file) {
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        PanelLoadResult result = loader.load(file, nullptr);
        EXPECT_TRUE(result.ok()) << result.message();
        return result.root;
    }

    /// The library of brush_alphas.json, set up through the loading seam.
    brushSelection& library() {
        loadPanel("brush_alphas.json");
        frame();
        SculptingServices::instance().setupAlphas();
        EXPECT_EQ(SculptingServices::instance().alphaLoadingState(), 100.0f);
        frame();
        return *brushSelection::instance;
    }

    std::filesystem::path alphasFolder() const { return std::filesystem::path(NativeNative::GetInternalFilesDir()) / "Alphas"; }

    /// A user alpha file of one grey level, registered as the start-up loader would.
    void userAlpha(const std::string& name, std::uint8_t grey) {
        std::filesystem::create_directories(alphasFolder());
        const Image image(4, 4, Color32(grey, grey, grey, 255));
        const auto bytes = image.encodePng();
        const std::filesystem::path file = alphasFolder() / name;
        ASSERT_TRUE(Files::writeBytes(file, bytes));
        AssetsLoader::alphasLoaded.push_back({file.string(), Texture::fromImage(image)});
    }

    static std::vector<std::string> toasts() { return test::openToastTexts(); }

    TempFolder temp;
    PrefStore prefs{temp / "prefs.json"};
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
};

}  // namespace morvane::sculpt_test
