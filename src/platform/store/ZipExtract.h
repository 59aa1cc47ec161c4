#pragma once

// ZIP extraction into a folder. Every entry is checked before anything is written: an absolute
// name, a ".." component, a link or device entry, or a path that would pass through a link
// already inside the target refuses the whole archive, so nothing lands outside the target.

#include <filesystem>
#include <string>

namespace morvane {

// Creates `targetFolder` if needed and writes the archive's folders and files under it,
// replacing files of the same name.
bool extractZip(const std::filesystem::path& zipFile, const std::filesystem::path& targetFolder,
                std::string* error = nullptr);

}  // namespace morvane
