#pragma once
// sculptToolsSelection (single instance sculptToolsSelection::instance): the palette of brush
// tools. It holds the tool records (SculptToolList gives them), builds one button per tool in
// the full tool list and in the always-visible strip, and selects a tool: the selection fixes the
// current tool record the brush engine reads and the tool index, the tool's position in the
// list, on which the brush kernels switch. Selecting loads the tool's size, strength, invert
// state and alpha into the brush settings, shows its mode and extra-settings panels and
// announces the tool (on_brush_selected_tag, then on_brush_selected_index). The quick switches
// toggle between the smooth, mask or paint tool and the last ordinary tool. A single instance,
// so not cloneable. Main thread only.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <string>
#include <vector>

namespace morvane {

struct ThemeColors;
class UiText;
class Ue_toggle;

class sculptToolsSelection final : public Component {
public:
    /// What runs while the tool is selected; the brush engine only for sculpter.
    enum class tool_type { sculpter = 0, insert_primitive = 1, insert_mesh = 2, insert_tube = 3, mesh_balloon = 4 };

    /// One tool. Fields in declaration order with their defaults.
    struct tool {
        /// Label, usually an "@" translation key.
        std::string name;
        /// Compared by code: "move", "pull", "smooth", "paint", "mask", "snake_hook",
        /// "clay_buildup", "vdm", "trim".
        std::string id;
        sculptToolsSelection::tool_type tool_type = sculptToolsSelection::tool_type::sculpter;
        /// Icon of the tool's buttons: a glyph name of the icons font.
        std::string sprite;
        /// The tool's buttons are shown.
        bool enabled = true;
        /// Sibling position of the tool's buttons; -1 keeps the list order.
        int order = -1;
        /// The tool's button in the full list and in the strip (set when built).
        NodeHandle panel;
        NodeHandle panel2;
        /// The kernels keep the first sample's normal.
        bool firstNormal = false;
        /// The vertices found at the first touch are kept for the whole touch.
        bool firstVerts = false;
        /// The tool's own radius and strength, loaded into the sliders on selection.
        float size = 0.0f;
        float strength = 0.0f;
        bool use_pressure_size = true;
        bool use_pressure_strength = true;
        /// Brush alpha selected with the tool.
        int alphaindex = 0;
        /// Adds (not inverted); kept in step with the invert switch.
        bool add = false;
        bool uses_dynamesh = true;
        bool uses_lazy_stroke = false;
        /// The cursor is drawn after each pass.
        bool show_brush_on_sculpt = true;
        /// The non-accumulating cast applies.
        bool support_no_accumulate = false;
        bool support_drag_dot = false;
        bool support_drag_scale = false;
        bool support_line = true;
        bool support_auto_smooth = false;
        /// The multi-threaded pass may be used.
        bool support_threading = false;
        /// Selecting the tool closes the tool list.
        bool hide_when_selecteded = true;
        bool has_extra_settings = false;
        /// Shown only while the tool is selected.
        NodeHandle panel_extra_settings;
        bool has_modes = false;
        /// Its children marked with SculptToolMode are the mode buttons.
        NodeHandle panel_modes;
        /// The selected mode, counted over the marked buttons in child order.
        int current_mode = 0;

        /// Numbers the marked children of panel_modes (0, 1, ...), makes each click select its
        /// mode (the listeners stay registered while `clicks` holds them; the record must stay
        /// where it is meanwhile), then set_mode(0). Only with has_modes.
        void set_up_modes(std::vector<Subscription>& clicks);
        /// current_mode = index, then update_modes.
        void set_mode(int index);
        /// Colours each marked child's image named "icon": Secondary_light for the current
        /// mode, white for the others.
        void update_modes(const ThemeColors& instance) const;
    };

    static inline sculptToolsSelection* instance = nullptr;

    /// The tool list, in kernel-table order (SculptToolList::defaultTools unless a panel gives one).
    std::vector<tool> tools;
    /// The selected record (an element of tools), or none before the first selection.
    tool* currentTool = nullptr;
    int selectedToolIndex = 0;
    /// The ordinary tool a quick switch returns to.
    int lastBrushIndex = 0;
    /// Positions of the smooth, mask and paint tools.
    int brushSmooth_index = 0;
    int brushMask_index = 0;
    int brushPaint_index = 0;

    /// The full tool list panel.
    NodeHandle sculptToolsListobj;
    /// The two button containers; the first child of each is the hidden template button
    /// (child 0 its icon text, child 1 its caption).
    NodeHandle container;
    NodeHandle container_always;
    /// The built buttons, one per tool in list order.
    std::vector<NodeHandle> toolsBtns;
    std::vector<NodeHandle> toolsBtns2;
    /// Theme colour names of the buttons' background: the selected tool's buttons get
    /// mat_unactive, the others mat_active.
    std::string mat_active = "Primary";
    std::string mat_unactive = "Secondary_dark";
    /// The current tool's icon and name.
    Handle<UiText> sculptToolDisplay;
    Handle<UiText> text_brush_name;
    /// Each tool keeps its own size and strength / its own alpha (on without a switch).
    Handle<Ue_toggle> useSizeStrength;
    Handle<Ue_toggle> useAlpha;
    NodeHandle extra_settings_menu;
    /// Where the tools' mode panels and extra-settings panels come from: a child named after a
    /// tool's id becomes that tool's panel_modes (or panel_extra_settings) at set-up.
    NodeHandle modes_panels;
    NodeHandle extra_settings_panels;
    NodeHandle side_panel_tools;
    NodeHandle maskTools;
    NodeHandle paintTools;
    NodeHandle vdmTools;

    /// Fired on every selection: the tool's id, then the tool index.
    Event<const std::string&> on_brush_selected_tag;
    Event<int> on_brush_selected_index;

    sculptToolsSelection();
    ~sculptToolsSelection() override;

    /// Start values of every tool and both button lists.
    void setUpTools();
    /// Selects the tool at `index` (ignored outside the list).
    void selectTool(int index);
    void activateSmoothBrush();
    void activateMaskBrush();
    void activatePaintBrush();
    /// Toggles the tool list panel.
    void showHide();
    /// Captions of every tool's two buttons in the current language.
    void updateNames();
    /// The current tool's name label.
    void update_ui();

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void quickSwitch(int quickIndex);
    void attachPanels(tool& t);
    void buildButtons(Node& holder, std::vector<NodeHandle>& built, NodeHandle tool::*slot);
    void colourButtons();
    void colourQuickButtons();

    // Clicks of the tool buttons and of the tools' mode buttons.
    std::vector<Subscription> buttonClicks_;
    std::vector<Subscription> modeClicks_;
    Subscription language_;
};

}  // namespace morvane
