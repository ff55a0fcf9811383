#include "server/friendleague/FriendLeagues.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class FriendLeagueTest : public ServerTest {
protected:
    const FriendLeagueTuning& tuning() {
        const FriendLeagueTuning* found = nullptr;
        withTeam([&](World& world, Team&) { found = &world.tuning<FriendLeagueTuning>(); });
        return *found;
    }

    Json create(const std::string& typeCode, const std::string& password = {}) {
        return post("/friendLeagues/@new", {{"typeCode", typeCode}, {"title", "퇴근후 야구"}, {"pwd", password}});
    }

    int leagueIdOf(const Json& reply) { return reply["info"]["league"]["friendLeagueId"].asInt(); }

    std::string path(int leagueId, const std::string& rest = {}) {
        return "/friendLeagues/" + std::to_string(leagueId) + rest;
    }

    // Waits until computer-run teams have filled the places and the league has started.
    // The leagues of the list that people opened, leaving out those of computer-run teams.
    static std::vector<Json> leaguesWithPassword(const Json& list) {
        std::vector<Json> found;
        for (const Json& league : list["leagues"].items()) {
            if (league["hasPassword"].asBool()) found.push_back(league);
        }
        return found;
    }

    Json startedState() {
        advance(tuning().waitMinutes * kMinute);
        return get("/friendLeagues");
    }

    // Of the games between computer-run teams in my league, the last round played and the first not played.
    std::pair<int, int> computerRoundsPlayed() {
        std::pair<int, int> rounds{0, 0};
        withTeam([&](World& world, Team& team) {
            const FriendLeagueRoom& room = world.get<FriendLeagueRoom>(world.of<FriendLeagueMember>(team.id).leagueId);
            for (const Fixture& game : room.fixtures) {
                if (game.involves(team.id)) continue;
                if (game.isFinished()) {
                    rounds.first = std::max(rounds.first, game.roundNo);
                } else if (rounds.second == 0 || game.roundNo < rounds.second) {
                    rounds.second = game.roundNo;
                }
            }
        });
        return rounds;
    }

    // Plays the team's next game with the first key player.
    Json playOne() {
        post("/friendLeagues/@current/play");
        return post("/friendLeagues/@current/tactics/1");
    }
};

// People name their leagues as the computer names its own, each title of its list taken: the computer's leagues that
// hold one give it up, new ones take others, and no two leagues on the list are named alike.
TEST_F(FriendLeagueTest, ComputerLeaguesTakeTitlesThatNoOtherLeagueHolds) {
    const std::vector<std::string> titles = tuning().computerTitles;
    const int computerLeagues = tuning().computerLeagues;
    const auto expectDistinct = [&] {
        me = registerGuest();
        std::set<std::string> listed;
        int computers = 0;
        const Json list = get("/friendLeagues");
        for (const Json& league : list["leagues"].items()) {
            const std::string title = league["title"].asString();
            EXPECT_TRUE(listed.insert(title).second) << title;
            computers += std::find(titles.begin(), titles.end(), title) == titles.end();
        }
        EXPECT_EQ(listed.size(), titles.size() + computerLeagues);
        EXPECT_EQ(computers, computerLeagues);
    };
    ASSERT_EQ(std::ssize(get("/friendLeagues")["leagues"].items()), computerLeagues);
    for (const std::string& title : titles) {
        me = registerGuest();
        const Json created = post("/friendLeagues/@new", {{"typeCode", "BASIC_FREE"}, {"title", title}, {"pwd", ""}});
        EXPECT_EQ(created["info"]["league"]["title"].asString(), title);
    }
    expectDistinct();

    // The computer's leagues are given up, and new ones are opened while people hold every title.
    withTeam([](World& world, Team&) {
        for (FriendLeagueRoom* room : world.all<FriendLeagueRoom>({"open", true})) {
            if (teamOf(world, room->creatorId).computer) room->canceled = true;
        }
    });
    expectDistinct();
}

