#pragma once
// Settings of a scroll view that panel builders read: whether it gets edge fades, and the fade
// template. No behaviour of its own.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Ue_scrollView_properties final : public Cloneable<Ue_scrollView_properties> {
public:
    bool add_fades = true;
    NodeHandle fade_template;

    void remapReferences(const CloneMap& map) override;
};

}  // namespace morvane
