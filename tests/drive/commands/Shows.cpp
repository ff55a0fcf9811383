// Whether what a screen shows is what the server holds. Each part of the screen is found by the name that the layouts
// give its definition, and its texts, in drawing order, are compared with the server's own records of the same thing.

#include "tests/drive/commands/Shows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "model/Team.h"
#include "server/base/Listen.h"
#include "server/clan/Clans.h"
#include "server/friend/Friends.h"
#include "server/friendleague/FriendLeagues.h"
#include "server/ladder/Ladder.h"
#include "server/ladder/LadderTuning.h"
#include "server/league/Season.h"
#include "server/live/Games.h"
#include "server/pvp/Arenas.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {

static std::vector<std::pair<std::string, Reading>>& registered() {
    static std::vector<std::pair<std::string, Reading>> readings;
    return readings;
}

Readings::Readings(std::initializer_list<std::pair<std::string, Reading>> readings) {
    registered().insert(registered().end(), readings.begin(), readings.end());
}

const std::vector<std::pair<std::string, Reading>>& Readings::all() {
    return registered();
}

namespace {

using server::Team;
using server::World;

// The line scores of the games that the server played in this process, the latest last.
struct PlayedGame {
    int homeId = 0, awayId = 0;
    server::SideScore home, away;
};

constexpr size_t kGamesKept = 64;
std::mutex playedLock;
std::vector<PlayedGame> played;

// Heard once for each team that a game counts for.
void keepGame(World&, const server::GamePlayed& event) {
    const std::lock_guard lock(playedLock);
    const server::Game& game = event.game;
    if (!played.empty() && played.back().homeId == game.homeId && played.back().awayId == game.awayId &&
        played.back().home.innings == game.home.innings && played.back().away.innings == game.away.innings)
        return;
    played.push_back({game.homeId, game.awayId, game.home, game.away});
    if (played.size() > kGamesKept) played.erase(played.begin());
}

const server::Listen<server::GamePlayed> kGames{keepGame};

// The main screen's tiles of the league and the ladder.
void mainSummaries(Check& check, const Part& part) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (season && season->stage != server::SeasonStage::None) {
        const server::Standing own =
            server::standingOf(season->championId() != 0 ? season->finalTable() : season->table(), season->id);
        check.expect(part, {fmt::format("{} · {} / {} 경기", server::gradeName(check.world, season->grade),
                                        season->roundsPlayed, season->rounds()),
                            fmt::format("{}위", own.rank), record(own.winCnt, own.drawCnt, own.loseCnt)});
    } else {
        check.expect(part, {"새 시즌 시작하기"});
    }

    const server::LadderEntrant* entrant = check.world.find<server::LadderEntrant>(check.me.id);
    const server::LadderSeason* ladder = check.world.find<server::LadderSeason>(0);
    const bool prize = entrant && entrant->prizeSeasonNo != 0;
    if (ladder && entrant && (prize || entrant->seasonNo == ladder->current.no)) {
        const int rank = prize ? entrant->prizeRank : server::rankOf(check.world, *entrant);
        check.expect(part, {fmt::format("{}위 · {}점", withCommas(rank), withCommas(entrant->point)),
                            check.world.tuning<server::LadderTuning>().group(entrant->groupCode).name});
    } else {
        check.expect(part, {"다른 구단과 순위 경쟁"});
    }
}

// What the server settles before it answers for the main screen: the ladder's and the friends' computer-run teams
// play and ask as their own screens would have them. The check rolls it back.
void settleForMain(Check& check, const Part&) {
    if (check.world.find<server::LadderEntrant>(check.me.id) && check.world.find<server::LadderSeason>(0))
        server::settleLadder(check.world);
    if (check.world.find<server::FriendBook>(check.me.id)) server::settleFriends(check.world, check.me);
}

