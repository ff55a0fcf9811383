#pragma once

#include <string>

// Atlases whose frames are named `nameSpace/key`, so that two atlases may use the same key.
namespace dugout::SpriteFrameCacheUtils {

void addSpriteFramesWithFile(const std::string& plist, const std::string& nameSpace, bool useMipmap);
// The texture stays in its cache.
void removeSpriteFramesFromFile(const std::string& plist, const std::string& nameSpace);

}  // namespace dugout::SpriteFrameCacheUtils
