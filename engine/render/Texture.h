#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace dugout {

// An image on the GPU, premultiplied and smoothly filtered. One of its pixels is one point.
class Texture : public Object {
public:
    // Without a file, the pixels are undefined until they are written.
    explicit Texture(Size size, std::string fullPath = "") : path_(std::move(fullPath)), size_(size) {}
    Texture(const Texture&) = delete;
    ~Texture() override;

    Size getContentSize() const { return size_; }
    const std::string& getPath() const { return path_; }
    // Keeps the image smooth when it is drawn much smaller than it is.
    void generateMipmap();
    // Decodes the file now, so that the frame that first draws the texture need not: with GL it is sent at once,
    // without the pixels wait in memory until `sendDecodedAhead`.
    void decodeAhead();
    // Sends the textures decoded ahead while the renderer was not drawing. For the host to call once it draws.
    static void sendDecodedAhead();
    bool hasMipmaps() const { return wantsMipmaps_; }

    // The rest needs the GL context. The name is 0 when the file turns out to be damaged.
    unsigned glName();
    // Known once the pixels are loaded.
    bool isOpaque() const { return opaque_; }
    // Into pixels that no quad of the last frame showed: the renderer draws again only where quads changed. Whoever
    // overwrites pixels in use has the renderer draw the next frame whole.
    void write(int x, int y, Image image);

private:
    void upload();
    // The pixels, premultiplied; undefined ones for a texture without a file, nothing for a damaged file.
    std::optional<Image> decode();
    // To the texture's GL name, with the smaller levels when they are wanted and can be made here.
    void send(Image image);
    void buildMipmaps();

    std::string path_;
    Size size_;
    // Decoded ahead of the upload.
    std::optional<Image> decoded_;
    unsigned name_ = 0;
    int contextId_ = 0;
    bool opaque_ = false;
    bool wantsMipmaps_ = false;
    bool mipmapsBuilt_ = false;
};

class TextureCache {
public:
    static TextureCache* sharedTextureCache();

    // The texture of a packaged or absolute path; null, and a diagnostic, when it cannot be loaded. While the renderer
    // is not drawing only the size is read, and the pixels follow when the texture is first drawn.
    Texture* addImage(const std::string& path);
    // Null unless it is in the cache.
    Texture* textureForKey(const std::string& path) const;
    void removeUnusedTextures();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace dugout
