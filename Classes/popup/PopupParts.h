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
// Puts "finishedCall" both as a call, for the end of an animation, and as a handler, for a tap that cuts it short.
void putFinishedCall(NodeContext& ctx, const CallFunc& finished);
// Whether the popup has a node with this tag, and it can be seen.
bool showsNode(Popup* popup, int tag);
// Puts a picture that a reply names, and the int `existKey`, unless the path is empty.
void putImagePath(NodeContext& ctx, const char* existKey, const char* pathKey, const std::string& path);
// A handler that opens the input dialog for the popup's text field with this tag, and what that field says.
MenuHandler editField(Popup* popup, int tag);
std::string fieldText(Popup* popup, int tag);

}  // namespace dugout
