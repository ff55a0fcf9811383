#include <set>

#include <fmt/format.h>

#include "server/pvp/Arenas.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Lineups.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class PvpTest : public ServerTest {
protected:
    // From the first play request to the key players.
    Json toTactics() {
        EXPECT_EQ(post("/pvp/play", {{"isLast", false}})["state"].asString(), "WAIT");
        advance(3 * kSecond);
        const Json playing = post("/pvp/play", {{"isLast", false}});
        EXPECT_EQ(playing["state"].asString(), "PLAYING");
        EXPECT_EQ(playing["gameInfo"]["gameType"].asString(), "PVP");
        EXPECT_EQ(post("/pvp/loadingComplete")["state"].asString(), "LOADING");
        const Json tactic = post("/pvp/loadingComplete");
        EXPECT_EQ(tactic["state"].asString(), "TACTIC");
        return tactic["tacticInfo"];
    }

    // A whole game, once a ticket has come back; its result.
    Json playBout() {
        advance(5 * kMinute);
        toTactics();
        post("/pvp/tactic", {{"myTacticNo", 1}, {"otherTacticNo", 1}});
        advance(2 * kSecond);
        const Json finished = get("/pvp/result");
        EXPECT_EQ(finished["state"].asString(), "FINISHED");
        return finished["gameResult"];
    }

    std::size_t storedTeams() {
        std::size_t teams = 0;
        withTeam([&](World& world, Team&) { teams = world.all<Team>().size(); });
        return teams;
    }

    std::vector<int> poolIds() {
        std::vector<int> ids;
        withTeam([&](World& world, Team&) { ids = world.of<PvpPool>().teamIds; });
        return ids;
    }

    int lastOpponent() {
        int id = 0;
        withTeam([&](World& world, Team& team) { id = world.of<Pvp>(team.id).opponentId; });
        return id;
    }
};

// A player's entry in a roster reply.
const Json& playerIn(const Json& roster, int playerId) {
    for (const Json& player : roster["players"].items()) {
        if (player["playerId"].asInt() == playerId) return player;
    }
    throw std::out_of_range("no such player");
}

TEST_F(PvpTest, TheFirstVisitCopiesTheMainLineupOnce) {
    const Json first = get("/pvp")["gameInfo"];
    EXPECT_TRUE(first["autoLoaded"].asBool());
    EXPECT_EQ(first["record"]["pvpPoint"].asInt(), 1000);
    // The computer's teams fill the table, all level with the newcomer.
    EXPECT_EQ(first["ranks"].items().size(), 10u);
    EXPECT_TRUE(first["reward"].members().empty());
    EXPECT_FALSE(get("/pvp")["gameInfo"]["autoLoaded"].asBool());
    EXPECT_FALSE(get("/pvp/roster")["autoLoaded"].asBool());
}

TEST_F(PvpTest, AWaitGivenUpEndsWithATimeoutAndGivesTheTicketBack) {
    get("/pvp");
    const int tickets = get("/pvp")["team"]["ticketCnt"].asInt();
    const Json wait = post("/pvp/play", {{"isLast", false}});
    EXPECT_EQ(wait["state"].asString(), "WAIT");
    EXPECT_EQ(wait["startTime"].asInt64(), now.load());
    EXPECT_EQ(post("/pvp/play", {{"isLast", true}})["state"].asString(), "TIMEOUT");
    EXPECT_EQ(get("/pvp")["team"]["ticketCnt"].asInt(), tickets);
}

