#include "engine/render/Texture.h"

#include <bit>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

bool sidesArePowersOfTwo(Size size) {
    const auto isPowerOfTwo = [](float side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return isPowerOfTwo(size.width) && isPowerOfTwo(size.height);
}

bool canHaveMipmaps(Size size) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return sidesArePowersOfTwo(size) ||
           (extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos);
}

// Halfway from one channel to another, in the fixed point of GL's filter when it weighs two texels evenly.
uint8_t between(uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(from + (((to - from) * 128 + 128) >> 8));
}

Color4 between(Color4 from, Color4 to) {
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

// The next smaller level of a mipmap, each pixel filtered from a block of two by two the way GL makes the levels
// itself. Sides round down, so an odd last row or column is left out.
Image halved(const Image& image) {
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    const int right = image.width > 1 ? 1 : 0;
    const int below = image.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int left = x * (right + 1);
            const int top = y * (below + 1);
            const Color4 upper = between(image.at(left, top), image.at(left + right, top));
            const Color4 lower = between(image.at(left, top + below), image.at(left + right, top + below));
            half.pixels[static_cast<size_t>(y) * half.width + x] = between(upper, lower);
        }
    }
    return half;
}

// Decoded while nothing was drawn, and not sent since.
std::vector<Texture*>& waitingToBeSent() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

}  // namespace

Texture::~Texture() {
    std::erase(waitingToBeSent(), this);
    Renderer& renderer = Renderer::get();
    if (name_ != 0 && contextId_ == renderer.contextId()) renderer.discardTexture(name_);
}

void Texture::generateMipmap() {
    wantsMipmaps_ = true;
    if (Renderer::get().isDrawing()) glName();
}

void Texture::decodeAhead() {
    if (Renderer::get().isDrawing()) {
        glName();
    } else if (contextId_ != Renderer::get().contextId() && !decoded_) {
        decoded_ = decode();
        if (decoded_) waitingToBeSent().push_back(this);
    }
}

void Texture::sendDecodedAhead() {
    for (Texture* texture : std::exchange(waitingToBeSent(), {})) texture->glName();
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
    std::optional<Image> image = decoded_ ? std::exchange(decoded_, std::nullopt) : decode();
    if (!image) return;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    send(std::move(*image));
}

std::optional<Image> Texture::decode() {
    Image image{static_cast<int>(size_.width), static_cast<int>(size_.height)};
    if (path_.empty()) return image;
    auto loaded = Image::load(path_);
    if (!loaded) {
        Diagnostics::report("cannot decode image " + path_);
        return std::nullopt;
    }
    opaque_ = premultiply(*loaded);
    return loaded;
}

void Texture::send(Image image) {
    // Its name may be that of a texture deleted since, which quads that look unchanged showed.
    Renderer::get().textureChanged(name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    if (!wantsMipmaps_ || image.pixels.empty() || !canHaveMipmaps(size_)) return;

    // Made here rather than by GL: a software driver first compiles shaders for that, which stalls the view it is for
    // by a tenth of a second.
    for (int level = 1; image.width > 1 || image.height > 1; ++level) {
        image = halved(image);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    mipmapsBuilt_ = true;
}

void Texture::buildMipmaps() {
    if (canHaveMipmaps(size_) && !path_.empty()) {
        if (std::optional<Image> image = decode()) send(std::move(*image));
    }
    if (std::exchange(mipmapsBuilt_, true) || !canHaveMipmaps(size_)) return;
    Renderer::get().textureChanged(name_);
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
