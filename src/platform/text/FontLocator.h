#pragma once
// Finds installed font files by family name through fontconfig.

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct FontFile {
    std::string path;
    int faceIndex = 0;  // face inside a collection (.ttc)
};

// The regular face of `family`, or nothing when no installed font has that family name
// (fontconfig's nearest substitute is not accepted). Web fonts (.woff, .woff2) are skipped.
std::optional<FontFile> locateFont(std::string_view family);

}  // namespace morvane
