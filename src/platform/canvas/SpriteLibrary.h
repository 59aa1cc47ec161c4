#pragma once
// Sprites by name, for panel descriptions. Built in: "white" (a plain square), "rounded12" and
// "rounded8" (rounded rectangles sliced so the corners keep radius 12 or 8 units), "circle"
// (a disc 32 units across) and "ring" (a 4-unit outline of that disc). Built-ins are drawn at
// two pixels per unit so they stay sharp on scaled screens.

#include "platform/base/Vector4.h"
#include "platform/canvas/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class SpriteLibrary {
public:
    /// The library the panels use, with the built-ins.
    static SpriteLibrary& shared();

    SpriteLibrary();

    /// Adds or replaces a sprite under its name.
    void add(std::shared_ptr<const Sprite> sprite);
    /// The sprite of that name, or null.
    std::shared_ptr<const Sprite> find(std::string_view name) const;
    /// Loads a PNG or JPEG file as the sprite `name`; null with the reason in `error`.
    std::shared_ptr<const Sprite> load(const std::string& name, const std::filesystem::path& path, Vector4 border = {},
                                       float pixelsPerUnit = 1.0f, std::string* error = nullptr);

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace morvane
