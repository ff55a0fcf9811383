/*
 * Builds GL programs from GLSL ES source on first use and keeps named ones for lookup. `glName`
 * compares the context id it last built for with the renderer's, so a program is compiled again
 * once the context is replaced and is otherwise returned as it is. The two built-in programs share
 * a vertex shader; each is created on the first call and never destroyed.
 */
#include "engine/render/ShaderProgram.h"

#include <array>

#include <GLES2/gl2.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/Renderer.h"

namespace dugout {
namespace {

// Medium precision cannot address every pixel of a large atlas.
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kTexturedFragmentShader = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }
)";

constexpr const char* kSolidFragmentShader = R"(
varying vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; }
)";

// The zeroed buffer turns an empty log into an empty string; a longer one is cut to 1023
// characters.
std::string infoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 1024> log{};
    read(object, log.size(), nullptr, log.data());
    return log.data();
}

// Returns the compiler's remarks.
std::string attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::string log = infoLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this only marks it to go when the program
    // does.
    glDeleteShader(shader);
    return log;
}

}  // namespace

// Positions pass through untransformed, so vertices must already be in clip space.
const char* const ShaderProgram::kPositionTextureColorVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

ShaderProgram& ShaderProgram::textured() {
    static auto* instance = new ShaderProgram(kPositionTextureColorVertexShader, kTexturedFragmentShader);
    return *instance;
}

ShaderProgram& ShaderProgram::solid() {
    static auto* instance = new ShaderProgram(kPositionTextureColorVertexShader, kSolidFragmentShader);
    return *instance;
}

unsigned ShaderProgram::glName() {
    if (contextId_ == Renderer::get().contextId()) return name_;
    // Recorded before the build, so that a program that fails is reported once and stays 0 until
    // the context changes, instead of being compiled again at each call.
    contextId_ = Renderer::get().contextId();

    name_ = glCreateProgram();
    std::string log = attachShader(name_, GL_VERTEX_SHADER, vertexSource_);
    log += attachShader(name_, GL_FRAGMENT_SHADER, kPrecision + fragmentSource_);
    // Locations take effect only at linking, so they must be bound before it.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kColor, "a_color");
    glBindAttribLocation(name_, kTexCoord, "a_texCoord");
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Diagnostics::report("cannot build shader: " + log + infoLog(name_, glGetProgramInfoLog));
        glDeleteProgram(name_);
        name_ = 0;
    }
    return name_;
}

ShaderCache* ShaderCache::sharedShaderCache() {
    static auto* instance = new ShaderCache;
    return instance;
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const {
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

}  // namespace dugout
