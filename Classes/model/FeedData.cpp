/*
 * Turns the JSON of a feed entry into an object of the class that matches its "type".
 * FeedData::create looks the type up in a table of reader functions, and the reader found
 * constructs the class. Each constructor first lets its base read the common part from the same
 * node, then reads its own fields. Nested objects, such as teams, players and missions, are built
 * from their own sub-nodes.
 */
#include "model/FeedData.h"

#include "model/Parsing.h"
#include "model/Player.h"
#include "model/TacticInfo.h"

namespace dugout {
namespace {

// Gives every kind the same function signature, so that the readers fit in one table. Kind must
// derive from FeedData and be constructible from a node. The shared pointer remembers the real
// class, so destroying it through the base type is correct.
template <class Kind>
std::shared_ptr<FeedData> read(const JSONNode& node) {
    return std::make_shared<Kind>(node);
}

// A new kind needs a row here, or create returns null for it. "YEAR_FA" maps to the base class, so
// only its type is kept.
constexpr std::pair<std::string_view, std::shared_ptr<FeedData> (*)(const JSONNode&)> kKinds[] = {
    {"COMPARE", read<CompareFeedData>},
    {"SELECT", read<SelectFeedData>},
    {"BUTTON", read<ButtonFeedData>},
    {"LINK", read<LinkFeedData>},
    {"KEY_PLAYER", read<KeyPlayerFeedData>},
    {"FA", read<FaFeedData>},
    {"YEAR_FA", read<FeedData>},
    {"MISSION", read<MissionFeedData>},
    {"TM_COMPARE", read<TmCompareFeedData>},
    {"TEAM_COLOR", read<TeamColorFeedData>},
    {"TEAM_STRATEGY", read<TeamStrategyFeedData>},
    {"TM_EQUIPMENT", read<TmEquipmentFeedData>},
    {"TM_SP", read<TmSpFeedData>},
    {"TM_OTHER_SP", read<TmOtherSpFeedData>},
    {"TM_AROUSAL", read<TmArousalFeedData>},
    {"TM_OTHER_SP_ASK", read<TmOtherSpAskFeedData>},
};

}  // namespace

// Tries the rows in order and compares the whole text, case included. "FA" passes five rows and is
// built by read<FaFeedData>; "fa" matches none. Callers must be ready for null.
std::shared_ptr<FeedData> FeedData::create(const JSONNode& node) {
    const std::string wanted = node["type"].asString();
    for (const auto& [kind, reader] : kKinds) {
        if (kind == wanted) return reader(node);
    }
    return nullptr;
}

// Reads the type again from the node, so an object keeps its type text whichever reader made it.
FeedData::FeedData(const JSONNode& node) : type(node["type"].asString()) {}

// One side of a comparison. Averages stay text, as sent; counts and ranks are integers.
TeamCompareInfo::TeamCompareInfo(const JSONNode& node)
    : teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      rank(node["rank"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      batAvg(node["batAvg"].asString()),
      batObp(node["batObp"].asString()),
      batHr(node["batHr"].asInt()),
      batSb(node["batSb"].asInt()),
      batBb(node["batBb"].asInt()),
      pitEra(node["pitEra"].asString()),
      batAvgRank(node["batAvgRank"].asInt()),
      batObpRank(node["batObpRank"].asInt()),
      batHrRank(node["batHrRank"].asInt()),
      batSbRank(node["batSbRank"].asInt()),
      batBbRank(node["batBbRank"].asInt()),
      pitEraRank(node["pitEraRank"].asInt()) {}

// Each side has its own sub-object, read by the same constructor, so the keys need no prefix.
CompareFeedData::CompareFeedData(const JSONNode& node) : FeedData(node), home(node["home"]), away(node["away"]) {}

SelectFeedData::SelectFeedData(const JSONNode& node)
    : FeedData(node),
      reply1(node["reply1"].asString()),
      reply2(node["reply2"].asString()),
      reply3(node["reply3"].asString()),
      replyCnt(node["replyCnt"].asInt()) {}

ButtonFeedData::ButtonFeedData(const JSONNode& node) : FeedData(node), buttonLabel(node["buttonLabel"].asString()) {}

LinkFeedData::LinkFeedData(const JSONNode& node)
    : FeedData(node),
      linkLabel(node["linkLabel"].asString()),
      linkLoc(node["linkLoc"].asString()),
      linkData(readOptionalText(node, "linkData")) {}

KeyPlayerFeedData::KeyPlayerFeedData(const JSONNode& node) : FeedData(node) {
    for (const JSONNode& pair : node["keyPlayers"]) {
        // Each element pairs a player under "first" with a tactic under "second". Both are built
        // anew for each pair, so the same player in two pairs gives two objects.
        keyPlayers.emplace_back(std::make_shared<SimplePlayer>(pair["first"]),
                                std::make_shared<Tactic>(pair["second"]));
    }
}

// The player is a nested object, while the other three fields lie beside it in the same node.
FaPlayer::FaPlayer(const JSONNode& node)
    : player(std::make_shared<Player>(node["player"])),
      ap(node["ap"].asInt()),
      scouted(node["scouted"].asBool()),
      enabled(node["enabled"].asBool()) {}

FaFeedData::FaFeedData(const JSONNode& node) : FeedData(node), players(node["players"].asSharedList<FaPlayer>()) {}

MissionClearResult::MissionClearResult(const JSONNode& node)
    : group(node["group"].asInt()),
      title(node["title"].asString()),
      clear(node["clear"].asBool()),
      currCnt(node["currCnt"].asInt()),
      goalCnt(node["goalCnt"].asInt()) {}

MissionFeedData::MissionFeedData(const JSONNode& node)
    : FeedData(node), missions(node["missions"].asSharedList<MissionClearResult>()) {}

// Unlike CompareFeedData, both teams lie flat in one node and are told apart by the prefix of the
// key.
TmCompareFeedData::TmCompareFeedData(const JSONNode& node)
    : FeedData(node),
      homeTeamName(node["homeTeamName"].asString()),
      homeBadgeCode(node["homeBadgeCode"].asString()),
      homeOverall(node["homeOverall"].asInt()),
      awayTeamName(node["awayTeamName"].asString()),
      awayBadgeCode(node["awayBadgeCode"].asString()),
      awayOverall(node["awayOverall"].asInt()) {}

TeamColorFeedData::TeamColorFeedData(const JSONNode& node)
    : FeedData(node),
      bat(node["bat"].asInt()),
      bunt(node["bunt"].asInt()),
      run(node["run"].asInt()),
      sp(node["sp"].asInt()),
      rp(node["rp"].asInt()) {}

// Two offers side by side, with matching fields for each: an amount, a stat, a picture and a name.
TmEquipmentFeedData::TmEquipmentFeedData(const JSONNode& node)
    : FeedData(node),
      ap(node["ap"].asInt()),
      cash(node["cash"].asInt()),
      apBufStat(node["apBufStat"].asInt()),
      cashBufStat(node["cashBufStat"].asInt()),
      apItemImgPath(node["apItemImgPath"].asString()),
      cashItemImgPath(node["cashItemImgPath"].asString()),
      apItemName(node.getString("apItemName")),
      cashItemName(node.getString("cashItemName")) {}

PitchersFeedData::PitchersFeedData(const JSONNode& node)
    : FeedData(node), players(node["players"].asSharedList<SimplePlayer>()) {}

// The base reads the type and the button's label; only the amount is added.
PaidButtonFeedData::PaidButtonFeedData(const JSONNode& node) : ButtonFeedData(node), cash(node["cash"].asInt()) {}

}  // namespace dugout
