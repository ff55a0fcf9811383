/*
 * Resolves the name through the app context and builds a sprite from the path that comes back,
 * with mipmaps on request; an empty path gives null.
 */
#include "kiv/node/DownloadSprite.h"

#include "AppContext.h"
#include "engine/node/Sprite.h"

namespace dugout {

Sprite* DownloadSprite::spriteWithFile(const std::string& filename, bool useMipmap, const Rect& rect) {
    const std::string path = AppContext::sharedContext()->getFullResPath(filename);
    if (path.empty()) return nullptr;
    Sprite* sprite = rect == Rect{} ? Sprite::create(path) : Sprite::create(path, rect);
    if (sprite && useMipmap) sprite->getTexture()->generateMipmap();
    return sprite;
}

}  // namespace dugout