TEST_F(PvpTest, AChosenTacticIsPlayedAndTheResultWaitsItsTurn) {
    const Json tactics = toTactics();
    EXPECT_TRUE(tactics["home"].asBool());
    EXPECT_EQ(tactics["homeTactics"].items().size(), 3u);
    EXPECT_EQ(post("/pvp/tactic", {{"myTacticNo", 1}, {"otherTacticNo", 2}})["state"].asString(), "PLAYING");
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(2 * kSecond);
    const Json finished = get("/pvp/result");
    EXPECT_EQ(finished["state"].asString(), "FINISHED");
    EXPECT_EQ(finished["gameResult"]["gameType"].asString(), "PVP");
    const Json info = get("/pvp")["gameInfo"];
    EXPECT_EQ(info["recentGames"].items().size(), 1u);
    const Json& record = info["record"];
    EXPECT_EQ(record["winCnt"].asInt() + record["drawCnt"].asInt() + record["loseCnt"].asInt(), 1);
}

TEST_F(PvpTest, WithoutAChoiceTheGameIsPlayedWhenTheTimeIsUp) {
    toTactics();
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(20 * kSecond);
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(2 * kSecond);
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "FINISHED");
    EXPECT_EQ(send(GET, "/pvp/result").code, "INVALID_PVP_STATE");
}

TEST_F(PvpTest, ANewSeasonShowsTheLastOnesRecordAndRewardOnce) {
    toTactics();
    advance(25 * kSecond);
    get("/pvp/result");
    const int ap = get("/pvp")["team"]["ap"].asInt();
    advance(7 * kDay);
    const Json reply = get("/pvp");
    const Json& info = reply["gameInfo"];
    EXPECT_EQ(info["reward"]["ap"].asInt(), 5000);
    EXPECT_EQ(reply["team"]["ap"].asInt(), ap + 5000);
    const Json& last = info["prevRecord"];
    EXPECT_EQ(last["winCnt"].asInt() + last["drawCnt"].asInt() + last["loseCnt"].asInt(), 1);
    EXPECT_EQ(info["record"]["pvpPoint"].asInt(), 1000);
    EXPECT_TRUE(info["recentGames"].items().empty());
    EXPECT_TRUE(get("/pvp")["gameInfo"]["reward"].members().empty());
}

TEST_F(PvpTest, TheChallengesStartersTakeTurnsAndRestInItsOwnRotation) {
    get("/pvp");
    std::map<int, int> starts;
    for (int bout = 0; bout < 30; ++bout) ++starts[playBout()["homePitcherIds"].items().at(0).asInt()];
    EXPECT_EQ(starts.size(), 5u);
    for (const auto& [playerId, count] : starts) EXPECT_EQ(count, 6) << playerId;

    // The last four starters still rest, the most recent longest; the next one is ready and fresh again.
    const Json roster = get("/pvp/roster");
    EXPECT_EQ(roster["nextSpNo"].asInt(), 0);
    const std::vector<Json>& rotation = roster["spIds"].items();
    for (std::size_t turn = 0; turn < rotation.size(); ++turn) {
        const Json& starter = playerIn(roster, rotation[turn].asInt());
        EXPECT_EQ(starter["spState"].asInt(), static_cast<int>(turn)) << turn;
        EXPECT_LT(starter["tiredness"].asInt(), turn == 0 ? 20 : 90) << turn;
    }
    // The main rotation is not the challenge's.
    const Json main = get("/roster");
    EXPECT_EQ(main["nextSpNo"].asInt(), 0);
    for (const Json& player : main["players"].items()) EXPECT_EQ(player["spState"].asInt(), 0);
}

// His line in a list of a game's result, from the home side.
const Json& homeLineOf(const Json& result, const char* list, int playerId) {
    for (const Json& line : result[list].items()) {
        if (line["playerId"].asInt() == playerId) return line;
    }
    throw std::out_of_range("he did not play");
}

