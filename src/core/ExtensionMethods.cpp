/*
 * Parses separated number groups into vectors and colours through one shared template, and adds
 * small node, range and colour helpers. The parsers return nothing rather than a partly filled
 * value.
 */
#include "core/ExtensionMethods.h"

#include "platform/base/NumberFormat.h"
#include "platform/scene/Node.h"

#include <array>

namespace morvane {
namespace {

/// The first N pieces of `text` split at every `separator`, parsed as floats.
template <std::size_t N>
std::optional<std::array<float, N>> parsePieces(std::string_view text, char separator) {
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t end = text.find(separator);
        const std::optional<float> value = NumberFormat::parseFloat(text.substr(0, end));
        if (!value) return std::nullopt;
        values[i] = *value;
        if (end == std::string_view::npos) {
            // The text ran out: "1 2" read as three pieces stops here at i = 1 and gives nothing,
            // while "1 2 3" reaches the break at i = 2. For "1 2 3 4" the loop ends before the
            // fourth piece is looked at.
            if (i + 1 < N) return std::nullopt;
            break;
        }
        text.remove_prefix(end + 1);
    }
    return values;
}

}  // namespace

std::optional<Vector3> ExtensionMethods::StringToVector3(std::string_view sVector, char sap) {
    const auto v = parsePieces<3>(sVector, sap);
    if (!v) return std::nullopt;
    return Vector3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<Color> ExtensionMethods::StringToColor(std::string_view sColor, char sap) {
    const auto v = parsePieces<4>(sColor, sap);
    if (!v) return std::nullopt;
    return Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<Vector2> ExtensionMethods::StringToVector2(std::string_view sVector) {
    const auto v = parsePieces<2>(sVector, ' ');
    if (!v) return std::nullopt;
    return Vector2((*v)[0], (*v)[1]);
}

Node& ExtensionMethods::addVector(Node& t, Vector3 v) {
    t.transform().setLocalPosition(t.transform().localPosition() + v);
    return t;
}

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    // 5 from 0..10 to 100..200 gives 150, and 15 gives 250, as nothing is clamped.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

Color ExtensionMethods::blend(const Color& bg, const Color& fg) {
    const float a = 1.0f - (1.0f - bg.a) * (1.0f - fg.a);
    // Guards the division by a in channel().
    if (a < 0.000001f) return {0.0f, 0.0f, 0.0f, a};
    // White at alpha 0.5 over black at alpha 0.5: a is 0.75 and each channel is 0.5 / 0.75, about
    // 0.67.
    auto channel = [&](float b, float f) { return (f * fg.a + b * bg.a * (1.0f - fg.a)) / a; };
    return {channel(bg.r, fg.r), channel(bg.g, fg.g), channel(bg.b, fg.b), 1.0f};
}

}  // namespace morvane
