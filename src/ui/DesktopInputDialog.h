#pragma once
// The desktop stand-ins of the native input dialogs, registered as the app's DesktopPrompts:
// one- and three-value entries on the canvas's input fields (InputDialogView), and a plain path
// entry for choosers until a chooser is set. One entry at a time: a new request dismisses the
// open one. While an entry is up popups stay open (it is modal). Main thread only.

#include "core/FeedbackTemplate.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>

namespace morvane {

class InputDialogView;
class PanelLoader;

class DesktopInputDialog final : public DesktopPrompts {
public:
    static constexpr const char* panelFile = "input_dialog.json";

    /// Builds the entry's template from the loader's "input_dialog.json" (its loader needs the
    /// canvas and kit components); nullptr when the panel fails to build (the loader logs why).
    static std::shared_ptr<DesktopInputDialog> create(PanelLoader& loader);

    /// Hands path requests to another chooser (the in-app file browser) instead of the plain
    /// path entry; unset: the entry asks for the path as text.
    std::function<void(const PathRequest& request, PathAnswer answer)> pathChooser;

    void askText(const NativePlugin::Dialogue1& dialogue, TextAnswer answer) override;
    void askThree(const NativePlugin::Dialogue3& dialogue, ThreeAnswer answer) override;
    void askPath(const PathRequest& request, PathAnswer answer) override;

    /// Whether an entry is up, or closed in this frame.
    static bool isOn();
    /// The open entry, or nullptr.
    static InputDialogView* openView();

    explicit DesktopInputDialog(FeedbackTemplate entry) : entry_(std::move(entry)) {}

private:
    /// Dismisses the open entry and shows a new copy.
    InputDialogView* open();

    FeedbackTemplate entry_;
    static inline Handle<InputDialogView> open_;
};

}  // namespace morvane
