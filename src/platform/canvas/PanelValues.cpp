/*
 * Converts JSON values into the typed values that component fields take. Each parse either returns
 * a value or records an error that quotes the offending JSON and returns nullopt, so callers need
 * not report again. The fixed-size types share parseNumbers, and the colour block builds on the
 * colour and float parsers.
 */
#include "platform/canvas/PanelValues.h"

#include "platform/canvas/SpriteLibrary.h"
#include "platform/text/FontCatalog.h"

#include <cmath>

namespace morvane {

// `out` must have room for `count` floats. The size is checked before any element is read, and
// after a failure `out` may be partly filled, so callers use it only when this returns true.
bool parseNumbers(const Json& j, float* out, std::size_t count, const char* what, PanelContext& ctx) {
    if (!j.is_array() || j.size() != count) {
        ctx.error(std::string("expected ") + what + " (an array of " + std::to_string(count) + " numbers), got " + j.dump());
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            ctx.error(std::string("expected ") + what + ", got " + j.dump());
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

std::optional<bool> PanelValue<bool>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_boolean()) return j.get<bool>();
    ctx.error("expected true or false, got " + j.dump());
    return std::nullopt;
}

std::optional<int> PanelValue<int>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number_float()) {
        const double v = j.get<double>();
        // Whole numbers written with a fraction part are accepted: 3.0 equals its floor and gives
        // 3, while 3.5 has floor 3 and falls through to the error.
        if (std::floor(v) == v) return int(v);
    }
    ctx.error("expected a whole number, got " + j.dump());
    return std::nullopt;
}

std::optional<float> PanelValue<float>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_number()) return j.get<float>();
    ctx.error("expected a number, got " + j.dump());
    return std::nullopt;
}

std::optional<std::string> PanelValue<std::string>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_string()) return j.get<std::string>();
    ctx.error("expected a string, got " + j.dump());
    return std::nullopt;
}

std::optional<Vector2> PanelValue<Vector2>::parse(const Json& j, PanelContext& ctx) {
    float v[2];
    if (!parseNumbers(j, v, 2, "a vector [x, y]", ctx)) return std::nullopt;
    return Vector2(v[0], v[1]);
}

std::optional<Vector4> PanelValue<Vector4>::parse(const Json& j, PanelContext& ctx) {
    float v[4];
    if (!parseNumbers(j, v, 4, "a vector [x, y, z, w]", ctx)) return std::nullopt;
    return Vector4(v[0], v[1], v[2], v[3]);
}

std::optional<Rect> PanelValue<Rect>::parse(const Json& j, PanelContext& ctx) {
    float v[4];
    if (!parseNumbers(j, v, 4, "a rectangle [x, y, width, height]", ctx)) return std::nullopt;
    return Rect(v[0], v[1], v[2], v[3]);
}

std::optional<Color> PanelValue<Color>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_string()) {
        // A string that is no valid hex colour falls through to the shared error at the end.
        if (auto c = Color::FromHex(j.get<std::string>())) return c;
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour.
        float v[4] = {0, 0, 0, 1};
        bool numbers = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Once one element is not a number the flag stays false, so later elements are not
            // converted and no colour is returned.
            numbers = numbers && j[i].is_number();
            if (numbers) v[i] = j[i].get<float>();
        }
        if (numbers) return Color(v[0], v[1], v[2], v[3]);
    }
    ctx.error("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got " + j.dump());
    return std::nullopt;
}

std::optional<RectOffset> PanelValue<RectOffset>::parse(const Json& j, PanelContext& ctx) {
    float v[4];
    if (!parseNumbers(j, v, 4, "padding [left, right, top, bottom]", ctx)) return std::nullopt;
    return RectOffset{v[0], v[1], v[2], v[3]};
}

// States that are not mentioned keep the defaults of ColorBlock. The loop goes on after a bad
// entry so that all of them are reported, but a single one rejects the whole block.
std::optional<ColorBlock> PanelValue<ColorBlock>::parse(const Json& j, PanelContext& ctx) {
    if (!j.is_object()) {
        ctx.error("expected colours {\"normal\": ..., \"pressed\": ...}, got " + j.dump());
        return std::nullopt;
    }
    ColorBlock block;
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        // The key selects the member to write; null means it is no colour state, leaving the two
        // plain numbers or an unknown key.
        Color* target = key == "normal" ? &block.normalColor
                        : key == "highlighted" ? &block.highlightedColor
                        : key == "pressed" ? &block.pressedColor
                        : key == "selected" ? &block.selectedColor
                        : key == "disabled" ? &block.disabledColor
                                            : nullptr;
        if (target) {
            const auto c = PanelValue<Color>::parse(value, ctx);
            ok = ok && c;
            if (c) *target = *c;
        } else if (key == "multiplier" || key == "fadeDuration") {
            const auto f = PanelValue<float>::parse(value, ctx);
            ok = ok && f;
            if (f) (key == "multiplier" ? block.colorMultiplier : block.fadeDuration) = *f;
        } else {
            ctx.error("unknown colour state '" + key + "'");
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return block;
}

std::optional<std::shared_ptr<const Sprite>> PanelValue<std::shared_ptr<const Sprite>>::parse(const Json& j, PanelContext& ctx) {
    // JSON null is a valid value meaning no sprite: the optional is set and holds an empty
    // pointer, unlike nullopt, which means failure.
    if (j.is_null()) return std::shared_ptr<const Sprite>();
    if (j.is_string()) {
        if (auto sprite = ctx.sprites().find(j.get<std::string>())) return sprite;
        ctx.error("unknown sprite '" + j.get<std::string>() + "'");
        return std::nullopt;
    }
    ctx.error("expected a sprite name, got " + j.dump());
    return std::nullopt;
}

// Unlike a sprite, a font cannot be cleared with null, which ends in the last error. The pointer
// returned does not pass ownership to the caller.
std::optional<const Font*> PanelValue<const Font*>::parse(const Json& j, PanelContext& ctx) {
    if (j.is_string()) {
        if (const Font* font = FontCatalog::system().find(j.get<std::string>())) return font;
        ctx.error("unknown font '" + j.get<std::string>() + "'");
        return std::nullopt;
    }
    ctx.error("expected a font name, got " + j.dump());
    return std::nullopt;
}

}  // namespace morvane
