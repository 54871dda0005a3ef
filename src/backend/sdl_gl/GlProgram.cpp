/*
 * Compiles a vertex and a fragment shader, links them and wraps the program in an object that owns
 * it. The build stops at the first stage that fails, puts the driver's log in the error text and
 * deletes the GL objects made so far, so a non-null result is a linked program. Use has to come
 * before uniforms are set with the glUniform calls, which write to the current program.
 */
#include "backend/sdl_gl/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace SdlGlBackend {

namespace {
// Shaders and programs report their build logs through the same pair of calls.
std::string InfoLog(GLuint object, PFNGLGETSHADERIVPROC getParameter, PFNGLGETSHADERINFOLOGPROC getLog) {
    // GL counts the terminating zero in this length and reports 0 when there is no log; the buffer
    // then still has one zero byte and reads as empty.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, log.data());
    // Going through c_str drops the terminator, so that the log can be joined into a longer
    // message without a zero inside it.
    return log.c_str();
}

// Returns 0 on failure, a name GL never gives a shader, after deleting the shader object.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource,
                                            std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps what it needs; the shader objects go once it is linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "shader program: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

int GlProgram::UniformLocation(const char* name) const {
    return glGetUniformLocation(_id, name);
}

}  // namespace SdlGlBackend
