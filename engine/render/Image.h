#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace dugout {

// Pixels in memory, top row first, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    // Both give nothing for a file that is missing, no image, or too large to be a texture.
    static std::optional<Image> load(const std::string& fullPath);
    // Reads no more than the header of a PNG file.
    static std::optional<Size> readSize(const std::string& fullPath);

    bool savePng(const std::string& path) const;
    Color4 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace dugout
