#pragma once

#include <string_view>

namespace dugout {

struct WindowSize {
    int width = 1136;
    int height = 640;

    // From "WxH". Throws std::runtime_error for anything else, and for a size that no window could have.
    static WindowSize parse(std::string_view text);
};

}  // namespace dugout
