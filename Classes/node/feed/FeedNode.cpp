/*
 * Shows one team feed as an entry and handles the player's answer to it. Setting a feed redraws
 * the entry: a common frame, then content chosen by the data's type, built here or by the data
 * node factory, stacked in a flow layer whose size the entry takes. Buttons lead either to reply,
 * which sends the answer number to the server, or to a link that opens another place. The server's
 * reply updates the team and roster, may show a popup, and ends by publishing the new feed list.
 * Some errors bring a list too, which is held until their alert is closed.
 */
#include "node/feed/FeedNode.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/layer/FlowLayer.h"
#include "kiv/msg/MsgManager.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/Analytics.h"
#include "kiv/util/KivUtils.h"
#include "kiv/util/NodeUtils.h"
#include "model/FeedData.h"
#include "model/Reward.h"
#include "model/TacticInfo.h"
#include "model/Team.h"
#include "model/TeamFeed.h"
#include "model/TeamRoster.h"
#include "model/YearSelectOption.h"
#include "node/StatusBar.h"
#include "node/feed/FeedDataNodes.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/PlayerGetPopup.h"
#include "util/ListUtils.h"
#include "util/Places.h"

namespace dugout {
namespace {

constexpr float kEntryWidth = 888;
constexpr int kBgTag = 20285, kBgDecoTag = 20286, kUpBarTag = 20287, kLeftBarTag = 20288, kContentTag = 20289,
              kLeftContainerTag = 20290;
constexpr int kKeyPlayerListTag = 20291, kMissionListTag = 20293;

Node* build(const std::string& definition, NodeContext& ctx) {
    return UIManager::sharedManager()->getNode(definition, &ctx);
}

// Numbers the lines from 1: a text of two lines fills "descr1" and "descr2" and puts no further
// key.
void putDescrLines(NodeContext& ctx, const std::string& descr) {
    int no = 0;
    for (const std::string& line : KivUtils::getLines(descr)) ctx.putStr(fmt::format("descr{}", ++no), line);
}

// A rank of 1 fills the bar, one of 10 a tenth of it, and a worse one leaves it empty.
float rankRatio(int rank) {
    // Rank 4 gives 7 / 10.0F, so 0.7; the float divisor keeps the fraction that an integer one
    // would drop.
    return std::max(11 - rank, 0) / 10.0F;
}

// The side is a prefix to the keys: "home" with "Avg" fills "homeAvg", "homeAvgRank" and
// "homeAvgRatio". The names must match those in the definition.
void putCompareSide(NodeContext& ctx, const std::string& side, const TeamCompareInfo& info) {
    ctx.putStr(side + "BadgeCode", info.badgeCode);
    ctx.putStr(side + "TeamName", info.teamName);
    ctx.putIntAsStr(side + "Rank", info.rank);
    ctx.putIntAsStr(side + "WinCnt", info.winCnt);
    ctx.putIntAsStr(side + "DrawCnt", info.drawCnt);
    ctx.putIntAsStr(side + "LoseCnt", info.loseCnt);
    const auto put = [&](const std::string& name, const std::string& value, int rank) {
        ctx.putStr(side + name, value);
        ctx.putIntAsStr(side + name + "Rank", rank);
        ctx.putFloat(side + name + "Ratio", rankRatio(rank));
    };
    put("Avg", info.batAvg, info.batAvgRank);
    put("Era", info.pitEra, info.pitEraRank);
    put("Bb", std::to_string(info.batBb), info.batBbRank);
    put("Sb", std::to_string(info.batSb), info.batSbRank);
    put("Hr", std::to_string(info.batHr), info.batHrRank);
}

void storeRoster(const JSONNode& reply) {
    // A reply without a roster leaves the stored one in place.
    if (const auto roster = reply.getShared<TeamRoster>("roster")) {
        StatusBar::storeRoster(roster);
    }
}

void publishFeeds(const std::shared_ptr<TeamFeedList>& feeds) {
    // Without a list nothing is published, so callers may pass null. The message carries a bare
    // pointer and does not own the list.
    if (feeds) MsgManager::getInstance()->publish(Msg::withPointer(MsgId::kFeedChanged, feeds.get()));
}

}  // namespace

bool FeedNode::init(std::shared_ptr<TeamFeed> feed) {
    // A missing feed is refused here because the other methods use feed_ without checking it.
    if (!feed) return false;
    setFeed(std::move(feed));
    return true;
}

// Swaps the feed and draws everything anew, so nodes built for the former feed are dropped.
void FeedNode::setFeed(std::shared_ptr<TeamFeed> feed) {
    feed_ = std::move(feed);
    drawEntry();
}

FeedData* FeedNode::dataOf() const {
    // Null for a feed that carries no data; such an entry shows its frame alone.
    return feed_->data.get();
}

// The frame with the sender and the message, and below it what the kind of feed adds, stacked into one entry.
void FeedNode::drawEntry() {
    // Must come first, or a redraw would add a second flow on top of the old one.
    removeAllChildren();
    NodeContext ctx;
    for (const auto& [key, tag] : {std::pair{"bgTag", kBgTag},
                                   {"bgDecoTag", kBgDecoTag},
                                   {"upBarTag", kUpBarTag},
                                   {"leftBarTag", kLeftBarTag},
                                   {"leftContainerTag", kLeftContainerTag},
                                   {"contentTag", kContentTag}}) {
        ctx.putInt(key, tag);
    }
    ctx.putStr("msg", feed_->msg);
    ctx.putStr("creator", feed_->creator);
    // Without a player none of these keys exist, "hasPlayer" included, so the definition must do
    // without them.
    if (const auto& player = feed_->player) {
        ctx.putPtr("player", player.get());
        ctx.putStr("teamCode", player->teamCode);
        ctx.putIntAsStr("cost", player->getCost());
        ctx.putIntAsStr("overall", player->getOverall(StatType::CURRENT));
        ctx.putInt("hasPlayer", 1);
    }
    FlowLayer* flow = FlowLayer::create({0, 0}, 0);
    // The width is fixed and the height starts at 0; the parts added below determine it.
    flow->setContentSize({kEntryWidth, 0});
    flow->setTag(kContentTag);
    addChild(flow);
    NodeList parts;
    // Parts that could not be built are left out, so the flow gets no null node.
    if (Node* frame = build("feed", ctx)) parts.push_back(frame);
    if (Node* content = makeContent()) parts.push_back(content);
    flow->addNodes(parts);
    // Has to follow addNodes, since the entry copies the flow's size as it is at that moment.
    fitFrame(flow);
}

void FeedNode::fitFrame(Node* content) {
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    setContentSize(content->getContentSize());
}

// Gives the node below the frame, or null when there is none. The data type chosen in getData has
// to fit the type string tested just before it; a new kind needs both to agree.
Node* FeedNode::makeContent() {
    const FeedData* data = dataOf();
    if (!data) return nullptr;
    const std::string& type = data->type;
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForDataNode());
    if (type == "COMPARE") {
        const auto& compare = getData<CompareFeedData>();
        putCompareSide(ctx, "home", compare.home);
        putCompareSide(ctx, "away", compare.away);
        ctx.putHandler("buttonHandler", {this, &FeedNode::onLinkBtnClick});
        return build("feed_compare", ctx);
    }
    if (type == "SELECT") {
        const auto& select = getData<SelectFeedData>();
        ctx.putStr("reply1", select.reply1);
        ctx.putStr("reply2", select.reply2);
        ctx.putStr("reply3", select.reply3);
        ctx.putHandler("replyBtnHandler", {this, &FeedNode::onReplyBtnClick});
        // Any count other than 2 takes the layout for three, and the third text is put in either
        // case.
        return build(select.replyCnt == 2 ? "feed_select2" : "feed_select3", ctx);
    }
    if (type == "BUTTON") {
        ctx.putStr("buttonLabel", getData<ButtonFeedData>().buttonLabel);
        ctx.putHandler("buttonHandler", {this, &FeedNode::onReplyBtnClick});
        return build("feed_button", ctx);
    }
    if (type == "LINK") {
        // Shares its definition with the plain button above; this flag and the handler make the
        // difference, as a click opens a place and sends no answer.
        ctx.putInt("isLink", 1);
        ctx.putStr("buttonLabel", getData<LinkFeedData>().linkLabel);
        ctx.putHandler("buttonHandler", {this, &FeedNode::onLinkBtnClick});
        return build("feed_button", ctx);
    }
    if (type == "KEY_PLAYER") {
        ctx.putInt("listTag", kKeyPlayerListTag);
        Node* content = build("feed_keyPlayer", ctx);
        fillList(NodeUtils::findNode<Node>(content, kKeyPlayerListTag), getData<KeyPlayerFeedData>().keyPlayers,
                 [this](const auto& offer, int index) {
                     NodeContext slot;
                     // The tag is the answer itself: a touch on the first player, index 0, sends 1
                     // without a confirm step.
                     slot.putInt("tag", index + 1);
                     slot.putHandler("touchHandler", {this, &FeedNode::onReplyBtnClick});
                     slot.putPtr("player", offer.first.get());
                     slot.putStr("title", offer.second->title);
                     putDescrLines(slot, offer.second->descr);
                     return build("feed_keyPlayerSlot", slot);
                 });
        return content;
    }
    if (type == "MISSION") {
        ctx.putInt("listTag", kMissionListTag);
        Node* content = build("feed_mission", ctx);
        // The slots get no handler, so missions are for display; counts are shown with thousands
        // separators.
        fillList(NodeUtils::findNode<Node>(content, kMissionListTag), getData<MissionFeedData>().missions,
                 [](const auto& mission) {
                     NodeContext slot;
                     slot.putIntAsStr("group", mission->group);
                     slot.putStr("title", mission->title);
                     slot.putBool("isClear", mission->clear);
                     slot.putStr("currCnt", KivUtils::addCommas(mission->currCnt));
                     slot.putStr("goalCnt", KivUtils::addCommas(mission->goalCnt));
                     return build("feed_missionSlot", slot);
                 });
        return content;
    }
    if (type == "TM_COMPARE") {
        const auto& compare = getData<TmCompareFeedData>();
        ctx.putStr("homeTeamName", compare.homeTeamName);
        ctx.putStr("homeBadgeCode", compare.homeBadgeCode);
        ctx.putIntAsStr("homeOverall", compare.homeOverall);
        ctx.putStr("homeOverallGrade", TeamRoster::getOverallGrade(compare.homeOverall));
        ctx.putStr("awayTeamName", compare.awayTeamName);
        ctx.putStr("awayBadgeCode", compare.awayBadgeCode);
        ctx.putIntAsStr("awayOverall", compare.awayOverall);
        ctx.putStr("awayOverallGrade", TeamRoster::getOverallGrade(compare.awayOverall));
        return build("feed_tournament_compare", ctx);
    }
    // Kinds not handled above go to the factory, which gives null for a type it does not know.
    return makeFeedDataNode(this, type);
}