// The friends' badge counts the requests received and the friends who hold a title over the team.
void mainFriendBadge(Check& check, const Part& part) {
    int count = static_cast<int>(check.world.all<server::FriendRequest>({"to", check.me.id}).size());
    if (const auto* book = check.world.find<server::FriendBook>(check.me.id)) {
        count += static_cast<int>(std::count_if(book->friends.begin(), book->friends.end(),
                                                [&](const auto& link) { return link.champEndDate > check.world.now; }));
    }
    const auto label = std::find(part.texts.begin(), part.texts.end(), "친구");
    if (label == part.texts.end()) return check.note(part, "no friends' button");
    const std::string next = label + 1 == part.texts.end() ? "" : *(label + 1);
    const bool shown = !next.empty() && next.find_first_not_of("0123456789") == std::string::npos;
    if (count > 0) return check.expect(part, {"친구", std::to_string(count)});
    if (shown) check.note(part, fmt::format("the friends' badge reads {}, the server holds none", next));
}

const server::Season& seasonOf(Check& check) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (!season || season->stage == server::SeasonStage::None) throw Failure("the team plays no league");
    return *season;
}

void leagueStanding(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    const std::vector<server::Standing> table = season.championId() != 0 ? season.finalTable() : season.table();
    const Team* team = check.teamShown(part, season.teamIds);
    if (!team) return check.note(part, "no team of the league");
    const server::Standing& standing = server::standingOf(table, team->id);
    const int decided = standing.winCnt + standing.loseCnt;
    check.expect(part, {std::to_string(standing.rank), team->name, std::to_string(standing.winCnt),
                        std::to_string(standing.drawCnt), std::to_string(standing.loseCnt),
                        fmt::format("{:.3f}", decided > 0 ? static_cast<double>(standing.winCnt) / decided : 0.0),
                        behind(table.front().winScore() - standing.winScore())});
}

// A finished game of the post-season's running series.
void postSeasonGame(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    if (season.isRegular()) return check.note(part, "the season has no post-season");
    const server::Series& series = season.series[season.seriesIndex()];
    const int round = part.numberBefore("차전");
    const auto game = std::find_if(series.games.begin(), series.games.end(),
                                   [&](const server::Fixture& fixture) { return fixture.roundNo == round; });
    if (game == series.games.end()) return check.note(part, "no such game in the series");
    const int winner = game->winnerId() != 0 ? game->winnerId() : series.hostId;
    check.expect(part, {fmt::format("{}차전", round), server::teamOf(check.world, game->awayTeamId).name,
                        server::teamOf(check.world, game->homeTeamId).name, std::to_string(game->awayScore), ":",
                        std::to_string(game->homeScore), winner == season.id ? "승" : "패"});
}

// The team of the schedule on screen, which its title names.
const Team* scheduleTeam(Check& check, const server::Season& season) {
    for (const int id : season.teamIds) {
        const Team& team = server::teamOf(check.world, id);
        if (check.screen.shows(team.name + " 경기 일정")) return &team;
    }
    return nullptr;
}

void leagueSchedule(Check& check, const Part& part) {
    const server::Season& season = seasonOf(check);
    const Team* team = scheduleTeam(check, season);
    if (!team) return check.note(part, "the title names no team of the league");
    const std::vector<server::Standing> table = season.table();
    const server::Standing& standing = server::standingOf(table, team->id);
    check.expect(part, {fmt::format("{} · {}", server::gradeName(check.world, season.grade),
                                    record(standing.winCnt, standing.drawCnt, standing.loseCnt))});
}

