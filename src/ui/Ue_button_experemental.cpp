/*
 * Hooks a dialog onto the click of the same node's button at start; message is tested for empty
 * only then, but its text is read at each click.
 */
#include "ui/Ue_button_experemental.h"

#include "core/Message.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"
#include "ui/Ue_button.h"

namespace morvane {

void Ue_button_experemental::start() {
    if (message.empty()) return;
    Ue_button* button = node().getComponent<Ue_button>();
    if (!button) return;
    click_ = listen(*button, button->onClick, [this] {
        Message("@experimental_feature", message, Message::type::ok, "@yes", "@no", Message::icon::none, nullptr,
                nullptr, "@cancel", nullptr, false);
    });
}

}  // namespace morvane
