/*
 * Loads an atlas and its texture into the shared caches, and takes its frames out again. Both ways
 * read the plist, so removal needs it to be readable still, and needs the same namespace as
 * loading did.
 */
#include "kiv/util/SpriteFrameCacheUtils.h"

#include <filesystem>

#include "AppContext.h"
#include "engine/render/SpriteFrame.h"
#include "kiv/util/KivUtils.h"

namespace dugout::SpriteFrameCacheUtils {

namespace {

// The picture lies beside the plist: "ui-hd.png" in "a/ui.plist" gives "a/ui.png". A name that is
// no safe relative path is dropped for the plist's own name with ".png".
std::string texturePath(std::filesystem::path plistPath, const AtlasFile& atlas) {
    std::string name = KivUtils::replaceAll(atlas.textureFileName, "-hd", "");
    return KivUtils::isSafeRelativePath(name) ? plistPath.replace_filename(name) : plistPath.replace_extension(".png");
}

}  // namespace

void addSpriteFramesWithFile(const std::string& plist, const std::string& nameSpace, bool useMipmap) {
    std::string plistPath = AppContext::findFile(plist);
    std::optional<AtlasFile> atlas = AtlasFile::read(plistPath);
    if (!atlas) return;
    Texture* texture = TextureCache::sharedTextureCache()->addImage(texturePath(plistPath, *atlas));
    if (!texture) return;
    if (useMipmap) texture->generateMipmap();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrames(*atlas, texture, nameSpace + "/");
}

void removeSpriteFramesFromFile(const std::string& plist, const std::string& nameSpace) {
    if (auto atlas = AtlasFile::read(AppContext::findFile(plist))) {
        SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames(*atlas, nameSpace + "/");
    }
}

}  // namespace dugout::SpriteFrameCacheUtils