TEST_F(PvpTest, TheStartingPitcherShowsHisChallengeSeason) {
    get("/pvp");
    // Five bouts bring the first starter's turn round again.
    std::vector<Json> results;
    for (int bout = 0; bout < 5; ++bout) results.push_back(playBout());
    const int starterId = results[0]["homePitcherIds"].items().at(0).asInt();
    const Json& first = homeLineOf(results[0], "homeGameRecords", starterId);
    const Json info = get("/pvp")["gameInfo"];
    ASSERT_EQ(info["pitcher"]["playerId"].asInt(), starterId);
    const Json& season = info["pitcherRecord"];
    EXPECT_EQ(season["playerId"].asInt(), starterId);
    EXPECT_EQ(season["pitG"].asInt(), 1);
    EXPECT_GT(season["pitIp"].asInt(), 0);
    for (const char* count : {"pitIp", "pitK", "pitBb", "pitW", "pitL"})
        EXPECT_EQ(season[count], first[count]) << count;

    // His next game is watched with his totals before it.
    const Json next = playBout();
    EXPECT_TRUE(next["showSeasonRecord"].asBool());
    EXPECT_EQ(homeLineOf(next, "homeSeasonRecords", starterId)["pitK"], first["pitK"]);

    advance(7 * kDay);
    EXPECT_EQ(get("/pvp")["gameInfo"]["pitcherRecord"]["pitG"].asInt(), 0);
}

TEST_F(PvpTest, TheOpponentsComeFromAPoolThatPlaysOnAndFillsTheTable) {
    get("/pvp");
    const std::size_t teams = storedTeams();
    const std::vector<int> pool = poolIds();
    EXPECT_EQ(pool.size(), 20u);
    std::set<int> opponents;
    for (int bout = 0; bout < 30; ++bout) {
        playBout();
        opponents.insert(lastOpponent());
    }
    EXPECT_EQ(storedTeams(), teams);
    EXPECT_GT(opponents.size(), 5u);
    for (const int id : opponents) EXPECT_TRUE(std::ranges::count(pool, id)) << id;

    // Two and a half hours in, they have played among themselves as well as against me.
    int games = 0;
    withTeam([&](World& world, Team&) {
        for (const int id : pool) games += world.of<Pvp>(id).games();
    });
    EXPECT_GT(games, 30);
    const Json info = get("/pvp")["gameInfo"];
    const std::vector<Json>& ranks = info["ranks"].items();
    ASSERT_EQ(ranks.size(), 10u);
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        EXPECT_GE(ranks[i - 1]["pvpPoint"].asInt(), ranks[i]["pvpPoint"].asInt());
        EXPECT_LE(ranks[i - 1]["rank"].asInt(), ranks[i]["rank"].asInt());
    }
    EXPECT_LE(std::ranges::count_if(ranks, [](const Json& row) { return row["me"].asBool(); }), 1);

    // The next season has the same teams, started over.
    advance(7 * kDay);
    EXPECT_GE(get("/pvp")["gameInfo"]["prevRecord"]["rank"].asInt(), 1);
    EXPECT_EQ(storedTeams(), teams);
    EXPECT_EQ(poolIds(), pool);
    withTeam([&](World& world, Team& me) {
        for (const int id : pool) EXPECT_EQ(world.of<Pvp>(id).seasonNo, world.of<Pvp>(me.id).seasonNo);
    });
}

TEST_F(PvpTest, AnOpponentIsOneOfTheNearestInPoints) {
    get("/pvp");
    const std::vector<int> pool = poolIds();
    // At 1000 points, with the others 100 apart: the three nearest but the last opponent are 200 away at most.
    const std::set<int> nearest{pool[8], pool[9], pool[10], pool[11], pool[12]};
    for (int bout = 0; bout < 4; ++bout) {
        const int last = lastOpponent();
        withTeam([&](World& world, Team& me) {
            world.of<Pvp>(me.id).point = 1000;
            for (std::size_t i = 0; i < pool.size(); ++i) world.of<Pvp>(pool[i]).point = 100 * static_cast<int>(i);
        });
        playBout();
        EXPECT_TRUE(nearest.contains(lastOpponent())) << bout;
        EXPECT_NE(lastOpponent(), last);
    }
}

