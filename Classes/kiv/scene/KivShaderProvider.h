#pragma once

namespace dugout {

class KivShaderProvider {
public:
    // Paints a texture as a white silhouette.
    static constexpr const char* kSilhouette = "KivShaderPositionTextureColor";

    // Puts the framework's programs into the shader cache.
    static void init();
};

}  // namespace dugout
