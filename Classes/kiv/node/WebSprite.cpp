/*
 * Asks for its image by a message on entering and shows it once someone calls setFilepath() with
 * the file.
 */
#include "kiv/node/WebSprite.h"

#include "engine/file/FileUtils.h"
#include "engine/node/Sprite.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

WebSprite* WebSprite::node(const std::string& url, WebSpriteDelegate* delegate) {
    auto* sprite = construct<WebSprite>();
    sprite->setUrl(url);
    sprite->setDelegate(delegate);
    return sprite;
}

bool WebSprite::setFilepath(const std::string& path) {
    // Goes first, so a new image replaces the old one and does not pile up on it.
    removeAllChildren();
    Sprite* image = Sprite::create(FileUtils::writablePath() + path);
    if (!image) return false;
    image->setPosition(getContentSize().center());
    // Each axis has its own scale, so proportions may change: a 200x100 image in a 100x100 node
    // gets 0.5 and 1.
    image->setScaleX(getWidth() / image->getWidth());
    image->setScaleY(getHeight() / image->getHeight());
    addChild(image);
    return true;
}

void WebSprite::onEnter() {
    Node::onEnter();
    // Sends the node itself along, so the receiver can read its URL and delegate.
    MsgManager::getInstance()->publish(Msg(MsgId::kLoadWebSprite, 0, this));
}

}  // namespace dugout
