#pragma once
// Shaders by name from the assets folder: "<assets>/shaders/<name>.shader", each loaded once.

#include "platform/gfx/Shader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class ShaderLibrary {
public:
    explicit ShaderLibrary(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

    // The named shader; null (and an error in the log and in `error`) when it cannot be read.
    // A failed name is tried again on the next call.
    std::shared_ptr<Shader> find(std::string_view name, std::string* error = nullptr);
    const std::filesystem::path& assetsRoot() const { return root_; }

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
};

}  // namespace morvane
