/*
 * Runs the brush tool palette around one list of tool records, where a tool's position is its
 * identity: buttons, quick switches and listeners all refer to it by index. At start the records
 * get their values and panels, the buttons are built from template nodes, and the first tool is
 * selected. Every later change of tool, by button or quick switch, goes through selectTool, which
 * copies the record's settings to the brush engine and the alpha library, updates colours and
 * panels, and then fires the events. Engine, alpha library and panel nodes are optional and are
 * skipped when absent.
 */
#include "sculpt/sculptToolsSelection.h"

#include "core/Mode.h"
#include "core/StringExtensions.h"
#include "core/Translator.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptToolList.h"
#include "sculpt/SculptToolMode.h"
#include "sculpt/Sculpter.h"
#include "sculpt/brushSelection.h"
#include "ui/ClickListen.h"
#include "ui/GlobalColors.h"
#include "ui/LanguageListener.h"
#include "ui/MySlider_.h"
#include "ui/Shape.h"
#include "ui/ShowMenu.h"
#include "ui/ThemeTint.h"
#include "ui/Ue_components.h"
#include "ui/Ue_toggle.h"
#include "ui/tooltips/tooltip_btn.h"

namespace morvane {
namespace {

// Start values by tool id: strength, and whether the radius is fixed (the move tool's 0.4).
struct StartValues {
    float strength;
    // The radius itself: 0.4 for the move tool, the engine's current radius for the others.
    float size;
};

// With an engine strength of 0.5 and radius of 0.2, "clay_buildup" starts at 0.3 and 0.2, while an
// id not listed here, such as "vdm", starts at 0.5 and 0.2.
StartValues startValues(const std::string& id, float engineStrength, float engineRadius) {
    if (id == "move") return {1.0f, 0.4f};
    if (id == "pull" || id == "smooth" || id == "paint" || id == "mask" || id == "snake_hook") return {1.0f, engineRadius};
    if (id == "clay_buildup") return {0.3f, engineRadius};
    return {engineStrength, engineRadius};
}

// A switch that the panel did not link reads as on: each tool keeps its own settings.
bool switchOn(const Handle<Ue_toggle>& toggle) { return !toggle || toggle->isOn(); }

void show(const NodeHandle& node, bool on) {
    if (Node* n = node.get()) n->setActive(on);
}

// Gives null both for a missing child and for a child without text, so templates may leave out the
// icon or the caption.
UiText* childText(Node& node, std::size_t index) {
    return index < node.childCount() ? node.child(index).getComponent<UiText>() : nullptr;
}

void colourFirstChild(const NodeHandle& button, const Color& colour) {
    Node* n = button.get();
    if (!n || n->childCount() == 0) return;
    if (auto* graphic = n->child(0).getComponent<Graphic>()) graphic->setColor(colour);
}

// The button's background takes the theme colour `name` (and keeps it through theme changes
// when it carries a ThemeTint).
void tintButton(const NodeHandle& button, const std::string& name) {
    Node* n = button.get();
    if (!n) return;
    if (auto* tint = n->getComponent<ThemeTint>()) {
        tint->colorName = name;
        tint->apply();
    } else if (auto* graphic = n->getComponent<Graphic>()) {
        // A name the theme does not know leaves the graphic's colour as it was.
        if (auto colour = ThemeTint::lookup(GlobalColors::current(), name)) graphic->setColor(*colour);
    }
}

}  // namespace

// ---- Tool modes.

void sculptToolsSelection::tool::set_up_modes(std::vector<Subscription>& clicks) {
    if (!has_modes) return;
    if (Node* modes = panel_modes.get()) {
        int k = 0;
        for (const auto& child : modes->children()) {
            if (!child->getComponent<SculptToolMode>()) continue;
            // The listener captures this record's address inside the tools vector, so the vector
            // must not grow or shrink while the subscriptions live.
            clicks.push_back(listenClick(*child, [this, k] { set_mode(k); }));
            // Unmarked children such as headings take no number. The count must follow the same
            // rule as in update_modes, or a click would highlight a different button than the one
            // pressed.
            ++k;
        }
    }
    set_mode(0);
}

void sculptToolsSelection::tool::set_mode(int index) {
    current_mode = index;
    update_modes(GlobalColors::current());
}

void sculptToolsSelection::tool::update_modes(const ThemeColors& instance) const {
    Node* modes = panel_modes.get();
    if (!modes) return;
    int k = 0;
    for (const auto& child : modes->children()) {
        if (!child->getComponent<SculptToolMode>()) continue;
        if (Node* icon = child->findChild("icon"))
            if (auto* graphic = icon->getComponent<Graphic>())
                graphic->setColor(k == current_mode ? instance.Secondary_light : Color::white);
        // Counted even when the child has no icon, so that the later modes keep their numbers.
        ++k;
    }
}

// ---- The palette.

sculptToolsSelection::sculptToolsSelection()
    : tools(SculptToolList::defaultTools()),
      lastBrushIndex(SculptToolList::kStartIndex),
      brushSmooth_index(SculptToolList::kSmoothIndex),
      brushMask_index(SculptToolList::kMaskIndex),
      brushPaint_index(SculptToolList::kPaintIndex) {}

sculptToolsSelection::~sculptToolsSelection() = default;

void sculptToolsSelection::awake() { instance = this; }

void sculptToolsSelection::onDestroy() {
    if (instance == this) instance = nullptr;
}

// The order matters: selectTool shows panels and colours buttons that setUpTools attaches and
// builds.
void sculptToolsSelection::start() {
    setUpTools();
    selectTool(SculptToolList::kStartIndex);
    language_ = onLanguageChange([this] { updateNames(); });
}

// The mode is polled every frame, so a mode change needs no notification to the palette.
void sculptToolsSelection::lateUpdate() {
    // No transform gizmo exists yet to hide the extra settings.
    show(extra_settings_menu, Mode::CurrentMode != Mode::modes::navigation);
}

void sculptToolsSelection::setUpTools() {
    const Sculpter* engine = Sculpter::dis;
    for (tool& t : tools) {
        // Without an engine the record's own strength and size stand in for the engine's values.
        const StartValues v = startValues(t.id, engine ? engine->strength : t.strength, engine ? engine->brushRadius : t.size);
        t.strength = v.strength;
        t.size = v.size;
        t.add = true;
        // Has to precede set_up_modes, which needs the panel and the has_modes flag found here.
        attachPanels(t);
        if (t.has_modes) t.set_up_modes(modeClicks_);
    }
    // Both button rows append to this one list, so it is cleared once here and not in
    // buildButtons, where the second row would drop the clicks of the first.
    buttonClicks_.clear();
    if (Node* holder = container.get()) buildButtons(*holder, toolsBtns, &tool::panel);
    if (Node* holder = container_always.get()) buildButtons(*holder, toolsBtns2, &tool::panel2);
    // Reordering moves only the nodes. toolsBtns and toolsBtns2 stay in tool order, which
    // colourButtons relies on.
    for (NodeHandle tool::*slot : {&tool::panel, &tool::panel2})
        for (tool& t : tools)
            if (t.order != -1)
                if (Node* button = (t.*slot).get()) button->setSiblingIndex(t.order);
    if (Node* holder = container_always.get()) Ue_components::refrech_content(holder, true);
}

void sculptToolsSelection::attachPanels(tool& t) {
    if (Node* holder = modes_panels.get())
        if (Node* panel = holder->findChild(t.id)) {
            t.panel_modes = NodeHandle(panel);
            t.has_modes = true;
        }
    if (Node* holder = extra_settings_panels.get())
        if (Node* panel = holder->findChild(t.id)) {
            t.panel_extra_settings = NodeHandle(panel);
            t.has_extra_settings = true;
        }
}

// `slot` chooses which field of the record receives the button, so one routine serves both the
// full list and the strip. Disabled tools get a button too, merely inactive, which keeps positions
// in `built` equal to tool indexes.
void sculptToolsSelection::buildButtons(Node& holder, std::vector<NodeHandle>& built, NodeHandle tool::*slot) {
    built.clear();
    if (holder.childCount() == 0) return;
    Node& templ = holder.child(0);
    templ.setActive(false);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        tool& t = tools[i];
        Node& button = Node::instantiate(templ, &holder);
        button.setName(t.id);
        // The template was switched off above, so each copy needs its active state set explicitly.
        button.setActive(t.enabled);
        if (UiText* icon = childText(button, 0)) icon->setText(t.sprite);
        if (UiText* caption = childText(button, 1)) caption->setText(Translator::getValueIfRefrence(t.name));
        // Icon-only rows explain themselves when held.
        if (auto* tip = button.getComponent<tooltip_btn>()) tip->text = t.name;
        t.*slot = NodeHandle(&button);
        buttonClicks_.push_back(listenClick(button, [this, i] { selectTool(int(i)); }));
        built.emplace_back(&button);
    }
}