class CompetitionTest : public ServerTest {
protected:
    // To that many hours into the next season; the competition runs from 24 to 72.
    void toSeasonHour(int hours) {
        const Time season = 7 * kDay;
        advance((now / season + 1) * season + hours * kHour - now);
    }

    Json play(bool force) { return post("/competition/play", {{"force", force}, {"isLast", false}}); }

    // The computer-run teams' games and losses.
    std::pair<int, int> poolGames() {
        std::pair<int, int> counts;
        withTeam([&](World& world, Team&) {
            for (const int id : world.of<CompetitionPool>().teamIds) {
                const Competition& entry = world.of<Competition>(id);
                counts.first += entry.games();
                counts.second = std::max(counts.second, entry.loseCnt);
            }
        });
        return counts;
    }
};

TEST_F(CompetitionTest, ItIsPlayedOnlyWhileItRunsAndWithTheRosterLocked) {
    toSeasonHour(1);
    const Json before = get("/competition")["gameInfo"];
    EXPECT_GT(before["competition"]["startDate"].asInt64(), now.load());
    EXPECT_EQ(before["record"]["rank"].asInt(), 0);
    EXPECT_TRUE(before["ranks"].items().empty());
    EXPECT_EQ(send(POST, "/competition/play", {{"force", true}, {"isLast", false}}).code, "NOT_COMPETITION_TIME");

    toSeasonHour(25);
    EXPECT_EQ(send(POST, "/competition/play", {{"force", false}, {"isLast", false}}).code, "COMPETITION_ROSTER_UNLOCK");
    EXPECT_FALSE(get("/competition/roster")["lock"].asBool());
    EXPECT_EQ(play(true)["state"].asString(), "WAIT");
    EXPECT_TRUE(get("/competition/roster")["lock"].asBool());
    EXPECT_EQ(post("/competition/play", {{"force", false}, {"isLast", true}})["state"].asString(), "TIMEOUT");
    EXPECT_EQ(send(POST, "/competition/roster/load").code, "COMPETITION_ROSTER_LOCKED");
    EXPECT_EQ(play(false)["state"].asString(), "WAIT");  // Locked now, so no force is needed.
}

TEST_F(CompetitionTest, ATeamThatLostTooOftenIsOut) {
    toSeasonHour(25);
    play(true);
    advance(3 * kSecond);
    EXPECT_EQ(play(true)["gameInfo"]["gameType"].asString(), "COMPETITION");
    post("/competition/loadingComplete");
    post("/competition/loadingComplete");
    advance(25 * kSecond);
    EXPECT_EQ(get("/competition/result")["state"].asString(), "PLAYING");
    advance(2 * kSecond);
    EXPECT_EQ(get("/competition/result")["state"].asString(), "FINISHED");
    EXPECT_EQ(get("/competition")["gameInfo"]["record"]["rank"].asInt(), 1);

    withTeam([](World& world, Team& team) { world.of<Competition>(team.id).loseCnt = 3; });
    EXPECT_TRUE(get("/competition")["gameInfo"]["dropped"].asBool());
    EXPECT_EQ(send(POST, "/competition/play", {{"force", true}, {"isLast", false}}).code, "DROPPED_COMPETITION");
}

