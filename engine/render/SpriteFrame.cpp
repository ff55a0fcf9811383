/*
 * Keeps sprite frames by name in one shared map, filled from an atlas and its texture. Each frame
 * holds a reference to that texture; a null texture adds nothing.
 */
#include "engine/render/SpriteFrame.h"

namespace dugout {

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache() {
    static auto* instance = new SpriteFrameCache;
    return instance;
}

void SpriteFrameCache::addSpriteFrames(const AtlasFile& atlas, Texture* texture, const std::string& prefix) {
    if (!texture) return;
    // Not autoreleased, so that removing the frames lets go of the texture at once.
    for (const auto& [key, geometry] : atlas.frames) addSpriteFrame(new SpriteFrame(texture, geometry), prefix + key);
}

void SpriteFrameCache::removeSpriteFrames(const AtlasFile& atlas, const std::string& prefix) {
    // Prefix "ui/" and key "ok" erase "ui/ok", so the prefix must be the one used for adding.
    // Absent names are passed over.
    for (const auto& [key, geometry] : atlas.frames) frames_.erase(prefix + key);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace dugout
