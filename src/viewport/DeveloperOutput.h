#pragma once
// The developer output folder of the texture tools: where the vertex-colour bake and the
// textured OBJ export write. The folder is a build setting (MORVANE_DEVELOPER_OUTPUT, the
// build tree's "developer" folder by default) and is created when missing; each file is written
// to a temporary name and renamed, so a failed write leaves the previous file as it was.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

class DeveloperOutput {
public:
    /// The build's folder.
    static std::filesystem::path folder();

    /// Writes `bytes` as `name` in `folder`; false with the reason in `error`.
    static bool write(const std::filesystem::path& folder, std::string_view name, std::span<const std::uint8_t> bytes,
                      std::string& error);
};

}  // namespace morvane
