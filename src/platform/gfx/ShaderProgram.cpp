/*
 * Compiles and links a vertex and a fragment stage into a program, then records its uniforms for
 * later binding. build runs the steps in order and returns null at the first failure, with the
 * reason in `error`; on success reflect looks up the built-in locations and lists the remaining
 * uniforms. Building ends with no program current, so use() has to be called afterwards, before
 * drawing.
 */
#include "platform/gfx/ShaderProgram.h"

#include <epoxy/gl.h>

namespace morvane {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        program ? glGetProgramInfoLog(object, length, nullptr, log.data())
                : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GlHandle compile(GLenum stage, std::string_view source, std::string* error) {
    GlHandle shader(glCreateShader(stage), [](unsigned n) { glDeleteShader(n); });
    const GLchar* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null.
    const GLint length = GLint(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " +
                            infoLog(shader.get(), false);
        // An empty handle tests false, which is how build notices the failure.
        return {};
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                                                    std::string* error) {
    const GlHandle vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return nullptr;
    const GlHandle fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) return nullptr;

    std::unique_ptr<ShaderProgram> program(new ShaderProgram());
    program->program_ = GlHandle(glCreateProgram(), [](unsigned n) { glDeleteProgram(n); });
    const GLuint name = program->program_.get();
    glAttachShader(name, vertex.get());
    glAttachShader(name, fragment.get());
    glLinkProgram(name);
    // OpenGL keeps a deleted shader alive while it is attached, so detaching lets the two stage
    // handles really free theirs when build returns.
    glDetachShader(name, vertex.get());
    glDetachShader(name, fragment.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = "link: " + infoLog(name, true);
        return nullptr;
    }
    program->reflect();
    return program;
}

void ShaderProgram::use() const { glUseProgram(program_.get()); }

void ShaderProgram::reflect() {
    const GLuint name = program_.get();
    // Built-ins that the program does not use get location -1, which glUniform calls silently
    // ignore.
    for (std::size_t i = 0; i < builtins_.size(); ++i)
        builtins_[i] = glGetUniformLocation(name, std::string(builtinUniformName(BuiltinUniform(i))).c_str());

    GLint count = 0, longest = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(name, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::string buffer(std::size_t(longest > 0 ? longest : 1), '\0');
    int nextUnit = 0;
    // glUniform1i below sets sampler units on the current program, so it has to be this one.
    glUseProgram(name);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), GLsizei(buffer.size()), &length, &size, &type, buffer.data());
        std::string uniformName(buffer.data(), std::size_t(length));
        // Arrays are reported under their first element: `_Points[0]` is stored as `_Points`, with
        // the element count kept in size.
        if (uniformName.ends_with("[0]")) uniformName.resize(uniformName.size() - 3);
        // The u_ prefix is reserved for built-ins, so a uniform named that way is not listed among
        // the properties.
        if (uniformName.starts_with("u_") || uniformName.starts_with("gl_")) continue;
        const GLint location = glGetUniformLocation(name, uniformName.c_str());
        if (location < 0) continue;  // a member of a uniform block
        int unit = -1;
        if (type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on in the order they are listed. A program
            // remembers its sampler values, so setting them once here is enough as long as
            // textures are bound to the recorded unit.
            unit = nextUnit++;
            glUniform1i(location, unit);
        }
        uniforms_.push_back({std::move(uniformName), location, type, int(size), unit});
    }
    glUseProgram(0);
}

}  // namespace morvane
