/*
 * Loads image files into RGBA pixels through SDL_image, finds their size, and saves pixels as PNG.
 * A PNG states its size in the header, so one that is too large is refused before it is decoded;
 * other kinds have to be decoded first and measured after. Surfaces are held by unique pointers,
 * which free them on every way out.
 */
#include "engine/render/Image.h"

#include <array>
#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace dugout {
namespace {

constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool fitsTexture(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide;
}

// Nothing for any other kind of file.
std::optional<Size> readPngSize(const std::string& path) {
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    // The 16 fixed bytes end with the chunk type, and two four-byte numbers follow: the width at
    // 16 and the height at 20.
    std::array<char, kStart.size() + 8> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size()) || std::string_view(header.data(), kStart.size()) != kStart) {
        return std::nullopt;
    }
    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // The most significant byte comes first: 0, 0, 1, 0 gives 256. The cast keeps bytes from
        // 0x80 up from being extended as negative numbers.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
        return static_cast<float>(value);
    };
    return Size{bigEndian(kStart.size()), bigEndian(kStart.size() + 4)};
}

}  // namespace

std::optional<Image> Image::load(const std::string& fullPath) {
    // A file that is not a PNG yields no size here and goes on to the decoder.
    if (const auto size = readPngSize(fullPath); size && !fitsTexture(*size)) return std::nullopt;
    const Surface decoded(IMG_Load(fullPath.c_str()), SDL_FreeSurface);
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color4*>(rgba->pixels);
    // The vector copies the pixels, since the surface is freed on return.
    return Image{rgba->w, rgba->h, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
}

std::optional<Size> Image::readSize(const std::string& fullPath) {
    if (const auto size = readPngSize(fullPath)) return fitsTexture(*size) ? size : std::nullopt;
    // Other kinds of image cost a full decoding just to learn their size.
    const auto image = load(fullPath);
    if (!image) return std::nullopt;
    return Size{static_cast<float>(image->width), static_cast<float>(image->height)};
}

bool Image::savePng(const std::string& path) const {
    if (pixels.empty()) return false;
    // The surface borrows the pixels and does not own them. SDL takes a pointer to non-const,
    // though saving only reads through it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace dugout