// A game of the schedule, from the side of the schedule's team; `state` is what a game to come shows.
void leagueScheduleGame(Check& check, const Part& part, const std::optional<std::string>& state) {
    const server::Season& season = seasonOf(check);
    const Team* team = scheduleTeam(check, season);
    if (!team) return check.note(part, "the title names no team of the league");
    const int round = part.numberBefore("경기");
    const auto game = std::find_if(season.games.begin(), season.games.end(), [&](const server::Fixture& fixture) {
        return fixture.roundNo == round && fixture.involves(team->id);
    });
    if (game == season.games.end()) return check.note(part, fmt::format("no game {} of {}", round, team->name));
    const bool home = game->homeTeamId == team->id;
    Texts wanted{fmt::format("{}경기", round), home ? "홈" : "원정",
                 server::teamOf(check.world, home ? game->awayTeamId : game->homeTeamId).name};
    if (state) {
        if (game->isFinished()) check.note(part, fmt::format("game {} has been played", round));
        wanted.push_back(*state);
    } else {
        const int winner = game->winnerId();
        wanted.push_back(winner == 0 ? "무" : winner == team->id ? "승" : "패");
        wanted.push_back(home ? fmt::format("{} : {}", game->homeScore, game->awayScore)
                              : fmt::format("{} : {}", game->awayScore, game->homeScore));
    }
    check.expect(part, wanted);
}

server::LadderEntrant* entrantShown(Check& check, const Part& part) {
    for (const std::string& text : part.texts) {
        for (Team* team : check.world.all<Team>({"name", text})) {
            if (auto* entrant = check.world.find<server::LadderEntrant>(team->id); entrant && entrant->seasonNo != 0)
                return entrant;
        }
    }
    return nullptr;
}

void ladderMain(Check& check, const Part& part) {
    const server::LadderEntrant* entrant = check.world.find<server::LadderEntrant>(check.me.id);
    if (!entrant) return check.note(part, "the team is not in the ladder");
    const bool prize = entrant->prizeSeasonNo != 0;
    check.expect(
        part, {"순위", fmt::format("{}위", prize ? entrant->prizeRank : server::rankOf(check.world, *entrant)), "점수",
               withCommas(entrant->point), "전적", record(entrant->winCnt, entrant->drawCnt, entrant->loseCnt)});
}

// A row of the table: the rank, the name and the points, with the record between them where `full`.
void ladderRow(Check& check, const Part& part, bool full) {
    const server::LadderEntrant* entrant = entrantShown(check, part);
    if (!entrant) return check.note(part, "no team of the ladder");
    Texts wanted{std::to_string(server::rankOf(check.world, *entrant)), server::teamOf(check.world, entrant->id).name};
    if (full) {
        for (const int count : {entrant->winCnt, entrant->drawCnt, entrant->loseCnt})
            wanted.push_back(std::to_string(count));
    }
    wanted.push_back(withCommas(entrant->point) + "점");
    check.expect(part, wanted);
}

// Today's gain; the order of the board is not checked.
void ladderJumpRow(Check& check, const Part& part) {
    const server::LadderEntrant* entrant = entrantShown(check, part);
    if (!entrant) return check.note(part, "no team of the ladder");
    check.expect(part, {server::teamOf(check.world, entrant->id).name, fmt::format("{}경기", entrant->todayGames),
                        fmt::format("+{}", entrant->todayDelta), withCommas(entrant->point) + "점"});
}

void ladderWinnerRow(Check& check, const Part& part) {
    const int season = part.numberBefore("시즌");
    const auto* honours = check.world.find<server::LadderHonours>(0);
    for (const auto& [group, winners] : honours ? honours->winners : decltype(honours->winners){}) {
        for (const server::LadderWinner& winner : winners) {
            if (winner.seasonNo != season || !part.shows(winner.teamName)) continue;
            return check.expect(part, {fmt::format("{}시즌", season), winner.teamName, std::to_string(winner.winCnt),
                                       std::to_string(winner.drawCnt), std::to_string(winner.loseCnt),
                                       withCommas(winner.point) + "점"});
        }
    }
    check.note(part, "no winner of that season");
}

server::Clan* clanShown(Check& check, const Part& part) {
    for (const std::string& text : part.texts) {
        if (server::Clan* clan = check.world.findBy<server::Clan>({"name", text})) return clan;
    }
    return nullptr;
}

