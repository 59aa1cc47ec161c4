#pragma once
// The interface layer: the component and method registries every panel description is built
// with (canvas layer, feedback components, widget kit), kept for the whole run, and, once the
// main screen is built, the event system fed from the platform input, the translator, the
// feedback layer (toasts, dialogs, waiting screen), the in-app input dialogs the desktop
// plug-ins ask through, and the galleries of every control for developers: with MORVANE_DEVELOPER
// set (not "0") F2 opens and closes the canvas controls, F3 the widget kit, F4 the toast, dialog
// and waiting-screen demos, F5 the diagnostics overlay (debug log, message board, memory, tap
// rings); with it every logged error also opens a dialog. Error lines always reach the in-app
// debug log. The loop asks it to draw the overlay canvases over the viewport.

#include "core/Translator.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/scene/Handle.h"

#include <SDL2/SDL_events.h>

#include <filesystem>
#include <string>

namespace morvane {

class InputSystem;
class Node;

class UiSetup {
public:
    explicit UiSetup(const std::filesystem::path& assetsRoot);
    UiSetup(const UiSetup&) = delete;
    UiSetup& operator=(const UiSetup&) = delete;
    ~UiSetup();

    ComponentRegistry& components() { return components_; }
    MethodRegistry& methods() { return methods_; }
    const std::filesystem::path& panelsFolder() const { return panels_; }
    /// A loader over these registries and the panels folder.
    PanelLoader panelLoader() const { return PanelLoader(components_, methods_, panels_); }
    /// Builds the panel `file` as a scene root. When it cannot be built: logged, none; built
    /// with errors: the errors logged as a warning.
    Node* loadPanel(const std::string& file) const;

    /// The main screen's part: event system, translator with these texts, feedback layer and
    /// input dialogs.
    void buildMainScreen(InputSystem& input, Translator::LanguageFiles languages);

    void handleEvent(const SDL_Event& event);
    /// The developer switch MORVANE_DEVELOPER is set: the gallery keys work.
    static bool developerPages();
    void toggleGallery();
    void toggleKitGallery();
    void toggleFeedbackGallery();
    void toggleDiagnostics();
    /// True while an overlay panel is up.
    bool overlayVisible() const;
    void render(int pixelWidth, int pixelHeight);

private:
    ComponentRegistry components_;
    MethodRegistry methods_;
    std::filesystem::path panels_;
    Handle<Node> gallery_;
    Handle<Node> diagnostics_;
    Handle<Node> kitGallery_;
    Handle<Node> feedbackGallery_;
};

}  // namespace morvane
