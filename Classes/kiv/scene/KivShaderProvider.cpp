/*
 * Registers a shader program under a fixed name; it keeps a texture's shape and drops its colours.
 */
#include "kiv/scene/KivShaderProvider.h"

#include "engine/render/ShaderProgram.h"

namespace dugout {

namespace {

// Alpha fills all four channels: 0.5 gives (0.5, 0.5, 0.5, 0.5), half-opaque white in
// premultiplied form.
constexpr const char* kSilhouetteFragmentShader = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.a);
}
)";

}  // namespace

void KivShaderProvider::init() {
    ShaderCache::sharedShaderCache()->addProgram(
        ShaderProgram::create(ShaderProgram::kPositionTextureColorVertexShader, kSilhouetteFragmentShader),
        kSilhouette);
}

}  // namespace dugout
