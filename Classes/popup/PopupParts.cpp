#include "popup/PopupParts.h"

#include <fmt/format.h>

#include "kiv/msg/MsgManager.h"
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
    for (const std::string& line : KivUtils::getLines(descr)) ctx.putStr(fmt::format("descr{}", ++number), line);
}

}  // namespace dugout
