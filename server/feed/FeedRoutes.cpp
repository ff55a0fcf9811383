#include <algorithm>

#include "server/http/Request.h"
#include "server/http/Routes.h"
#include "server/ladder/LadderEvents.h"
#include "server/league/LeagueEvents.h"
#include "server/league/Season.h"
#include "server/live/Games.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Reward.h"
#include "server/rules/Roster.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

/// A message of the club house. What its answers do is in `answer`.
enum class FeedKind { Question, Prize, Shop, FreeAgents };
ENUM_NAMES(FeedKind, "QUESTION", "PRIZE", "SHOP", "FREE_AGENTS")

/// A player that the scouts have found, for a price.
struct FreeAgent {
    int cardId = 0;
    int ap = 0;
    bool scouted = false;
    FIELDS(cardId, ap, scouted)
};

struct FeedEntry {
    int feedNo = 0;
    FeedKind kind = FeedKind::Question;
    std::string creator, msg;
    Time at = 0;
    bool replied = false;
    bool read = false;
    std::vector<FreeAgent> agents;
    FIELDS(feedNo, kind, creator, msg, at, replied, read, agents)
};

/// A team's feed, newest first.
struct FeedBox {
    static constexpr auto kKind = "feedBox";
    static constexpr std::size_t kKept = 20;
    int id = 0;
    int lastNo = 0;
    std::vector<FeedEntry> entries;
    /// Games since the last message, so that not every game brings one.
    int games = 0;
    /// The scouts' offer after a league game, which the league shows before it goes on.
    bool leagueNews = false;
    FIELDS(id, lastNo, entries, games, leagueNews)
};

constexpr int kGamesPerMessage = 1;
constexpr int kAgents = 3;
constexpr int kApPerOverall = 150;
constexpr int kPrizeAp = 300;
constexpr int kCheerAp = 100;

FeedEntry& post(World& world, FeedBox& box, FeedKind kind, std::string creator, std::string msg) {
    box.entries.insert(box.entries.begin(), {++box.lastNo, kind, std::move(creator), std::move(msg), world.now});
    if (box.entries.size() > FeedBox::kKept) box.entries.resize(FeedBox::kKept);
    return box.entries.front();
}

// Players a little better than a new team's, priced by their overall. The offer has a chance of its own, so that news
// after a game changes nothing else that chance decides.
void offerAgents(World& world, const Team& team, FeedBox& box) {
    FeedEntry& entry =
        post(world, box, FeedKind::FreeAgents, "스카우트", "쓸 만한 자유계약 선수를 찾았습니다. 데려올까요?");
    Random chance(static_cast<std::uint64_t>(world.now) ^ (static_cast<std::uint64_t>(team.id) << 32U) ^
                  static_cast<std::uint64_t>(entry.feedNo));
    for (int i = 0; i < kAgents; ++i) {
        const Card& card = catalogue(world).draw(chance, {.minOverall = 58 + 4 * i, .maxOverall = 64 + 4 * i});
        entry.agents.push_back({card.id, card.overall * kApPerOverall});
    }
}

// After a game the coach, the scouts or the front office have a word, in turn.
void afterGame(World& world, const GamePlayed& played) {
    if (played.team.computer) return;
    FeedBox& box = world.of<FeedBox>(played.team.id);
    if (++box.games < kGamesPerMessage) return;
    box.games = 0;
    const bool won = played.game.isWonBy(played.team.id);
    switch (box.lastNo % 4) {
        case 0:
            post(world, box, FeedKind::Question, "수석 코치",
                 won ? "오늘 이긴 경기, 선수들에게 한마디 해 주시겠습니까?"
                     : "진 경기 뒤라 선수들이 처져 있습니다. 어떻게 할까요?");
            break;
        case 1:
            post(world, box, FeedKind::Prize, "프런트", "관중이 늘어 구단에 보너스가 나왔습니다. 받아 가세요.");
            break;
        case 2:
            post(world, box, FeedKind::Shop, "장비 담당", "새 장비가 들어왔습니다. 상점의 구단 물품을 살펴보세요.");
            break;
        default:
            offerAgents(world, played.team, box);
            box.leagueNews = played.game.type == GameType::League;
            break;
    }
}

