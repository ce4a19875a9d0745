#include "platform/desktop/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Halbrook::Desktop {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zeroed character, so the result is a terminated, empty string when the driver
    // reports a log length of 0.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

GLuint Compile(GLenum stage, const std::string& text, const char* programName) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("the ") + programName + " " +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const ShaderProgramSource& source, ShaderDialect dialect) {
    const GLuint vertex =
        Compile(GL_VERTEX_SHADER, PrepareShader(source.vertex, dialect), source.name);
    GLuint fragment = 0;
    try {
        fragment =
            Compile(GL_FRAGMENT_SHADER, PrepareShader(source.fragment, dialect), source.name);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader has to be
        // released here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is merely flagged by this call; GL frees it once the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the program, so it is read before the program is deleted.
        const std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("the ") + source.name +
                                 " shaders do not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) const {
    for (const auto& [known, location] : uniforms_) {
        if (known == name) return location;
    }
    const int location = glGetUniformLocation(program_, name);
    uniforms_.emplace_back(name, location);
    return location;
}

}  // namespace Halbrook::Desktop
