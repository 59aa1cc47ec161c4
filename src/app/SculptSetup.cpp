/*
 * Puts the sculpting engine on the main screen by registering its components and methods and then
 * loading the panels that use them. The input system is handed to the mask selector and the hover
 * cursor as small functions that keep a reference to it, so it has to outlive the panels. A task
 * waits for the viewport camera and then gives it to the engine.
 */
#include "app/SculptSetup.h"

#include "app/UiSetup.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/gfx/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/AlphaComponents.h"
#include "sculpt/BrushTracksHover.h"
#include "sculpt/SculptComponents.h"
#include "sculpt/Sculpter.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/brushSelection.h"
#include "sculpt/selection/MaskSelector.h"
#include "sculpt/selection/SelectionComponents.h"
#include "viewport/Cam.h"

#include <SDL2/SDL_mouse.h>

namespace morvane {
namespace {

constexpr const char* kAlphaPanels[] = {"brush_alphas.json", "brush_cursor.json", "brush_cursor_world.json"};
// The lasso, line and rectangle shapes over the view, with the mask and trim listeners.
constexpr const char* kSelectionPanel = "selection_shapes.json";

// The viewport camera is made after this layer: hand it to the engine once it is there.
Task linkCamera(Handle<Sculpter> engine) {
    while (!Cam::cam_) co_await nextFrame();
    // The engine may have gone during the wait, so its handle is checked only now.
    if (Sculpter* s = engine.get()) s->mainCam = Handle<Camera>(Cam::cam_);
}

}  // namespace

SculptSetup::SculptSetup(UiSetup& ui, const InputSystem& input) {
    ComponentRegistry& components = ui.components();
    registerSculptComponents(components);
    registerSculptMethods(ui.methods());
    registerAlphaComponents(components);
    registerAlphaMethods(ui.methods());
    registerSelectionComponents(components);

    // The alphas lie beside the panels folder: assets/panels gives assets/alphas. It is set before
    // the alpha panels load.
    brushSelection::resourceFolder = ui.panelsFolder().parent_path() / "alphas";

    Node* layer = ui.loadPanel(kFile);
    // Without the tool layer the alpha, cursor and selection panels are not loaded either.
    if (!layer) return;
    // The brush search may use every core.
    layer->addComponent<Sculpting_findverts>().max_cores = 0;
    for (const char* file : kAlphaPanels) ui.loadPanel(file);
    // While text is being typed, the selector is told that no key is held, so letters in a field
    // do not act as its shortcuts.
    if (Node* shapes = ui.loadPanel(kSelectionPanel))
        if (MaskSelector* keys = shapes->getComponent<MaskSelector>())
            keys->keyHeld = [&input](int key) { return !InputField::typing() && input.keyHeld(SDL_Keycode(key)); };
    if (Sculpter* engine = layer->getComponent<Sculpter>()) FrameLoop::startTask(linkCamera(Handle<Sculpter>(engine)), layer);
    BrushTracksHover& hover = layer->addComponent<BrushTracksHover>();
    // No position is given while the mouse is outside the app's windows or the left button is
    // down, so the cursor follows hovering only.
    hover.hoveringPointer = [&input]() -> std::optional<Vector2> {
        if (!SDL_GetMouseFocus() || input.mouseButtonHeld(MouseButton::Left)) return std::nullopt;
        return input.mousePosition();
    };
    hover.pointerOverUI = [] {
        const EventSystem* events = EventSystem::current();
        return events && events->isPointerOverGameObject();
    };
}

}  // namespace morvane
