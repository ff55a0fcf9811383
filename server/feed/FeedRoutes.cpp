/*
 * Keeps a box of messages for each team, fills it after games and turns the answers into cards,
 * AP, tactics or settings. afterGame is the source: it counts defeats and lets postRound choose
 * the next message in a fixed turn. showFeeds and reply serve the client and build what it sees
 * with feedsJson, from the state at the moment of asking. The other handlers hand news, unread
 * counts and the chosen tactic to the league, the ladder and the main screen. All share one
 * FeedBox under the team's id, and a new message moves its entries.
 */
#include <algorithm>

#include <fmt/format.h>

#include "server/http/Request.h"
#include "server/http/Routes.h"
#include "server/ladder/LadderEvents.h"
#include "server/league/LeagueEvents.h"
#include "server/league/Season.h"
#include "server/live/Games.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Records.h"
#include "server/rules/Reward.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamColor.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/team/Achievements.h"

namespace server {
namespace {

/// A message of the club house. What its answers do is in `reply`.
enum class FeedKind { Question, Prize, Shop, FreeAgents, Compare, KeyPlayer, Mission, TeamColor, YearAgents };
// The names stand in the order of the enumerators, so a new kind needs its name at the same place.
ENUM_NAMES(FeedKind, "QUESTION", "PRIZE", "SHOP", "FREE_AGENTS", "COMPARE", "KEY_PLAYER", "MISSION", "TEAM_COLOR",
           "YEAR_AGENTS")

struct FeedTuning {
    static constexpr auto kFile = "feed.json";
    /// A season's rookie: the prize that every other bonus is, drawn from the years that the manager chooses.
    CardFilter rookie;
    FIELDS(rookie)
};

/// A player that the scouts have found, for a price.
struct FreeAgent {
    int cardId = 0;
    // Fixed when the offer is made; reply charges this stored figure.
    int ap = 0;
    bool scouted = false;
    FIELDS(cardId, ap, scouted)
};

// One message of whichever kind. agents, otherTeamId, offers and rookie are filled for the kind
// that needs them and keep their defaults otherwise.
struct FeedEntry {
    int feedNo = 0;
    FeedKind kind = FeedKind::Question;
    std::string creator, msg;
    Time at = 0;
    // Answered and seen are kept apart: reading takes a message out of the badge's count but
    // leaves its buttons, and answering takes those away.
    bool replied = false;
    bool read = false;
    std::vector<FreeAgent> agents;
    /// The rival of a comparison.
    int otherTeamId = 0;
    std::vector<KeyTactic> offers;
    /// A bonus that is a player rather than AP.
    bool rookie = false;
    FIELDS(feedNo, kind, creator, msg, at, replied, read, agents, otherTeamId, offers, rookie)
};

/// A team's feed, newest first.
struct FeedBox {
    static constexpr auto kKind = "feedBox";
    // Older messages fall off the end, whether they were answered or not.
    static constexpr std::size_t kKept = 20;
    int id = 0;
    // Counts on when old messages drop out, so an answer to a dropped message cannot reach a newer
    // one.
    int lastNo = 0;
    std::vector<FeedEntry> entries;
    /// Games since the last message, so that not every game brings one.
    int games = 0;
    /// The messages that games have brought in turn.
    int round = 0;
    /// The scouts' offer after a league game, which the league shows before it goes on.
    bool leagueNews = false;
    /// Defeats in a row, after which the coach suggests another style of play.
    int losses = 0;
    /// The key player chosen for the next league game.
    std::optional<KeyTactic> leagueTactic;
    FIELDS(id, lastNo, entries, games, round, leagueNews, losses, leagueTactic)
};

constexpr int kGamesPerMessage = 1;
constexpr int kAgents = 3;
// A card of overall 60 costs 60 * 150 = 9000 AP.
constexpr int kApPerOverall = 150;
constexpr int kPrizeAp = 300;
constexpr int kCheerAp = 100;
constexpr int kLossesBeforeAdvice = 3;
// The five groups run from 1990-1994 to 2010-2014, and a rookie's years must take in at least
// three of them.
constexpr int kFirstYear = 1990, kYearsInGroup = 5, kYearGroups = 5, kMinYearGroups = 3;
// The messages that games bring, in turn. The comparison and the key player need a league game to come.
constexpr FeedKind kRound[] = {FeedKind::Question, FeedKind::Prize,     FeedKind::Shop,       FeedKind::FreeAgents,
                               FeedKind::Compare,  FeedKind::KeyPlayer, FeedKind::YearAgents, FeedKind::Mission};
// The achievements that a progress report lists: those nearest to their goal.
constexpr std::size_t kMissionsShown = 6;

// Inserting at the front shifts or reallocates the entries, so references and iterators taken
// before the call are void. The reference returned holds until the next post; callers use it to
// fill in the fields of their kind.
FeedEntry& post(World& world, FeedBox& box, FeedKind kind, std::string creator, std::string msg) {
    box.entries.insert(box.entries.begin(), {++box.lastNo, kind, std::move(creator), std::move(msg), world.now});
    if (box.entries.size() > FeedBox::kKept) box.entries.resize(FeedBox::kKept);
    return box.entries.front();
}

// Seeds a generator from the time, the team and the message's number instead of drawing on the
// world's own. The number tells apart two offers made to a team at the same moment.
Random chanceOf(World& world, const Team& team, const FeedEntry& entry) {
    return Random(static_cast<std::uint64_t>(world.now) ^ (static_cast<std::uint64_t>(team.id) << 32U) ^
                  static_cast<std::uint64_t>(entry.feedNo));
}

// Players a little better than a new team's, priced by their overall, from any year or from those asked for. The
// offer has a chance of its own, so that news after a game changes nothing else that chance decides.
void offerAgents(World& world, const Team& team, FeedBox& box, const std::set<int>& years = {}) {
    FeedEntry& entry = post(
        world, box, FeedKind::FreeAgents, "스카우트",
        years.empty() ? "쓸 만한 자유계약 선수를 찾았습니다. 데려올까요?"
                      : fmt::format("{}~{}년의 선수들을 찾아 왔습니다. 데려올까요?", *years.begin(), *years.rbegin()));
    // Needs the posted entry, whose number is part of the seed.
    Random chance = chanceOf(world, team, entry);
    for (int i = 0; i < kAgents; ++i) {
        // The bands overlap and climb: overall 58 to 64, then 62 to 68, then 66 to 72. A card of
        // 70 is offered for 10500 AP.
        const Card& card =
            catalogue(world).draw(chance, {.minOverall = 58 + 4 * i, .maxOverall = 64 + 4 * i, .years = years});
        entry.agents.push_back({card.id, card.overall * kApPerOverall});
    }
}

// The player's next game of the regular season, while it has one. Games are asked about while they are played.
const Fixture* nextLeagueGame(World& world, const Team& team) {
    // A team may have no season, which gives null. A fixture with 0 on one side is passed over, as
    // it has no opponent to name. The result points into the season's own list.
    const Season* season = world.find<Season>(team.id);
    if (!season || season->stage != SeasonStage::Ready || !season->isRegular()) return nullptr;
    for (const Fixture& game : season->games) {
        if (game.involves(team.id) && game.status == FixtureStatus::Ready && game.homeTeamId != 0 &&
            game.awayTeamId != 0)
            return &game;
    }
    return nullptr;
}

// False means that no message was posted, and postRound then sends another. Only the rival's id is
// stored, as compareJson works the figures out each time the feed is shown.
bool postCompare(World& world, const Team& team, FeedBox& box) {
    const Fixture* next = nextLeagueGame(world, team);
    if (!next) return false;
    const int otherId = next->homeTeamId == team.id ? next->awayTeamId : next->homeTeamId;
    post(world, box, FeedKind::Compare, "전력 분석원",
         fmt::format("다음 상대 {}의 전력을 분석했습니다.", teamOf(world, otherId).name))
        .otherTeamId = otherId;
    return true;
}

bool postKeyPlayer(World& world, const Team& team, FeedBox& box) {
    // Tested before posting, so a turn without a league game leaves no message behind. The offers
    // are stored with the message because the answer is a place in their list.
    if (!nextLeagueGame(world, team)) return false;
    FeedEntry& entry =
        post(world, box, FeedKind::KeyPlayer, "감독", "다음 리그 경기에서 누구를 중심으로 작전을 짤까요?");
    entry.offers = offerTactics(world, Squad(world, team));
    return true;
}

void postRound(World& world, const Team& team, FeedBox& box, const GamePlayed& played) {
    // The turn is used up even when its message cannot be sent, so the sequence does not get stuck
    // while there is no league game.
    const auto turn = static_cast<std::size_t>(box.round++);
    const FeedKind kind = kRound[turn % std::size(kRound)];
    switch (kind) {
        case FeedKind::Question:
            post(world, box, FeedKind::Question, "수석 코치",
                 played.game.isWonBy(team.id) ? "오늘 이긴 경기, 선수들에게 한마디 해 주시겠습니까?"
                                              : "진 경기 뒤라 선수들이 처져 있습니다. 어떻게 할까요?");
            return;
        case FeedKind::Prize: {
            // Passes through the eight kinds alternate: turn 1 lies in pass 0 and gives AP, turn 9
            // in pass 1 gives a player, and turn 17 gives AP again.
            const bool rookie = turn / std::size(kRound) % 2 == 1;
            post(world, box, FeedKind::Prize, "프런트",
                 rookie ? "신인 지원금이 나왔습니다. 원하는 시대의 선수를 한 명 데려가세요."
                        : "관중이 늘어 구단에 보너스가 나왔습니다. 받아 가세요.")
                .rookie = rookie;
            return;
        }
        case FeedKind::Shop:
            post(world, box, FeedKind::Shop, "장비 담당", "새 장비가 들어왔습니다. 상점의 구단 물품을 살펴보세요.");
            return;
        case FeedKind::FreeAgents:
            offerAgents(world, team, box);
            // An offer after another type of game sets this back to false, so showAfterLeagueGame
            // does not show that one as league news.
            box.leagueNews = played.game.type == GameType::League;
            return;
        case FeedKind::Compare:
            if (!postCompare(world, team, box)) break;
            return;
        case FeedKind::KeyPlayer:
            if (!postKeyPlayer(world, team, box)) break;
            return;
        case FeedKind::Mission:
            post(world, box, FeedKind::Mission, "프런트", "업적 진행 상황입니다. 목표가 얼마 남지 않았습니다.");
            return;
        default: break;
    }
    // Reached on the year question's own turn, and in place of a comparison or key player for
    // which there is no league game.
    post(world, box, FeedKind::YearAgents, "스카우트", "다음에는 어느 시대 선수들을 찾아볼까요?");
}

// After a game the coach, the scouts or the front office have a word, in turn; after a run of defeats the coach
// suggests another style.
void afterGame(World& world, const GamePlayed& played) {
    if (played.team.computer) return;
    FeedBox& box = world.of<FeedBox>(played.team.id);
    // A draw is no defeat and ends the run as a win does.
    const bool lost = !played.game.isDraw() && !played.game.isWonBy(played.team.id);
    box.losses = lost ? box.losses + 1 : 0;
    // The count starts over with the advice, so nine defeats in a row bring it three times. The
    // turn's own message is posted after it and stands above it.
    if (box.losses >= kLossesBeforeAdvice) {
        box.losses = 0;
        post(world, box, FeedKind::TeamColor, "수석 코치",
             fmt::format("{}연패입니다. 팀 컬러를 바꿔 보는 건 어떨까요?", kLossesBeforeAdvice));
    }
    // With the present value of 1 each game gets past this test; with 3, two games out of three
    // would end here.
    if (++box.games < kGamesPerMessage) return;
    box.games = 0;
    postRound(world, played.team, box, played);
}

// Ranks among the league's teams, 1 the best: the higher the better, or for `lower` the lower.
template <class Value>
std::map<int, int> ranksBy(const std::map<int, Value>& values, bool lower = false) {
    // A rank is one more than the number of teams that do better, so equal values share it: 0.300,
    // 0.280, 0.280 and 0.250 give 1, 2, 2 and 4.
    std::map<int, int> ranks;
    for (const auto& [id, value] : values) {
        int rank = 1;
        for (const auto& [otherId, other] : values) {
            if (otherId != id && (lower ? other < value : other > value)) ++rank;
        }
        ranks[id] = rank;
    }
    return ranks;
}

// Adds up the players' records first, so that the team's rates are worked out from the sum and not
// as a mean of the players' rates.
PlayerRecord totalOf(World& world, int teamId) {
    PlayerRecord total;
    for (const auto& [playerId, record] : world.of<SeasonStats>(teamId).regular) total += record;
    return total;
}

Json compareJson(World& world, const Team& me, int otherId) {
    const Season* season = world.find<Season>(me.id);
    // A message can outlast the season it was written in. Null makes feedsJson leave the data out,
    // and the test also ensures that the rival has an entry in the rank maps below.
    if (!season || std::find(season->teamIds.begin(), season->teamIds.end(), otherId) == season->teamIds.end())
        return nullptr;
    std::map<int, PlayerRecord> totals;
    std::map<int, double> avg, obp, era;
    std::map<int, int> hr, sb, bb;
    for (const int id : season->teamIds) {
        const PlayerRecord total = totals[id] = totalOf(world, id);
        avg[id] = total.avg();
        obp[id] = total.obp();
        era[id] = total.era();
        hr[id] = total.batHr;
        sb[id] = total.batSb;
        bb[id] = total.batBb;
    }
    // ERA is the one figure here where less is better.
    const auto avgRanks = ranksBy(avg), obpRanks = ranksBy(obp), eraRanks = ranksBy(era, true);
    const auto hrRanks = ranksBy(hr), sbRanks = ranksBy(sb), bbRanks = ranksBy(bb);
    const std::vector<Standing> table = season->table();
    // The manager's team is shown as home and the rival as away, whichever side they take in the
    // fixture.
    const auto side = [&](int id) {
        const Team& team = teamOf(world, id);
        const Standing& standing = standingOf(table, id);
        const PlayerRecord& total = totals[id];
        return Json{{"teamName", team.name},
                    {"badgeCode", team.badgeCode},
                    {"rank", standing.rank},
                    {"winCnt", standing.winCnt},
                    {"drawCnt", standing.drawCnt},
                    {"loseCnt", standing.loseCnt},
                    {"batAvg", fmt::format("{:.3f}", total.avg())},
                    {"batObp", fmt::format("{:.3f}", total.obp())},
                    {"batHr", total.batHr},
                    {"batSb", total.batSb},
                    {"batBb", total.batBb},
                    {"pitEra", fmt::format("{:.2f}", total.era())},
                    {"batAvgRank", avgRanks.at(id)},
                    {"batObpRank", obpRanks.at(id)},
                    {"batHrRank", hrRanks.at(id)},
                    {"batSbRank", sbRanks.at(id)},
                    {"batBbRank", bbRanks.at(id)},
                    {"pitEraRank", eraRanks.at(id)}};
    };
    return {{"type", "COMPARE"}, {"home", side(me.id)}, {"away", side(otherId)}};
}

// None once one of them has left the team: the answers are the offers' places.
bool offersStand(const Squad& squad, const FeedEntry& entry) {
    // A single missing player spoils the whole list, since leaving one out would shift the numbers
    // of the others. An entry without offers passes.
    const auto& players = squad.players();
    return std::all_of(entry.offers.begin(), entry.offers.end(), [&](const KeyTactic& offer) {
        return std::any_of(players.begin(), players.end(),
                           [&](const RatedPlayer& player) { return player.own.id == offer.playerId; });
    });
}

Json keyPlayersJson(World& world, const Team& me, const FeedEntry& entry) {
    const Squad squad(world, me);
    // Checked before the squad is asked for each player; null drops the choice and leaves the
    // message.
    if (!offersStand(squad, entry)) return nullptr;
    return {{"type", "KEY_PLAYER"}, {"keyPlayers", Json::array(entry.offers, [&](const KeyTactic& offer) {
                                         return Json{{"first", simplePlayerJson(world, squad.player(offer.playerId))},
                                                     {"second", {{"title", offer.title}, {"descr", offer.descr}}}};
                                     })}};
}

// The achievements still being worked on, those nearest to their goal first.
Json missionsJson(World& world, const Team& me) {
    std::vector<AchievementStep> steps = achievementSteps(world, me);
    std::erase_if(steps, [](const AchievementStep& step) { return step.done; });
    std::stable_sort(steps.begin(), steps.end(), [](const AchievementStep& a, const AchievementStep& b) {
        // The share done decides, not what is missing: 45 of 50 (0.9) comes before 8 of 10 (0.8).
        // Without the cast, whole-number division would turn both shares into 0.
        return static_cast<double>(a.count) / a.goal > static_cast<double>(b.count) / b.goal;
    });
    // The minimum keeps a shorter list from being padded with empty steps.
    steps.resize(std::min(steps.size(), kMissionsShown));
    return {{"type", "MISSION"}, {"missions", Json::array(steps, [](const AchievementStep& step) {
                                      return Json{{"group", step.level},
                                                  {"title", step.descr},
                                                  {"clear", step.count >= step.goal},
                                                  {"currCnt", step.count},
                                                  {"goalCnt", step.goal}};
                                  })}};
}

// `type` names the form of the answer, and figures that are not stored in the entry are made
// afresh, so an old comparison or report shows the present state. On null feedsJson sends the
// message alone.
Json dataJson(World& world, const Team& me, const FeedEntry& entry) {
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
        case FeedKind::Prize: return {{"type", "BUTTON"}, {"buttonLabel", entry.rookie ? "선수 받기" : "보너스 받기"}};
        case FeedKind::Shop:
            return {{"type", "LINK"}, {"linkLabel", "상점으로"}, {"linkLoc", "SHOP_TEAM"}, {"linkData", ""}};
        case FeedKind::Compare: return compareJson(world, me, entry.otherTeamId);
        case FeedKind::KeyPlayer: return keyPlayersJson(world, me, entry);
        case FeedKind::Mission: return missionsJson(world, me);
        case FeedKind::TeamColor: {
            // A team with no stored colour is shown the defaults of TeamColor.
            const TeamColor* found = world.find<TeamColor>(me.id);
            const TeamColor color = found ? *found : TeamColor{};
            return {{"type", "TEAM_COLOR"}, {"bat", color.bat}, {"bunt", color.bunt},
                    {"run", color.run},     {"sp", color.sp},   {"rp", color.rp}};
        }
        case FeedKind::YearAgents: return {{"type", "YEAR_FA"}};
    }
    return nullptr;
}

// Messages that only tell something keep what they show after they have been read.
bool isNews(FeedKind kind) {
    // feedsJson keeps the data of these kinds and reply refuses to answer them, so a kind that
    // needs an answer must stay out of this list.
    return kind == FeedKind::Shop || kind == FeedKind::Compare || kind == FeedKind::Mission;
}

Json feedsJson(World& world, const Team& me, const FeedBox& box) {
    Json feeds = Json::array();
    for (const FeedEntry& entry : box.entries) {
        Json feed{{"feedNo", entry.feedNo}, {"creator", entry.creator}, {"msg", entry.msg}};
        // An answered question keeps its message and loses its buttons.
        if (!entry.replied || isNews(entry.kind)) {
            if (Json data = dataJson(world, me, entry); !data.isNull()) feed.set("data", std::move(data));
        }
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
    Json feeds = feedsJson(world, me, box);
    // Looking marks the whole box as read and so empties the badge, whereas reply marks only the
    // message that it answers.
    for (FeedEntry& entry : box.entries) entry.read = true;
    return feeds;
}

// "yearOption,1,0,1,1,1": the year groups from 1990 on, five years each, that the manager switched on.
std::set<int> yearsOf(const Request& request) {
    std::set<int> years;
    // A request without the years gets the same refusal as one with too few groups.
    if (!request.has("replyStr")) throw Refusal{"INVALID_PLAYER_YEAR_OPTION"};
    const std::vector<std::string> parts = request.texts("replyStr");
    // The leading word and the five flags make six parts.
    require(parts.size() == kYearGroups + 1 && parts.front() == "yearOption");
    int groups = 0;
    for (int group = 0; group < kYearGroups; ++group) {
        const std::string& on = parts[static_cast<std::size_t>(group) + 1];
        require(on == "0" || on == "1");
        if (on == "0") continue;
        ++groups;
        // The example above gives 1990 to 1994 and 2000 to 2014, which is four groups and 20
        // years. The flags 1,0,0,1,0 switch on only two groups and are refused below.
        for (int year = 0; year < kYearsInGroup; ++year) years.insert(kFirstYear + group * kYearsInGroup + year);
    }
    if (groups < kMinYearGroups) throw Refusal{"INVALID_PLAYER_YEAR_OPTION"};
    return years;
}

// 34215: bat 3, bunt 4, run 2, sp 1 and rp 5, each from 1 to 5.
TeamColor colorOf(int id, int answerNo) {
    // Filled from the last digit back: 34215 sets rp to 5, then sp to 1, run to 2, bunt to 4 and
    // bat to 3. A shorter number runs out into a 0 and is refused in the loop; a longer one leaves
    // a rest and is refused after it.
    std::array<int, 5> values{};
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        *value = answerNo % 10;
        require(*value >= 1 && *value <= 5);
        answerNo /= 10;
    }
    require(answerNo == 0);
    return {id, values[0], values[1], values[2], values[3], values[4]};
}

Json reply(World& world, Team& me, const Request& request) {
    // The effect of an answer comes before its marking as answered, so an answer refused for bad
    // input leaves the message open. Depending on the kind, answerNo is a place in a list, a
    // choice or five digits in one number.
    FeedBox& box = world.of<FeedBox>(me.id);
    const int feedNo = request.integer("feedNo");
    const auto entry = std::find_if(box.entries.begin(), box.entries.end(),
                                    [&](const FeedEntry& each) { return each.feedNo == feedNo; });
    require(entry != box.entries.end(), "NOT_EXIST_FEED");
    require(!isNews(entry->kind), "INVALID_PARAMETER");
    // The refusal carries the present team and feed, so that a client with an old screen can catch
    // up.
    if (entry->replied)
        throw Refusal{"ALREADY_REPLY", {{"team", teamJson(world, me)}, {"feeds", feedsJson(world, me, box)}}};
    Json result = nullptr;
    switch (entry->kind) {
        case FeedKind::FreeAgents: {
            FreeAgent& agent = entry->agents.at(
                static_cast<std::size_t>(request.integer("answerNo", 1, std::ssize(entry->agents)) - 1));
            // One offer can be answered several times, once for each player, so each player has a
            // mark of its own.
            require(!agent.scouted, "ALREADY_REPLY");
            pay(world, me, {.ap = agent.ap});
            result = acquireCard(world, me, cardOf(world, agent.cardId));
            agent.scouted = true;
            break;
        }
        case FeedKind::Question:
            // A word from the manager lifts the team a little; keeping quiet is worth nothing.
            if (request.integer("answerNo", 1, 3) != 3) earn(me, {.ap = kCheerAp});
            break;
        case FeedKind::Prize: {
            Reward reward{.content = "관중 보너스", .ap = kPrizeAp};
            std::set<int> years;
            // The rookie's reward replaces the AP reward whole. yearsOf refuses a bad choice
            // before anything is granted, so the prize can still be claimed afterwards.
            if (entry->rookie) {
                reward = {.content = "신인 지원: 선수 카드 1장", .players = {world.tuning<FeedTuning>().rookie}};
                years = yearsOf(request);
            }
            result = Json{{"type", "REWARD"}, {"reward", grant(world, me, reward, years)}};
            break;
        }
        case FeedKind::KeyPlayer: {
            // The squad may have changed since the message was shown, and the number could then
            // mean a player who has left.
            require(offersStand(Squad(world, me), *entry));
            // A later choice overwrites one that has not been used yet; giveLeagueTactic picks up
            // whichever stands.
            box.leagueTactic = chosenTactic(entry->offers, request.integer("answerNo", 1, std::ssize(entry->offers)));
            entry->msg = fmt::format("다음 리그 경기는 {} 선수를 중심으로 '{}' 작전을 씁니다.",
                                     cardOf(world, box.leagueTactic->playerId).name, box.leagueTactic->title);
            break;
        }
        case FeedKind::TeamColor: {
            // The right side of the assignment is evaluated first, so an invalid number is refused
            // before the stored colour is touched.
            const TeamColor& color = world.of<TeamColor>(me.id) = colorOf(me.id, request.integer("answerNo"));
            entry->msg = fmt::format("팀 컬러를 바꿨습니다. 타격 {} · 번트 {} · 주루 {} · 선발 {} · 불펜 {}", color.bat,
                                     color.bunt, color.run, color.sp, color.rp);
            break;
        }
        case FeedKind::YearAgents: {
            // The first group's years have no cards.
            const int group = request.integer("answerNo", 2, kYearGroups) - 1;
            // Answer 3 is group 2, the years 2000 to 2004.
            std::set<int> years;
            for (int year = 0; year < kYearsInGroup; ++year) years.insert(kFirstYear + group * kYearsInGroup + year);
            entry->msg = fmt::format("{}~{}년의 선수들을 찾아보라고 했습니다.", *years.begin(), *years.rbegin());
            // Everything written through `entry` comes before offerAgents, whose new message
            // shifts the box and makes this iterator invalid.
            entry->replied = true;
            offerAgents(world, me, box, years);
            break;
        }
        default: break;
    }
    // Finding the entry again: a new offer may have moved it.
    FeedEntry& answered = *std::find_if(box.entries.begin(), box.entries.end(),
                                        [&](const FeedEntry& each) { return each.feedNo == feedNo; });
    // The scouts' offer stays open for the players not yet signed.
    answered.replied =
        answered.kind != FeedKind::FreeAgents || std::all_of(answered.agents.begin(), answered.agents.end(),
                                                             [](const FreeAgent& agent) { return agent.scouted; });
    answered.read = true;
    // The whole feed goes back, so a new offer from the scouts shows at once. `result` is added
    // only for a signed player or a prize.
    Json reply = teamAndRosterJson(world, me, {{"feeds", feedsJson(world, me, box)}});
    if (!result.isNull()) reply.set("result", std::move(result));
    return reply;
}

// The news does not hold up the season's titles and post-season, which come first.
void showAfterLeagueGame(World& world, const LeagueFeedsDue& due) {
    FeedBox& box = world.of<FeedBox>(due.team.id);
    // The flag is taken down before the season is looked at, so news held back by another stage is
    // not brought up after a later game. The message itself stays in the feed.
    if (!std::exchange(box.leagueNews, false)) return;
    const Season* season = world.find<Season>(due.team.id);
    if (season && season->stage == SeasonStage::Ready) due.feeds = feedsJson(world, due.team, box);
}

void giveLeagueTactic(World& world, const LeagueTacticDue& due) {
    // Taken out as it is handed over, so a chosen tactic serves one game. Without a box due.tactic
    // is left as it was.
    if (FeedBox* box = world.find<FeedBox>(due.team.id)) due.tactic = std::exchange(box->leagueTactic, std::nullopt);
}

void countForLadder(World& world, const LadderFeedCount& count) {
    count.count = unread(world.of<FeedBox>(count.team.id));
}

void countForLeague(World& world, const LeagueFeedCount& count) {
    // The league asks through an event type of its own, hence a second handler with the ladder's
    // answer.
    count.count = unread(world.of<FeedBox>(count.team.id));
}

void countForMain(World& world, const MainCounts& counts) {
    // A team that has no box yet gets a badge of 0.
    const FeedBox* box = world.find<FeedBox>(counts.team.id);
    counts.info.set("feedBadgeNum", box ? unread(*box) : 0);
}

const Listen games{afterGame};
const Listen ladderCount{countForLadder};
const Listen leagueCount{countForLeague};
const Listen mainCount{countForMain};
const Listen leagueNews{showAfterLeagueGame};
const Listen leagueTactic{giveLeagueTactic};

// reply reads feedNo and answerNo under these names; a rookie's years come beside them as
// replyStr.
const Routes routes{
    {GET, "/feeds", showFeeds},
    {POST, "/feeds/{feedNo}/reply/{answerNo}", reply},
};

}  // namespace
}  // namespace server
