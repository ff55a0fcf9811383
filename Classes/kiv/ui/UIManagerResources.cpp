// The half of UIManager that deals with the atlases and other files that a document lists.

#include <algorithm>

#include "AppContext.h"
#include "engine/render/Texture.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/SpriteFrameCacheUtils.h"

namespace dugout {

namespace {

using TextureAtlas = UIManager::TextureAtlas;
using FileInfo = UIManager::FileInfo;

// "Png" gives the attribute "hdPng" or "sdPng".
std::string forResolution(const char* kind) {
    return std::string(AppContext::sharedContext()->getResType() == ResType::Full ? "hd" : "sd") + kind;
}

// The `item` elements of the document's `itemSet`.
std::vector<const Element*> listed(const Element* root, const std::string& item) {
    // A null root or a document without the set gives an empty list, so callers need no check of
    // their own.
    const Element* set = root ? root->getChildByTagName(item + "Set") : nullptr;
    return set ? set->getChildrenByTagName(item) : std::vector<const Element*>();
}

// Adds one entry for each listed attribute that an element has, all with the same version. A font
// of version "3" with "a.fnt" and "a.png" gives two entries of version "3". Items before the first
// version in the set get an empty one.
void collectFiles(const Element* root, const std::string& item, const std::vector<std::string>& attributes,
                  std::vector<FileInfo>& files) {
    std::string version;  // Carries over to the items that give none.
    for (const Element* element : listed(root, item)) {
        if (const std::string* own = element->attribute("version")) version = *own;
        for (const std::string& attribute : attributes) {
            if (const std::string* file = element->attribute(attribute)) files.push_back({*file, version});
        }
    }
}

// False when it was loaded already.
bool loadFrames(TextureAtlas& atlas) {
    if (std::exchange(atlas.loaded, true)) return false;
    SpriteFrameCacheUtils::addSpriteFramesWithFile(atlas.plist, atlas.nameSpace, atlas.useMipmap);
    return true;
}

void unloadFrames(TextureAtlas& atlas) {
    // The flag is cleared in the same step as it is tested, so frames are removed once for each
    // load and never for an atlas that was not loaded.
    if (std::exchange(atlas.loaded, false))
        SpriteFrameCacheUtils::removeSpriteFramesFromFile(atlas.plist, atlas.nameSpace);
}

// Mandatory atlases never match, even when they share the namespace, so the reference counting
// below leaves them alone.
bool isOptional(const TextureAtlas& atlas, const std::string& nameSpace) {
    return !atlas.mandatory && atlas.nameSpace == nameSpace;
}

void purgeTextures() {
    TextureCache::sharedTextureCache()->removeUnusedTextures();
}

}  // namespace

std::vector<FileInfo> UIManager::getFileInfos(const std::string& layout) const {
    const Element* root = getRootNode(layout);
    std::vector<FileInfo> files;
    collectFiles(root, "imageFile", {forResolution("Png")}, files);
    collectFiles(root, "soundFile", {"file"}, files);
    // A bitmap font is two files, its description and its image, and both are fetched under the
    // font's version.
    collectFiles(root, "bitmapFont", {forResolution("Fnt"), forResolution("Png")}, files);
    return files;
}

std::vector<FileInfo> UIManager::getTextureAtlases(const std::string& layout) const {
    std::vector<FileInfo> files;
    collectFiles(getRootNode(layout), "textureAtlas", {forResolution("Plist"), forResolution("Png")}, files);
    return files;
}

std::vector<TextureAtlas> UIManager::getTextureAtlasesFromXML(const std::string& layout) const {
    std::vector<TextureAtlas> atlases;
    for (const Element* element : listed(getRootNode(layout), "textureAtlas")) {
        NodeFactoryUtils attributes(*element, nullptr);
        const std::string* plist = attributes.getAttribute(forResolution("Plist"));
        const std::string* nameSpace = attributes.getAttribute("namespace");
        // An atlas without a plist for the current resolution, or without a namespace, cannot be
        // loaded and is left out. getTextureAtlases does not ask for a namespace, so such an atlas
        // may still be downloaded.
        if (!plist || !nameSpace) continue;
        atlases.push_back({*plist, *nameSpace, attributes.getBool("mandatory", true), attributes.getBool("useMipmap")});
    }
    return atlases;
}

// Loads no frames itself: it replaces the layout's list, along with what the old entries recorded
// about loading and references, and queues the first kLoadNextAtlas. The count returned includes
// optional atlases, unlike countMandatoryTextureAtlas.
int UIManager::loadTextureAtlases(const std::string& layout) {
    atlases_[layout] = getTextureAtlasesFromXML(layout);
    MsgManager::getInstance()->publishDelayMsg(UIManagerMsg(MsgId::kLoadNextAtlas, layout));
    return static_cast<int>(atlases_[layout].size());
}

int UIManager::loadTextureAtlasesWithClean(const std::string& layout) {
    purgeTextures();
    return loadTextureAtlases(layout);
}

// Loads the mandatory atlases before returning and publishes no progress or finish message.
// Optional ones are only listed, for loadOptionalTextureAtlas to find later.
void UIManager::loadTextureAtlasesSync(const std::string& layout) {
    atlases_[layout] = getTextureAtlasesFromXML(layout);
    for (TextureAtlas& atlas : atlases_[layout]) {
        if (atlas.mandatory) loadFrames(atlas);
    }
}

int UIManager::countMandatoryTextureAtlas(const std::string& layout) const {
    auto found = atlases_.find(layout);
    // A layout whose atlases were never listed counts as 0, and looking it up adds no entry.
    if (found == atlases_.end()) return 0;
    return static_cast<int>(
        std::count_if(found->second.begin(), found->second.end(), std::mem_fn(&TextureAtlas::mandatory)));
}

// Loads at most one atlas and returns its position among the mandatory ones, or -1 when all are
// loaded. Each call scans from the start and counts the loaded ones it passes. With mandatory A,
// optional B and mandatory C, successive calls return 0, 1 and -1.
int UIManager::loadNextTextureAtlas(const std::string& layout) {
    int index = 0;
    for (TextureAtlas& atlas : atlases_[layout]) {
        if (!atlas.mandatory) continue;
        if (loadFrames(atlas)) return index;
        ++index;
    }
    return -1;
}

// Handles one atlas a call and queues a message for the next, so that loading is spread out and
// progress can be shown between steps. With two mandatory atlases the progress is 1 of 2, 2 of 2,
// and 2 of 2 again on the last step, which finds nothing to load and queues kFinishAtlases.
void UIManager::stepMandatoryAtlases(const std::string& layout) {
    MsgManager* bus = MsgManager::getInstance();
    int total = countMandatoryTextureAtlas(layout);
    int index = loadNextTextureAtlas(layout);
    if (index < 0) {
        bus->publishDelayMsg(MsgId::kFinishAtlases);
    } else {
        bus->publishDelayMsg(UIManagerMsg(MsgId::kLoadNextAtlas, layout));
    }
    bus->publish(ProgressMsg(MsgId::kAtlasProgress, index < 0 ? total : index + 1, total));
}

// Drops mandatory and optional atlases alike, whatever their reference counts, and forgets the
// layout's list.
void UIManager::unloadAllTextureAtlases(const std::string& layout) {
    for (TextureAtlas& atlas : atlases_[layout]) unloadFrames(atlas);
    atlases_.erase(layout);
    purgeTextures();
}

void UIManager::loadOptionalTextureAtlas(const std::string& layout, const std::string& nameSpace) {
    for (TextureAtlas& atlas : atlases_[layout]) {
        if (!isOptional(atlas, nameSpace)) continue;
        loadFrames(atlas);
        // Counted even when the frames were loaded already, because each user gives back its own
        // reference.
        ++atlas.refCount;
    }
}

// Only gives back the reference. The frames stay loaded until removeAllOptionalTextureAtlases
// runs, so a view opened again before that needs no reload. The check against 0 stops a surplus
// call from making the count negative, which would fail the `refCount == 0` test there.
void UIManager::unloadOptionalTextureAtlas(const std::string& layout, const std::string& nameSpace) {
    for (TextureAtlas& atlas : atlases_[layout]) {
        if (isOptional(atlas, nameSpace) && atlas.refCount > 0) --atlas.refCount;
    }
}

void UIManager::removeAllOptionalTextureAtlases() {
    for (auto& [layout, atlases] : atlases_) {
        for (TextureAtlas& atlas : atlases) {
            // This also takes atlases that loadNextOptionalTextureAtlas loaded and nobody has
            // referenced yet.
            if (!atlas.mandatory && atlas.refCount == 0) unloadFrames(atlas);
        }
    }
    purgeTextures();
}

void UIManager::prepareLoadingWaitList(const std::string& layout, const Element& definition) {
    // Cleared before the early return, so that a view without a loader does not inherit the
    // entries of the one before.
    waitList_.clear();
    const Element* loader = definition.getChildByTagName("textureAtlasLoader");
    if (!loader) return;
    for (const std::string& entry : KivUtils::split(NodeFactoryUtils(*loader, nullptr).getString("namespace"), ',')) {
        waitList_.push_back(splitName(entry, layout));
    }
}

// These loads hold no reference: the view's own loader node takes one when it is built.
bool UIManager::loadNextOptionalTextureAtlas() {
    // An entry stays at the front after a successful load, since its namespace may cover several
    // atlases. It is erased only when a pass over it finds nothing left to load. False therefore
    // means that the whole list is done.
    for (; !waitList_.empty(); waitList_.erase(waitList_.begin())) {
        const auto& [layout, nameSpace] = waitList_.front();
        for (TextureAtlas& atlas : atlases_[layout]) {
            if (isOptional(atlas, nameSpace) && loadFrames(atlas)) return true;
        }
    }
    return false;
}

}  // namespace dugout