TEST_F(FriendLeagueTest, APasswordIsCheckedOnLookingAndJoiningAndShownOnlyToWhoeverSentIt) {
    const int ap = team().ap;
    const Json created = create("BASIC_SILVER", "ab12");
    EXPECT_EQ(created["dataType"].asString(), "WAIT");
    EXPECT_EQ(created["info"]["password"].asString(), "ab12");
    EXPECT_EQ(created["team"]["ap"].asInt(), ap - 2000 - 1000 - 500);
    const int leagueId = leagueIdOf(created);
    EXPECT_EQ(get("/friendLeagues")["info"]["password"].asString(), "null");
    withTeam([&](World& world, Team&) {
        const FriendLeagueRoom& room = world.get<FriendLeagueRoom>(leagueId);
        EXPECT_NE(room.passwordHash, "ab12");
        EXPECT_FALSE(room.passwordHash.empty());
    });

    const User opener = me;
    me = registerGuest("lg");
    const std::vector<Json> listed = leaguesWithPassword(get("/friendLeagues"));
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]["friendLeagueId"].asInt(), leagueId);
    EXPECT_EQ(send(POST, path(leagueId), {{"pwd", "zz99"}}).code, "INVALID_FRIEND_LEAGUE_PASSWORD");
    EXPECT_EQ(send(POST, path(leagueId, "/join"), {{"pwd", ""}}).code, "INVALID_FRIEND_LEAGUE_PASSWORD");
    const Json look = post(path(leagueId), {{"pwd", "ab12"}});
    EXPECT_FALSE(look["joined"].asBool());
    EXPECT_EQ(look["password"].asString(), "ab12");

    // Two accounts share the league, and the opener may no longer leave it.
    const Json joined = post(path(leagueId, "/join"), {{"pwd", "ab12"}});
    EXPECT_EQ(joined["dataType"].asString(), "WAIT");
    // In the order they joined.
    ASSERT_EQ(joined["info"]["teams"].items().size(), 2U);
    EXPECT_EQ(joined["info"]["teams"][0]["rank"].asInt(), 1);
    EXPECT_EQ(joined["info"]["teams"][1]["rank"].asInt(), 2);
    EXPECT_EQ(joined["info"]["teams"][1]["teamId"].asInt(), team().id);
    me = opener;
    const Reply refused = send(POST, "/friendLeagues/@current/leave");
    EXPECT_EQ(refused.code, "CANNOT_LEAVE_FRIEND_LEAGUE");
    EXPECT_TRUE(refused.params["creator"].asBool());
}

TEST_F(FriendLeagueTest, FormAndFundsAreCheckedBeforeAnythingIsPaid) {
    const int ap = team().ap;
    EXPECT_EQ(send(POST, "/friendLeagues/@new", {{"typeCode", "BASIC_GOLD"}, {"title", ""}, {"pwd", ""}}).code,
              "INVALID_FRIEND_LEAGUE_TITLE_LENGTH");
    EXPECT_EQ(send(POST, "/friendLeagues/@new", {{"typeCode", "BASIC_GOLD"}, {"title", "리그"}, {"pwd", "12"}}).code,
              "INVALID_FRIEND_LEAGUE_PASSWORD");
    withTeam([](World&, Team& team) { team.ap = 100; });
    EXPECT_EQ(send(POST, "/friendLeagues/@new", {{"typeCode", "BASIC_GOLD"}, {"title", "리그"}, {"pwd", ""}}).code,
              "NOT_ENOUGH_AP");
    withTeam([&](World&, Team& team) { team.ap = ap; });
    create("BASIC_FREE");
    EXPECT_EQ(send(POST, "/friendLeagues/@new", {{"typeCode", "BASIC_FREE"}, {"title", "둘째"}, {"pwd", ""}}).code,
              "CANNOT_JOIN_FRIEND_LEAGUE");
}

