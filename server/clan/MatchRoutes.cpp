/*
 * Runs a clan match from the search for an opponent to its last result, as requests that move one
 * stored ClanMatch from phase to phase. play starts the search, and showGame, called again while
 * time runs, ends a wait whose time is up. chooseTeam and chooseTactic lead into a game, and
 * proceed steps past its result. playClanGame works the whole game out at once, so the Playing
 * phase is only a wait before the result is shown. Each handler settles the match with
 * settleClanMatch before it acts on the phase.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "server/base/Listen.h"
#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "server/http/Request.h"
#include "server/http/Routes.h"
#include "server/live/Games.h"
#include "server/rules/Lineups.h"
#include "server/rules/Squad.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"
#include "server/rules/WireGames.h"

namespace server {
namespace {

constexpr int kCheckDelaySeconds = 1;
constexpr int kVersion2 = 2;
// The starter of every team is its rotation's next one.
constexpr int kSpNo = 1;
// A choice that nobody made is made for the player a little after its time, should the client not come back.
constexpr Time kTacticGrace = 10 * kSecond;

const char* winStatus(int own, int other) {
    return own > other ? "WIN" : own == other ? "DRAW" : "LOSE";
}

// Both sides' teams, each best first, as many on each side.
void lineUp(World& world, Team& me, ClanMatch& match, const Clan& mine, const Clan& theirs) {
    // `first` puts that team at the head whatever its overall; 0 is passed for the other clan,
    // where the overall alone decides. Teams of equal overall keep the order of memberIds.
    const auto entries = [&](const Clan& clan, int first) {
        std::vector<ClanMatchEntry> side;
        for (const int teamId : clan.memberIds) {
            const Squad squad(world, teamOf(world, teamId));
            side.push_back({.teamId = teamId, .overall = squad.overall(), .spId = squad.startingPitcher().own.id});
        }
        std::stable_sort(side.begin(), side.end(), [first](const ClanMatchEntry& a, const ClanMatchEntry& b) {
            if ((a.teamId == first) != (b.teamId == first)) return a.teamId == first;
            return a.overall > b.overall;
        });
        return side;
    };
    match.mine = entries(mine, me.id);
    match.theirs = entries(theirs, 0);
    // Both lists are cut to the smallest of the three numbers: 5 and 3 members with a limit of 4
    // give 3 teams a side. The user's own team heads its list, so the cut drops others first. The
    // first generation counts on equal sides, as each game uses up one team of both.
    const auto count = std::min(
        {match.mine.size(), match.theirs.size(), static_cast<std::size_t>(clanMatchTuning(world).teamsPerMatch)});
    match.mine.resize(count);
    match.theirs.resize(count);
    match.games.clear();
    match.completeAchvs.clear();
    match.pointDelta = match.bonusPoint = 0;
    match.otherClanId = theirs.id;
}

// The pointer leads into the vector itself, so scoreGame changes the stored entry through it.
ClanMatchEntry* findEntry(std::vector<ClanMatchEntry>& side, int teamId) {
    const auto found = std::ranges::find(side, teamId, &ClanMatchEntry::teamId);
    return found == side.end() ? nullptr : &*found;
}

// The overall and the last score are those kept in the entry, while the team and its pitcher are
// read anew for each answer, so these can change during a match and the overall does not.
Json playTeamJson(World& world, const ClanMatchEntry& entry) {
    Team& team = teamOf(world, entry.teamId);
    const Squad squad(world, team);
    Json json{{"team", simpleTeamJson(team)}, {"sp", simplePlayerJson(world, squad.startingPitcher())},
              {"overall", entry.overall},     {"homeScore", entry.homeScore},
              {"awayScore", entry.awayScore}, {"winStatus", entry.winStatus}};
    if (entry.finished) json.set("otherTeam", simpleTeamJson(teamOf(world, entry.otherTeamId)));
    return json;
}

Json teamsJson(World& world, const std::vector<ClanMatchEntry>& side) {
    return Json::array(side, [&](const ClanMatchEntry& entry) { return playTeamJson(world, entry); });
}

// The first generation lists the teams that have played in the order of their games.
Json finishedJson(World& world, ClanMatch& match, bool mine) {
    // Each game gives one row, found by its home team for the user's side and by its away team for
    // the other. This relies on a team playing once; one with two games would be listed twice.
    Json list = Json::array();
    for (const ClanMatchGame& game : match.games) {
        const ClanMatchEntry* entry =
            mine ? findEntry(match.mine, game.homeTeamId) : findEntry(match.theirs, game.awayTeamId);
        if (entry && entry->finished) list.push(playTeamJson(world, *entry));
    }
    return list;
}

Json waitingJson(World& world, const std::vector<ClanMatchEntry>& side) {
    Json list = Json::array();
    for (const ClanMatchEntry& entry : side) {
        if (!entry.finished) list.push(playTeamJson(world, entry));
    }
    return list;
}

Json playInfoJson(World& world, Team& me, ClanMatch& match) {
    // Both clans must exist here. settleClanMatch gives up a match past Matching when either is
    // gone, and showGame comes from Matching only after lineUp has set the opponent.
    const Clan& mine = *world.find<Clan>(match.clanId);
    const Clan& theirs = *world.find<Clan>(match.otherClanId);
    Json reply{{"type", "PLAY"}, {"myClan", clanJson(world, mine)}, {"otherClan", clanJson(world, theirs)},
               {"spNo", kSpNo},  {"version", match.version},        {"team", teamJson(world, me)}};
    // Shown once, by the first board or result after the game.
    if (!match.completeAchvs.empty()) {
        reply.set("completeAchvs", Json::array(std::exchange(match.completeAchvs, {}), std::identity()));
    }
    if (match.version != kVersion2) {
        // Rounds are counted by finished teams here and by games below. In the second generation a
        // winner is not finished, so after two wins by one team this count would still be 0, while
        // the games rightly give round 3.
        const auto played = std::ranges::count_if(match.mine, &ClanMatchEntry::finished);
        return reply.merge({{"roundNo", static_cast<int>(played) + 1},
                            {"myWaitTeams", waitingJson(world, match.mine)},
                            {"otherWaitTeams", waitingJson(world, match.theirs)},
                            {"myFinishedTeams", finishedJson(world, match, true)},
                            {"otherFinishedTeams", finishedJson(world, match, false)},
                            {"oldPoint", match.startPoint},
                            {"newPoint", mine.score.point}});
    }
    return reply.merge({{"roundNo", static_cast<int>(match.games.size()) + 1},
                        {"myTeams", teamsJson(world, match.mine)},
                        {"otherTeams", teamsJson(world, match.theirs)},
                        {"finished", match.isDecided()},
                        {"games", match.games},
                        {"pointDelta", match.pointDelta},
                        {"bonusPoint", match.bonusPoint}});
}

// `notMatched` tells that there is no search to wait for: play passes true when it finds no clan,
// and showGame when the search has ended without one.
Json matchingJson(World& world, Team& me, bool notMatched) {
    return {{"type", "MATCHING"},
            {"team", teamJson(world, me)},
            {"checkDelay", kCheckDelaySeconds},
            {"notMatched", notMatched}};
}

Json keyPlayerJson(World& world, Team& me, const ClanMatch& match) {
    // The key players are those of the team chosen to play, which need not be the user's own.
    Team& team = teamOf(world, match.homeTeamId);
    const Squad squad(world, team);
    Json offers = Json::array();
    for (const auto& [playerId, tactic] : keyPlayersOf(match.offers))
        offers.push({{"first", simplePlayerJson(world, squad.player(playerId))}, {"second", tactic}});
    // In the grace after the deadline the difference is negative, and 0 seconds are reported.
    const Time left = std::max<Time>(match.phaseUntil - world.now, 0);
    Json reply{{"type", "KEY_PLAYER"},        {"teamName", team.name},
               {"badgeCode", team.badgeCode}, {"tacticTimeout", static_cast<int>(left / kSecond)},
               {"keyPlayers", offers},        {"version", match.version}};
    if (match.version == kVersion2) reply.set("team", teamJson(world, me));
    return reply;
}

Json playingJson(World& world, const ClanMatch& match) {
    const Squad home(world, teamOf(world, match.homeTeamId)), away(world, teamOf(world, match.awayTeamId));
    return {{"type", "PLAYING"},
            {"gameInfo", gameInfoJson(nameOf(GameType::Clan), home, away)},
            {"checkDelay", kCheckDelaySeconds},
            {"gameTip", gameTip(world)}};
}

// The clan and the member team get the same points and the same count of a win, draw or loss.
// scoreGame calls this once for each side with the runs swapped: 5 to 3 gives winPoint to one
// side, and no points and a defeat to the other.
void addScore(World& world, Clan& clan, int teamId, int own, int other) {
    const ClanTuning& tuning = clanTuning(world);
    const int point = own > other ? tuning.winPoint : own == other ? tuning.drawPoint : 0;
    for (ClanScore* score : {&clan.score, &world.of<ClanMember>(teamId).score}) {
        score->point += point;
        (own > other ? score->winCnt : own == other ? score->drawCnt : score->loseCnt) += 1;
    }
}

// Records the game on both sides. The first generation plays each team once; in the second the winner plays on, and
// after a draw so does the user's team.
void scoreGame(World& world, ClanMatch& match, int homeRuns, int awayRuns) {
    // Both entries are taken to exist: chooseTeam picks the two ids out of these line-ups, and no
    // entry is removed before the game is scored.
    ClanMatchEntry& home = *findEntry(match.mine, match.homeTeamId);
    ClanMatchEntry& away = *findEntry(match.theirs, match.awayTeamId);
    match.games.push_back({home.teamId, away.teamId, homeRuns, awayRuns});
    // The entry is rewritten whole, in the order of its fields, and keeps only its team, overall
    // and pitcher. In the second generation 2 to 3 finishes the home team, while 3 to 3 leaves it
    // in.
    home = {home.teamId,
            home.overall,
            home.spId,
            true,
            homeRuns,
            awayRuns,
            winStatus(homeRuns, awayRuns),
            away.teamId,
            match.version != kVersion2 || homeRuns < awayRuns};
    // The same game from the other side: the runs are swapped and the last test is the opposite of
    // the one above, so in the second generation exactly one of the two teams goes out.
    away = {away.teamId,
            away.overall,
            away.spId,
            true,
            awayRuns,
            homeRuns,
            winStatus(awayRuns, homeRuns),
            home.teamId,
            match.version != kVersion2 || homeRuns >= awayRuns};

    Clan& mine = *world.find<Clan>(match.clanId);
    Clan& theirs = *world.find<Clan>(match.otherClanId);
    // pointDelta covers this game alone and is taken before the bonus, which is reported apart.
    const int before = mine.score.point;
    addScore(world, mine, home.teamId, homeRuns, awayRuns);
    addScore(world, theirs, away.teamId, awayRuns, homeRuns);
    match.pointDelta = mine.score.point - before;
    if (!match.isDecided()) return;

    const auto wins =
        std::ranges::count_if(match.games, [](const ClanMatchGame& g) { return g.homeScore > g.awayScore; });
    const auto losses =
        std::ranges::count_if(match.games, [](const ClanMatchGame& g) { return g.homeScore < g.awayScore; });
    // In the second generation the side that still has a team has won. In the first both sides run
    // out in the same game, so the games are counted: 3 to 1 wins the match, and 2 to 2 brings
    // neither side the bonus.
    const bool won =
        match.version == kVersion2 ? std::ranges::all_of(match.theirs, &ClanMatchEntry::finished) : wins > losses;
    const bool lost = match.version == kVersion2 ? !won : losses > wins;
    const int bonus = clanMatchTuning(world).bonusPoint;
    // The bonus goes to the clan and not to its members' own scores. match.bonusPoint holds the
    // user's share, 0 when the other clan took it.
    if (won) mine.score.point += bonus;
    if (lost) theirs.score.point += bonus;
    match.bonusPoint = won ? bonus : 0;
}

// chooseTactic passes the chosen tactic, and showGame passes none when the time for choosing has
// run out. The user's side is at home, and the opponent's tactic is drawn from offers made for its
// own squad.
void playClanGame(World& world, Team& me, ClanMatch& match, const std::optional<KeyTactic>& tactic) {
    Team& homeTeam = teamOf(world, match.homeTeamId);
    Team& awayTeam = teamOf(world, match.awayTeamId);
    const Squad home(world, homeTeam), away(world, awayTeam);
    const std::vector<KeyTactic> theirOffers = offerTactics(world, away);
    Game game = playGame(world, {.squad = home, .tactic = tactic},
                         {.squad = away, .tactic = world.random.pick(theirOffers)}, {.type = GameType::Clan});
    const ClanMatchTuning& tuning = clanMatchTuning(world);
    // Only the user's own team gains and tires: the others did not ask for the game.
    if (homeTeam.id == me.id) {
        // Anything but a win pays loseAp. This has to come before the lines below, which take the
        // completed achievements out of the game's takings.
        applyGame(world, game, me,
                  {.reward = {.ap = game.isWonBy(me.id) ? tuning.winAp : tuning.loseAp}, .rotation = true});
        // The clan's board shows what the game completed, after the box score; the game's result does not.
        Json& takings = game.takings.at(me.id);
        match.completeAchvs = takings["completeAchvs"].items();
        takings.set("completeAchvs", Json::array());
    } else {
        applyGame(world, game, homeTeam, {.experience = false, .wear = false, .deeds = false});
    }
    applyGame(world, game, awayTeam, {.experience = false, .wear = false, .deeds = false});
    scoreGame(world, match, game.home.runs, game.away.runs);
    // Stored after the takings were changed above, so the stored result carries an empty list of
    // achievements. showGame fetches it later by this id.
    match.gameId = storeGame(world, game, {"clanMatch", me.id, 1});
    match.offers.clear();
    // The outcome is settled by now; the deadline only holds back its showing.
    match.phase = ClanMatchPhase::Playing;
    match.phaseUntil = world.now + tuning.playSeconds * kSecond;
}

// Before the match is given up for it, which the next look at the clan area does.
void requireSameSeason(World& world, Team& me) {
    // Only the season is settled here. settleClanMatch would set the phase of an outdated match to
    // None and this test would then pass, so chooseTeam and chooseTactic call this function first.
    const int seasonNo = settleClans(world).no;
    const ClanMatch& match = world.of<ClanMatch>(me.id);
    require(!match.isRunning() || match.seasonNo == seasonNo, "CLAN_SEASON_FINISHED");
}

// Watched is let in too, so the next team may be chosen without proceed in between. An undecided
// match has an unfinished team on both sides, and chooseTeam relies on that.
bool mayChoose(const ClanMatch& match) {
    return (match.phase == ClanMatchPhase::Ready || match.phase == ClanMatchPhase::Watched) && !match.isDecided();
}

// What a running match shows when the client asks for the clan area or starts a match again.
Json matchStateJson(World& world, Team& me, ClanMatch& match) {
    // The default covers Ready, Watched and Over, which share the board. No phase is changed here.
    switch (match.phase) {
        case ClanMatchPhase::Matching: return matchingJson(world, me, false);
        case ClanMatchPhase::KeyPlayer: return keyPlayerJson(world, me, match);
        case ClanMatchPhase::Playing: return playingJson(world, match);
        case ClanMatchPhase::None: return clanStateJson(world, me);
        default: return playInfoJson(world, me, match);
    }
}

Json play(World& world, Team& me, const Request& request) {
    ClanMatch& match = settleClanMatch(world, me);
    Clan& clan = myClan(world, me);
    // A second request while a match runs shows that match and costs no tickets.
    if (match.isRunning()) return matchStateJson(world, me, match);
    const ClanMatchTuning& tuning = clanMatchTuning(world);
    // The refusal says how many the clan needs and has.
    if (clan.teamCnt() < tuning.minTeams)
        throw Refusal{"NOT_ENOUGH_CLAN_TEAM", Json{{"minTeamCnt", tuning.minTeams}, {"teamCnt", clan.teamCnt()}}};
    const int today = Date(world.now).dayNumber;
    if (laterDay(match.day, today)) match.matchesToday = 0;
    require(match.matchesToday < tuning.matchesPerDay, "CLAN_PLAY_TIME_FINISHED");
    requireFitLineup(world, me, request.flag("playForce"));
    // With nobody to play there is no search: the client stays on the clan's page.
    if (!findOpponentClan(world, clan)) return matchingJson(world, me, true);
    // The clan found above is not kept: the opponent is drawn again when the search ends. Tickets
    // and the day's count are touched only after the checks, so a refused start costs nothing.
    spendTickets(world, me, tuning.ticketsPerMatch);
    ++match.matchesToday;
    match.phase = ClanMatchPhase::Matching;
    match.phaseUntil = world.now + tuning.matchSeconds * kSecond;
    match.version = clanTuning(world).version;
    match.seasonNo = world.of<ClanSeason>().no;
    match.clanId = clan.id;
    match.startPoint = clan.score.point;
    return matchingJson(world, me, false);
}

Json showGame(World& world, Team& me, const Request&) {
    ClanMatch& match = settleClanMatch(world, me);
    // A wait ends here, on the first look after its deadline.
    switch (match.phase) {
        case ClanMatchPhase::Matching: {
            if (world.now < match.phaseUntil) return matchingJson(world, me, false);
            Clan& clan = myClan(world, me);
            const Clan* other = findOpponentClan(world, clan);
            if (!other) {
                match.phase = ClanMatchPhase::None;
                // The clans may have changed since the search began. With none left the start is
                // undone, both in the day's count and in the tickets.
                --match.matchesToday;
                ticketsOf(world, me).value += clanMatchTuning(world).ticketsPerMatch;
                return matchingJson(world, me, true);
            }
            lineUp(world, me, match, clan, *other);
            match.phase = ClanMatchPhase::Ready;
            return playInfoJson(world, me, match);
        }
        case ClanMatchPhase::KeyPlayer:
            // With 30 seconds to choose, the reported time stands at 0 from second 30, and the
            // first look from second 40 on plays the game without a tactic. Until that look a late
            // choice still counts.
            if (world.now < match.phaseUntil + kTacticGrace) return keyPlayerJson(world, me, match);
            playClanGame(world, me, match, std::nullopt);
            return playingJson(world, match);
        case ClanMatchPhase::Playing: {
            if (world.now < match.phaseUntil) return playingJson(world, match);
            // The phase moves before the result is fetched, so the result is sent once. Later
            // looks show the board, as does this one when no stored result is found.
            match.phase = ClanMatchPhase::Watched;
            Json result = storedResultJson(world, match.gameId, me.id, match.homeTeamId);
            if (result.isNull()) return playInfoJson(world, me, match);
            return {{"type", "GAME_RESULT"}, {"team", teamJson(world, me)}, {"gameResult", std::move(result)}};
        }
        default: return matchStateJson(world, me, match);
    }
}

Json chooseTeam(World& world, Team& me, const Request& request) {
    requireSameSeason(world, me);
    ClanMatch& match = settleClanMatch(world, me);
    require(mayChoose(match), "CANNOT_CLAN_PLAY");
    // The first generation counts among the teams still waiting, the second among all.
    std::vector<ClanMatchEntry*> choices;
    // With three teams of which the first has finished, n = 1 means the second team in the first
    // generation. In the second it means the finished one, which is refused below.
    for (ClanMatchEntry& entry : match.mine) {
        if (match.version == kVersion2 || !entry.finished) choices.push_back(&entry);
    }
    const int n = request.integer("n", 1, static_cast<int>(choices.size()));
    const ClanMatchEntry& chosen = *choices[static_cast<std::size_t>(n - 1)];
    require(!chosen.finished, "CANNOT_CLAN_PLAY");
    // The first unfinished team in their order, which is the strongest left since lineUp sorted
    // them. mayChoose has made sure that there is one.
    const auto opponent = std::ranges::find(match.theirs, false, &ClanMatchEntry::finished);
    match.homeTeamId = chosen.teamId;
    match.awayTeamId = opponent->teamId;
    match.offers = offerTactics(world, Squad(world, teamOf(world, chosen.teamId)));
    match.phase = ClanMatchPhase::KeyPlayer;
    match.phaseUntil = world.now + clanMatchTuning(world).tacticSeconds * kSecond;
    return keyPlayerJson(world, me, match);
}

Json chooseTactic(World& world, Team& me, const Request& request) {
    requireSameSeason(world, me);
    ClanMatch& match = settleClanMatch(world, me);
    // A second answer to the same choice, as after a lost reply, finds the game under way.
    if (match.phase == ClanMatchPhase::Playing) return playingJson(world, match);
    require(match.phase == ClanMatchPhase::KeyPlayer, "CANNOT_CLAN_PLAY");
    playClanGame(world, me, match, chosenTactic(match.offers, request.integer("n")));
    return playingJson(world, match);
}

// The box score moves on to the board, or to the result after the last game; the result's OK closes the match.
Json proceed(World& world, Team& me, const Request&) {
    ClanMatch& match = settleClanMatch(world, me);
    // Each call takes one step. On the board of an undecided match nothing moves, so a repeated
    // call just shows it again.
    if (match.phase == ClanMatchPhase::Watched && match.isDecided())
        match.phase = ClanMatchPhase::Over;
    else if (match.phase == ClanMatchPhase::Watched)
        match.phase = ClanMatchPhase::Ready;
    else if (match.phase == ClanMatchPhase::Over)
        match.phase = ClanMatchPhase::None;
    return matchStateJson(world, me, match);
}

// The clan area leads into a game that is being prepared or played; the board is reached from the clan's page.
void answerClanState(World& world, const ClanStateAsked& asked) {
    ClanMatch& match = settleClanMatch(world, asked.me);
    if (match.phase == ClanMatchPhase::KeyPlayer || match.phase == ClanMatchPhase::Playing)
        asked.reply = matchStateJson(world, asked.me, match);
}

void writeClanPage(World& world, const ClanPageWritten& page) {
    const ClanMatch& match = settleClanMatch(world, page.me);
    // The reasons against playing are left to play, which names them when it refuses. A search is
    // not yet a game, so Matching does not count as one.
    page.page.set("playEnabled", true);
    page.page.set("existPlayingGame", match.isRunning() && match.phase != ClanMatchPhase::Matching);
}

const Listen state{answerClanState};
const Listen page{writeClanPage};

// The GET route can move the match on and even play a game, so its answer must not come out of a
// cache.
const Routes routes{
    {POST, "/clan/game/play", play},
    {GET, "/clan/game", showGame},
    {POST, "/clan/game/teams/{n}", chooseTeam},
    {POST, "/clan/game/tactics/{n}", chooseTactic},
    {POST, "/clan/game/proceed", proceed},
};

}  // namespace
}  // namespace server
