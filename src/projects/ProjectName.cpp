/*
 * Checks names before they become file names and finds a free one by counting up.
 */
#include "projects/ProjectName.h"

#include "platform/store/Files.h"

namespace morvane {

bool ProjectName::acceptable(std::string_view name) {
    // The explicit length 3 keeps the NUL in the searched set; without it the view would end
    // before it.
    return !name.empty() && name != "." && name != ".." && name.size() <= kMaxBytes &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string ProjectName::find_file_name(const std::filesystem::path& folder, std::string_view project_name,
                                        std::string_view extension) {
    const auto taken = [&](const std::string& candidate) {
        const std::filesystem::path path = folder / (candidate + std::string(extension));
        return Files::exists(path) && !Files::isFolder(path);
    };
    std::string candidate(project_name);
    // With "Cat" and "Cat_1" taken the result is "Cat_2": the number goes onto the original name,
    // not onto the last candidate.
    for (int k = 1; taken(candidate); ++k) candidate = std::string(project_name) + "_" + std::to_string(k);
    return candidate;
}

}  // namespace morvane
