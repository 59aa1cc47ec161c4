#pragma once
// The main screen's interface layer: the event system fed from the platform input, the
// component and method registries every panel description is built with, the translator, the
// feedback layer (toasts, dialogs, waiting screen) and the galleries of every control: F2 opens
// and closes the canvas controls, F3 the widget kit, F4 the toast, dialog and waiting-screen
// demos. The loop asks it to draw the overlay canvases over the viewport.

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/scene/Handle.h"

#include <SDL2/SDL_events.h>

#include <filesystem>

namespace morvane {

class EventSystem;
class InputSystem;
class Node;

class UiSetup {
public:
    UiSetup(const std::filesystem::path& assetsRoot, InputSystem& input);
    UiSetup(const UiSetup&) = delete;
    UiSetup& operator=(const UiSetup&) = delete;

    ComponentRegistry& components() { return components_; }
    MethodRegistry& methods() { return methods_; }
    const std::filesystem::path& panelsFolder() const { return panels_; }

    /// Sizes the canvases to the drawable before the frame runs.
    void beginFrame(int pixelWidth, int pixelHeight);
    void handleEvent(const SDL_Event& event);
    void toggleGallery();
    void toggleKitGallery();
    void toggleFeedbackGallery();
    /// True while an overlay panel is up, so the loop must present every frame.
    bool overlayVisible() const;
    void render(int pixelWidth, int pixelHeight);

private:
    ComponentRegistry components_;
    MethodRegistry methods_;
    std::filesystem::path panels_;
    Handle<Node> gallery_;
    Handle<Node> kitGallery_;
    Handle<Node> feedbackGallery_;
};

}  // namespace morvane
