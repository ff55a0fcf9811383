#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace dugout {

class Sprite;

// Sprites of the files in the folder of downloaded resources.
class DownloadSprite {
public:
    // A zero rectangle means the whole file. Null when the name is empty, "null" or that of no image.
    static Sprite* spriteWithFile(const std::string& filename, bool useMipmap, const Rect& rect = {});
};

}  // namespace dugout