TEST_F(CompetitionTest, APlayerWhoLeavesTheTeamLeavesBothEventRostersEvenALockedOne) {
    toSeasonHour(25);
    get("/pvp");
    EXPECT_EQ(play(true)["state"].asString(), "WAIT");
    post("/competition/play", {{"force", false}, {"isLast", true}});
    ASSERT_TRUE(get("/competition/roster")["lock"].asBool());

    // A reserve batter in the challenge's batting order, a reserve starter in the competition's rotation.
    int batter = 0, starter = 0;
    std::size_t slot = 0;
    Lineup challenge, competition;
    withTeam([&](World& world, Team& team) {
        const Roster& roster = rosterOf(world, team);
        challenge = *world.of<Pvp>(team.id).lineup;
        competition = *world.of<Competition>(team.id).lineup;
        for (const Player& player : roster.players) {
            const Card& card = cardOf(world, player.id);
            if (roster.lineup.includes(player.id)) continue;
            if (card.role == Role::SP && player.spState == 0) starter = player.id;
            for (std::size_t i = 0; i < challenge.startings.size() && !card.isPitcher(); ++i) {
                Lineup tried = challenge;
                tried.startings[i].playerId = player.id;
                if (isValidLineup(world, team, tried)) {
                    batter = player.id;
                    slot = i;
                }
            }
        }
        ASSERT_TRUE(batter && starter);
        challenge.startings[slot].playerId = batter;
        competition.spIds[competition.nextSpNo] = starter;
        world.of<Pvp>(team.id).lineup = challenge;
        world.of<Competition>(team.id).lineup = competition;
    });

    post(fmt::format("/roster/{}/release", batter));
    post(fmt::format("/roster/{}/release", starter));
    get("/pvp/roster");
    EXPECT_TRUE(get("/competition/roster")["lock"].asBool());
    withTeam([&](World& world, Team& team) {
        const Lineup& nowChallenge = *world.of<Pvp>(team.id).lineup;
        const Lineup& nowCompetition = *world.of<Competition>(team.id).lineup;
        const Lineup automatic = autoLineup(world, team);
        for (const Lineup* lineup : {&nowChallenge, &nowCompetition}) EXPECT_TRUE(isValidLineup(world, team, *lineup));
        // Only the place that he left has changed, and it went to one whom the automatic line-up fields.
        const int newBatter = nowChallenge.startings[slot].playerId;
        EXPECT_TRUE(automatic.includes(newBatter));
        challenge.startings[slot].playerId = newBatter;
        EXPECT_EQ(Json(nowChallenge).dump(), Json(challenge).dump());
        const int newStarter = nowCompetition.spIds[competition.nextSpNo];
        EXPECT_TRUE(automatic.includes(newStarter));
        competition.spIds[competition.nextSpNo] = newStarter;
        EXPECT_EQ(Json(nowCompetition).dump(), Json(competition).dump());
    });

    EXPECT_EQ(post("/pvp/play", {{"isLast", false}})["state"].asString(), "WAIT");
    EXPECT_EQ(play(false)["state"].asString(), "WAIT");
    advance(3 * kSecond);
    EXPECT_EQ(post("/pvp/play", {{"isLast", false}})["state"].asString(), "PLAYING");
    EXPECT_EQ(play(false)["state"].asString(), "PLAYING");
}

TEST_F(CompetitionTest, TheComputerTeamsPlayWhileItRunsUntilTheyAreOut) {
    toSeasonHour(1);
    get("/competition");
    EXPECT_EQ(poolGames().first, 0);
    advance(70 * kHour);
    const Json during = get("/competition")["gameInfo"];
    const auto [games, mostLosses] = poolGames();
    EXPECT_GT(games, 0);
    EXPECT_EQ(mostLosses, 3);  // Out at three, and no further.
    EXPECT_EQ(during["ranks"].items().size(), 10u);
    advance(3 * kHour);
    get("/competition");
    const int atTheEnd = poolGames().first;
    advance(kDay);
    get("/competition");
    EXPECT_EQ(poolGames().first, atTheEnd);
}

// Reserves of the main roster of a role, in the roster's order.
std::vector<int> reservesOf(World& world, const Team& team, Role role) {
    const Roster& roster = rosterOf(world, team);
    std::vector<int> ids;
    for (const Player& player : roster.players) {
        if (!roster.lineup.includes(player.id) && cardOf(world, player.id).role == role) ids.push_back(player.id);
    }
    return ids;
}

// Puts reserves into an event's line-up as a manager would; returns those who will leave.
using Arrange = std::function<std::vector<int>(World&, Team&, Lineup&)>;

// How they leave: released, traded, or gone all at once from a game saved while the event's line-ups kept leavers.
enum class Leaving { Released, Traded, Saved };

