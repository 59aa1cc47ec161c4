/*
 * Edits a copy of the button's colour block and writes the whole block back, taking its alpha from
 * SetImage so both kinds of control dim alike.
 */
#include "ui/SetButton.h"

#include "platform/canvas/Selectable.h"
#include "ui/SetImage.h"

namespace morvane {

void SetButton::State(Selectable& button, bool on, bool totaly) {
    ColorBlock colors = button.colors();
    const Color look{1.0f, 1.0f, 1.0f, SetImage::alphaFor(on, totaly)};
    colors.normalColor = look;
    colors.highlightedColor = look;
    button.setColors(colors);
}

}  // namespace morvane
