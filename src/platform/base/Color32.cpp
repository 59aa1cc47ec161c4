/*
 * Converts float channels to bytes, clamped before rounding so 1.5 gives 255 instead of wrapping;
 * 0.5 gives 128.
 */
#include "platform/base/Color32.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {

namespace {
std::uint8_t toByte(float c) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c) * 255.0f)); }
}  // namespace

Color32::Color32(const Color& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

}  // namespace morvane