// A clan's page: its place and record, and each member on screen with its own.
void clanPage(Check& check, const Part& part) {
    const server::Clan* clan = clanShown(check, part);
    if (!clan) return check.note(part, "no clan");
    check.expect(part,
                 {clan->name, fmt::format("{} / {} 구단", clan->teamCnt(), server::maxTeamCnt(check.world, *clan))});
    check.expect(part, {fmt::format("{}위 · {}점", server::clanRank(check.world, *clan), withCommas(clan->score.point)),
                        "성적", record(clan->score.winCnt, clan->score.drawCnt, clan->score.loseCnt)});
}

void clanMemberRow(Check& check, const Part& part, bool withRecord) {
    const server::Clan* clan = clanShown(check, check.screen);
    const Team* team = clan ? check.teamShown(part, clan->memberIds) : nullptr;
    if (!team) return check.note(part, "no member of the clan on screen");
    const auto* member = check.world.find<server::ClanMember>(team->id);
    const server::ClanScore score = member ? member->score : server::ClanScore{};
    check.expect(part, {team->name});
    if (withRecord) {
        check.expect(part, {record(score.winCnt, score.drawCnt, score.loseCnt), withCommas(score.point) + "점"});
    } else {
        check.expect(part, {withCommas(score.point) + "점"});
    }
}

void clanLeaderboardRow(Check& check, const Part& part) {
    const server::Clan* clan = clanShown(check, part);
    if (!clan) return check.note(part, "no clan");
    const server::ClanScore& score = clan->score;
    check.expect(part, {std::to_string(server::clanRank(check.world, *clan)), clan->name, std::to_string(score.winCnt),
                        std::to_string(score.drawCnt), std::to_string(score.loseCnt), withCommas(score.point) + "점"});
}

void friendLeagueRow(Check& check, const Part& part) {
    const auto* member = check.world.find<server::FriendLeagueMember>(check.me.id);
    const auto* room =
        member && member->leagueId ? check.world.find<server::FriendLeagueRoom>(member->leagueId) : nullptr;
    if (!room) return check.note(part, "the team is in no friend league");
    const std::vector<server::Standing> table = server::standingsOf(room->teamIds, room->fixtures);
    const Team* team = check.teamShown(part, room->teamIds);
    if (!team) return check.note(part, "no team of the league");
    const server::Standing& standing = server::standingOf(table, team->id);
    check.expect(part, {std::to_string(standing.rank), team->name, std::to_string(standing.winCnt),
                        std::to_string(standing.drawCnt), std::to_string(standing.loseCnt),
                        std::to_string(table.front().winCnt - standing.winCnt)});
}

const server::Pvp& challengeOf(Check& check) {
    const auto* pvp = check.world.find<server::Pvp>(check.me.id);
    if (!pvp) throw Failure("the team has not been to the challenge");
    return *pvp;
}

// The challenge ranks by points.
int challengeRank(Check& check, const server::Pvp& pvp) {
    const std::vector<server::Pvp*> all = check.world.all<server::Pvp>({"season", pvp.seasonNo});
    return 1 + static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const server::Pvp* other) { return other->point > pvp.point; }));
}

void challengeMain(Check& check, const Part& part) {
    const server::Pvp& pvp = challengeOf(check);
    check.expect(part, {"우리 구단", check.me.name,
                        fmt::format("{}위 · {}점 · {}", challengeRank(check, pvp), pvp.point,
                                    record(pvp.winCnt, pvp.drawCnt, pvp.loseCnt))});
}

void challengeRankRow(Check& check, const Part& part) {
    const server::Pvp& mine = challengeOf(check);
    for (const server::Pvp* pvp : check.world.all<server::Pvp>({"season", mine.seasonNo})) {
        const Team& team = server::teamOf(check.world, pvp->id);
        if (!part.shows(team.name)) continue;
        return check.expect(
            part, {std::to_string(challengeRank(check, *pvp)), team.name,
                   fmt::format("{} {} {}", pvp->winCnt, pvp->drawCnt, pvp->loseCnt), std::to_string(pvp->point)});
    }
    check.note(part, "no team of the challenge");
}

