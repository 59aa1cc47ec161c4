/*
 * Sets the image's alpha hit-test threshold once at start; without an image nothing happens.
 */
#include "ui/alphaCast.h"

#include "platform/canvas/UiImage.h"
#include "platform/scene/Node.h"

namespace morvane {

void alphaCast::start() {
    if (auto* image = node().getComponent<UiImage>()) image->setAlphaHitTestMinimumThreshold(threshold);
}

}  // namespace morvane
