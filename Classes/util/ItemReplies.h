#pragma once

#include <string>

namespace dugout {

class JSONNode;

// The reply to buying or using an item, wherever that was done: the new team becomes the current one, all popups
// close, and the item's message, if it has one, is shown.
void processItemBuy(const JSONNode& data);
// The result codes of buying an item that have a popup of their own. All popups close first; false for any other code.
bool processItemBuyError(const std::string& code, const JSONNode& params);

}  // namespace dugout