// Answers

void FeedNode::reply(int answerNo) {
    // Remembered for a second try: if the server refuses answer 2 for want of a year option, the
    // year popup leads to onSendSelectedYearInfo, which sends 2 again with the years.
    lastAnswer_ = answerNo;
    // A tournament feed is identified by its round and number together, any other by its number
    // alone. The test is on the feed's own type, not on that of its data.
    if (feed_->type == "TOURNAMENT") {
        GameApi::replyTournamentFeed(feed_->roundNo, feed_->feedNo, answerNo, {this}).send();
    } else {
        GameApi::replyFeed(feed_->feedNo, answerNo, {this}).send();
    }
}

void FeedNode::onReplyBtnClick(Node* sender) {
    if (sender) reply(sender->getTag());
}

// The year choice answers the feed itself, which a tournament's feed of the same number is not.
void FeedNode::onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) {
    if (feed_->type == "TOURNAMENT") return;
    // With 90 and 00 chosen the text is "yearOption,1,0,1,0,0". The server reads the flags by
    // place, so the order of the list below must stay; a value other than 1 counts as off.
    std::string replyStr = "yearOption";
    for (const int on : {option->year90, option->year95, option->year00, option->year05, option->year10})
        replyStr += on == 1 ? ",1" : ",0";
    GameApi::replyFeed(feed_->feedNo, lastAnswer_, replyStr, {this}).send();
}

