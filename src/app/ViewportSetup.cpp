/*
 * Builds the camera rig, the grid and the view panels once, then tells the frame loop when the
 * screen needs drawing. Exposure events and finished renders both set screenChanged_, which
 * present() clears and idle() reads. A size change asks for a new render instead, and its
 * completion sets the flag through onRendered(). The helper functions link the input system and
 * the menu to the rig through callbacks. Some of these hold the InputSystem by reference, so it
 * must outlive them.
 */
#include "app/ViewportSetup.h"

#include "core/Manager.h"

#include "app/UiSetup.h"

#include "core/Inputs.h"
#include "core/Manager.h"
#include "platform/base/Log.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Node.h"
#include "ui/ImageViewer.h"
#include "ui/PopupGuards.h"
#include "ui/Ue_button_group.h"
#include "viewport/Cam.h"
#include "viewport/DetectTouchMovement.h"
#include "viewport/Navigation.h"
#include "viewport/Render.h"
#include "viewport/ViewKeys.h"
#include "viewport/ViewportMethods.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace morvane {
namespace {

// With these values the grid has 21 positions in each direction, from -10 to 10, which makes 42
// lines and 84 points.
constexpr int kGridHalfLines = 10;
constexpr float kGridSpacing = 1.0f;
constexpr float kGridHeight = 0.0f;

// A square grid of lines on the ground plane through the origin.
Node& buildGrid(ShaderLibrary& shaders) {
    std::vector<Vector3> points;
    std::vector<std::uint32_t> lines;
    const float extent = float(kGridHalfLines) * kGridSpacing;
    for (int i = -kGridHalfLines; i <= kGridHalfLines; ++i) {
        const float at = float(i) * kGridSpacing;
        // Each step adds one line along z and one along x at the same offset. For i = -10 they run
        // from (-10, 0, -10) to (-10, 0, 10) and from (-10, 0, -10) to (10, 0, -10).
        for (const auto& [a, b] : {std::pair{Vector3(at, kGridHeight, -extent), Vector3(at, kGridHeight, extent)},
                                   {Vector3(-extent, kGridHeight, at), Vector3(extent, kGridHeight, at)}}) {
            // The index is taken before the point is added, so it is that point's own position in
            // the list.
            lines.push_back(std::uint32_t(points.size()));
            points.push_back(a);
            lines.push_back(std::uint32_t(points.size()));
            points.push_back(b);
        }
    }
    auto mesh = std::make_shared<Mesh>("Grid");
    mesh->setVertices(points);
    mesh->setIndices(lines, MeshTopology::Lines);
    auto material = std::make_shared<Material>(shaders.find("unlit_color"));
    material->setColor("_Color", Color(0.32f, 0.32f, 0.35f, 1.0f));
    Node& grid = Node::create("Grid");
    grid.addComponent<MeshRenderer>(mesh, material);
    return grid;
}

void ensureInputs(InputSystem& input) {
    // An instance that already exists keeps its touch source, and the pinch source is left alone
    // too.
    if (Inputs::instance) return;
    Inputs& inputs = Node::create("Inputs").addComponent<Inputs>();
    inputs.touchSource = [&input] { return input.touches(); };
    ImageViewer::pinchDistanceDelta = [] { return DetectTouchMovement::pinchDistanceDelta; };
}

Navigation::MouseState readMouse(const InputSystem& input) {
    Navigation::MouseState mouse;
    // A wheel over a panel scrolls the panel, not the view.
    const EventSystem* events = EventSystem::current();
    // Without an event system no panel can claim the wheel, so the view gets it.
    mouse.wheel = events && events->isPointerOverGameObject() ? Vector2() : input.wheelDelta();
    mouse.panHeld = input.mouseButtonHeld(MouseButton::Middle) || input.mouseButtonHeld(MouseButton::Right);
    mouse.position = input.mousePosition();
    // KMOD_CTRL covers the left and the right key, so either one sets the modifier.
    mouse.twistModifier = (input.modifiers() & KMOD_CTRL) != 0;
    return mouse;
}

void setUiScreenFromContext() {
    if (const GlContext* context = GlContext::current())
        UiScreen::setSize(float(context->pixelWidth()), float(context->pixelHeight()));
}

// The menu's projection choice follows changes made elsewhere (the view keys); choosing the item
// the view already has changes nothing more.
void followProjection(Navigation& navigation, Node& menu) {
    Node* node = menu.findChild("ViewMenu/Projection/Type");
    Handle<Ue_button_group> group = node ? node->getComponent<Ue_button_group>() : nullptr;
    if (!group) return;
    // The listener keeps a handle and looks the group up on each call, so it does nothing once the
    // group is gone.
    navigation.projectionChanged.add([group](int mode) {
        Ue_button_group* choice = group.get();
        // A negative mode becomes a huge std::size_t and fails the bounds test, so it is ignored
        // like one past the last item. Skipping the selected item keeps a change made through the
        // menu from clicking it again.
        if (choice && std::size_t(mode) < choice->items.size() && !choice->items[std::size_t(mode)].selected)
            choice->button_clicked(mode);
    });
}

}  // namespace

