#pragma once
// A tap on its raw image opens the image viewer on that picture, unless ifDisabled is shown.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RawImage;

class ViewThis final : public Cloneable<ViewThis>, public IPointerClickHandler {
public:
    /// Its own raw image when unset.
    Handle<RawImage> ri;
    NodeHandle ifDisabled;

    void onPointerClick(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;
};

}  // namespace morvane