// The competition's screen shows its own recent games in the same rows.
const server::Arena& recentGamesOf(Check& check) {
    if (check.partsOf("competitionMain").empty()) return challengeOf(check);
    const auto* competition = check.world.find<server::Competition>(check.me.id);
    if (!competition) throw Failure("the team has not been to the competition");
    return *competition;
}

void challengeRecentGame(Check& check, const Part& part) {
    for (const server::PvpRecentGame& game : recentGamesOf(check).recentGames) {
        const std::string result = game.winStatus == "WIN" ? "승" : game.winStatus == "DRAW" ? "무" : "패";
        const Texts wanted{game.date, game.otherTeamName, fmt::format("{}:{}", game.homeScore, game.awayScore), result};
        if (std::search(part.texts.begin(), part.texts.end(), wanted.begin(), wanted.end()) != part.texts.end()) return;
    }
    check.note(part, fmt::format("[{}] is none of the recent games", fmt::join(part.texts, " ")));
}

// The score of either side, in digits, and the line score with its totals, of the latest game between the two teams
// on screen. The server publishes no game between two computer-run teams, and after a restart this process has seen
// none played: such a box score is not compared.
void boxScore(Check& check, const Part& part) {
    // The names follow their labels; the ticker of the other games shows more.
    const auto after = [&](const std::string& label) {
        const auto found = std::find(part.texts.begin(), part.texts.end(), label);
        return found != part.texts.end() && found + 1 != part.texts.end() ? *(found + 1) : std::string();
    };
    std::optional<PlayedGame> game;
    {
        const std::lock_guard lock(playedLock);
        for (auto each = played.rbegin(); each != played.rend() && !game; ++each) {
            if (after("홈") == server::teamOf(check.world, each->homeId).name &&
                after("원정") == server::teamOf(check.world, each->awayId).name)
                game = *each;
        }
    }
    if (!game) {
        bool person = false;
        for (const std::string& name : {after("원정"), after("홈")}) {
            for (const Team* team : check.world.all<Team>({"name", name})) person = person || !team->computer;
        }
        const std::lock_guard lock(playedLock);
        if (person && !played.empty())
            check.note(part, fmt::format("no game of {} at {} was played", after("원정"), after("홈")));
        return;
    }
    const std::string& homeName = server::teamOf(check.world, game->homeId).name;
    const std::string& awayName = server::teamOf(check.world, game->awayId).name;
    const auto digits = [](int runs) {
        Texts each;
        for (const char digit : std::to_string(runs)) each.emplace_back(1, digit);
        return each;
    };
    Texts away{"선수 기록"}, home{"선수 기록"};
    for (const std::string& digit : digits(game->away.runs)) away.push_back(digit);
    for (const std::string& digit : digits(game->home.runs)) home.push_back(digit);
    away.insert(away.end(), {"홈", homeName});
    check.expect(part, {"원정", awayName});
    check.expect(part, away);
    check.expect(part, home);
    for (const auto& [name, side] : {std::pair{awayName, &game->away}, std::pair{homeName, &game->home}}) {
        Texts cells{name};
        for (const int runs : side->innings) cells.push_back(std::to_string(runs));
        cells.resize(game->away.innings.size() + 1, "-");
        for (const int total : {side->runs, side->hits, side->errors, side->walks})
            cells.push_back(std::to_string(total));
        check.expect(part, cells);
    }
}