// What the server does to an event's line-up when players leave the team keeps every later game playable: the
// starters who stay keep their turns and rests, and a locked rotation never waits on a starter who must rest.
class LeaverTest : public CompetitionTest {
protected:
    // A whole game of the mode, once a ticket has come back: "" when it was played, else the refusal.
    std::string playGame(const std::string& mode) {
        advance(5 * kMinute);
        // Losses would put the team out of the competition before the rotation has come round.
        withTeam([](World& world, Team& team) { world.of<Competition>(team.id).loseCnt = 0; });
        const Fields start{{"force", true}, {"isLast", false}};
        if (const Reply wait = send(POST, mode + "/play", start); wait.code != "SUCCESS") return wait.code;
        advance(3 * kSecond);
        post(mode + "/play", start);
        post(mode + "/loadingComplete");
        post(mode + "/loadingComplete");
        post(mode + "/tactic", {{"myTacticNo", 1}, {"otherTacticNo", 1}});
        advance(2 * kSecond);
        const Json finished = get(mode + "/result");
        EXPECT_EQ(finished["state"].asString(), "FINISHED");
        if (!firstGame) firstGame = finished["gameResult"];
        return "";
    }

    // The first game played since it was last cleared.
    std::optional<Json> firstGame;

    Lineup lineupOf(const std::string& mode) {
        Lineup lineup;
        read(get(mode + "/roster"), lineup);
        return lineup;
    }

    std::string save(const std::string& mode, const Lineup& lineup) {
        std::string startings;
        for (const auto& [pos, id] : lineup.startings) startings += fmt::format("{}:{},", nameOf(pos), id);
        const auto list = [](const std::vector<int>& ids) { return fmt::format("{},", fmt::join(ids, ",")); };
        return send(POST, mode + "/roster/modify",
                    {{"startings", startings},
                     {"spIds", list(lineup.spIds)},
                     {"rpIds", list(lineup.rpIds)},
                     {"cpIds", list(lineup.cpIds)}})
            .code;
    }

    std::map<int, int> restsIn(const std::string& mode) {
        std::map<int, int> rests;
        withTeam([&](World& world, Team& team) {
            rests = mode == "/pvp" ? world.of<Pvp>(team.id).spStates : world.of<Competition>(team.id).spStates;
        });
        return rests;
    }

    // Two games with the line-up arranged, those who leave gone, and the games that follow.
    void leaveAndPlay(const std::string& mode, const Arrange& arrange, Leaving leaving) {
        Lineup lineup = lineupOf(mode);
        std::vector<int> leavers;
        withTeam([&](World& world, Team& team) { leavers = arrange(world, team, lineup); });
        ASSERT_EQ(save(mode, lineup), "SUCCESS");
        for (int game = 0; game < 2; ++game) ASSERT_EQ(playGame(mode), "");

        const Lineup before = lineupOf(mode);
        std::map<int, int> rests = restsIn(mode);
        if (leaving == Leaving::Traded) {
            trade(leavers);
        } else if (leaving == Leaving::Released) {
            for (const int id : leavers) post(fmt::format("/roster/{}/release", id));
        } else {
            withTeam([&](World& world, Team& team) {
                std::erase_if(rosterOf(world, team).players,
                              [&](const Player& player) { return std::ranges::count(leavers, player.id) > 0; });
            });
            reopenAs(1);
        }
        const Lineup after = lineupOf(mode);
        withTeam([&](World& world, Team& team) { EXPECT_TRUE(isValidLineup(world, team, after)); });
        // Only the leavers' places have gone to others: those who stay keep their turns at bat (a fielder may have
        // moved to a leaver's position) and in the rotation and the bullpen, and rest as they did.
        const auto stays = [&](int id) { return !std::ranges::count(leavers, id); };
        for (std::size_t slot = 0; slot < before.startings.size(); ++slot) {
            const int batter = before.startings[slot].playerId;
            if (stays(batter)) {
                EXPECT_EQ(after.startings[slot].playerId, batter) << slot;
            }
        }
        EXPECT_EQ(after.nextSpNo, before.nextSpNo);
        for (const auto list : {&Lineup::spIds, &Lineup::rpIds, &Lineup::cpIds}) {
            for (std::size_t place = 0; place < (before.*list).size(); ++place) {
                const int pitcher = (before.*list)[place];
                if (stays(pitcher)) {
                    EXPECT_EQ((after.*list)[place], pitcher) << place;
                }
            }
        }
        std::map<int, int> kept = restsIn(mode);
        for (const int id : leavers) {
            rests.erase(id);
            kept.erase(id);
        }
        EXPECT_EQ(kept, rests);

        // A whole round of the rotation and more, then again the next day.
        for (int game = 0; game < 6; ++game) EXPECT_EQ(playGame(mode), "") << game;
        advance(20 * kHour);
        EXPECT_EQ(playGame(mode), "");
    }

