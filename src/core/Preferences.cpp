/*
 * Turns the undo field's text into a clamped static limit and converts colours to and from
 * fixed-width decimal text. The start task waits before its first read of the field, then uses the
 * same public method that a later change can call. The limit is static, so it outlives the
 * instance.
 */
#include "core/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvane {

Preferences::Preferences() { instance = this; }

Preferences::~Preferences() {
    if (instance == this) instance = nullptr;
}

void Preferences::start() { startTask(applyAfterLoad()); }

Task Preferences::applyAfterLoad() {
    co_await nextFrame();
    co_await nextFrame();
    apply_undo_limit();
}

void Preferences::apply_undo_limit() {
    const std::string text = undoLimitText ? undoLimitText() : std::string();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse may stop early, so "50x" is rejected as a whole; the 0 then clamps to 12.
    if (error != std::errc() || end != text.data() + text.size()) value = 0;
    const int limited = std::clamp(value, kMinUndoLimit, kMaxUndoLimit);
    // Written back only when clamping changed the number: "500" becomes "200", while "050" reads
    // as 50 and its text stays.
    if (limited != value && setUndoLimitText) setUndoLimitText(std::to_string(limited));
    undoLimit = limited;
}

bool Preferences::IsTablet(float width, float height, float dpi) {
    if (std::max(width, height) < 800.0f || dpi <= 0.0f) return false;
    // 2048 by 1536 pixels at 264 dpi give a diagonal of about 9.7 inches.
    return std::hypot(width / dpi, height / dpi) >= 6.5f;
}

std::string Preferences::colorToString(Color32 color) {
    std::string text;
    for (std::uint8_t channel : {color.r, color.g, color.b, color.a}) {
        char digits[4] = {char('0' + channel / 100), char('0' + channel / 10 % 10), char('0' + channel % 10), 0};
        text += digits;
    }
    return text;
}

std::optional<Color32> Preferences::stringToColor(std::string_view text) {
    if (text.size() != 12) return std::nullopt;
    std::uint8_t channels[4];
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        const char* first = text.data() + i * 3;
        const auto [end, error] = std::from_chars(first, first + 3, value);
        if (error != std::errc() || end != first + 3 || value < 0 || value > 255) return std::nullopt;
        channels[i] = std::uint8_t(value);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

void Preferences::resetState() {
    undoLimit = kMinUndoLimit;
    stylusOnlyMode = false;
}

}  // namespace morvane
