#pragma once
// Small helpers: the number-group parsers of the legacy text project format (locale-free: '.'
// is the decimal mark whatever the locale), a chainable node move used by the camera rig, a
// linear remap and alpha-over colour blending.

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <optional>
#include <string_view>

namespace morvane {

class Node;

struct ExtensionMethods {
    /// Pieces 0, 1 and 2 of the text split at every `sap` (empty pieces kept) as x, y and z;
    /// further pieces are ignored. Nothing when a piece is missing or is not a number.
    static std::optional<Vector3> StringToVector3(std::string_view sVector, char sap);
    /// The same with four pieces: red, green, blue, alpha.
    static std::optional<Color> StringToColor(std::string_view sColor, char sap);
    /// Pieces 0 and 1 of the text split at blanks.
    static std::optional<Vector2> StringToVector2(std::string_view sVector);
    /// Adds `v` to the node's local position; returns the node for chaining.
    static Node& addVector(Node& t, Vector3 v);
    /// (value - from1) / (to1 - from1) * (to2 - from2) + from2, unclamped; from1 and to1 must differ.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    /// `fg` over `bg`; the result has alpha 1, or is black with the combined alpha when that is ~0.
    static Color blend(const Color& bg, const Color& fg);
};

}  // namespace morvane