    // Two at least go in a trade: a reserve outside every line-up goes with one alone.
    void trade(std::vector<int> ids) {
        withTeam([&](World& world, Team& team) {
            team.ap = 1'000'000;
            if (ids.size() == 1) ids.push_back(reservesOf(world, team, Role::OF).back());
        });
        Fields fields{{"useAp", "true"}, {"useCash", "false"}, {"usePreserveItem", "false"}};
        for (const char* year : {"year90", "year95", "year00", "year05", "year10"}) fields[year] = "1";
        for (std::size_t i = 0; i < ids.size(); ++i) fields[fmt::format("playerId{}", i + 1)] = std::to_string(ids[i]);
        post("/trade", fields);
    }
};

// The main line-up's catcher, and the other catcher who waits on the bench.
std::pair<int, int> catchers(World& world, const Team& team) {
    const Roster& roster = rosterOf(world, team);
    int main = 0, spare = 0;
    for (const Player& player : roster.players) {
        if (cardOf(world, player.id).role != Role::C) continue;
        (roster.lineup.includes(player.id) ? main : spare) = player.id;
    }
    return {main, spare};
}

Starter& starterAt(Lineup& lineup, Position position) {
    return *std::ranges::find(lineup.startings, position, &Starter::pos);
}

// The spare catcher behind the plate and the main one at DH: the DH's place is his.
std::vector<int> spareCatcherAtC(World& world, Team& team, Lineup& lineup) {
    const auto [main, spare] = catchers(world, team);
    if (!spare) throw std::logic_error("no spare catcher");
    starterAt(lineup, Position::C).playerId = spare;
    starterAt(lineup, Position::DH).playerId = main;
    return {spare};
}

// A reserve at a regular's place in the field, the regular at DH.
std::vector<int> reserveAtARegularsPlace(World& world, Team& team, Lineup& lineup) {
    const Roster& roster = rosterOf(world, team);
    Starter& dh = starterAt(lineup, Position::DH);
    for (const Player& player : roster.players) {
        const Card& card = cardOf(world, player.id);
        if (roster.lineup.includes(player.id) || card.isPitcher() || card.role == Role::C) continue;
        for (Starter& regular : lineup.startings) {
            if (regular.pos == Position::DH || !card.canPlay(regular.pos)) continue;
            dh.playerId = regular.playerId;
            regular.playerId = player.id;
            return {player.id};
        }
    }
    throw std::logic_error("no reserve fielder");
}

// A reserve starter whose turn is the rotation's `turn`.
Arrange reserveStarterAt(std::size_t turn) {
    return [turn](World& world, Team& team, Lineup& lineup) -> std::vector<int> {
        const int reserve = reservesOf(world, team, Role::SP).at(0);
        lineup.spIds.at(turn) = reserve;
        return {reserve};
    };
}

