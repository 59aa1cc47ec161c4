#pragma once
// A font as the UI names it: an ordered fallback chain of faces. A code point is drawn with the
// first face that has it; line metrics come from the first face.

#include "platform/text/FontFace.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvane {

class Font {
public:
    // `faces` must not be empty.
    Font(std::string name, std::vector<std::shared_ptr<const FontFace>> faces);

    const std::string& name() const { return name_; }
    const FontFace& primary() const { return *faces_.front(); }
    std::span<const std::shared_ptr<const FontFace>> faces() const { return faces_; }

    // The first face with a glyph for `codepoint`; the primary face when none has one.
    const FontFace& faceFor(char32_t codepoint) const;
    // Line box height of one line in ems (ascender + descender + line gap of the primary face).
    float lineHeightEm() const;

private:
    std::string name_;
    std::vector<std::shared_ptr<const FontFace>> faces_;
};

}  // namespace morvane
