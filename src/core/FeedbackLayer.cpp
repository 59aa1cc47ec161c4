/*
 * Loads the toast and dialog templates, then the layer, and finally hands the templates to
 * popMessage and Message together with the nodes they show under. Any failure returns before the
 * handover.
 */
#include "core/FeedbackLayer.h"

#include "core/FeedbackTemplate.h"
#include "core/Message.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/scene/Node.h"

namespace morvane {

Node* buildFeedbackLayer(PanelLoader& loader, Node* parent) {
    FeedbackTemplate toast = FeedbackTemplate::load(loader, "toast.json");
    FeedbackTemplate dialog = FeedbackTemplate::load(loader, "dialog.json");
    // Checked before the layer is loaded, so a broken template leaves no layer under the parent.
    if (!toast || !dialog) return nullptr;
    const PanelLoadResult layer = loader.load("feedback.json", parent);
    if (!layer.ok()) return nullptr;
    Node* dialogs = layer.root->findChild("Dialogs");
    Node* toasts = layer.root->findChild("Toasts");
    if (!dialogs || !toasts) {
        Log::error("feedback.json: the layer needs the children \"Dialogs\" and \"Toasts\"");
        // The layer is already built by now and must be taken down again.
        layer.root->destroy();
        return nullptr;
    }
    toasts->addComponent<popMessage>(std::move(toast), toasts);
    Message::setTemplate(std::move(dialog));
    Message::setCanvases(dialogs, dialogs);
    return layer.root;
}

}  // namespace morvane
