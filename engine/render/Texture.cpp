#include "engine/render/Texture.h"

#include <bit>
#include <string_view>

#include <GLES2/gl2.h>

#include "engine/base/Diagnostics.h"
#include "engine/file/FileUtils.h"
#include "engine/render/Renderer.h"

namespace dugout {
namespace {

// Returns whether every pixel is opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (Color4& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        pixel = pixel.a == 0 ? Color4{0, 0, 0, 0} : premultiplied(pixel.rgb(), pixel.a);
    }
    return opaque;
}

bool canHaveMipmaps(Size size) {
    const auto isPowerOfTwo = [](float side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return (isPowerOfTwo(size.width) && isPowerOfTwo(size.height)) ||
           (extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos);
}

}  // namespace

Texture::~Texture() {
    Renderer& renderer = Renderer::get();
    if (name_ != 0 && contextId_ == renderer.contextId()) renderer.discardTexture(name_);
}

void Texture::generateMipmap() {
    wantsMipmaps_ = true;
    if (Renderer::get().isDrawing()) glName();
}

unsigned Texture::glName() {
    if (contextId_ != Renderer::get().contextId()) upload();
    if (wantsMipmaps_ && !mipmapsBuilt_ && name_ != 0) buildMipmaps();
    return name_;
}

void Texture::upload() {
    contextId_ = Renderer::get().contextId();
    name_ = 0;
    mipmapsBuilt_ = false;

    Image image{static_cast<int>(size_.width), static_cast<int>(size_.height)};
    if (!path_.empty()) {
        auto loaded = Image::load(path_);
        if (!loaded) return Diagnostics::report("cannot decode image " + path_);
        image = std::move(*loaded);
        opaque_ = premultiply(image);
    }

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
}

void Texture::buildMipmaps() {
    mipmapsBuilt_ = true;
    if (!canHaveMipmaps(size_)) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::write(int x, int y, Image image) {
    glBindTexture(GL_TEXTURE_2D, glName());
    opaque_ &= premultiply(image);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

TextureCache* TextureCache::sharedTextureCache() {
    static auto* instance = new TextureCache;
    return instance;
}

Texture* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::fullPath(path);
    if (const auto found = textures_.find(fullPath); found != textures_.end()) return found->second;

    const auto size = Image::readSize(fullPath);
    if (!size) {
        Diagnostics::report("cannot load image " + path);
        return nullptr;
    }
    // Not autoreleased: a purge later in this frame must not take the pool for a user.
    const Ref<Texture> texture = new Texture(*size, fullPath);
    if (Renderer::get().isDrawing() && texture->glName() == 0) return nullptr;
    textures_[fullPath] = texture;
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& path) const {
    const auto found = textures_.find(FileUtils::fullPath(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace dugout
