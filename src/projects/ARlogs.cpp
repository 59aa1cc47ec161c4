/*
 * Appends lines to one string shared by all instances, and hands the whole string to the label at
 * each late update.
 */
#include "projects/ARlogs.h"

#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"

namespace morvane {

void ARlogs::log(std::string_view s) {
    logs += '\n';
    logs += s;
}

void ARlogs::start() { text = node().getComponent<UiText>(); }

void ARlogs::lateUpdate() {
    if (UiText* label = text.get()) label->setText(logs);
}

}  // namespace morvane
