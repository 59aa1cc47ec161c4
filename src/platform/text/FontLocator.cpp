/*
 * Asks fontconfig for all fonts sorted by closeness to the regular upright face of a family, then
 * takes the first that really bears the name and is not a web font. The name check matters because
 * the sorted list also holds substitutes from other families.
 */
#include "platform/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <strings.h>

namespace morvane {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// A font can carry several family names, for instance in different languages, so each is compared,
// ignoring ASCII case.
bool hasFamily(FcPattern* font, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0)
            return true;
    }
    return false;
}

bool isWebFont(std::string_view path) { return path.ends_with(".woff") || path.ends_with(".woff2"); }

}  // namespace

std::optional<FontFile> locateFont(std::string_view familyName) {
    if (!FcInit())
        return std::nullopt;
    const std::string family(familyName);
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontSort: they apply the configured rules and fill in
    // the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off; otherwise fonts adding no new characters would be dropped,
    // perhaps the wanted family among them.
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted)
        return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (!hasFamily(font, family) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // Copied because the string belongs to the font set, which is freed on return.
        const std::string path(reinterpret_cast<const char*>(file));
        if (isWebFont(path))
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FontFile{path, index};
    }
    return std::nullopt;
}

}  // namespace morvane