void FeedNode::process(const JSONNode& reply) {
    const auto team = std::make_shared<Team>(reply["team"]);
    const auto roster = reply.getShared<TeamRoster>("roster");
    // Taken as a copy, with an empty text for a feed without data, so that the tests below need no
    // null check.
    const std::string type = dataOf() ? dataOf()->type : "";
    bool rewardShown = false;
    // These two kinds come before the general result: a signing's "result" is the player gained,
    // not an object with a "type" to be read.
    if (type == "FA") {
        if (const auto got = reply.getShared<PlayerGet>("result"))
            PlayerGetPopup::create(PlayerGetAppear::SIMPLE, got, {}, PlayerGetUpdateMode::NONE);
    } else if (type == "TEAM_COLOR") {
        UIAlertPopup::popup("teamColorChangedPopup");
    } else if (const auto result = reply.findFilled("result")) {
        const std::string kind = (*result).getString("type");
        if (kind == "REWARD") {
            // The new team and roster are handed to the popup, and the flag keeps them from being
            // stored below as well.
            CommonRecvRewardPopup::create("DEFAULT", team, roster, std::make_shared<Reward>((*result)["reward"]));
            rewardShown = true;
        } else if (kind == "TUTORIAL") {
            Analytics::trackEvent("tutorial", "scenario2", std::to_string((*result).getInt("step")));
        }
    }
    if (!rewardShown) {
        GameContext::getInstance()->updateTeam(team, false);
        storeRoster(reply);
    }
    // Last: the club house replaces this entry with the new list.
    publishFeeds(std::make_shared<TeamFeedList>(reply["feeds"]));
}