Json dataJson(World& world, const FeedEntry& entry) {
    switch (entry.kind) {
        case FeedKind::FreeAgents:
            return {{"type", "FA"}, {"players", Json::array(entry.agents, [&](const FreeAgent& agent) {
                                         return Json{{"player", cardJson(world, cardOf(world, agent.cardId))},
                                                     {"ap", agent.ap},
                                                     {"scouted", agent.scouted},
                                                     {"enabled", !agent.scouted}};
                                     })}};
        case FeedKind::Question:
            return {{"type", "SELECT"},
                    {"reply1", "잘했다고 칭찬한다"},
                    {"reply2", "다음 경기를 준비시킨다"},
                    {"reply3", "조용히 지켜본다"},
                    {"replyCnt", 3}};
        case FeedKind::Prize: return {{"type", "BUTTON"}, {"buttonLabel", "보너스 받기"}};
        case FeedKind::Shop:
            return {{"type", "LINK"}, {"linkLabel", "상점으로"}, {"linkLoc", "SHOP_TEAM"}, {"linkData", ""}};
    }
    return nullptr;
}

Json feedsJson(World& world, const FeedBox& box) {
    Json feeds = Json::array();
    for (const FeedEntry& entry : box.entries) {
        Json feed{{"feedNo", entry.feedNo}, {"creator", entry.creator}, {"msg", entry.msg}};
        // An answered question keeps its message and loses its buttons.
        if (!entry.replied || entry.kind == FeedKind::Shop) feed.set("data", dataJson(world, entry));
        feeds.push(std::move(feed));
    }
    return feeds;
}

int unread(const FeedBox& box) {
    return static_cast<int>(std::count_if(box.entries.begin(), box.entries.end(),
                                          [](const FeedEntry& entry) { return !entry.read && !entry.replied; }));
}

Json showFeeds(World& world, Team& me, const Request&) {
    FeedBox& box = world.of<FeedBox>(me.id);
    const Json feeds = feedsJson(world, box);
    for (FeedEntry& entry : box.entries) entry.read = true;
    return feeds;
}

Json reply(World& world, Team& me, const Request& request) {
    FeedBox& box = world.of<FeedBox>(me.id);
    const int feedNo = request.integer("feedNo");
    const auto entry = std::find_if(box.entries.begin(), box.entries.end(),
                                    [&](const FeedEntry& each) { return each.feedNo == feedNo; });
    require(entry != box.entries.end(), "NOT_EXIST_FEED");
    require(entry->kind != FeedKind::Shop, "INVALID_PARAMETER");
    if (entry->replied)
        throw Refusal{"ALREADY_REPLY", {{"team", teamJson(world, me)}, {"feeds", feedsJson(world, box)}}};
    Json result = nullptr;
    if (entry->kind == FeedKind::FreeAgents) {
        FreeAgent& agent =
            entry->agents.at(static_cast<std::size_t>(request.integer("answerNo", 1, std::ssize(entry->agents)) - 1));
        require(!agent.scouted, "ALREADY_REPLY");
        pay(world, me, {.ap = agent.ap});
        result = acquireCard(world, me, cardOf(world, agent.cardId));
        agent.scouted = true;
    } else if (entry->kind == FeedKind::Question) {
        const int answerNo = request.integer("answerNo", 1, 3);
        // A word from the manager lifts the team a little; keeping quiet is worth nothing.
        if (answerNo != 3) earn(me, {.ap = kCheerAp});
    } else {
        const Receipt receipt = grant(world, me, {.content = "관중 보너스", .ap = kPrizeAp});
        result = Json{{"type", "REWARD"}, {"reward", receipt}};
    }
    // The scouts' offer stays open for the players not yet signed.
    entry->replied =
        entry->kind != FeedKind::FreeAgents ||
        std::all_of(entry->agents.begin(), entry->agents.end(), [](const FreeAgent& agent) { return agent.scouted; });
    entry->read = true;
    Json reply = teamAndRosterJson(world, me, {{"feeds", feedsJson(world, box)}});
    if (!result.isNull()) reply.set("result", std::move(result));
    return reply;
}

// The news does not hold up the season's titles and post-season, which come first.
void showAfterLeagueGame(World& world, const LeagueFeedsDue& due) {
    FeedBox& box = world.of<FeedBox>(due.team.id);
    if (!std::exchange(box.leagueNews, false)) return;
    const Season* season = world.find<Season>(due.team.id);
    if (season && season->stage == SeasonStage::Ready) due.feeds = feedsJson(world, box);
}

void countForLadder(World& world, const LadderFeedCount& count) {
    count.count = unread(world.of<FeedBox>(count.team.id));
}

void countForLeague(World& world, const LeagueFeedCount& count) {
    count.count = unread(world.of<FeedBox>(count.team.id));
}

const Listen games{afterGame};
const Listen ladderCount{countForLadder};
const Listen leagueCount{countForLeague};
const Listen leagueNews{showAfterLeagueGame};

const Routes routes{
    {GET, "/feeds", showFeeds},
    {POST, "/feeds/{feedNo}/reply/{answerNo}", reply},
};

}  // namespace
}  // namespace server
