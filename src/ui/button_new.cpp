/*
 * Applies the current theme once at start, with no subscription to later theme changes. Image and
 * label are handled independently, so a button lacking one still gets the other.
 */
#include "ui/button_new.h"

#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"

namespace morvane {

void button_new::start() {
    const ThemeColors& colors = GlobalColors::current();
    if (auto* image = node().getComponent<UiImage>()) {
        image->setSprite(btnImage);
        image->setColor(colors.Primary_light);
    }
    if (auto* label = node().getComponentInChildren<UiText>()) label->setColor(colors.PrimaryTextColor);
}

}  // namespace morvane
