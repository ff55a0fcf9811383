#pragma once

#include <map>
#include <string>

#include "engine/base/Object.h"

namespace dugout {

// A GLSL ES program, linked when it is first drawn with. "a_position", "a_color" and "a_texCoord" are bound to the
// attributes below, "u_texture" reads the quad's texture, and the fragment shader is given its precision line.
class ShaderProgram : public Object {
public:
    enum Attribute { kPosition = 0, kColor = 1, kTexCoord = 2 };

    // Passes on `v_fragmentColor` and `v_texCoord`.
    static const char* const kPositionTextureColorVertexShader;

    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource) {
        return construct<ShaderProgram>(vertexSource, fragmentSource);
    }
    ShaderProgram(std::string vertexSource, std::string fragmentSource)
        : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

    // What quads are drawn with unless they bring their own.
    static ShaderProgram& textured();
    static ShaderProgram& solid();

    // Needs the GL context. 0, after a diagnostic, when the program does not build.
    unsigned glName();

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned name_ = 0;
    int contextId_ = 0;
};

class ShaderCache {
public:
    static ShaderCache* sharedShaderCache();

    // The first program of a key stays.
    void addProgram(ShaderProgram* program, const std::string& key) { programs_.emplace(key, program); }
    ShaderProgram* programForKey(const std::string& key) const;

private:
    std::map<std::string, Ref<ShaderProgram>> programs_;
};

}  // namespace dugout
