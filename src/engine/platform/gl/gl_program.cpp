/*
 * Builds a GL program from shader sources held in the executable and feeds it the uniforms of a
 * draw. The constructor compiles and attaches both stages, links them, and then looks up the
 * uniform locations, which a program has only once it is linked. Use makes the program current, so
 * it must run before the draw calls that need it.
 */
#include "engine/platform/gl/gl_program.h"

#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace hx {
namespace {

constexpr std::string_view VERTEX_FILE = "shape.vert";
constexpr GLsizei MESSAGE_CAPACITY = 2048;

struct ShaderFile {
    std::string_view name;
    const char* source;
};

/// The build copies content/shaders into the program, so that it can draw before any package is open.
constexpr ShaderFile SHADER_FILES[] = {
#include "shader_files.inc"
};

const char* SourceOf(std::string_view file) {
    for (const ShaderFile& shader : SHADER_FILES) {
        if (shader.name == file) return shader.source;
    }
    throw Error("There is no shader {0}", file);
}

void AttachShader(GLuint program, GLenum stage, std::string_view file) {
    const char* source = SourceOf(file);
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // GL cuts a longer log to this capacity and ends it with a null. The zeroed array reads as an
    // empty string if nothing is written.
    std::array<char, MESSAGE_CAPACITY> message{};
    glGetShaderInfoLog(shader, MESSAGE_CAPACITY, nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it while it is attached, so it goes when
    // the program does. The log has to be read before this point.
    glDeleteShader(shader);
    if (!isCompiled) throw Error("The shader {0} does not compile: {1}", file, std::string(message.data()));
}

void Link(GLuint program, std::string_view file) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;

    std::array<char, MESSAGE_CAPACITY> message{};
    glGetProgramInfoLog(program, MESSAGE_CAPACITY, nullptr, message.data());
    throw Error("The shader {0} does not link: {1}", file, std::string(message.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view fragmentFile) : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, VERTEX_FILE);
    AttachShader(_name, GL_FRAGMENT_SHADER, fragmentFile);
    Link(_name, fragmentFile);
    // A uniform that the linked shaders do not use has location -1, and GL silently ignores values
    // sent there, so one Use serves every fragment shader.
    _parametersLocation = glGetUniformLocation(_name, "parameters");
    _pageLayersLocation = glGetUniformLocation(_name, "pageLayers");
}

GlProgram::~GlProgram() { glDeleteProgram(_name); }

void GlProgram::Use(std::span<const Vec4> parameters, std::span<const float> pageLayers) const {
    // glUniform calls write to the current program, so this comes first. `parameters` must hold at
    // least one element, as its front is read.
    glUseProgram(_name);
    glUniform4fv(_parametersLocation, static_cast<GLsizei>(parameters.size()), &parameters.front().x);
    glUniform1fv(_pageLayersLocation, static_cast<GLsizei>(pageLayers.size()), pageLayers.data());
}

}  // namespace hx