ViewportSetup::ViewportSetup(ShaderLibrary& shaders, UiSetup& ui, InputSystem& input) {
    // Unset and empty both leave the path empty, which onRendered() takes as "write no count".
    if (const char* file = std::getenv("MORVANE_RENDER_COUNT_FILE"); file && *file) renderCountFile_ = file;
    setUiScreenFromContext();
    ensureInputs(input);

    Node& gridNode = buildGrid(shaders);

    Node& pivot = Node::create("Camera Pivot");
    pivot.transform().setEulerAngles({25.0f, 0.0f, 0.0f});
    Node& eye = Node::create("Main Camera", &pivot);
    eye.setTag("MainCamera");
    Camera& camera = eye.addComponent<Camera>();
    camera.backgroundColor = {0.16f, 0.16f, 0.18f, 1.0f};
    Render& render = eye.addComponent<Render>();
    // The listener holds `this`, so no render may finish after this object is destroyed.
    render.rendered.add([this] { onRendered(); });
    Cam& cam = eye.addComponent<Cam>();
    cam.grid = &gridNode;
    // A still render is modal: no popup closes while it is made.
    renderGuard_ = PopupGuards::addModal([] { return Cam::rendering; });
    Navigation& navigation = eye.addComponent<Navigation>();
    navigation.mouse = [&input] { return readMouse(input); };
    eye.addComponent<ViewKeys>(input).textFieldFocused = &InputField::typing;
    // A new scene shows its object at a working size; an opened project keeps its saved camera.
    Manager::sceneStarted = &Cam::frameSoon;
    // After the rig: the menu's switches announce their stored states once the rig has started.
    registerViewportMethods(ui.methods());
    // Methods and components both have to be registered before the panels below are loaded,
    // because the loader builds them from these registries.
    registerViewportComponents(ui.components());
    // A panel that cannot be built is logged by loadPanel() and left out; the rig works without
    // it.
    if (Node* menu = ui.loadPanel("view_menu.json")) followProjection(navigation, *menu);
    if (Node* widgets = ui.loadPanel("view_widgets.json")) cam.boxBoundsObj = widgets->findChild("ObjectBounds");
}

// The guard was added to a list shared beyond this object, so it is taken out by the id kept from
// the constructor.
ViewportSetup::~ViewportSetup() { PopupGuards::remove(renderGuard_); }

void ViewportSetup::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        // The last render still fits the window and only has to be shown again.
        case SDL_WINDOWEVENT_EXPOSED: screenChanged_ = true; break;
        // The UI size is updated before the render is requested. screenChanged_ is not set here:
        // the old picture has the old size, and onRendered() sets the flag when the new one is
        // ready.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setUiScreenFromContext();
            Render::render();
            break;
        default: break;
    }
}

bool ViewportSetup::present(bool always) {
    const Render* render = Render::instance;
    // Without a renderer this returns before the flag is cleared, so a waiting change is still
    // shown once one exists.
    if (!(screenChanged_ || always) || !render) return false;
    screenChanged_ = false;
    render->present();
    return true;
}

bool ViewportSetup::idle() const {
    const Render* render = Render::instance;
    // Without a renderer only the flag counts, so a missing one does not keep the loop busy.
    return !screenChanged_ && (!render || render->RenderCalls <= 0);
}

void ViewportSetup::onRendered() {
    // Set before the early return below, since the picture must be shown whether or not renders
    // are counted.
    screenChanged_ = true;
    if (renderCountFile_.empty() || !Render::instance) return;
    // Written beside and moved over, so a reader never sees half a number.
    std::filesystem::path partial = renderCountFile_;
    partial += ".partial";
    char digits[16];
    // std::to_chars writes no terminating zero, so the length comes from the returned end: a count
    // of 42 writes two bytes.
    const auto end = std::to_chars(digits, digits + sizeof digits, Render::instance->renderCount()).ptr;
    // The temporary stream is closed at the end of this statement, so the digits are in the file
    // before it is renamed.
    std::ofstream(partial, std::ios::trunc).write(digits, end - digits);
    std::error_code error;
    std::filesystem::rename(partial, renderCountFile_, error);
    if (error) Log::warning("render count file: " + error.message());
}

}  // namespace morvane
