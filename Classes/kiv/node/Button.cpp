/*
 * Publishes clicks at once, so their handlers have run when `publishButtonClick` returns, and
 * makes button looks without trying to load a sprite for an empty name.
 */
#include "kiv/node/Button.h"

#include "engine/node/Sprite.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

void publishButtonClick(const std::string& btnId) {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kButtonClick, btnId));
}

Node* lookFromFrame(const std::string& name) {
    return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
}

Node* lookFromFile(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace dugout