TEST_F(FriendLeagueTest, TheOpenerLeavesWhileNoPersonHasJoinedWithTheSponsorAndJoinApButNotTheOpeningFee) {
    const int ap = team().ap;
    const int leagueId = leagueIdOf(create("BASIC_SILVER"));
    const Json left = post("/friendLeagues/@current/leave");
    EXPECT_TRUE(left["creator"].asBool());
    EXPECT_EQ(left["returnAp"].asInt(), 2500);
    EXPECT_EQ(team().ap, ap - 1000);
    // Nothing names a league given up, so it is not kept.
    withTeam([&](World& world, Team&) { EXPECT_EQ(world.find<FriendLeagueRoom>(leagueId), nullptr); });
    const Json list = get("/friendLeagues");
    EXPECT_EQ(list["dataType"].asString(), "LIST");
    for (const Json& league : list["leagues"].items()) EXPECT_NE(league["title"].asString(), "퇴근후 야구");

    // Computer-run teams that have joined keep no opener in.
    create("BASIC_FREE");
    advance(2 * kMinute);
    ASSERT_GT(get("/friendLeagues")["info"]["teams"].items().size(), 1U);
    EXPECT_TRUE(post("/friendLeagues/@current/leave")["creator"].asBool());
    EXPECT_EQ(get("/friendLeagues")["dataType"].asString(), "LIST");
}

TEST_F(FriendLeagueTest, ComputerRunTeamsKeepLeaguesOpenThatAreGivenUpWithoutAPersonInThem) {
    const Json first = get("/friendLeagues");
    const std::size_t kept = first["leagues"].items().size();
    EXPECT_EQ(kept, std::size_t(tuning().computerLeagues));
    EXPECT_EQ(get("/friendLeagues")["leagues"], first["leagues"]);
    const int joinedId = first["leagues"][0]["friendLeagueId"].asInt();
    post(path(joinedId, "/join"), {{"pwd", ""}});

    advance(tuning().waitMinutes * kMinute);
    EXPECT_EQ(get("/friendLeagues")["dataType"].asString(), "MAIN");
    // Somebody else finds neither the started league nor the one given up, but new ones in their places.
    me = registerGuest("lg");
    const Json later = get("/friendLeagues");
    ASSERT_EQ(later["leagues"].items().size(), kept);
    for (const Json& league : later["leagues"].items()) {
        for (const Json& earlier : first["leagues"].items())
            EXPECT_NE(league["friendLeagueId"].asInt(), earlier["friendLeagueId"].asInt());
    }
}

TEST_F(FriendLeagueTest, ALeagueThatCannotFillItsPlacesIsGivenUpAndTheNextListSaysSo) {
    const int ap = team().ap;
    create("BASIC_SILVER");
    // No computer-run team has come before the closing time.
    withTeam([&](World& world, Team& team) {
        FriendLeagueRoom& room = world.get<FriendLeagueRoom>(world.of<FriendLeagueMember>(team.id).leagueId);
        room.computersJoined = world.tuning<FriendLeagueTuning>().computerTeams;
    });
    advance(tuning().waitMinutes * kMinute);
    const Json list = get("/friendLeagues");
    EXPECT_EQ(list["dataType"].asString(), "LIST");
    EXPECT_EQ(list["leaveResult"]["returnAp"].asInt(), 2500);
    EXPECT_TRUE(list["leaveResult"]["creator"].asBool());
    EXPECT_EQ(team().ap, ap - 1000);
    EXPECT_FALSE(get("/friendLeagues").find("leaveResult"));
}

