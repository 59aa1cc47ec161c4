#pragma once
// The built-in matcap: a clay-coloured lit sphere drawn in code, so the app needs no image file
// to shade meshes. The sphere fills the image; pixels outside it repeat its rim.

#include "platform/gfx/Image.h"

namespace morvane {

// A size x size matcap (size at least 1); the same pixels on every call.
Image makeClayMatcap(int size = 256);

}  // namespace morvane
