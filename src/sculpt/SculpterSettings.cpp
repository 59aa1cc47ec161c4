// The brush settings the panels bind to: size and strength with their read-outs, the invert
// switch, the quick smooth, mask and paint tools, and the symmetry and lazy-touch switches.

#include "core/Mode.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiScreen.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "sculpt/BrushTracks.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/SculpterWidgets.h"
#include "ui/GlobalColors.h"
#include "ui/Shape.h"
#include "ui/myToggle.h"

namespace morvane {

using namespace sculpter_widgets;

namespace {

// The current tool record, to change (none before the first selection).
sculptToolsSelection::tool* editableTool() {
    sculptToolsSelection* palette = sculptToolsSelection::instance;
    return palette ? palette->currentTool : nullptr;
}

bool inSculptMode() { return Mode::CurrentMode == Mode::modes::sculptmode; }

// The icon is expected to be the button's first child. A missing button, a button without children
// or a child without a Graphic is skipped.
void tintIcon(const NodeHandle& button, bool on) {
    Node* node = button.get();
    if (!node || node->childCount() == 0) return;
    if (Graphic* icon = node->child(0).getComponent<Graphic>()) {
        const ThemeColors& theme = GlobalColors::current();
        icon->setColor(on ? theme.Secondary_light : theme.PrimaryTextColor);
    }
}

}  // namespace

// Takes the radius from whichever slider set is in use and passes it on to the tool and the rings.
// The bool argument is ignored, and without a slider the old radius stays.
void Sculpter::setRadius(bool) {
    if (const MySlider_* slider = (fullSliders ? rad2 : rad).get()) brushRadius = slider->value;
    // The size is remembered in the tool record only in sculpt mode, so changes made in other
    // modes leave the tool's own size alone.
    if (sculptToolsSelection::tool* tool = editableTool(); tool && inSculptMode()) tool->size = brushRadius;
    for (std::size_t i = 0; i < brushTracks.size(); ++i) {
        if (Shape* ring = brushTracks[i].get()) {
            // Only ring 0 shows the radius: 0.1 gives a size of 72. The others stay at 8.
            ring->size = i == 0 ? brushRadius * 720.0f : 8.0f;
            ring->Update_();
        }
    }
    // Comes after the loop because the preview copies its size from ring 0.
    showSize();
}

// Follows the same path as setRadius: slider, engine value, then the tool record in sculpt mode
// only.
void Sculpter::setStrength() {
    if (const MySlider_* slider = (fullSliders ? stg2 : stg).get()) strength = slider->value;
    if (sculptToolsSelection::tool* tool = editableTool(); tool && inSculptMode()) tool->strength = strength;
    showStrength();
}

void Sculpter::showSize() {
    if (selected(groupe_brush_size, 0)) PreviewBrushTrack();
    if (BrushTracks::instance)
        BrushTracks::instance->set_world_brush_size(valueOf(rad2), worldSculptPosition, selected(groupe_brush_size, 1));
}

void Sculpter::showStrength() {
    if (selected(groupe_brush_size, 0)) PreviewBrushTrack();
    if (BrushTracks::instance)
        BrushTracks::instance->set_world_brush_strength(valueOf(stg2), worldSculptPosition,
                                                        selected(groupe_brush_size, 1));
}

// Shows the brush in the middle of the screen, with the strength as the ring's opacity: 0.25 draws
// it at a quarter. It stays visible until endInput hides it.
void Sculpter::PreviewBrushTrack() {
    Shape* ring = previewBrushTrack.get();
    if (!ring) return;
    if (!brushTracks.empty() && brushTracks[0]) ring->size = brushTracks[0]->size;
    ring->setColor({1.0f, 1.0f, 1.0f, strength});
    ring->node().setActive(true);
    ring->transform().setPositionAndRotation({UiScreen::width() * 0.5f, UiScreen::height() * 0.5f, 0.0f},
                                             Quaternion::identity);
    ring->Update_();
}

void Sculpter::endInput() {
    if (Shape* ring = previewBrushTrack.get()) ring->node().setActive(false);
    if (BrushTracks::instance) BrushTracks::instance->end_world_brush_change();
}

void Sculpter::QuickInvert(bool) { QuickInvert_(!isInvert); }

// Sets the direction outright, whereas QuickInvert flips it. Sprite 0 stands for adding and sprite
// 1 for removing; a missing sprite leaves the button as it was.
void Sculpter::QuickInvert_(bool state) {
    isInvert = state;
    const std::size_t icon = isInvert ? 1 : 0;
    if (UiImage* button = quickInvertBtn.get(); button && icon < quickInvertSprites.size())
        button->setSprite(quickInvertSprites[icon]);
    // add is the opposite of isInvert. Unlike size and strength, it is stored in every mode.
    if (sculptToolsSelection::tool* tool = editableTool()) tool->add = !isInvert;
    update_invert_text();
}

void Sculpter::update_invert_text() {
    if (UiText* text = text_invert.get()) text->setText(Translator::getValue(isInvert ? "remove" : "add"));
}

// The tool is switched first, because update_ui reads the current tool to choose the tints.
void Sculpter::smoothingClick() {
    if (sculptToolsSelection::instance) sculptToolsSelection::instance->activateSmoothBrush();
    update_ui();
}

void Sculpter::maskingClick() {
    if (sculptToolsSelection::instance) sculptToolsSelection::instance->activateMaskBrush();
    update_ui();
}

void Sculpter::paintingClick() {
    if (sculptToolsSelection::instance) sculptToolsSelection::instance->activatePaintBrush();
    update_ui();
}

void Sculpter::symmetryClick() {
    if (myToggle* symmetry = toggle_use_symmetry.get()) symmetry->clicked();
    update_ui();
}

// Retints all four icons each time, so the icon of the tool just left goes back to the plain
// colour.
void Sculpter::update_ui() {
    const int t = toolIndex();
    tintIcon(smoothingBtn, t == smoothIndex());
    tintIcon(maskingBtn, t == maskIndex());
    tintIcon(paintBtn, t == paintIndex());
    tintIcon(symmetryBtn, isOn(toggle_use_symmetry));
}

void Sculpter::showMaskOps() {
    if (Node* panel = maskOpsPanel.get()) panel->setActive(true);
}

void Sculpter::setQuickToolDisplay(bool show, Node* btn) {
    UiImage* display = quickToolDisplay.get();
    if (!display) return;
    // Showing without a button, or with one that has no image, keeps the previous sprite.
    if (show && btn) {
        if (const UiImage* image = btn->getComponent<UiImage>()) display->setSprite(image->sprite());
    }
    display->node().setActive(show);
}

void Sculpter::toggled_radial(bool ison) {
    if (UiText* icon = image_icon_sym.get()) icon->setText(ison ? texture_sym_radial : texture_sym_axis);
    initialize_arrays();
}

// Queues a copy of the last stroke's samples again for the brush pass; lastStroke itself is kept,
// so the command can be repeated.
void Sculpter::repeatLastStroke() {
    strokes = lastStroke;
    UpdatingSculpting = false;
    startTask(lastStrokeCore());
}

// Sculpts nothing itself. It holds the waiting screen up and looks once per frame whether the
// queue has been emptied elsewhere, as runPass and endStroke do.
Task Sculpter::lastStrokeCore() {
    WaitingScreen::show("", true, false);
    while (!strokes.empty()) co_await nextFrame();
    WaitingScreen::hide();
}

}  // namespace morvane
