#pragma once

namespace dugout {

// The longest side that a texture may have; 0 when no GL context is current.
int maxTextureSize();

}  // namespace dugout
