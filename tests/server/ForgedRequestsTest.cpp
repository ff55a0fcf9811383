#include <set>
#include <sstream>

#include <fmt/format.h>
#include <sqlite3.h>

#include "server/rules/Roster.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// Somebody else's team, clan and friend league; requests that name them, that carry a bad token or that ask for
// amounts out of reason. Each is refused, and what the server holds is as it was.
class ForgedRequestsTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        other = std::exchange(me, registerGuest("lg"));
        giftId = get("/gifts")[0]["teamGiftId"].asInt();
        playerIds = rosterIds();
        post("/clans/@new", {{"clanName", "남의구단"}, {"stadiumId", 1}});
        const Fields league{{"typeCode", "BASIC_FREE"}, {"title", "남의 리그"}, {"pwd", "1234"}};
        leagueId = post("/friendLeagues/@new", league)["info"]["league"]["friendLeagueId"].asInt();
        me = std::exchange(other, me);
        myIds = rosterIds();
    }

    std::vector<int> rosterIds() {
        std::vector<int> ids;
        withTeam([&](World& world, Team& team) {
            for (const Player& player : rosterOf(world, team).players) ids.push_back(player.id);
        });
        return ids;
    }

    // Every document, key and counter of the saved game, read while the server is down.
    std::string savedGame() {
        server.reset();
        sqlite3* db = nullptr;
        std::string dump;
        if (sqlite3_open_v2((folder / "data" / "server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            for (const char* query : {"SELECT kind, id, body FROM documents ORDER BY kind, id",
                                      "SELECT kind, name, value, id FROM keys ORDER BY kind, name, value, id",
                                      "SELECT kind, last FROM counters ORDER BY kind"}) {
                sqlite3_stmt* statement = nullptr;
                sqlite3_prepare_v2(db, query, -1, &statement, nullptr);
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                        dump += text ? text : "NULL";
                        dump += '\t';
                    }
                    dump += '\n';
                }
                sqlite3_finalize(statement);
            }
        }
        sqlite3_close(db);
        restart();
        return dump;
    }

    // The lines of `after` that `before` lacks.
    static std::string changedLines(const std::string& before, const std::string& after) {
        std::set<std::string> old;
        std::istringstream in(before);
        for (std::string line; std::getline(in, line);) old.insert(line);
        std::string changed;
        std::istringstream out(after);
        for (std::string line; std::getline(out, line);) {
            if (!old.contains(line)) changed += line.substr(0, 300) + "\n";
        }
        return changed;
    }

    struct Case {
        const char* what;
        Method method;
        std::string path;
        Fields fields;
        std::string code;
    };

    void expectRefused(const std::vector<Case>& cases) {
        const std::string before = savedGame();
        ASSERT_FALSE(before.empty());
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}: {} {}", each.what, each.method == GET ? "GET" : "POST", each.path));
            const std::string code = send(each.method, each.path, each.fields).code;
            EXPECT_EQ(code, each.code);
            if (const std::string after = savedGame(); after != before) {
                ADD_FAILURE() << "the request changed what the server holds: " << changedLines(before, after);
                return;
            }
        }
    }

    User other;
    int giftId = 0, leagueId = 0;
    std::vector<int> playerIds, myIds;
};

