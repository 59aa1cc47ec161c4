/*
 * Builds named fonts from chains of families. add() resolves each family through face(), which
 * loads a family once and shares it, so Inter serves both standard fonts from one object. The
 * accessors only look up what add() has registered.
 */
#include "platform/text/FontCatalog.h"

#include "platform/text/FontLocator.h"

#include <cassert>
#include <stdexcept>

namespace morvane {

namespace {

// Order is priority: a later family draws only what the earlier ones lack.
const FontCatalog::Family kUiChain[] = {
    {"Inter", "fonts-inter"},
    {"Noto Sans", "fonts-noto-core"},
    {"Noto Sans Arabic", "fonts-noto-core"},
    {"Noto Sans Devanagari", "fonts-noto-core"},
    {"Noto Sans CJK SC", "fonts-noto-cjk"},
};

// The icon font has no space; Inter fills in between icon names.
const FontCatalog::Family kIconChain[] = {
    {"Material Icons", "fonts-material-design-icons-iconfont"},
    {"Inter", "fonts-inter"},
};

}  // namespace

FontCatalog& FontCatalog::system() {
    // Built on the first call. If a family is missing the exception leaves the static
    // uninitialised, so the next call tries again.
    static FontCatalog catalog = [] {
        FontCatalog c;
        c.add("ui", kUiChain);
        c.add("icons", kIconChain);
        return c;
    }();
    return catalog;
}

// The family name alone is the cache key; the package serves the error text. A failed lookup
// stores nothing.
std::shared_ptr<const FontFace> FontCatalog::face(const Family& family) {
    if (auto it = faces_.find(family.name); it != faces_.end())
        return it->second;
    const auto file = locateFont(family.name);
    if (!file)
        throw std::runtime_error("text: font family \"" + family.name + "\" is not installed (Debian package " +
                                 family.package + ")");
    auto face = std::make_shared<const FontFace>(*file);
    faces_.emplace(family.name, face);
    return face;
}

const Font& FontCatalog::add(const std::string& name, std::span<const Family> chain) {
    assert(!chain.empty() && !fonts_.contains(name));  // fonts are handed out by address
    std::vector<std::shared_ptr<const FontFace>> faces;
    for (const Family& family : chain)
        faces.push_back(face(family));
    // The map owns the font through a pointer, so later additions do not move it.
    auto [it, added] = fonts_.emplace(name, std::make_unique<Font>(name, std::move(faces)));
    return *it->second;
}

const Font* FontCatalog::find(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second.get();
}

// Requires that "ui" was added, which system() does and a default-constructed catalog does not.
const Font& FontCatalog::ui() const {
    const Font* font = find("ui");
    assert(font);
    return *font;
}

const Font& FontCatalog::icons() const {
    const Font* font = find("icons");
    assert(font);
    return *font;
}

}  // namespace morvane