TEST_F(FriendLeagueTest, ARunningLeagueKeepsTheDailyLimitAndHandsOutTheDaysPackOnce) {
    create("BASIC_FREE");
    const Json state = startedState();
    ASSERT_EQ(state["dataType"].asString(), "MAIN");
    EXPECT_TRUE(state.find("reward"));
    EXPECT_FALSE(get("/friendLeagues").find("reward"));
    const Json& info = state["info"];
    EXPECT_EQ(info["teams"].items().size(), 1U + tuning().computerTeams);
    EXPECT_EQ(info["todayGameLimit"].asInt(), 3);
    EXPECT_EQ(info["day"].asInt(), 1);
    EXPECT_TRUE(info.find("homeTeam"));
    // The computer-run teams play their own games of the day's rounds, and no more, while mine are still to come.
    EXPECT_EQ(computerRoundsPlayed(), std::make_pair(3, 4));

    const Json match = post("/friendLeagues/@current/play");
    EXPECT_EQ(match["gameType"].asString(), "FRIEND_LEAGUE");
    EXPECT_EQ(post("/friendLeagues/@current/play")["keyPlayers"], match["keyPlayers"]);
    const Json played = post("/friendLeagues/@current/tactics/1");
    EXPECT_EQ(played["gameResult"]["gameType"].asString(), "FRIEND_LEAGUE");
    EXPECT_EQ(send(POST, "/friendLeagues/@current/tactics/1").code, "INVALID_FRIEND_LEAGUE_STATUS");
    playOne();
    playOne();
    const Json used = get("/friendLeagues")["info"];
    EXPECT_EQ(used["todayGameCnt"].asInt(), 3);
    EXPECT_EQ(send(POST, "/friendLeagues/@current/play").code, "FRIEND_LEAGUE_GAME_LIMIT");

    advance(tuning().dayMinutes * kMinute);
    const Json nextDay = get("/friendLeagues");
    EXPECT_EQ(nextDay["info"]["todayGameCnt"].asInt(), 0);
    EXPECT_EQ(nextDay["info"]["day"].asInt(), 2);
    EXPECT_EQ(computerRoundsPlayed(), std::make_pair(6, 7));
    EXPECT_TRUE(nextDay.find("reward"));
}

// A team's day count, and its pack with it, starts again with every league it enters: after a league whose games it
// played on its first day and whose last pack was that day's, the next one it joins or opens hands out its first day's
// pack and lets it play that day's games.
TEST_F(FriendLeagueTest, TheNextLeagueAfterAFinishedOneHasItsFirstDaysPackAndGames) {
    for (const bool joins : {true, false}) {
        SCOPED_TRACE(joins ? "joined" : "opened");
        me = registerGuest();
        create("BASIC_FREE");
        ASSERT_TRUE(startedState().find("reward"));
        for (int i = 0; i < tuning().todayGameLimit; ++i) playOne();
        // Away for the rest of the league, which the server plays out.
        advance(kDay);
        post("/friendLeagues/@current/finish");
        ASSERT_EQ(get("/friendLeagues")["dataType"].asString(), "LIST");

        if (joins) {
            const Json offered = get("/friendLeagues")["leagues"];
            ASSERT_FALSE(offered.items().empty());
            post(path(offered[0]["friendLeagueId"].asInt(), "/join"), {{"pwd", ""}});
        } else {
            create("BASIC_FREE");
        }
        const Json first = startedState();
        ASSERT_EQ(first["dataType"].asString(), "MAIN");
        EXPECT_EQ(first["info"]["day"].asInt(), 1);
        EXPECT_EQ(first["info"]["todayEndDate"].asInt64(), now + tuning().dayMinutes * kMinute);
        EXPECT_TRUE(first.find("reward"));
        EXPECT_EQ(first["info"]["todayGameCnt"].asInt(), 0);
        EXPECT_TRUE(get("/main")["friendLeagueAvailable"].asBool());
        playOne();
        EXPECT_EQ(get("/friendLeagues")["info"]["todayGameCnt"].asInt(), 1);
    }
}

// A league opened now starts within ten minutes, and a team that watches each of its games, four minutes apiece,
// has played them all within the hour.
TEST_F(FriendLeagueTest, ALeagueOpenedNowIsPlayedThroughWithinTheHour) {
    const Time opened = now;
    create("BASIC_FREE");
    while (get("/friendLeagues")["dataType"].asString() == "WAIT" && now < opened + kHour) advance(kMinute);
    EXPECT_LE(now - opened, 10 * kMinute);
    bool finished = false;
    while (!finished && now < opened + 2 * kHour) {
        const Json info = get("/friendLeagues")["info"];
        finished = info["finished"].asBool();
        if (!finished && info["todayGameCnt"].asInt() < info["todayGameLimit"].asInt()) {
            playOne();
            advance(4 * kMinute);
        } else if (!finished) {
            advance(kMinute);
        }
    }
    EXPECT_TRUE(finished);
    EXPECT_LE(now - opened, kHour);
}

