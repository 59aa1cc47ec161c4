/*
 * Owns the registries of components and methods, builds the interface layer of the main screen
 * from them and draws the canvas overlay. The constructor fills the registries before a panel is
 * loaded, and buildMainScreen then creates the event system, the translator and the diagnostics
 * ahead of the panels made by the loader. A panel that fails is logged and the rest carries on.
 * Function keys toggle developer pages, each remembered by a handle that tells whether it is open.
 */
#include "app/UiSetup.h"

#include "app/WindowUiScale.h"

#include "core/FeedbackComponents.h"
#include "core/FeedbackGallery.h"
#include "core/FeedbackLayer.h"
#include "core/diagnostics/DiagnosticsComponents.h"
#include "core/diagnostics/exceptionManager.h"
#include "core/diagnostics/logs.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GalleryPanel.h"
#include "platform/canvas/InputSystemFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/scene/Node.h"
#include "ui/DesktopInputDialog.h"
#include "ui/KitComponents.h"
#include "ui/KitGallery.h"
#include "ui/UiKeys.h"
#include "ui/tooltips/TooltipComponents.h"
#include "ui/tooltips/TooltipMessage.h"

#include <cstdlib>
#include <string_view>

namespace morvane {

UiSetup::UiSetup(const std::filesystem::path& assetsRoot)
    : components_(ComponentRegistry::withCanvasComponents()), panels_(assetsRoot / "panels") {
    registerFeedbackComponents(components_);
    registerKitComponents(components_);
    registerDiagnosticsComponents(components_);
    registerFeedbackMethods(methods_);
    registerFeedbackGalleryMethods(methods_);
    registerTooltipMethods(methods_);
    // Gallery.close comes from the gallery itself; the toggle here closes it the same way.
    methods_.add("App.toggleGallery", [this] { toggleGallery(); });
}

// The key source holds a reference to the input system and the prompts hold dialogs built here, so
// both are dropped before either can be used too late.
UiSetup::~UiSetup() {
    DesktopPrompts::set(nullptr);
    UiKeys::source = nullptr;
}

void UiSetup::buildMainScreen(InputSystem& input, Translator::LanguageFiles languages) {
    // The input system is kept by reference from here on and must outlive this object, whose
    // destructor removes the key source.
    connectEventSystem(Node::create("EventSystem").addComponent<EventSystem>(), input);
    // Escape is the desktop's back key.
    UiKeys::source = [&input](UiKeys::Key key) {
        // Enter is down when either Return or the keypad's Enter is: with only the keypad key
        // held, the first test fails and the second succeeds. For Escape the second test never
        // applies.
        return input.keyDown(key == UiKeys::Key::Escape ? SDLK_ESCAPE : SDLK_RETURN) ||
               (key == UiKeys::Key::Enter && input.keyDown(SDLK_KP_ENTER));
    };
    Node::create("Translator").addComponent<Translator>(std::move(languages));
    Node& diagnostics = Node::create("Diagnostics");
    diagnostics.addComponent<logs>();
    diagnostics.addComponent<exceptionManager>().is_debug = developerPages();
    PanelLoader loader = panelLoader();
    if (!buildFeedbackLayer(loader)) Log::error("the feedback layer could not be built");
    // Ownership of the dialogs passes to the prompts; if creation fails, nothing is set here.
    if (auto dialogs = DesktopInputDialog::create(loader)) DesktopPrompts::set(std::move(dialogs));
    else Log::error("the input dialogs could not be built");
    // Tooltips are switched on only once their panel exists.
    if (loadPanel("tooltip.json")) TooltipMessage::tooltipsEnabled = true;
}

// Tells two outcomes apart: a panel that could not be built gives null and an error, while one
// built with errors is still returned, with a warning.
Node* UiSetup::loadPanel(const std::string& file) const {
    const PanelLoadResult result = panelLoader().load(file, nullptr);
    if (!result.ok()) {
        Log::error("the panel " + file + " could not be built:\n" + result.message());
        return nullptr;
    }
    if (!result.errors.empty()) Log::warning("the panel " + file + " was built with errors:\n" + result.message());
    return result.root;
}

// Unset, empty and "0" mean off; anything else means on, even "false". The environment is read on
// each call.
bool UiSetup::developerPages() {
    const char* on = std::getenv("MORVANE_DEVELOPER");
    return on && *on && std::string_view(on) != "0";
}

void UiSetup::handleEvent(const SDL_Event& event) {
    // Repeats are ignored because a held key would otherwise open and close its page over and
    // over.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0 || !developerPages()) return;
    if (event.key.keysym.sym == SDLK_F2) toggleGallery();
    if (event.key.keysym.sym == SDLK_F3) toggleKitGallery();
    if (event.key.keysym.sym == SDLK_F4) toggleFeedbackGallery();
    if (event.key.keysym.sym == SDLK_F5) toggleDiagnostics();
}

namespace {

// Closes the page in `slot` when it is open, else builds it with `open`.
template <class Open>
void togglePage(Handle<Node>& slot, Open open) {
    // The slot is not cleared on closing; the handle is expected to give null once its node is
    // gone. A page closed by other means is therefore built anew by the next toggle.
    if (Node* page = slot.get()) {
        page->destroy();
        return;
    }
    PanelLoadResult result = open();
    // On failure the slot keeps its old, empty handle, so the next toggle tries again.
    if (!result.ok()) {
        Log::error("a gallery could not be built:\n" + result.message());
        return;
    }
    slot = Handle<Node>(result.root);
}

}  // namespace

void UiSetup::toggleGallery() {
    togglePage(gallery_, [this] { return GalleryPanel::open(panels_, components_, methods_); });
}

void UiSetup::toggleKitGallery() {
    togglePage(kitGallery_, [this] { return KitGallery::open(panels_, components_, methods_); });
}

void UiSetup::toggleFeedbackGallery() {
    togglePage(feedbackGallery_, [this] {
        return panelLoader().load("gallery_feedback.json", nullptr);
    });
}

void UiSetup::toggleDiagnostics() {
    togglePage(diagnostics_, [this] { return panelLoader().load("developer_overlay.json", nullptr); });
}

// The draw count comes from the last overlay pass, so it lags behind what has just changed. The
// gallery is tested separately and counts as soon as it is open, before anything of it is drawn.
bool UiSetup::overlayVisible() const { return gallery_.get() != nullptr || CanvasRenderer::lastStats().drawCalls > 0; }

void UiSetup::render(int pixelWidth, int pixelHeight) {
    // The scale depends on the height alone and is set before drawing, so a resized window is
    // drawn at its new scale in the same frame.
    WindowUiScale::apply(float(pixelHeight));
    CanvasRenderer::renderOverlay(pixelWidth, pixelHeight);
}

}  // namespace morvane
