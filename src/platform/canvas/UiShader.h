#pragma once
// The UI shader's text, and the widget shaders written on it: vertex colour times the main
// texture, cut to the clip rectangle (canvas space). The Overlay pass ignores depth; the World
// pass tests it against the scene. A widget's shader adds its properties, its common code and one
// more condition that drops a fragment.

#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class Shader;

class UiShader {
public:
    struct Extension {
        std::string_view properties;   // "@property ..." lines, each ending in a newline
        std::string_view common;       // GLSL after uiClipped(), seen by every stage
        std::string_view discardWhen;  // a GLSL condition, or empty
        bool worldPass = true;
    };

    /// The UI shader's own text.
    static std::string source();
    static std::string source(const Extension& extension);

    /// Compiles a shader built into the program; null, with the error in the log, when it does not.
    static std::shared_ptr<Shader> compile(const std::string& name, std::string_view source);
};

}  // namespace morvane
