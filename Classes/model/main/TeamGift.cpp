/*
 * Reads gifts from JSON, one by the constructor or a whole array through getList, which returns
 * shared records.
 */
#include "model/main/TeamGift.h"

#include "model/Parsing.h"

namespace dugout {

TeamGift::TeamGift(const JSONNode& node)
    : teamGiftId(node["teamGiftId"].asInt()),
      imgPath(readText(node, "imgPath")),
      content(node["content"].asString()),
      expireDate(node.getLong("expireDate")) {}

TeamGift::List TeamGift::getList(const JSONNode& array) {
    return array.asSharedList<TeamGift>();
}

}  // namespace dugout