// By the name of the definition that the part is built from.
const Readings kReadings{
    {"mainLayer", settleForMain},
    {"mainLayer", mainSummaries},
    {"mainLayer", mainFriendBadge},
    {"leagueStandingSlot", leagueStanding},
    {"postSeasonGameSlot_finished", postSeasonGame},
    {"leagueSchedule", leagueSchedule},
    {"leagueOtherSchedule", leagueSchedule},
    {"leagueScheduleSlot_prev", [](Check& check, const Part& part) { leagueScheduleGame(check, part, {}); }},
    {"leagueScheduleSlot_curr", [](Check& check, const Part& part) { leagueScheduleGame(check, part, "다음 경기"); }},
    {"leagueScheduleSlot_next", [](Check& check, const Part& part) { leagueScheduleGame(check, part, "경기 예정"); }},
    {"ladderMain", ladderMain},
    {"ladderMainTop10Slot", [](Check& check, const Part& part) { ladderRow(check, part, false); }},
    {"ladderLeaderboardSlot", [](Check& check, const Part& part) { ladderRow(check, part, true); }},
    {"ladderLeaderboardSlot_Jump", ladderJumpRow},
    {"ladderLeaderboardSlot_Champ", ladderWinnerRow},
    {"clanMain", clanPage},
    {"otherClanMain", clanPage},
    {"clanTeamListSlot", [](Check& check, const Part& part) { clanMemberRow(check, part, true); }},
    {"otherClanTeamListSlot", [](Check& check, const Part& part) { clanMemberRow(check, part, false); }},
    {"clanLeaderboardSlot", clanLeaderboardRow},
    {"friendLeague_MainSlot", friendLeagueRow},
    {"challengeMain", challengeMain},
    {"challengeRankSlot", challengeRankRow},
    {"challengeRecentGameSlot", challengeRecentGame},
    {"gameResultLayer", boxScore},
};

std::string bareName(const std::string& name) {
    return name.substr(name.find('.') + 1);
}

bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

// The visible parts built from a definition of that name, each with the texts on screen inside it.
void collectParts(const Screen& screen, Node* node, std::map<std::string, std::vector<Part>>& parts) {
    if (!node || !node->isVisible()) return;
    if (const std::string name = bareName(node->getName()); parts.contains(name)) {
        Part part{name, {}, node};
        for (const Screen::Text& text : screen.texts()) {
            if (isWithin(text.node, node)) part.texts.push_back(text.text);
        }
        // A row scrolled out of its list shows nothing.
        if (!part.texts.empty()) parts[name].push_back(std::move(part));
    }
    for (const Ref<Node>& child : node->getChildren()) collectParts(screen, child, parts);
}

// shows agree: every part of the screen that this knows shows what the server holds; fails when it knows none.
void expectShowsAgree(Session& session, Args&) {
    session.settle();
    const auto team = GameContext::getInstance()->getTeam();
    if (!team) throw Failure("nobody is logged in");
    const Screen screen;
    PartsByName parts;
    for (const auto& [name, reading] : Readings::all()) parts[name];
    collectParts(screen, Director::sharedDirector()->getRunningScene(), parts);
    collectParts(screen, Director::sharedDirector()->getOverlay(), parts);

    Part whole{Screen::viewName(), {}};
    for (const Screen::Text& text : screen.texts()) whole.texts.push_back(text.text);
    std::vector<std::string> found;
    int compared = 0;
    // Some readings settle what is due, as the screen's request did; nothing of it is kept.
    struct Undo {};
    try {
        session.transact([&](World& world) {
            Check check(world, server::teamOf(world, team->teamId), whole, parts);
            for (const auto& [name, reading] : Readings::all()) {
                for (const Part& part : parts[name]) {
                    reading(check, part);
                    ++compared;
                }
            }
            found = check.found();
            throw Undo{};
        });
    } catch (const Undo&) {
    }
    if (compared == 0) throw Failure("nothing on screen is known to this check");
    if (!found.empty()) throw Failure(fmt::format("{}", fmt::join(found, "; ")));
}

const Command kShowsAgree("shows agree", expectShowsAgree);

}  // namespace
}  // namespace dugout::drive
