/*
 * Opens the modal dialog: the constructor copies the registered template under a canvas, stretches
 * it over that parent, then has the copy's MessageView take the text, the icon and the three
 * buttons. The static instance_ handle ties the calls together: the constructor drops a request
 * while it is set, and close destroys the node and resets it. The template has to be registered
 * before a request can open anything.
 */
#include "core/Message.h"

#include "core/MessageView.h"
#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <string>

namespace morvane {

void Message::setTemplate(FeedbackTemplate dialogTemplate) { template_ = std::move(dialogTemplate); }

void Message::setCanvases(Node* constantCanvas, Node* menusCanvas) {
    constantCanvas_ = NodeHandle(constantCanvas);
    menusCanvas_ = NodeHandle(menusCanvas);
}

void Message::close() {
    if (Node* open = instance_.get()) open->destroy();
    instance_.reset();
}

Message::Message(std::string_view title, std::string_view message, type type_, std::string_view yes,
                 std::string_view no, icon icon_, Delegate yesVoid, Delegate noVoid, std::string_view cancel,
                 Delegate cancelVoid, bool ConstantSize) {
    if (instance_) {
        Log::info("Message: a dialog is open, \"" + std::string(title) + "\" is dropped");
        return;
    }
    if (!template_) {
        Log::warning("Message: no dialog template, \"" + std::string(title) + "\" is dropped");
        return;
    }
    Node* parent = (ConstantSize ? constantCanvas_ : menusCanvas_).get();
    if (!parent) parent = Scene::findWithTag("Canvas");
    if (!parent) {
        Log::warning("Message: no canvas, \"" + std::string(title) + "\" is dropped");
        return;
    }

    Node& dialog = Node::instantiate(*template_.node(), parent, false);
    auto* view = dialog.getComponent<MessageView>();
    auto* rect = dialog.getComponent<RectTransform>();
    // Tested before instance_ is set, so a copy that cannot work is destroyed without counting as
    // the open dialog.
    if (!view || !rect) {
        Log::error("Message: the dialog template lacks its MessageView or RectTransform");
        dialog.destroy();
        return;
    }
    instance_ = NodeHandle(&dialog);
    // Corner anchors with zero offsets make the dialog fill its parent, whatever rectangle the
    // template had.
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});

    if (UiText* label = view->title.get()) label->setText(Translator::getValueIfRefrence(title));
    view->setText(Translator::getValueIfRefrence(message));
    view->setIcon(icon_);

    view->setButton(view->yes_ok.get(), true, Translator::getValueIfRefrence(yes), std::move(yesVoid));
    view->setButton(view->cancel_No.get(), type_ != type::ok, Translator::getValueIfRefrence(no), std::move(noVoid));
    view->setButton(view->cancelBtn.get(), type_ == type::yes_no_cancel, Translator::getValueIfRefrence(cancel),
                    std::move(cancelVoid));

    // Comes last because the captions, the text and the hidden buttons all affect the layout being
    // rebuilt.
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace morvane