TEST_F(FriendLeagueTest, TheLastGameFinishesTheLeagueWhosePrizeIsPaidOnce) {
    create("BASIC_SILVER");
    startedState();
    int games = 0;
    for (int day = 0; day < 10; ++day) {
        const Json info = get("/friendLeagues")["info"];
        for (int i = info["todayGameCnt"].asInt(); i < info["todayGameLimit"].asInt(); ++i, ++games) playOne();
        if (get("/friendLeagues")["info"]["finished"].asBool()) break;
        advance(tuning().dayMinutes * kMinute);
    }
    EXPECT_EQ(games, tuning().computerTeams);
    const Json schedule = get("/friendLeagues/@current/schedule");
    EXPECT_EQ(schedule["atkGames"].items().size() + schedule["defGames"].items().size(), std::size_t(games));

    const int ap = team().ap;
    const Json result = post("/friendLeagues/@current/finish");
    EXPECT_EQ(result["topRankers"].items().size(), 3U);
    EXPECT_EQ(result["prizes"], Json::parse("[6000,3000,1500]"));
    EXPECT_EQ(team().ap, ap + result["myPrize"].asInt());
    EXPECT_EQ(get("/friendLeagues")["dataType"].asString(), "LIST");
    EXPECT_EQ(send(POST, "/friendLeagues/@current/finish").code, "NOT_EXIST_FRIEND_LEAGUE");
}

// A team that stops playing still has its league end with the schedule's last day: the server plays the games left,
// the table is final and its prize is paid, and looking in every league day and then now and then for a week brings one
// pack a day of the schedule and no more.
TEST_F(FriendLeagueTest, ALeagueEndsWithItsLastDayWhateverIsLeftUnplayed) {
    struct Case {
        const char* what;
        int played;
    };
    for (const Case& c : {Case{"never played", 0}, Case{"played but one", 5}}) {
        SCOPED_TRACE(c.what);
        me = registerGuest();
        create("BASIC_SILVER");
        const Time opened = now;
        Json state = startedState();
        int packs = state.find("reward") != nullptr;
        for (int i = 0; i < c.played; ++i) {
            if (get("/friendLeagues")["info"]["todayGameCnt"].asInt() == tuning().todayGameLimit) {
                advance(tuning().dayMinutes * kMinute);
                packs += get("/friendLeagues").find("reward") != nullptr;
            }
            playOne();
        }
        int days = 0;
        withTeam([&](World& world, Team& team) {
            days = friendLeagueDays(world, world.get<FriendLeagueRoom>(world.of<FriendLeagueMember>(team.id).leagueId));
        });
        EXPECT_GE(days, 2);
        Time endedAt = 0;
        // Every league day for a few hours, and then now and then for the rest of the week.
        for (; now < opened + 7 * kDay; advance(now < opened + 4 * kHour ? tuning().dayMinutes * kMinute : 6 * kHour)) {
            state = get("/friendLeagues");
            ASSERT_EQ(state["dataType"].asString(), "MAIN");
            packs += state.find("reward") != nullptr;
            if (!endedAt && state["info"]["finished"].asBool()) endedAt = now;
        }
        EXPECT_EQ(packs, days);
        EXPECT_GT(endedAt, opened);
        EXPECT_LE(endedAt,
                  opened + tuning().waitMinutes * kMinute + days * tuning().dayMinutes * kMinute + 11 * kMinute);
        const Json info = state["info"];
        EXPECT_EQ(info["totalGameCnt"].asInt(), info["totalGameLimit"].asInt());
        EXPECT_EQ(info["day"].asInt(), days);
        const Json summary = get("/main");
        EXPECT_FALSE(summary.find("friendLeagueAvailable") && summary["friendLeagueAvailable"].asBool());

        const int ap = team().ap;
        const Json result = post("/friendLeagues/@current/finish");
        int rank = 0;
        for (const Json& line : info["teams"].items()) {
            if (line["teamId"].asInt() == me.teamId) rank = line["rank"].asInt();
        }
        const std::vector<int> prizes{6000, 3000, 1500};
        EXPECT_EQ(result["myPrize"].asInt(), rank <= 3 ? prizes[rank - 1] : 0);
        EXPECT_EQ(team().ap, ap + result["myPrize"].asInt());
    }
}