void sculptToolsSelection::selectTool(int index) {
    if (index < 0 || std::size_t(index) >= tools.size()) return;
    // Set before colouring, because colourButtons and colourQuickButtons read it to find the
    // selected button.
    selectedToolIndex = index;
    colourButtons();
    tool& t = tools[std::size_t(index)];
    if (UiText* display = sculptToolDisplay.get()) display->setText(t.sprite);
    // Points into the tools vector, so adding or erasing records would leave it dangling. It is
    // set before the calls below so that code they trigger already sees the new record.
    currentTool = &t;

    if (Sculpter* engine = Sculpter::dis; engine && switchOn(useSizeStrength)) {
        if (MySlider_* slider = engine->rad2.get()) slider->setValue(t.size);
        if (MySlider_* slider = engine->stg2.get()) slider->setValue(t.strength);
        // `add` is the opposite of isInvert, so the switch is flipped only when the two disagree:
        // an adding tool with invert on turns it off, and a tool with add false turns it on if it
        // was off.
        if (t.add != !engine->isInvert) engine->QuickInvert_(!engine->isInvert);
        if (Shape* ring = engine->previewBrushTrack.get()) ring->node().setActive(false);
    }
    if (brushSelection* alphas = brushSelection::instance; alphas && switchOn(useAlpha))
        alphas->clickedBrush(t.alphaindex, true);

    for (tool& other : tools) {
        const bool selected = &other == &t;
        if (other.has_modes) show(other.panel_modes, selected);
        if (other.has_extra_settings) show(other.panel_extra_settings, selected);
    }
    colourQuickButtons();
    show(maskTools, index == brushMask_index);
    show(paintTools, index == brushPaint_index);
    show(vdmTools, t.id == "vdm");
    if (t.hide_when_selecteded) show(sculptToolsListobj, false);

    // Fired once settings and panels are in place, so listeners find the new tool's state; only
    // the name label and the layout refresh follow.
    on_brush_selected_tag.invoke(t.id);
    on_brush_selected_index.invoke(selectedToolIndex);

    update_ui();
    // Panels were shown or hidden above, so the layouts are refreshed last.
    if (Node* side = side_panel_tools.get()) Ue_components::refrech_content(side, true);
    if (Node* list = sculptToolsListobj.get()) Ue_components::refrech_content(list, false);
}

