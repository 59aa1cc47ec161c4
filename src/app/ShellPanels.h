#pragma once
// The shell's panels on the main screen (assets/panels/shell.json): the top bar with the side-menu
// button, the project name, undo and redo with their counts, the mode switcher and the header
// buttons; the side menu, the settings menu, the about and scene-info panels and the button that
// brings a hidden UI back. It connects them to the shell's managers and to the other parts'
// panels: the object list opens as a floating panel from the top bar, and the other parts' menus
// (the mesh menu, the view menu, the brush bar's settings and alphas) open as popups, one at a
// time; Escape or a tap beside an open popup closes it. In portrait the mode switcher moves to a
// bar of its own at the bottom and the object list closes until its header button opens it.
// Main thread only.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class MethodRegistry;
class PanelLoader;
class Ue_button;
class UiText;

class ShellPanels final : public Component {
public:
    static constexpr const char* kFile = "shell.json";

    /// A menu the top bar opens: whether it is shown, and showing or hiding it.
    struct Menu {
        std::function<bool()> shown;
        std::function<void(bool on)> show;
        /// Floating panels stay open beside the popups; popups close each other.
        bool floating = false;
    };

    /// The open panels, or null.
    static inline ShellPanels* instance = nullptr;

    /// "Shell.toggleMenu" (a menu name: "side", "settings", "objects", "mesh", "view",
    /// "brush_settings", "alphas"), "Shell.closeMenus", "Shell.toggleUI" and
    /// "Translator.change_language"; each acts on what is open when it fires.
    static void registerMethods(MethodRegistry& methods);
    /// Builds the layer and connects it; null (logged) when the panel cannot be built.
    static ShellPanels* open(PanelLoader& loader);

    /// Adds or replaces a menu the top bar's header button of that name opens.
    void addMenu(const std::string& name, Menu menu);
    void toggleMenu(const std::string& name);
    /// Closes every popup (the floating panels stay).
    void closeMenus();
    bool anyMenuShown() const;
    /// Hides or shows the whole UI, leaving the button that brings it back.
    void toggleUI();

    ~ShellPanels() override;

protected:
    void update() override;
    void onDestroy() override;

private:
    void connect();
    void connectUndo();
    void connectModes();
    void connectSettings();
    void connectInfo();
    void connectOtherPanels();
    void placeModes();
    void refreshScrim();
    Task hideMenusAfterSetUp();

    std::map<std::string, Menu, std::less<>> menus_;
    NodeHandle ui_;
    NodeHandle showUi_;
    NodeHandle scrim_;
    NodeHandle modes_;
    NodeHandle modeSlot_;
    NodeHandle modeBar_;
    Handle<Ue_button> undo_;
    Handle<Ue_button> redo_;
    Handle<UiText> undoCount_;
    Handle<UiText> redoCount_;
    std::vector<NodeHandle> otherLayers_;
    /// Shown once at start so their widgets load, hidden after a frame.
    std::vector<NodeHandle> woken_;
    ListenerId undoListener_ = 0;
    bool portrait_ = false;
    bool placed_ = false;
};

}  // namespace morvane