TEST_F(ForgedRequestsTest, ATokenThatIsNobodysOrNoLongerGoodIsRefused) {
    const std::string old = me.token;
    for (int refresh = 0; refresh < 4; ++refresh)
        me.token = post("/auth/refresh", {{"resVer", "0"}})["qorToken"].asString();
    const std::string good = me.token;
    for (const std::string& token : {std::string(), std::string("forged"), old, good + "x", good.substr(1),
                                     std::string(100'000, 'a'), std::string("\0\xff\n", 3), other.token + " "}) {
        me.token = token;
        expectRefused({
            {"the main screen", GET, "/main", {}, "INVALID_TOKEN"},
            {"a gift", POST, "/gifts/@all", {}, "INVALID_TOKEN"},
            {"a greeting", POST, "/teams/@me/greeting", {{"greeting", "bad"}}, "INVALID_TOKEN"},
        });
    }
}

// My own players that the trade screen does not offer: a locked card, one under instruction and a starter. Each is
// named as missing, and nothing is paid or given up.
TEST_F(ForgedRequestsTest, MyPlayersThatTheTradeDoesNotOfferAreNotTraded) {
    std::vector<int> reserves;
    int starter = 0;
    withTeam([&](World& world, Team& team) {
        team.ap = team.cash = 1'000'000;
        Roster& roster = rosterOf(world, team);
        for (const Player& player : roster.players) {
            if (!roster.lineup.includes(player.id)) reserves.push_back(player.id);
        }
        starter = roster.lineup.spIds[0];
        roster.player(reserves[0]).lock = true;
        roster.player(reserves[1]).instructing = true;
    });
    ASSERT_GE(reserves.size(), 5u);
    const auto offering = [&](int player) {
        return Fields{{"playerId1", player},
                      {"playerId2", reserves[2]},
                      {"playerId3", reserves[3]},
                      {"useAp", "true"},
                      {"useCash", "false"},
                      {"usePreserveItem", "false"},
                      {"year00", "1"},
                      {"year05", "1"},
                      {"year10", "1"}};
    };
    expectRefused({
        {"a locked card", POST, "/trade", offering(reserves[0]), "NOT_EXIST_TEAM_PLAYER"},
        {"a player under instruction", POST, "/trade", offering(reserves[1]), "NOT_EXIST_TEAM_PLAYER"},
        {"a starting pitcher", POST, "/trade", offering(starter), "NOT_EXIST_TEAM_PLAYER"},
    });
    // The same trade without them goes through.
    EXPECT_EQ(send(POST, "/trade", offering(reserves[4])).code, "SUCCESS");
}

TEST_F(ForgedRequestsTest, SomebodyElsesPlayersGiftsFriendsClanAndLeagueAreOutOfReach) {
    const std::string theirs = std::to_string(playerIds[0]), theirTeam = std::to_string(other.teamId);
    const std::string missing = "NOT_EXIST_TEAM_PLAYER", notMember = "NOT_CLAN_MEMBER";
    Lineup lineup;
    withTeam([&](World& world, Team& team) { lineup = rosterOf(world, team).lineup; });
    std::string startings;
    for (const auto& [pos, id] : lineup.startings) startings += fmt::format("{}:{},", nameOf(pos), id);
    const auto ids = [](const std::vector<int>& list) { return fmt::format("{},", fmt::join(list, ",")); };
    std::vector<int> theirStarters = lineup.spIds;
    theirStarters[0] = playerIds[0];

    expectRefused({
        {"their player", GET, "/roster/" + theirs, {}, missing},
        {"locking their player", POST, "/roster/" + theirs + "/lock", {{"lock", "true"}}, missing},
        {"releasing their player", POST, "/roster/" + theirs + "/release", {}, missing},
        {"training their player", POST, "/roster/" + theirs + "/train", {{"contact", 1}}, missing},
        {"upgrading their player", POST, "/roster/" + theirs + "/upgrade", {{"useTicket", "false"}}, missing},
        {"their player's skill", POST, "/roster/" + theirs + "/skills/1", {{"ticketNo", 0}}, missing},
        {"healing their player", POST, "/roster/" + theirs + "/recover", {}, missing},
        {"resetting their player", POST, "/roster/" + theirs + "/reset", {}, missing},
        {"their player's strategy", POST, "/roster/" + theirs + "/strategy", {{"strategy", "NORMAL"}}, missing},
        {"their player's instruction", POST, "/instruct/players/" + theirs + "/reset", {}, missing},
        {"trading their players",
         POST,
         "/trade",
         {{"playerId1", playerIds[1]},
          {"playerId2", playerIds[2]},
          {"playerId3", playerIds[3]},
          {"useAp", "false"},
          {"useCash", "false"},
          {"usePreserveItem", "false"}},
         missing},
        {"their pitcher in my line-up",
         POST,
         "/roster/@all",
         {{"startings", startings},
          {"spIds", ids(theirStarters)},
          {"rpIds", ids(lineup.rpIds)},
          {"cpIds", ids(lineup.cpIds)}},
         "INVALID_ROSTER"},
        {"their gift", POST, "/gifts/" + std::to_string(giftId), {}, "CANNOT_RECV_REWARD"},
        {"a friendly with a stranger", POST, "/friends/" + theirTeam + "/play", {}, "NOT_FRIEND"},
        {"accepting a request never sent",
         POST,
         "/friends/requests/" + theirTeam + "/accept",
         {},
         "NOT_EXIST_FRIEND_REQUEST"},
        {"cancelling a request never sent",
         POST,
         "/friends/requests/" + theirTeam + "/cancel",
         {},
         "NOT_EXIST_FRIEND_REQUEST"},
        {"a reward for friends I lack", POST, "/friends/rewards/1", {}, "NOT_ENOUGH_FRIEND"},
        {"managing their clan", GET, "/clan/manage", {}, notMember},
        {"renaming their clan", POST, "/clan/name", {{"clanName", "빼앗은구단"}}, notMember},
        {"closing their clan", POST, "/clan/close", {}, notMember},
        {"kicking their master", POST, "/clan/teams/" + theirTeam + "/kick", {}, notMember},
        {"taking their clan", POST, "/clan/teams/" + theirTeam + "/transfer", {}, notMember},
        {"their clan's greeting", POST, "/clan/greeting", {{"greeting", "안녕"}}, notMember},
        {"their clan's mission", POST, "/clan/mission/goal", {{"missionCode", "WIN"}, {"lv", 1}}, notMember},
        {"their clan's reward", POST, "/clan/activity/reward", {}, notMember},
        {"their league without its password",
         POST,
         "/friendLeagues/" + std::to_string(leagueId) + "/join",
         {{"pwd", "0000"}},
         "INVALID_FRIEND_LEAGUE_PASSWORD"},
        {"ending a league I am not in", POST, "/friendLeagues/@current/finish", {}, "NOT_EXIST_FRIEND_LEAGUE"},
        {"playing a league I am not in", POST, "/friendLeagues/@current/play", {}, "NOT_EXIST_FRIEND_LEAGUE"},
    });
}

TEST_F(ForgedRequestsTest, AmountsOutOfReasonAreRefused) {
    post("/clans/@new", {{"clanName", "우리구단"}, {"stadiumId", 1}});
    const Json board = get("/postings");
    const Json& offer = board["psPlayers"][0];
    const std::string bid =
        fmt::format("/postings/{}/{}/{}/bid", offer["psId"].dump(), offer["psCat"].asString(), offer["slotNo"].dump());
    const std::string mine = "/roster/" + std::to_string(myIds[0]);
    const std::string invalid = "INVALID_PARAMETER";
    std::vector<Case> cases;
    for (const std::string number : {"-1", "-2147483648", "2147483648", "99999999999999999999", "1e3", " 1", "0x1"}) {
        // An id that an int holds is looked for, and not found.
        const auto unknown = [&](const char* code) { return number.starts_with('-') ? code : "INVALID_PARAMETER"; };
        cases.insert(
            cases.end(),
            {
                {"a bid", POST, bid, {{"ap", number}}, invalid},
                {"training points", POST, mine + "/train", {{"contact", number}}, invalid},
                {"a count of friends", POST, "/friends/rewards/" + number, {}, invalid},
                {"a stored roster", POST, "/rosterStorages/" + number + "/save", {}, invalid},
                {"an instruction slot",
                 POST,
                 "/instruct/slots/" + number + "/start",
                 {{"playerId", myIds[0]}, {"stat", "contact"}},
                 invalid},
                {"a skill", POST, mine + "/skills/" + number, {{"ticketNo", 0}}, invalid},
                {"a skill ticket", POST, mine + "/skills/1", {{"ticketNo", number}}, invalid},
                {"a clan mission level",
                 POST,
                 "/clan/mission/goal",
                 {{"missionCode", "POINT"}, {"lv", number}},
                 invalid},
                {"an album year", GET, "/playerAlbum/kia/" + number, {}, invalid},
                {"a friend league", POST, "/friendLeagues/" + number, {{"pwd", "1234"}}, invalid},
                {"a bought item", POST, "/items/" + number + "/buy", {}, unknown("NOT_EXIST_ITEM")},
                {"a mileage item", POST, "/mileageItems/" + number + "/buy", {}, unknown("NOT_EXIST_ITEM")},
                {"a scouting slot", POST, "/scoutingReport/" + number + "/contract", {}, unknown("NOT_EXIST_SR_SLOT")},
                {"a wished card",
                 POST,
                 "/playerAlbum/" + number + "/wish",
                 {{"wish", "true"}},
                 unknown("NOT_EXIST_PLAYER")},
                {"a gift", POST, "/gifts/" + number, {}, unknown("ALREADY_RECV_REWARD")},
                {"a feed's answer", POST, "/feeds/" + number + "/reply/1", {}, unknown("NOT_EXIST_FEED")},
            });
    }
    expectRefused(cases);
}

}  // namespace
}  // namespace server
