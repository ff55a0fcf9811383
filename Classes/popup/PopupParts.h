#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

// Closes the popup and queues a message for whoever raised it.
void hideWithMsg(Popup* popup, int msgId);
// What OK does in an error popup: quit, or have the screen repeat its request.
void quitOrRetry(Popup* popup, bool isQuit);
// Puts the lines of a notice as "descr1", "descr2" and so on.
void putDescrLines(NodeContext& ctx, const std::string& descr);

}  // namespace dugout
