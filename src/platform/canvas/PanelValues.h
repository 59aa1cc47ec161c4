#pragma once
// How panel descriptions write field values:
//   bool, int, float, string    JSON true/false, numbers, strings
//   Vector2                     [x, y]
//   Vector4                     [x, y, z, w]
//   Rect                        [x, y, width, height]
//   Color                       "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
//   RectOffset                  [left, right, top, bottom]
//   ColorBlock                  {"normal": colour, "highlighted", "pressed", "selected", "disabled",
//                                "multiplier": number, "fadeDuration": seconds}, each optional
//   sprite                      its name in the sprite library, or null for none
//   font                        its name in the font catalog ("ui", "icons")
// A value of the wrong shape is reported and the field is left as it was.

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/canvas/ColorBlock.h"
#include "platform/canvas/PanelContext.h"
#include "platform/canvas/RectOffset.h"
#include "platform/store/Json.h"

#include <memory>
#include <optional>
#include <string>

namespace morvane {

class Font;
class Sprite;

template <class V>
struct PanelValue;

template <>
struct PanelValue<bool> {
    static std::optional<bool> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<int> {
    static std::optional<int> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<float> {
    static std::optional<float> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<std::string> {
    static std::optional<std::string> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<Vector2> {
    static std::optional<Vector2> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<Vector4> {
    static std::optional<Vector4> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<Rect> {
    static std::optional<Rect> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<Color> {
    static std::optional<Color> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<RectOffset> {
    static std::optional<RectOffset> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<ColorBlock> {
    static std::optional<ColorBlock> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<std::shared_ptr<const Sprite>> {
    static std::optional<std::shared_ptr<const Sprite>> parse(const Json& j, PanelContext& ctx);
};
template <>
struct PanelValue<const Font*> {
    static std::optional<const Font*> parse(const Json& j, PanelContext& ctx);
};

/// "a JSON array of `count` numbers" into `out`; false (and an error) for anything else.
bool parseNumbers(const Json& j, float* out, std::size_t count, const char* what, PanelContext& ctx);

}  // namespace morvane