void sculptToolsSelection::colourButtons() {
    for (const std::vector<NodeHandle>* built : {&toolsBtns, &toolsBtns2})
        for (std::size_t k = 0; k < built->size(); ++k)
            tintButton((*built)[k], int(k) == selectedToolIndex ? mat_unactive : mat_active);
}

void sculptToolsSelection::colourQuickButtons() {
    const Sculpter* engine = Sculpter::dis;
    if (!engine) return;
    const ThemeColors& theme = GlobalColors::current();
    const std::pair<const NodeHandle*, int> quick[] = {
        {&engine->maskingBtn, brushMask_index}, {&engine->smoothingBtn, brushSmooth_index}, {&engine->paintBtn, brushPaint_index}};
    for (const auto& [button, quickIndex] : quick)
        colourFirstChild(*button, quickIndex == selectedToolIndex ? theme.Secondary_light_bright : theme.PrimaryTextColor);
}

void sculptToolsSelection::quickSwitch(int quickIndex) {
    const int t = selectedToolIndex;
    // Only an ordinary tool is remembered. From tool 3, smooth stores 3; going on to mask keeps 3;
    // pressing mask again returns to 3.
    if (t != brushSmooth_index && t != brushMask_index && t != brushPaint_index) lastBrushIndex = t;
    selectTool(t == quickIndex ? lastBrushIndex : quickIndex);
}

void sculptToolsSelection::activateSmoothBrush() { quickSwitch(brushSmooth_index); }
void sculptToolsSelection::activateMaskBrush() { quickSwitch(brushMask_index); }
void sculptToolsSelection::activatePaintBrush() { quickSwitch(brushPaint_index); }

void sculptToolsSelection::showHide() { ShowMenu::show(sculptToolsListobj.get()); }

void sculptToolsSelection::updateNames() {
    for (const tool& t : tools)
        for (const NodeHandle* button : {&t.panel, &t.panel2})
            if (Node* n = button->get())
                if (UiText* caption = childText(*n, 1)) caption->setText(Translator::getValueIfRefrence(t.name));
    update_ui();
}

void sculptToolsSelection::update_ui() {
    // There is no current record before the first selection, and a language change may not assume
    // one.
    if (!currentTool) return;
    if (UiText* label = text_brush_name.get())
        label->setText(StringExtensions::FirstCharToUpper(Translator::getValueIfRefrence(currentTool->name)));
}

}  // namespace morvane