// Every ten minutes the computer gives up the leagues that nobody joined and opens new ones, which share a few
// computer-run teams: a week of visits to the list leaves as many teams and leagues as a day does.
TEST_F(FriendLeagueTest, AWeekOfVisitsToTheListKeepsTheLeaguesAndTheirTeamsFew) {
    // Computer-run teams, and leagues waiting to start; none that was given up is kept.
    const auto count = [&] {
        std::pair<std::size_t, std::size_t> teamsAndLeagues;
        withTeam([&](World& world, Team&) {
            teamsAndLeagues.first = world.ids<Team>({"computer", true}).size();
            for (const FriendLeagueRoom* room : world.all<FriendLeagueRoom>()) {
                EXPECT_FALSE(room->canceled);
                teamsAndLeagues.second += !room->started;
            }
        });
        return teamsAndLeagues;
    };
    // With a pool of one team a strength, the leagues make the few more that they need, since none holds a team twice.
    for (const int pool : {1, tuning().computerPool}) {
        SCOPED_TRACE(pool);
        withTeam([&](World& world, Team&) {
            FriendLeagueTuning changed = world.tuning<FriendLeagueTuning>();
            changed.computerPool = pool;
            world.setTuning(changed);
        });
        me = registerGuest();
        const std::size_t others = count().first;
        const Time start = now;
        for (; now < start + kDay; advance(11 * kMinute)) get("/friendLeagues");
        const auto [dayTeams, dayLeagues] = count();
        for (; now < start + 7 * kDay; advance(11 * kMinute)) get("/friendLeagues");
        const auto [weekTeams, weekLeagues] = count();
        EXPECT_EQ(weekTeams, dayTeams);
        EXPECT_LE(weekTeams - others, std::size_t(pool * (tuning().computerTeams + 1)));
        EXPECT_EQ(weekLeagues, std::size_t(tuning().computerLeagues));
        EXPECT_EQ(dayLeagues, weekLeagues);

        const Json offered = get("/friendLeagues")["leagues"];
        post(path(offered[0]["friendLeagueId"].asInt(), "/join"), {{"pwd", ""}});
        const Json teams = startedState()["info"]["teams"];
        std::set<int> distinct;
        for (const Json& line : teams.items()) distinct.insert(line["teamId"].asInt());
        EXPECT_EQ(distinct.size(), std::size_t(1 + tuning().computerTeams + 1));
    }
}

// Leagues that wait at the same time share the pool's computer-run teams: with one a strength, two people's leagues
// opened together, whose owners look in every minute, take the same teams and make no more.
TEST_F(FriendLeagueTest, LeaguesWaitingAtOnceShareThePoolsTeams) {
    withTeam([&](World& world, Team&) {
        FriendLeagueTuning changed = world.tuning<FriendLeagueTuning>();
        changed.computerPool = 1;
        world.setTuning(changed);
    });
    std::vector<User> people;
    for (int i = 0; i < 2; ++i) {
        people.push_back(me = registerGuest());
        create("BASIC_FREE");
    }
    for (int minute = 0; minute <= tuning().waitMinutes; ++minute) {
        advance(kMinute);
        for (const User& person : people) {
            me = person;
            get("/friendLeagues");
        }
    }
    std::vector<std::set<int>> computers;
    for (const User& person : people) {
        me = person;
        const Json state = get("/friendLeagues");
        ASSERT_EQ(state["dataType"].asString(), "MAIN");
        computers.emplace_back();
        for (const Json& line : state["info"]["teams"].items()) {
            const int teamId = line["teamId"].asInt();
            if (teamId != people[0].teamId && teamId != people[1].teamId) computers.back().insert(teamId);
        }
    }
    EXPECT_EQ(computers[0].size(), std::size_t(tuning().computerTeams));
    EXPECT_EQ(computers[0], computers[1]);
}

}  // namespace
}  // namespace server
