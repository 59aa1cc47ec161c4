/*
 * Searches the chain in order for each code point, while line height ignores the fallbacks, so it
 * stays the same whichever face draws the text.
 */
#include "platform/text/Font.h"

#include <cassert>

namespace morvane {

Font::Font(std::string name, std::vector<std::shared_ptr<const FontFace>> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {
    // primary() dereferences the first face without a check.
    assert(!faces_.empty());
}

const FontFace& Font::faceFor(char32_t codepoint) const {
    for (const auto& face : faces_) {
        if (face->hasGlyph(codepoint))
            return *face;
    }
    return primary();
}

float Font::lineHeightEm() const {
    const FaceMetrics& m = primary().metrics();
    return m.ascender + m.descender + m.lineGap;
}

}  // namespace morvane
