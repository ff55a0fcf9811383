/*
 * Reads achievements and their two lists from a reply.
 */
#include "model/team/Achv.h"

#include "model/Parsing.h"

namespace dugout {

Achv::Achv(const JSONNode& node)
    : lv(node["lv"].asInt()),
      badgeCode(node["badgeCode"].asString()),
      title(node["title"].asString()),
      descr(node["descr"].asString()),
      currCnt(node["currCnt"].asInt()),
      goalCnt(node["goalCnt"].asInt()),
      last(node["last"].asBool()),
      complete(node["complete"].asBool()),
      rewardDateStr(readText(node, "rewardDateStr")) {}

// The reply has already split the achievements; the complete flag of an entry is not consulted, so
// a list's membership rests on the reply alone.
AchvList::AchvList(const JSONNode& node)
    : doingAchvs(node["doingAchvs"].asSharedList<Achv>()), completeAchvs(node["completeAchvs"].asSharedList<Achv>()) {}

}  // namespace dugout
