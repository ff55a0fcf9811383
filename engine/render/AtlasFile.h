#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace dugout {

// Where a picture lies in a texture.
struct FrameGeometry {
    // From the image's top left. The size is the picture's own, also when it is stored rotated.
    Rect rect;
    // Stored a quarter turn clockwise.
    bool rotated = false;
    // From the centre of the untrimmed picture to the centre of what was kept of it, y upward.
    Vec2 offset;
    Size originalSize;

    static FrameGeometry untrimmed(const Rect& rect) { return {rect, false, {}, rect.size()}; }
};

// The property list that describes a texture atlas.
struct AtlasFile {
    // Empty when the file names none.
    std::string textureFileName;
    std::map<std::string, FrameGeometry> frames;

    // Nothing, and a diagnostic, when the file is missing or malformed.
    static std::optional<AtlasFile> read(const std::string& path);
};

}  // namespace dugout
