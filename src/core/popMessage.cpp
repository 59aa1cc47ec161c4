/*
 * Keeps a template and a canvas in static state and builds each toast as a clone of that template.
 * show drops dead handles and a toast with the same translated text, then clones, fills in text,
 * delay and kind, records the handle in pms and wires the optional button. The clone's
 * popMessageInstance fades it from its own start, so its fields must be set before that runs.
 */
#include "core/popMessage.h"

#include "core/Translator.h"
#include "core/popMessageInstance.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>

namespace morvane {

popMessage::popMessage(FeedbackTemplate toastTemplate, Node* canvas)
    : toast_(std::move(toastTemplate)), canvas_(canvas) {}

void popMessage::start() {
    registered_ = toast_;
    CanvasS = canvas_;
}

void popMessage::remapReferences(const CloneMap& map) { map.remap(canvas_); }

void popMessage::unregister() {
    registered_ = FeedbackTemplate();
    CanvasS.reset();
    // Toasts already up are only forgotten here, not destroyed.
    pms.clear();
}

void popMessage::show_not_implemented_yet() { show("@not_implemented_yet", type::normal); }

std::vector<Node*> popMessage::openToasts() {
    std::vector<Node*> out;
    // A toast that has faded out leaves an empty handle in pms until the next show, so it is
    // passed over.
    for (const NodeHandle& h : pms)
        if (h) out.push_back(h.get());
    return out;
}

void popMessage::show(std::string_view message, type type_, std::function<void()> button_click,
                      std::string_view button_title) {
    if (!registered_) return;
    // Translated before the comparison below, so an "@key" and the text it stands for count as the
    // same toast.
    const std::string text = message.empty() ? std::string() : Translator::getValueIfRefrence(message);

    std::erase_if(pms, [&text](const NodeHandle& h) {
        if (!h) return true;
        auto* open = h->getComponent<popMessageInstance>();
        if (!open || open->message != text) return false;
        h->destroy();
        return true;
    });

    // The node found by tag is kept for later calls, until it goes or unregister resets it.
    if (!CanvasS) CanvasS = NodeHandle(Scene::findWithTag("Canvas"));
    if (!CanvasS) {
        Log::warning("popMessage: no canvas to show \"" + text + "\" on");
        return;
    }
    Node& toast = Node::instantiate(*registered_.node(), CanvasS.get(), false);
    auto* instance = toast.getComponent<popMessageInstance>();
    // setMessage takes the second child as the label, hence the two children.
    if (!instance || toast.childCount() < 2) {
        Log::error("popMessage: the toast template lacks its popMessageInstance or its label");
        toast.destroy();
        return;
    }
    if (CanvasGroup* group = instance->cg.get()) group->setAlpha(0.0f);  // no flash before its first frame
    instance->setMessage(text);
    instance->delay = button_click ? 1.0f : 0.0f;
    instance->type_ = type_;
    pms.emplace_back(&toast);

    if (Node* buttonNode = toast.findChild("ue_button")) {
        buttonNode->setActive(static_cast<bool>(button_click));
        auto* button = buttonNode->getComponent<Button>();
        if (button_click && button) {
            // The action may itself remove the toast, for example by calling show with the same
            // text, so a handle is held and tested afterwards, not a raw pointer.
            const Handle<popMessageInstance> self(instance);
            button->onClick().add([action = std::move(button_click), self] {
                try {
                    action();
                } catch (const std::exception& e) {
                    Log::error(std::string("popMessage: the button's action failed: ") + e.what());
                    return;  // the toast stays and fades out on its own
                }
                if (self) self->hide();
            });
            if (auto* caption = buttonNode->getComponentInChildren<UiText>())
                caption->setText(Translator::getValueIfRefrence(button_title));
        }
    }
    if (auto* rect = toast.getComponent<RectTransform>()) LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace morvane
