/*
 * Loads a list of optional atlases on creation and unloads the same list once, on exit or
 * destruction.
 */
#include "kiv/node/TextureAtlasLoader.h"

#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

bool TextureAtlasLoader::init(const std::string& namespaces) {
    UIManager* ui = UIManager::sharedManager();
    for (const std::string& entry : KivUtils::split(namespaces, ',')) {
        if (entry.empty()) continue;
        const size_t dot = entry.find('.');
        // In scene "main", "a,b.c" gives main/a and b/c. The scene name is stored now, so
        // unloading names the same layout even after a scene change.
        items_.push_back(dot == std::string::npos ? Item{ui->getSceneName(), entry}
                                                  : Item{entry.substr(0, dot), entry.substr(dot + 1)});
        ui->loadOptionalTextureAtlas(items_.back().layout, items_.back().nameSpace);
    }
    return true;
}

void TextureAtlasLoader::onExit() {
    release();
    Node::onExit();
}

void TextureAtlasLoader::release() {
    // Empties the list first, so the destructor's call after onExit() unloads nothing twice.
    for (const Item& item : std::exchange(items_, {})) {
        UIManager::sharedManager()->unloadOptionalTextureAtlas(item.layout, item.nameSpace);
    }
}

}  // namespace dugout
