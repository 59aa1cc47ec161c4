/*
 * Writes the caption and theme colour into the first direct child with a text, then stops; deeper
 * descendants are not searched.
 */
#include "ui/button.h"

#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"

namespace morvane {

void button::awake() {
    for (const auto& child : node().children())
        if (auto* label = child->getComponent<UiText>()) {
            label->setColor(GlobalColors::current().PrimaryTextColor);
            label->setText(text);
            return;
        }
}

}  // namespace morvane
