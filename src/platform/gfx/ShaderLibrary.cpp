/*
 * Loads shaders by name on first request and shares the cached instance afterwards.
 */
#include "platform/gfx/ShaderLibrary.h"

#include "platform/base/Log.h"

namespace morvane {

std::shared_ptr<Shader> ShaderLibrary::find(std::string_view name, std::string* error) {
    const auto it = shaders_.find(name);
    if (it != shaders_.end()) return it->second;
    std::string problem;
    std::shared_ptr<Shader> shader = Shader::load(root_ / "shaders" / (std::string(name) + ".shader"), &problem);
    if (!shader) {
        Log::error(problem);
        if (error) *error = problem;
        return nullptr;
    }
    // Only successes are stored; the library's own reference keeps a shader loaded after its users
    // let go.
    shaders_.emplace(std::string(name), shader);
    return shader;
}

}  // namespace morvane
