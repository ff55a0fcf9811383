#pragma once

#include <string>

namespace dugout {

// A picture that fills the screen, and the page that it leads to, if any.
struct Notice {
    std::string imgUrl;
    std::string linkUrl;
};

}  // namespace dugout