// True means that the error was dealt with here; any code not listed gives false.
bool FeedNode::processError(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode == "ALREADY_REPLY" || resultCode == "CANNOT_RECV_REWARD") {
        // Team, roster and feeds are each optional in the error's parameters; what is absent stays
        // unchanged.
        if (const auto team = errorParams.getShared<Team>("team")) GameContext::getInstance()->updateTeam(team, false);
        storeRoster(errorParams);
        // Held back instead of published, because a new list replaces this entry, and the alert's
        // handler still has to call it.
        if (const auto feeds = errorParams.findFilled("feeds")) heldFeeds_ = std::make_shared<TeamFeedList>(*feeds);
        UIAlertPopup::create(resultCode == "ALREADY_REPLY" ? "alreadyReplyPopup" : "cannotRecvRewardPopup",
                             MenuHandler{this, &FeedNode::onErrorAlertClosed});
        return true;
    }
    if (resultCode == "OLD_TOURNAMENT_FEED") {
        UIAlertPopup::popup("oldTournamentFeedPopup");
        return true;
    }
    if (resultCode == "INVALID_PLAYER_YEAR_OPTION") {
        // The popup gets this entry so that the chosen years can come back to it.
        YearSelectPopup::create(this);
        return true;
    }
    return false;
}

void FeedNode::onErrorAlertClosed() {
    Popup::hideAll();
    // The exchange empties the field while its temporary keeps the list alive through the call. If
    // the error brought no feeds, null is passed and nothing is published.
    publishFeeds(std::exchange(heldFeeds_, nullptr));
}

// Links

void FeedNode::onLinkBtnClick() {
    const FeedData* data = dataOf();
    if (!data) return;
    // A comparison leads to the league whatever else it holds; other kinds than this and "LINK"
    // open nothing.
    if (data->type == "COMPARE") return openPlace(LeaguePlace{this});
    if (data->type != "LINK") return;
    const auto& link = getData<LinkFeedData>();
    const std::string& loc = link.linkLoc;
    if (loc == "TEAM_INFO") return openPlace(TeamInfoPlace{this});
    if (loc == "SCOUTING") return openPlace(ScoutingPlace{this});
    // Plain "ROSTER" means the fielders. The link's data goes along to the roster place, as it
    // does for the pitchers.
    if (loc == "ROSTER" || loc == "FIELDER_ROSTER")
        return openPlace(RosterPlace{PlayerCategory::FIELDER, link.linkData, this});
    if (loc == "PITCHER_ROSTER") return openPlace(RosterPlace{PlayerCategory::PITCHER, link.linkData, this});
    if (loc == "FIELDER_CHANGE") return openPlace(PlayerChangePlace{PlayerCategory::FIELDER, this});
    if (loc == "PITCHER_CHANGE") return openPlace(PlayerChangePlace{PlayerCategory::PITCHER, this});
    if (loc == "TRADE") return openPlace(TradePlace{this});
    // Matches "SHOP" anywhere in the name and passes on what follows the first underscore:
    // "SHOP_ITEM" gives "ITEM", and "SHOP" without one is passed whole.
    if (loc.find("SHOP") != std::string::npos) {
        const size_t underscore = loc.find('_');
        return openPlace(ShopPlace{underscore == std::string::npos ? loc : loc.substr(underscore + 1), this});
    }
    if (loc == "LEAGUE_RANK" || loc == "LEAGUE_FIELDER_RANK")
        return openPlace(LeagueRankPlace{PlayerCategory::FIELDER, this});
    if (loc == "LEAGUE_PITCHER_RANK") return openPlace(LeagueRankPlace{PlayerCategory::PITCHER, this});
    if (loc == "ACHIEVEMENT") return openPlace(AchievementPlace{this});
    if (loc == "VESK_LOGIN") {
        // Not a place to open: it is published as a button click under that button's name, for
        // whoever listens to such messages.
        MsgManager::getInstance()->publish(StrMsg(MsgId::kButtonClick, "veskTransitBtn"));
        return;
    }
    // A location that matches none of these does nothing.
    if (loc == "LEAGUE") return openPlace(LeaguePlace{this});
}

}  // namespace dugout
