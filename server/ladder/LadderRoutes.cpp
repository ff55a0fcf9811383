/*
 * Answers the client's ladder screens and leads a person's team through a game. The game is a
 * small state machine kept in the team's entrant: `play` starts a search, the polled `showResult`
 * finds an opponent and offers tactics, `chooseTactic` or a timeout plays the match, and a later
 * poll hands over the stored result. No timer runs; phases move on when a request arrives.
 * Handlers settle the ladder before they rely on the entrant, because that can close the season
 * and turn a joined team into one with a prize waiting. The listeners at the end add ladder
 * details to other replies.
 */
#include <algorithm>

#include <fmt/format.h>

#include "server/http/Request.h"
#include "server/http/Routes.h"
#include "server/ladder/Ladder.h"
#include "server/ladder/LadderEvents.h"
#include "server/ladder/LadderTuning.h"
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/Lineups.h"
#include "server/rules/Squad.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/rules/WireGames.h"
#include "server/team/Achievements.h"

namespace server {
namespace {

constexpr char kInvalidStatus[] = "INVALID_LADDER_STATUS";
constexpr int kCheckDelaySeconds = 1;
// Two layout generations of the boards: the second has the menu of all three.
constexpr int kVersion = 2;
// A choice that nobody made is made for the player a little after its time, should the client not come back.
constexpr Time kTacticGrace = 10 * kSecond;

const LadderTuning& tuningOf(World& world) {
    return world.tuning<LadderTuning>();
}

std::string shortDate(Time time) {
    const Date date(time);
    return fmt::format("{:02}.{:02}", date.month, date.day);
}

std::string longDate(Time time) {
    const Date date(time);
    return fmt::format("{}.{:02}.{:02} {:02}시", date.year, date.month, date.day, date.hour);
}

// `last` marks the open-ended final row and wins over the other two forms.
std::string rankText(int firstRank, int lastRank, bool last) {
    if (last) return fmt::format("{}위 이하", firstRank);
    if (firstRank == lastRank) return fmt::format("{}위", lastRank);
    return fmt::format("{}~{}위", firstRank, lastRank);
}

// The prizes must be ordered by `lastRank`, as each row starts one below the row before: last
// ranks 1, 3 and 10 give "1위", "2~3위" and "4위 이하".
std::string prizeTable(const LadderGroupTuning& group) {
    std::string table;
    int firstRank = 1;
    for (const LadderPrize& prize : group.prizes) {
        if (!table.empty()) table += kLineBreak;
        table += rankText(firstRank, prize.lastRank, &prize == &group.prizes.back());
        table += kLineBreak;
        table += prize.descr;
        firstRank = prize.lastRank + 1;
    }
    return table;
}

LadderEntrant* entrantOf(World& world, const Team& me) {
    return world.find<LadderEntrant>(me.id);
}

// A team with a prize waiting does not count as joined. True also means that `entrant` is not
// null, which the callers rely on when they dereference it.
bool hasJoined(World& world, const LadderEntrant* entrant) {
    return entrant && entrant->prizeSeasonNo == 0 && entrant->seasonNo == world.of<LadderSeason>().current.no;
}

// Only newcomer groups count joins, over all seasons: 3 allowed and 1 made leave 2. Other groups
// have no entry here, so they show their full number.
int joinsLeft(const LadderEntrant* entrant, const LadderGroupTuning& group) {
    const int made = entrant && entrant->joins.contains(group.code) ? entrant->joins.at(group.code) : 0;
    return std::max(group.joins - made, 0);
}

bool mayJoin(World& world, const Team& me, const LadderGroupTuning& group) {
    const LadderEntrant* entrant = entrantOf(world, me);
    // A waiting prize has to be collected first, since joining would overwrite the group code that
    // the prize is looked up by.
    if (hasJoined(world, entrant) || (entrant && entrant->prizeSeasonNo != 0)) return false;
    if (me.grade < group.minGrade || me.grade > group.maxGrade) return false;
    return !group.isNewcomers() || joinsLeft(entrant, group) > 0;
}

Json groupJson(World& world, const Team& me, const LadderGroupTuning& group) {
    const int maxGrade = std::min(group.maxGrade, topGrade(world));
    // The entrant's group stays set after its season, so `groupState` can be 1 for a team that has
    // not joined again.
    const LadderEntrant* entrant = entrantOf(world, me);
    return {{"ladderGroupCode", group.code},
            {"name", group.name},
            {"minGrade", group.minGrade},
            {"maxGrade", maxGrade},
            {"rewardDescr", prizeTable(group)},
            {"joinable", mayJoin(world, me, group)},
            {"minGradeName", gradeName(world, group.minGrade)},
            {"maxGradeName", gradeName(world, maxGrade)},
            {"groupState", entrant && entrant->groupCode == group.code ? 1 : 0},
            {"joinableCnt", joinsLeft(entrant, group)}};
}

Json groupsJson(World& world, const Team& me) {
    return Json::array(tuningOf(world).groups,
                       [&](const LadderGroupTuning& group) { return groupJson(world, me, group); });
}

// `rank` comes from the caller, which knows the place from its table; with a prize waiting it is
// the stored one.
Json teamRowJson(World& world, const LadderEntrant& entrant, int rank) {
    const Team& team = teamOf(world, entrant.id);
    return {{"teamId", entrant.id},     {"point", entrant.point},     {"rank", rank},
            {"winCnt", entrant.winCnt}, {"drawCnt", entrant.drawCnt}, {"loseCnt", entrant.loseCnt},
            {"teamName", team.name},    {"badgeCode", team.badgeCode}};
}

Json gamesJson(World& world, const std::vector<LadderGameRecord>& games) {
    return Json::array(games, [&](const LadderGameRecord& game) {
        // Looked up now, so a rival shows its present name and badge, unlike the winners' rows,
        // which keep copies.
        const Team& other = teamOf(world, game.otherTeamId);
        return Json{{"dateStr", shortDate(game.at)},
                    {"otherTeamId", game.otherTeamId},
                    {"otherTeamName", other.name},
                    {"otherBadgeCode", other.badgeCode},
                    {"myScore", game.myScore},
                    {"otherScore", game.otherScore},
                    {"point", game.point}};
    });
}

// A label and the points at the end of each day of the season; days to come have none.
Json pointLogJson(World& world, const LadderEntrant& entrant, const LadderSeason::Dates& dates) {
    Json logs = Json::array();
    for (int day = 0; day < tuningOf(world).seasonDays; ++day) {
        const auto index = static_cast<std::size_t>(day);
        const bool begun = dates.startAt + day * kDay <= world.now;
        // Three cases: a logged day gives its points, a day begun without a game since gives the
        // present total, and a day to come gives -1. On the third of five days, a log of {1000,
        // 1010} becomes 1000, 1010, 1010, -1, -1.
        int point = LadderEntrant::kNoPoint;
        if (index < entrant.dayPoints.size()) {
            point = entrant.dayPoints[index];
        } else if (begun) {
            point = entrant.point;
        }
        logs.push({{"first", shortDate(dates.startAt + day * kDay)}, {"second", point}});
    }
    return logs;
}

int feedCount(World& world, Team& me) {
    int count = 0;
    publish(world, LadderFeedCount{me, count});
    return count;
}

Json seasonJson(World& world, Team& me) {
    const LadderSeason& season = settleLadder(world);
    // Fetched after settling, which may just have given the team its prize.
    LadderEntrant* entrant = entrantOf(world, me);
    const bool prize = entrant && entrant->prizeSeasonNo != 0;
    // A waiting prize belongs to a season that has closed, so the screen shows the previous dates.
    const LadderSeason::Dates& dates = prize ? season.previous : season.current;
    Json reply{{"mode", prize                       ? "REWARD"
                        : hasJoined(world, entrant) ? "READY"
                                                    : "JOIN"},
               {"year", dates.year},
               {"no", dates.no},
               {"startDateStr", longDate(dates.startAt)},
               {"endDateStr", longDate(dates.endAt)},
               {"feedCnt", feedCount(world, me)},
               {"version", kVersion},
               {"protected", entrant && entrant->shieldUntil > world.now}};
    // Below this line the entrant exists: it has a prize waiting or has joined.
    if (!prize && !hasJoined(world, entrant)) return reply.set("groups", groupsJson(world, me));

    // The prize's rank was fixed when the season closed; the team is no longer in the live
    // standings.
    const int rank = prize ? entrant->prizeRank : rankOf(world, *entrant);
    Json top = Json::array();
    if (prize) {
        int place = 0;
        // Read from the stored rows, because the computer-run teams already have the points of a
        // new season.
        for (const LadderWinner& row : world.of<LadderHonours>().lastTops[entrant->groupCode]) {
            top.push({{"teamId", row.teamId},
                      {"point", row.point},
                      {"rank", ++place},
                      {"winCnt", row.winCnt},
                      {"drawCnt", row.drawCnt},
                      {"loseCnt", row.loseCnt},
                      {"teamName", row.teamName},
                      {"badgeCode", row.badgeCode}});
        }
    } else {
        const std::vector<LadderEntrant*> table = standingsOf(world, entrant->groupCode);
        for (int i = 0; i < std::min<int>(tuningOf(world).topTeams, std::ssize(table)); ++i)
            top.push(teamRowJson(world, *table[static_cast<std::size_t>(i)], i + 1));
    }
    return reply.merge({{"team", teamRowJson(world, *entrant, rank)},
                        {"group", groupJson(world, me, tuningOf(world).group(entrant->groupCode))},
                        {"endDate", dates.endAt},
                        {"atkGames", gamesJson(world, entrant->atkGames)},
                        {"defGames", gamesJson(world, entrant->defGames)},
                        {"logs", pointLogJson(world, *entrant, dates)},
                        {"rankTeams", top}});
}

// Settles first, so that a request just after the end of a season is refused instead of changing a
// closed one.
LadderEntrant& joinedEntrant(World& world, Team& me) {
    settleLadder(world);
    LadderEntrant* entrant = entrantOf(world, me);
    require(hasJoined(world, entrant), kInvalidStatus);
    return *entrant;
}

Json showLadder(World& world, Team& me, const Request&) {
    return seasonJson(world, me);
}

Json join(World& world, Team& me, const Request& request) {
    const LadderSeason& season = settleLadder(world);
    // `groupCode` comes from the path; a code without a group is refused.
    const LadderGroupTuning& group = tuningOf(world).group(request.text("groupCode"));
    require(mayJoin(world, me, group), "CANNOT_LADDER_JOIN");
    LadderEntrant& entrant = world.of<LadderEntrant>(me.id);
    entrant.groupCode = group.code;
    entrant.seasonNo = season.current.no;
    entrant.point = tuningOf(world).startPoint;
    entrant.winCnt = entrant.drawCnt = entrant.loseCnt = 0;
    entrant.dayPoints.clear();
    entrant.atkGames.clear();
    entrant.defGames.clear();
    entrant.shieldUntil = 0;
    entrant.phase = LadderPhase::None;
    // Counted for newcomer groups alone and carried from season to season, so `joinsLeft` falls
    // with each join there.
    if (group.isNewcomers()) ++entrant.joins[group.code];
    return seasonJson(world, me);
}

Json waitJson(World& world, Team& me, const LadderEntrant& entrant) {
    return {{"team", teamJson(world, me)}, {"point", entrant.point}, {"checkDelay", kCheckDelaySeconds}};
}

Json play(World& world, Team& me, const Request& request) {
    LadderEntrant& entrant = joinedEntrant(world, me);
    // The search or the choice that was left goes on; a replay that was never fetched is given up.
    if (entrant.phase == LadderPhase::Matching || entrant.phase == LadderPhase::Tactic)
        return waitJson(world, me, entrant);
    // The checks come before the payment, and the phase changes after it; a refusal in between
    // undoes the whole request.
    requireRosterWithinLimit(world, me);
    requireFitLineup(world, me, request.flag("playForce"));
    spendTickets(world, me, tuningOf(world).ticketsPerGame);
    entrant.phase = LadderPhase::Matching;
    // The search is only a wait: the opponent is picked by the first poll after this time.
    entrant.phaseUntil = world.now + tuningOf(world).matchSeconds * kSecond;
    // Lets go of the former game, so that its result cannot be shown for this one.
    entrant.gameId = 0;
    return waitJson(world, me, entrant);
}

// The nearest in points among a few, so that the same team does not come every time.
LadderEntrant* findOpponent(World& world, const LadderEntrant& me) {
    std::vector<LadderEntrant*> table = standingsOf(world, me.groupCode);
    const int lastOpponent = me.atkGames.empty() ? 0 : me.atkGames.front().otherTeamId;
    // Shielded teams are left out, and so is the last opponent, even if nobody else is left.
    std::erase_if(table, [&](const LadderEntrant* other) {
        return other == &me || other->id == lastOpponent || other->shieldUntil > world.now;
    });
    if (table.empty()) return nullptr;
    // At 1000 points, rivals at 990, 1040, 1100 and 1500 are 10, 40, 100 and 500 away, so the draw
    // is among the first three; a shorter table keeps what it has.
    std::stable_sort(table.begin(), table.end(), [&](const LadderEntrant* a, const LadderEntrant* b) {
        return std::abs(a->point - me.point) < std::abs(b->point - me.point);
    });
    table.resize(std::min<std::size_t>(table.size(), 3));
    return world.random.pick(table);
}

Json matchJson(World& world, Team& me, const LadderEntrant& entrant) {
    const Team& rival = teamOf(world, entrant.opponentId);
    const Squad mine(world, me), theirs(world, rival);
    // The offers are stored, so each poll shows the same choice and the same deadline; the grace
    // time is not part of it.
    return ladderMatchJson(world, nameOf(GameType::Ladder), mine, theirs, keyPlayersOf(entrant.offers),
                           entrant.phaseUntil)
        .merge({{"state", "TACTIC"},
                {"homePoint", entrant.point},
                {"awayPoint", world.of<LadderEntrant>(entrant.opponentId).point}});
}

Json playingJson(World& world) {
    return {{"state", "PLAYING"}, {"checkDelay", kCheckDelaySeconds}, {"gameTip", gameTip(world)}};
}

// The player's team is the home side.
void playMatch(World& world, Team& me, LadderEntrant& entrant, const std::optional<KeyTactic>& tactic) {
    Team& rival = teamOf(world, entrant.opponentId);
    LadderEntrant& other = world.of<LadderEntrant>(rival.id);
    const Squad mine(world, me), theirs(world, rival);
    // The rival's owner is not asked: one of the tactics offered for that squad is drawn.
    const std::vector<KeyTactic> theirOffers = offerTactics(world, theirs);
    // The same reference serves twice: the game is given the season's totals as they stand before
    // it, and its lines are added afterwards.
    SeasonRecords& myRecords = seasonRecordsOf(world, entrant);
    Game game = playGame(world, {.squad = mine, .tactic = tactic, .season = &myRecords},
                         {.squad = theirs, .tactic = world.random.pick(theirOffers)}, {.type = GameType::Ladder});
    addLines(myRecords, game.home);
    if (!rival.computer) addLines(seasonRecordsOf(world, other), game.away);
    // Kept because scoring overwrites them. The difference is what the totals really moved, which
    // the floor at 0 can make smaller than the logged points: 5 points and a loss of 12 show -5.
    const int myBefore = entrant.point, theirBefore = other.point;
    scoreLadderGame(world, entrant, other, game.home.runs, game.away.runs);
    game.setPoints(me.id, myBefore, entrant.point - myBefore);
    game.setPoints(rival.id, theirBefore, other.point - theirBefore);
    const LadderTuning& tuning = tuningOf(world);
    applyGame(world, game, me,
              {.reward = {.ap = game.isWonBy(me.id) ? tuning.winAp : tuning.loseAp}, .rotation = true});
    // The rival's side passes no reward and switches off experience, wear and deeds; its ladder
    // points are already recorded.
    applyGame(world, game, rival, {.experience = false, .wear = false, .deeds = false});
    entrant.gameId = storeGame(world, game, {"ladder", me.id, 1});
    // The game is already decided; this phase only gives the client time to show it, and
    // `showResult` ends it after `phaseUntil`.
    entrant.phase = LadderPhase::Playing;
    entrant.phaseUntil = world.now + tuning.playSeconds * kSecond;
    entrant.offers.clear();
}

Json notMatchedJson(World& world, Team& me) {
    return {{"state", "NOT_MATCHED"}, {"team", teamJson(world, me)}, {"info", seasonJson(world, me)}};
}

Json showResult(World& world, Team& me, const Request&) {
    settleLadder(world);
    // A wait that outlasted its season has nothing left to show; the client goes back to the main screen.
    if (!hasJoined(world, entrantOf(world, me))) return {{"state", "NONE"}};
    LadderEntrant& entrant = *entrantOf(world, me);
    switch (entrant.phase) {
        case LadderPhase::Matching: {
            if (world.now < entrant.phaseUntil) return {{"state", "MATCHING"}};
            const LadderEntrant* other = findOpponent(world, entrant);
            if (!other) {
                entrant.phase = LadderPhase::None;
                // Gives back what `play` took. The phase has been left by then, so a repeated poll
                // does not pay again.
                ticketsOf(world, me).value += tuningOf(world).ticketsPerGame;
                return notMatchedJson(world, me);
            }
            // Opponent, offers and deadline must be set before `matchJson`, which reads them from
            // the entrant.
            entrant.opponentId = other->id;
            entrant.offers = offerTactics(world, Squad(world, me));
            entrant.phase = LadderPhase::Tactic;
            entrant.phaseUntil = world.now + tuningOf(world).tacticSeconds * kSecond;
            return matchJson(world, me, entrant);
        }
        case LadderPhase::Tactic:
            // With 20 seconds to choose, the client is told 20, and the server waits until 30
            // before it plays without a choice.
            if (world.now < entrant.phaseUntil + kTacticGrace) return matchJson(world, me, entrant);
            playMatch(world, me, entrant, std::nullopt);
            return playingJson(world);
        case LadderPhase::Playing:
            if (world.now < entrant.phaseUntil) return playingJson(world);
            // Falls through so that the poll that ends the wait also brings the result.
            entrant.phase = LadderPhase::Finished;
            [[fallthrough]];
        case LadderPhase::Finished: {
            // The result is handed out once: with the phase cleared, the next poll hears NONE.
            entrant.phase = LadderPhase::None;
            Json result = storedResultJson(world, entrant.gameId, me.id);
            // Without a stored result the client gets the main screen's data, as after a search
            // that found nobody.
            if (result.isNull()) return notMatchedJson(world, me);
            return {{"state", "FINISHED"}, {"team", teamJson(world, me)}, {"gameResult", std::move(result)}};
        }
        case LadderPhase::None: break;
    }
    return {{"state", "NONE"}};
}

Json chooseTactic(World& world, Team& me, const Request& request) {
    settleLadder(world);
    if (!hasJoined(world, entrantOf(world, me))) return {{"state", "NONE"}};
    LadderEntrant& entrant = *entrantOf(world, me);
    // A second answer to the same choice, as after a lost reply, finds the game under way. One that comes after the
    // time to choose, as after a long sleep, hears how the game stands, as the wait would have.
    if (entrant.phase == LadderPhase::Playing) return playingJson(world);
    if (entrant.phase != LadderPhase::Tactic) return showResult(world, me, request);
    // The choice is looked up in the offers before the match, which clears them at its end. It
    // counts as long as no poll has played the game.
    playMatch(world, me, entrant, chosenTactic(entrant.offers, request.integer("number")));
    return playingJson(world);
}

Json collectPrize(World& world, Team& me, const Request& request) {
    settleLadder(world);
    LadderEntrant* entrant = entrantOf(world, me);
    require(entrant && entrant->prizeSeasonNo != 0, "NOT_EXIST_LADDER_REWARD");
    const LadderGroupTuning& group = tuningOf(world).group(entrant->groupCode);
    // Takes the first prize that reaches the rank: with last ranks 1, 3 and 10, rank 2 gets the
    // second. This needs the prizes in rising order.
    const auto prize = std::find_if(group.prizes.begin(), group.prizes.end(),
                                    [&](const LadderPrize& prize) { return entrant->prizeRank <= prize.lastRank; });
    require(prize != group.prizes.end(), "NOT_EXIST_LADDER_REWARD");
    const Receipt receipt = grant(world, me, prize->reward, request);
    // Opens the way to join again and makes a second request find no prize. The group code stays,
    // so the boards still open on the team's last group.
    entrant->prizeSeasonNo = entrant->prizeRank = 0;
    entrant->seasonNo = 0;
    // Published before the achievements are completed below, so that this deed can count among
    // them.
    publish(world, Deed{me, "LADDER_SEASON"});
    return teamAndRosterJson(world, me, {{"reward", receipt}, {"completeAchvs", completeAchievements(world, me)}});
}

// The group that a board shows first: the team's own, else the first it may join, else the first.
const LadderGroupTuning& boardGroup(World& world, Team& me, const Request& request) {
    const LadderTuning& tuning = tuningOf(world);
    // Set by the path's `{groupCode}` or by the query; an unknown code is refused, not replaced by
    // a default.
    if (request.has("groupCode")) return tuning.group(request.text("groupCode"));
    if (const LadderEntrant* entrant = entrantOf(world, me); entrant && !entrant->groupCode.empty())
        return tuning.group(entrant->groupCode);
    for (const LadderGroupTuning& group : tuning.groups) {
        if (me.grade >= group.minGrade && me.grade <= group.maxGrade) return group;
    }
    return tuning.groups.front();
}

Json showLeaderboard(World& world, Team& me, const Request& request) {
    const LadderSeason& season = settleLadder(world);
    const LadderGroupTuning& group = boardGroup(world, me, request);
    const int pageSize = tuningOf(world).pageSize;
    // Only two pages can be asked for; other numbers are refused.
    const int page = request.has("page") ? request.integer("page", 1, 2) : 1;
    const std::vector<LadderEntrant*> table = standingsOf(world, group.code);
    Json teams = Json::array();
    Json reply{{"year", season.current.year}, {"no", season.current.no}};
    // Walks the whole table, since the team's own row is sent whatever the page. With 50 a page,
    // page 2 takes indexes 50 to 99, ranks 51 to 100. A team outside this table gets no "team"
    // field.
    for (int i = 0; i < std::ssize(table); ++i) {
        const LadderEntrant& entrant = *table[static_cast<std::size_t>(i)];
        if (i / pageSize == page - 1) teams.push(teamRowJson(world, entrant, i + 1));
        if (entrant.id == me.id) reply.set("team", teamRowJson(world, entrant, i + 1));
    }
    return reply.merge({{"teams", teams},
                        {"group", groupJson(world, me, group)},
                        {"groups", groupsJson(world, me)},
                        {"page", page},
                        {"listSize", pageSize},
                        {"version", kVersion}});
}

Json showJumpUps(World& world, Team& me, const Request& request) {
    settleLadder(world);
    const LadderGroupTuning& group = boardGroup(world, me, request);
    const int today = Date(world.now).dayNumber;
    std::vector<LadderEntrant*> table = standingsOf(world, group.code);
    // The day must be compared, as the counts of a team that has not played today are still those
    // of an earlier day.
    std::erase_if(table,
                  [&](const LadderEntrant* entrant) { return entrant->today != today || entrant->todayDelta <= 0; });
    // Equal gains keep the order of the standings, so the team with more points comes first.
    std::stable_sort(table.begin(), table.end(),
                     [](const LadderEntrant* a, const LadderEntrant* b) { return a->todayDelta > b->todayDelta; });
    table.resize(std::min<std::size_t>(table.size(), static_cast<std::size_t>(tuningOf(world).jumpUpTeams)));
    int rank = 0;
    const Json teams = Json::array(table, [&](const LadderEntrant* entrant) {
        const Team& team = teamOf(world, entrant->id);
        return Json{{"teamId", entrant->id},          {"rank", ++rank},
                    {"gameCnt", entrant->todayGames}, {"point", entrant->point},
                    {"delta", entrant->todayDelta},   {"teamName", team.name},
                    {"badgeCode", team.badgeCode}};
    });
    return {{"today", Date(world.now).text()},
            {"group", groupJson(world, me, group)},
            {"groups", groupsJson(world, me)},
            {"teams", teams}};
}

Json showWinners(World& world, Team& me, const Request& request) {
    settleLadder(world);
    const LadderGroupTuning& group = boardGroup(world, me, request);
    const LadderHonours& honours = world.of<LadderHonours>();
    // `find` leaves the honours unchanged for a group without a champion yet, which gets an empty
    // list.
    const auto found = honours.winners.find(group.code);
    return {{"group", groupJson(world, me, group)},
            {"groups", groupsJson(world, me)},
            {"winners", found == honours.winners.end() ? Json::array() : Json(found->second)}};
}

// After the games that the computer-run teams are due to have played, defences among them, as the ladder's own screen
// would show them. A team that has never been in the ladder makes it play nothing.
void addLadderInfo(World& world, const MainSummary& summary) {
    if (!entrantOf(world, summary.team) || !world.find<LadderSeason>(0)) return;
    settleLadder(world);
    // Looked up again: settling may have closed the season and set the prize.
    const LadderEntrant* entrant = entrantOf(world, summary.team);
    const bool prize = entrant && entrant->prizeSeasonNo != 0;
    if (!prize && !hasJoined(world, entrant)) return;
    summary.info.set("ladderInfo", MainLadderInfo{prize ? entrant->prizeRank : rankOf(world, *entrant), entrant->point,
                                                  prize, tuningOf(world).group(entrant->groupCode).name});
}

void addLadderRank(World& world, const TeamDetailReply& reply) {
    // Reads the ladder as it was last settled; a team without a place in it adds nothing.
    const LadderEntrant* entrant = entrantOf(world, reply.team);
    if (!hasJoined(world, entrant)) return;
    reply.detail.set("ladderRank", rankOf(world, *entrant));
    reply.detail.set("ladderGroupName", tuningOf(world).group(entrant->groupCode).name);
}

// The players' lines of the season that the team plays, for the profile's ladder records.
void addLadderRecords(World& world, const RosterReply& reply) {
    const LadderEntrant* entrant = entrantOf(world, reply.team);
    const LadderStats* stats = world.find<LadderStats>(reply.team.id);
    // The totals are renewed only with the team's first game of a season, so until then they may
    // belong to an older one and are left out.
    if (!hasJoined(world, entrant) || !stats || stats->seasonNo != entrant->seasonNo) return;
    reply.roster.set("ladderRecords", recordsJson(stats->players));
}

const Listen summary{addLadderInfo};
const Listen detail{addLadderRank};
const Listen records{addLadderRecords};

// The board paths with and without `{groupCode}` share a handler, and `boardGroup` tells them
// apart by the field. "@current" and "@prev" are plain literal segments.
const Routes routes{
    {GET, "/ladders/@current", showLadder},
    {POST, "/ladders/@current/{groupCode}/join", join},
    {POST, "/ladders/@current/play", play},
    {GET, "/ladders/@current/result", showResult},
    {POST, "/ladders/@current/tactics/{number}", chooseTactic},
    {POST, "/ladders/@prev/reward", collectPrize},
    {GET, "/ladders/@current/leaderboard", showLeaderboard},
    {GET, "/ladders/@current/leaderboards/{groupCode}", showLeaderboard},
    {GET, "/ladders/@current/jumpups", showJumpUps},
    {GET, "/ladders/@current/jumpups/{groupCode}", showJumpUps},
    {GET, "/ladders/@prev/winners", showWinners},
    {GET, "/ladders/@prev/winners/{groupCode}", showWinners},
};

}  // namespace
}  // namespace server
