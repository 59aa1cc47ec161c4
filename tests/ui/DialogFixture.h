#pragma once
// KitFixture with the native bridge on the desktop stand-ins: a NativeNative on the desktop
// plug-in whose dialogs open the in-app input entry (DesktopInputDialog from
// assets/panels/input_dialog.json). answerEntry types into the open entry, confirms it and
// delivers the plug-in's answer as the app does between frames.

#include "KitFixture.h"

#include "core/NativeNative.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/UiText.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"
#include "ui/DesktopInputDialog.h"
#include "ui/InputDialogView.h"
#include "ui/KitComponents.h"
#include "ui/UiKeys.h"

#include <string>
#include <vector>

namespace morvane::test {

class DialogFixture : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        NativeNative::resetState();
        PluginMessages::clear();
        InputDialogView::closedFrame = -1;
        DevicePlugins::installDesktop();
        registerKitComponents(components);
        PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
        entry = DesktopInputDialog::create(loader);
        ASSERT_TRUE(entry) << "the input entry panel builds";
        DesktopPrompts::set(entry);
        Node::create("NativeNative").addComponent<NativeNative>();
        frame();
    }
    void TearDown() override {
        if (InputDialogView* view = DesktopInputDialog::openView()) view->dismiss();
        DesktopPrompts::set(nullptr);
        DevicePlugins::reset();
        PluginMessages::clear();
        NativeNative::resetState();
        UiKeys::source = nullptr;
        KitFixture::TearDown();
    }

    /// The fields of the open entry that are shown.
    std::vector<InputField*> entryFields() {
        std::vector<InputField*> shown;
        if (InputDialogView* view = DesktopInputDialog::openView())
            for (auto& f : view->fields)
                if (f && f->node().activeInHierarchy()) shown.push_back(f.get());
        return shown;
    }
    std::string entryTitle() {
        InputDialogView* view = DesktopInputDialog::openView();
        return view && view->titleText && view->titleText->node().activeSelf() ? view->titleText->text() : std::string();
    }
    /// Types `values` into the open entry's fields, presses OK and delivers the answer.
    void answerEntry(const std::vector<std::string>& values) {
        InputDialogView* view = DesktopInputDialog::openView();
        ASSERT_TRUE(view) << "an entry is open";
        std::vector<InputField*> shown = entryFields();
        ASSERT_EQ(shown.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) shown[i]->setText(values[i]);
        frame();  // laid out
        tap(centerOf(*view->okButton->node().getComponent<RectTransform>()));
        PluginMessages::deliverPending();
    }

    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    std::shared_ptr<DesktopInputDialog> entry;
};

}  // namespace morvane::test
