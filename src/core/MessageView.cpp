/*
 * Fills one copy of the dialog template with what Message passes in. The text goes to one of two
 * labels depending on its line count, and each button shown gets a click handler that runs the
 * caller's callback and then closes the dialog through Message. Missing labels, image or buttons
 * are skipped.
 */
#include "core/MessageView.h"

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <exception>

namespace morvane {

void MessageView::setIcon(Message::icon icon) {
    myicon = icon;
    UiText* image = image_icon.get();
    if (!image) return;
    if (icon == Message::icon::none) {
        image->setColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    // The arrays have no entry for none, so values shift down by one: warning (3) reads index 2.
    const auto index = static_cast<std::size_t>(icon) - 1;
    image->setText(icons[index]);
    image->setColor(icons_colors[index]);
}

void MessageView::setText(const std::string& text) {
    // Counts line breaks, not wrapped lines: 14 breaks give 15 lines and stay plain, 15 give 16
    // and scroll. An empty text counts as one line.
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    const bool scrolls = lines > Message::maxPlainLines;
    if (UiText* plain = message.get()) {
        plain->node().setActive(!scrolls);
        if (!scrolls) plain->setText(text);
    }
    if (Node* view = ScrollView.get()) view->setActive(scrolls);
    if (UiText* scrolled = messagelong.get(); scrolled && scrolls) scrolled->setText(text);
}

void MessageView::setButton(Node* button, bool shown, const std::string& caption, Message::Delegate callback) {
    if (!button) return;
    button->setActive(shown);
    if (!shown) return;
    if (auto* label = button->getComponentInChildren<UiText>()) label->setText(caption);
    auto* control = button->getComponent<Button>();
    if (!control) return;
    // Captures a handle rather than a pointer to the dialog, since the callback may close it
    // before the handler goes on.
    control->onClick().add([callback = std::move(callback), dialog = NodeHandle(&node())] {
        if (callback) {
            try {
                callback();
            } catch (const std::exception& e) {
                // A dialog nobody can close would lock the app up: report and close anyway.
                Log::error(std::string("Message: a button's callback failed: ") + e.what());
            }
        }
        // Closes only if this dialog is still the open one, so another dialog is left alone.
        if (dialog && Message::instance() == dialog.get()) Message::close();
    });
}

void MessageView::remapReferences(const CloneMap& map) {
    map.remap(yes_ok);
    map.remap(cancel_No);
    map.remap(cancelBtn);
    map.remap(ScrollView);
    map.remap(image_icon);
    map.remap(title);
    map.remap(message);
    map.remap(messagelong);
}

}  // namespace morvane
