#include "app/UiSetup.h"

#include "core/FeedbackComponents.h"
#include "core/FeedbackGallery.h"
#include "core/FeedbackLayer.h"
#include "core/Inputs.h"
#include "core/Message.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GalleryPanel.h"
#include "platform/canvas/InputSystemFeed.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"
#include "ui/KitComponents.h"
#include "ui/KitGallery.h"

namespace morvane {

UiSetup::UiSetup(const std::filesystem::path& assetsRoot, InputSystem& input)
    : components_(ComponentRegistry::withCanvasComponents()), panels_(assetsRoot / "panels") {
    registerFeedbackComponents(components_);
    registerKitComponents(components_);
    registerFeedbackMethods(methods_);
    registerFeedbackGalleryMethods(methods_);

    EventSystem& events = Node::create("EventSystem").addComponent<EventSystem>();
    connectEventSystem(events, input);
    if (Inputs::instance)
        Inputs::instance->pointerOverUI = [&events](int fingerId) { return events.isPointerOverGameObject(fingerId); };
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(assetsRoot / "lang"));
    PanelLoader loader(components_, methods_, panels_);
    if (!buildFeedbackLayer(loader)) Log::error("the feedback layer could not be built");
}

void UiSetup::beginFrame(int pixelWidth, int pixelHeight) { UiScreen::setSize(pixelWidth, pixelHeight); }

void UiSetup::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
    if (event.key.keysym.sym == SDLK_F2) toggleGallery();
    if (event.key.keysym.sym == SDLK_F3) toggleKitGallery();
    if (event.key.keysym.sym == SDLK_F4) toggleFeedbackGallery();
}

namespace {

// Closes the page in `slot` when it is open, else builds it with `open`.
template <class Open>
void togglePage(Handle<Node>& slot, Open open) {
    if (Node* page = slot.get()) {
        page->destroy();
        return;
    }
    PanelLoadResult result = open();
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
        PanelLoader loader(components_, methods_, panels_);
        return loader.load("gallery_feedback.json", nullptr);
    });
}

bool UiSetup::overlayVisible() const {
    return gallery_.get() != nullptr || kitGallery_.get() != nullptr ||
           feedbackGallery_.get() != nullptr || Message::instance() != nullptr || WaitingScreen::isOn() ||
           !popMessage::openToasts().empty();
}

void UiSetup::render(int pixelWidth, int pixelHeight) { CanvasRenderer::renderOverlay(pixelWidth, pixelHeight); }

}  // namespace morvane
