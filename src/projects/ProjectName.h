#pragma once
// Project names become file names in the "Projects" folder, so a name that would reach
// another folder or no file at all is refused: one holding a path separator or a NUL, "." and
// "..", and one too long for a file name with its extension.

#include <filesystem>
#include <string>
#include <string_view>

namespace morvane {

struct ProjectName {
    /// Bytes a name may have; with the longest extension it stays under the usual 255.
    static constexpr std::size_t kMaxBytes = 200;

    static bool acceptable(std::string_view name);

    /// `project_name` when no file of that name and extension is in `folder`, else the first of
    /// `project_name` + "_1", "_2", ... that is free. Only files count as taken: a folder of
    /// the name does not (a save onto it then fails with its reason and leaves the folder).
    static std::string find_file_name(const std::filesystem::path& folder, std::string_view project_name,
                                      std::string_view extension);
};

}  // namespace morvane
