/*
 * Gathers small helpers that popups share, for filling a NodeContext, closing with a message, and
 * looking up nodes by tag. The lookups tolerate a missing node.
 */
#include "popup/PopupParts.h"

#include <fmt/format.h>

#include "kiv/msg/MsgManager.h"
#include "kiv/node/KivTextField.h"
#include "kiv/util/KivUtils.h"

namespace dugout {

void hideWithMsg(Popup* popup, int msgId) {
    MsgManager::getInstance()->publishDelayMsg(msgId);
    popup->hide();
}

void quitOrRetry(Popup* popup, bool isQuit) {
    if (isQuit) return KivUtils::quit();
    hideWithMsg(popup, MsgId::kRetry);
}

void putDescrLines(NodeContext& ctx, const std::string& descr) {
    int number = 0;
    // Numbering starts at 1, so two lines give descr1 and descr2.
    for (const std::string& line : KivUtils::getLines(descr)) ctx.putStr(fmt::format("descr{}", ++number), line);
}

void putFinishedCall(NodeContext& ctx, const CallFunc& finished) {
    ctx.putCallFunc("finishedCall", finished);
    // The same key holds both forms; the handler merely drops the node it is given.
    ctx.putHandler("finishedCall", MenuHandler::unbound([finished](Node*) { finished(); }));
}

bool showsNode(Popup* popup, int tag) {
    const Node* node = popup->findNode(tag);
    return node && node->isShown();
}

void putImagePath(NodeContext& ctx, const char* existKey, const char* pathKey, const std::string& path) {
    if (path.empty()) return;
    ctx.putInt(existKey, 1);
    ctx.putStr(pathKey, path);
}

MenuHandler editField(Popup* popup, int tag) {
    return {popup, [popup, tag] {
                // Looked up at the tap, not when the handler is made, so the field may be laid out
                // later.
                if (auto* field = popup->findNode<KivTextField>(tag))
                    field->attachWithIMEAndSelfDelegate(field->getText());
            }};
}

std::string fieldText(Popup* popup, int tag) {
    const auto* field = popup->findNode<KivTextField>(tag);
    // An absent field reads the same as an empty one.
    return field ? field->getText() : std::string();
}

}  // namespace dugout
