/*
 * Reads completed achievements from JSON, either one record per node or a whole array at once.
 */
#include "model/live/CompleteAchv.h"

#include "engine/file/JSONNode.h"

namespace dugout {

CompleteAchv::CompleteAchv(const JSONNode& node)
    : title(node["title"].asString()),
      lv(node["lv"].asInt()),
      maxLv(node["maxLv"].asInt()),
      descr(node["descr"].asString()),
      ap(node["ap"].asInt()),
      recvBadge(node["recvBadge"].asBool()),
      badgeCode(node["badgeCode"].asString()) {}

// Existing entries stay in front and the new ones follow in array order, so several arrays can be
// gathered into one list.
void CompleteAchv::getList(const JSONNode& array, std::vector<std::shared_ptr<CompleteAchv>>& list) {
    const auto completed = array.asSharedList<CompleteAchv>();
    list.insert(list.end(), completed.begin(), completed.end());
}

}  // namespace dugout
