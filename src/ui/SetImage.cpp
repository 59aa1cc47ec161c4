/*
 * Paints the graphic white with the alpha that alphaFor picks from the two flags.
 */
#include "ui/SetImage.h"

#include "platform/canvas/Graphic.h"

namespace morvane {

void SetImage::State(Graphic& image, bool on, bool totaly) { image.setColor({1.0f, 1.0f, 1.0f, alphaFor(on, totaly)}); }

}  // namespace morvane
