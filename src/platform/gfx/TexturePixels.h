#pragma once
// The pixels of an RGBA8 colour texture (row 0 at the bottom), read back through a framebuffer
// of its own (brush alphas, picked images and project thumbnails are built from them).

#include "platform/gfx/Image.h"

#include <optional>

namespace morvane {

class Texture;

/// Nothing without a GL context or when the texture cannot be read.
std::optional<Image> readTexturePixels(const Texture& texture);

}  // namespace morvane
