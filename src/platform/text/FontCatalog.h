#pragma once
// The application's fonts, resolved through fontconfig by family name at first use:
// "ui" is Inter with Noto fallbacks for the scripts Inter lacks, "icons" the Material Icons
// font (an icon is its ligature name, such as "home", or its code point) with Inter behind it.

#include "platform/text/Font.h"

#include <map>
#include <span>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class FontCatalog {
public:
    // A family of the chain and the Debian package that installs it (named in errors).
    struct Family {
        std::string name;
        std::string package;
    };

    // The catalog of the standard fonts; throws std::runtime_error naming the missing family
    // and its package when one is not installed.
    static FontCatalog& system();

    FontCatalog() = default;
    // Adds a font under a new name, made of the regular face of each family in order; throws
    // std::runtime_error when a family is missing. Fonts stay at their address for the
    // catalog's lifetime.
    const Font& add(const std::string& name, std::span<const Family> chain);

    // The font registered under `name`, or nullptr.
    const Font* find(std::string_view name) const;
    // The two standard fonts of the system catalog.
    const Font& ui() const;
    const Font& icons() const;

private:
    std::shared_ptr<const FontFace> face(const Family& family);

    std::map<std::string, std::shared_ptr<const FontFace>, std::less<>> faces_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
};

}  // namespace morvane
