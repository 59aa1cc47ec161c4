/*
 * Opens the image viewer from a click, after checking that no blocking node is active in the
 * hierarchy. With neither an assigned raw image nor one on this node, the click does nothing.
 */
#include "ui/ViewThis.h"

#include "platform/canvas/RawImage.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/ImageViewer.h"

namespace morvane {

void ViewThis::remapReferences(const CloneMap& map) {
    map.remap(ri);
    map.remap(ifDisabled);
}

void ViewThis::onPointerClick(PointerEventData&) {
    if (Node* blocker = ifDisabled.get(); blocker && blocker->activeInHierarchy()) return;
    const RawImage* image = ri ? ri.get() : node().getComponent<RawImage>();
    if (image) ImageViewer::showImage(*image);
}

}  // namespace morvane
