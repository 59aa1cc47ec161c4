#pragma once
// Starts a reopened list at the top: each time it is shown, its rectangle's vertical anchored
// position becomes 0.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;

class resetScroll final : public Cloneable<resetScroll> {
public:
    /// Its own rectangle when unset.
    Handle<RectTransform> rect;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
};

}  // namespace morvane