// The spare catcher at C and a reserve reliever, who leave together, in a batting order of the manager's own.
std::vector<int> catcherAndReliever(World& world, Team& team, Lineup& lineup) {
    std::ranges::reverse(lineup.startings);
    std::vector<int> leavers = spareCatcherAtC(world, team, lineup);
    leavers.push_back(reservesOf(world, team, Role::RP).at(0));
    lineup.rpIds.at(1) = leavers.back();
    return leavers;
}

TEST_F(LeaverTest, EveryLaterGamePlaysWhoeverLeavesAnEventsLineup) {
    using enum Leaving;
    const struct {
        const char* what;
        const char* mode;
        Arrange arrange;
        Leaving leaving;
    } cases[] = {
        {"spare catcher at C, released", "/competition", spareCatcherAtC, Released},
        {"spare catcher at C, released from the challenge", "/pvp", spareCatcherAtC, Released},
        {"reserve at a regular's place, released", "/competition", reserveAtARegularsPlace, Released},
        {"reserve starter yet to pitch, released", "/competition", reserveStarterAt(3), Released},
        {"reserve starter who has pitched, released", "/competition", reserveStarterAt(0), Released},
        {"reserve starter who has pitched, traded from the challenge", "/pvp", reserveStarterAt(1), Traded},
        {"spare catcher and reserve reliever, traded together", "/competition", catcherAndReliever, Traded},
        {"spare catcher and reserve reliever, gone from a saved game", "/competition", catcherAndReliever, Saved},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        me = registerGuest();
        toSeasonHour(25);
        leaveAndPlay(test.mode, test.arrange, test.leaving);
    }
}

TEST_F(LeaverTest, TheSpareCatchersPlaceGoesToTheMainOneAndTheDhToAnother) {
    toSeasonHour(25);
    Lineup lineup = lineupOf("/competition");
    int dh = starterAt(lineup, Position::DH).playerId, main = 0;
    withTeam([&](World& world, Team& team) {
        spareCatcherAtC(world, team, lineup);
        main = catchers(world, team).first;
    });
    save("/competition", lineup);
    playGame("/competition");
    post(fmt::format("/roster/{}/release", starterAt(lineup, Position::C).playerId));
    const Lineup after = lineupOf("/competition");
    // The main catcher keeps his turn at bat, and the DH bats where the spare one did.
    for (std::size_t slot = 0; slot < after.startings.size(); ++slot) {
        const Starter& was = lineup.startings[slot];
        const Starter& now = after.startings[slot];
        if (was.pos == Position::C) {
            EXPECT_EQ(now.pos, Position::DH);
            EXPECT_EQ(now.playerId, dh);
        } else if (was.pos == Position::DH) {
            EXPECT_EQ(now.pos, Position::C);
            EXPECT_EQ(now.playerId, main);
        } else {
            EXPECT_EQ(now.pos, was.pos);
            EXPECT_EQ(now.playerId, was.playerId);
        }
    }
}

TEST_F(LeaverTest, ALockedRotationSavedOutOfTurnPassesToAStarterWhoIsReady) {
    toSeasonHour(25);
    for (int game = 0; game < 2; ++game) ASSERT_EQ(playGame("/competition"), "");
    // As a game saved by an earlier version may hold it: the two who pitched last come next.
    withTeam([](World& world, Team& team) {
        Lineup& lineup = *world.of<Competition>(team.id).lineup;
        std::rotate(lineup.spIds.begin(), lineup.spIds.begin() + 3, lineup.spIds.end());
    });
    const int shown = get("/competition")["gameInfo"]["pitcher"]["playerId"].asInt();
    firstGame.reset();
    EXPECT_FALSE(restsIn("/competition").contains(shown));
    for (int game = 0; game < 6; ++game) EXPECT_EQ(playGame("/competition"), "") << game;
    ASSERT_TRUE(firstGame);
    EXPECT_EQ((*firstGame)["homePitcherIds"].items().at(0).asInt(), shown);
}

}  // namespace
}  // namespace server
