#pragma once
// What a colour setting (Ue_colorButton) needs of the colour picker's swatch link on its node:
// the link shows the colour on the swatch and opens the shared picker when tapped, and reports
// every picked colour back to its owner with Ue_colorButton::color_changed. The picker lives
// above the widget kit, so its swatch component implements this interface.

#include "platform/base/Color.h"
#include "platform/scene/Handle.h"

#include <string>

namespace morvane {

class Ue_colorButton;

class ColorSwatchLink {
public:
    virtual ~ColorSwatchLink() = default;
    /// The swatch colour; shown on the swatch and given to the picker, firing nothing.
    virtual void setSwatchColor(const Color& color) = 0;
    /// The colour setting that owns the swatch (told of every picked colour) and the picker's
    /// title for it.
    virtual void bindOwner(Handle<Ue_colorButton> owner, const std::string& title) = 0;
};

}  // namespace morvane
