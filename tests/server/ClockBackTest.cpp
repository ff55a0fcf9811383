// Every timetable of the server, with the machine's clock set back while it runs: by hand, or by time sync. Whatever
// phase it is in, nothing paid for is lost, nothing is paid twice, and no wait lasts longer than it would have, while
// the clock stays back or once it has caught up.

#include <fmt/format.h>

#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "server/ladder/Ladder.h"
#include "server/rules/Gifts.h"
#include "server/rules/Wallet.h"
#include "server/tournament/Cup.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ClockBackTest;

/// One phase of one timetable.
struct Timetable {
    const char* name;
    /// Brings the timetable into the phase, paying what it costs.
    void (*reach)(ClockBackTest&);
    /// The requests that settle the timetable, as the client's screens make them.
    void (*look)(ClockBackTest&);
    /// With the clock still back, by as long as the phase's wait: what must have come by then.
    void (*whileBack)(ClockBackTest&);
    /// Once the clock has caught up: what was paid and won, to the timetable's end.
    void (*end)(ClockBackTest&);
};

class ClockBackTest : public ServerTest, public testing::WithParamInterface<std::tuple<Timetable, Time>> {
public:
    using ServerTest::advance;
    using ServerTest::get;
    using ServerTest::now;
    using ServerTest::post;
    using ServerTest::send;
    using ServerTest::team;
    using ServerTest::withTeam;

    // What the team has at the start, and what waits in its gift box.
    int ap0 = 0, cupNo = 0;

    // The team's AP with that of its gifts, which the clock may have sent there.
    int apWithGifts() {
        int ap = 0;
        withTeam([&](World& world, Team& team) {
            ap = team.ap;
            for (const Gift* gift : giftsOf(world, team)) ap += gift->reward.ap;
        });
        return ap;
    }

    int tickets() {
        int value = 0;
        withTeam([&](World& world, Team& team) { value = ticketsOf(world, team).value; });
        return value;
    }

    int energy() {
        int value = 0;
        withTeam([&](World& world, Team& team) { value = energyOf(world, team).value; });
        return value;
    }

    // Energy and tickets: a unit spent comes back within its period, with the clock still back, and all are back an
    // hour on.
    void spendSome(void (*spend)(World&, Team&, int), int amount, int (ClockBackTest::*value)()) {
        withTeam([&](World& world, Team& team) { spend(world, team, amount); });
        value0 = (this->*value)();
    }

    void unitBackWithin(int (ClockBackTest::*value)(), Time period) {
        advance(period);
        EXPECT_EQ((this->*value)(), value0 + 1);
    }

    void fullAnHourOn(int (ClockBackTest::*value)(), int full) {
        advance(kHour);
        EXPECT_EQ((this->*value)(), full);
    }

    // Above the cap, tickets do not refill, so that what a phase paid shows.
    void plentyOfTickets() {
        withTeam([](World& world, Team& team) { ticketsOf(world, team).value = 50; });
    }

    // Tournaments.

    void moveCupTo(CupPhase phase, int roundNo, Time left) {
        withTeam([&](World& world, Team&) { moveCup(world, currentCup(world), phase, roundNo, left); });
    }

    void applyToCup() {
        plentyOfTickets();
        moveCupTo(CupPhase::FirstApply, 1, 30 * kSecond);
        ap0 = apWithGifts();
        cupNo = get("/tournament")["info"]["tm"]["no"].asInt();
        EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT");
    }

    void placeInCup() {
        applyToCup();
        advance(2 * kSecond);
        EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "SUCCESS");
    }

    // Placed, and then in that phase of that round, which ends `left` from now: the tournament's screen is `screen`.
    void placeInCupAt(CupPhase phase, int roundNo, Time left, const char* screen) {
        placeInCup();
        moveCupTo(phase, roundNo, left);
        EXPECT_EQ(cupScreen(), screen);
    }

    std::string cupScreen() { return get("/tournament")["info"]["type"].asString(); }

    // The team is still in the tournament it paid for, or has its place once it is due.
    void stillInCup() {
        withTeam([&](World& world, Team& team) {
            Cup& cup = currentCup(world, &team);
            EXPECT_EQ(cup.no, cupNo);
            const CupEntry* entry = cup.entryOf(team.id);
            ASSERT_NE(entry, nullptr);
            EXPECT_FALSE(entry->failed);
            EXPECT_EQ(entry->paid.ap, 1000);
        });
        EXPECT_EQ(tickets(), 49);
    }

    // Played to its end, the tournament has paid one prize, collected or in the gift box, and kept the fee; or, its
    // bracket never drawn because nobody looked in until after its end, it has paid the fee back.
    void cupPaysOnePrize() {
        advance(10 * kHour);
        get("/tournament");
        std::vector<int> prizes;
        withTeam([&](World& world, Team&) {
            EXPECT_GT(currentCup(world).no, cupNo);
            for (const CupPrize& prize : world.tuning<CupTuning>().rewards) prizes.push_back(prize.reward.ap);
        });
        // Taking part pays what the entry cost, so the ticket tells a refund from a prize.
        const int won = apWithGifts() - (ap0 - 1000);
        if (tickets() == 50) {
            EXPECT_EQ(won, 1000);
        } else {
            EXPECT_EQ(std::ranges::count(prizes, won), 1) << won;
            EXPECT_EQ(tickets(), 49);
        }
    }

    // The challenge and the competition.

    // From the first play request to the game under way.
    void playBout(const std::string& mode) {
        EXPECT_EQ(post(mode + "/play", {{"force", true}, {"isLast", false}})["state"].asString(), "WAIT");
        advance(3 * kSecond);
        EXPECT_EQ(post(mode + "/play", {{"force", true}, {"isLast", false}})["state"].asString(), "PLAYING");
        post(mode + "/loadingComplete");
        EXPECT_EQ(post(mode + "/loadingComplete")["state"].asString(), "TACTIC");
        post(mode + "/tactic", {{"myTacticNo", 1}, {"otherTacticNo", 1}});
    }

    // To that many minutes into the next season of the challenge and the competition.
    void toSeasonMinute(int minutes) {
        const Time season = 7 * kDay;
        advance((now / season + 1) * season + minutes * kMinute - now);
    }

    // With tickets to spare, the game of the mode under way.
    void startBout(const std::string& mode) {
        plentyOfTickets();
        playBout(mode);
    }

    void boutEnds(const std::string& mode) {
        advance(2 * kSecond);
        EXPECT_EQ(get(mode + "/result")["state"].asString(), "FINISHED");
    }

    // The game of the season counts once, and its ticket was spent once.
    void boutCountedOnce(const std::string& mode) {
        EXPECT_EQ(boutsOfSeason(mode), 1);
        EXPECT_EQ(tickets(), 49);
    }

    int boutsOfSeason(const std::string& mode) {
        const Json record = get(mode)["gameInfo"]["record"];
        return record["winCnt"].asInt() + record["drawCnt"].asInt() + record["loseCnt"].asInt();
    }

    // Clan matches.

    void joinComputerClan() {
        withTeam([&](World& world, Team& me) {
            settleClans(world);
            joinClan(world, *world.all<Clan>().front(), me);
        });
        plentyOfTickets();
        EXPECT_EQ(post("/clan/game/play", {{"playForce", "false"}})["type"].asString(), "MATCHING");
    }

    void playClanGame() {
        joinComputerClan();
        advance(4 * kSecond);
        EXPECT_EQ(get("/clan/game")["type"].asString(), "PLAY");
        EXPECT_EQ(post("/clan/game/teams/1")["type"].asString(), "KEY_PLAYER");
        EXPECT_EQ(post("/clan/game/tactics/2")["type"].asString(), "PLAYING");
    }

    // The ladder.

    int ladderGames() {
        int games = 0;
        withTeam([&](World& world, Team&) {
            settleLadder(world);
            for (const LadderEntrant* entrant : world.all<LadderEntrant>())
                games += entrant->winCnt + entrant->drawCnt + entrant->loseCnt;
        });
        return games;
    }

    int ladderGames0 = 0;
    Time refill0 = 0;
    int value0 = 0;
    Json report0;
    int giftId = 0;
};

void nothing(ClockBackTest&) {}

void lookAtCup(ClockBackTest& t) {
    t.get("/tournament");
}

void lookAtTeam(ClockBackTest& t) {
    t.get("/teams/@me");
}

void onePrizePaid(ClockBackTest& t) {
    t.cupPaysOnePrize();
}

void PrintTo(const Timetable& timetable, std::ostream* out) {
    *out << timetable.name;
}

const Timetable kTimetables[] = {
    {"tournamentApplied", [](ClockBackTest& t) { t.applyToCup(); }, lookAtCup,
     [](ClockBackTest& t) {
         t.advance(2 * kSecond);
         EXPECT_EQ(t.post("/tournament/apply")["applyStatus"].asString(), "SUCCESS");
         t.stillInCup();
     },
     onePrizePaid},
    {"tournamentPlaced", [](ClockBackTest& t) { t.placeInCup(); }, lookAtCup, [](ClockBackTest& t) { t.stillInCup(); },
     onePrizePaid},
    {"tournamentRoundPlaying", [](ClockBackTest& t) { t.placeInCupAt(CupPhase::Playing, 1, kMinute, "ROUND"); },
     lookAtCup,
     [](ClockBackTest& t) {
         // The round's games are played when its time is up, a minute on.
         t.advance(kMinute);
         EXPECT_EQ(t.cupScreen(), "ROUND");
         t.withTeam([](World& world, Team&) { EXPECT_EQ(currentCup(world).roundsPlayed, 1); });
         t.stillInCup();
     },
     onePrizePaid},
    {"tournamentRoundOver", [](ClockBackTest& t) { t.placeInCupAt(CupPhase::RoundEnd, 2, kMinute, "ROUND"); },
     lookAtCup,
     [](ClockBackTest& t) {
         EXPECT_EQ(t.cupScreen(), "ROUND");
         t.stillInCup();
     },
     onePrizePaid},
    {"tournamentRewardWaiting", [](ClockBackTest& t) { t.placeInCupAt(CupPhase::Reward, 4, kHour, "RESULT"); },
     lookAtCup,
     [](ClockBackTest& t) {
         // Collected while the clock is back, and once.
         t.post("/tournament/reward");
         EXPECT_NE(t.send(POST, "/tournament/reward").code, "SUCCESS");
     },
     onePrizePaid},

    {"challengeWaitingForAnOpponent",
     [](ClockBackTest& t) {
         t.plentyOfTickets();
         EXPECT_EQ(t.post("/pvp/play", {{"isLast", false}})["state"].asString(), "WAIT");
     },
     [](ClockBackTest& t) { t.get("/pvp"); },
     [](ClockBackTest& t) {
         t.advance(3 * kSecond);
         EXPECT_EQ(t.post("/pvp/play", {{"isLast", false}})["state"].asString(), "PLAYING");
     },
     [](ClockBackTest& t) { EXPECT_EQ(t.tickets(), 49); }},
    {"challengeGamePlaying", [](ClockBackTest& t) { t.startBout("/pvp"); }, [](ClockBackTest& t) { t.get("/pvp"); },
     [](ClockBackTest& t) { t.boutEnds("/pvp"); }, [](ClockBackTest& t) { t.boutCountedOnce("/pvp"); }},
    {"challengeSeasonJustBegun",
     [](ClockBackTest& t) {
         t.toSeasonMinute(1);
         t.startBout("/pvp");
         t.boutEnds("/pvp");
         t.ap0 = t.team().ap;
     },
     [](ClockBackTest& t) { t.get("/pvp"); }, nothing,
     [](ClockBackTest& t) {
         // The season's game counts, and the season is rewarded once, when it ends.
         EXPECT_EQ(t.boutsOfSeason("/pvp"), 1);
         EXPECT_EQ(t.team().ap, t.ap0);
         t.toSeasonMinute(1);
         t.get("/pvp");
         EXPECT_EQ(t.team().ap, t.ap0 + 5000);
     }},
    {"competitionGamePlaying",
     [](ClockBackTest& t) {
         t.toSeasonMinute(25 * 60);
         t.startBout("/competition");
     },
     [](ClockBackTest& t) { t.get("/competition"); }, [](ClockBackTest& t) { t.boutEnds("/competition"); },
     [](ClockBackTest& t) { t.boutCountedOnce("/competition"); }},

    {"ladderRoundsRunning",
     [](ClockBackTest& t) {
         t.ladderGames();
         t.advance(3 * kHour);
         t.ladderGames0 = t.ladderGames();
     },
     [](ClockBackTest& t) { t.ladderGames(); }, nothing,
     // Back where it was, the clock has made no round due.
     [](ClockBackTest& t) { EXPECT_EQ(t.ladderGames(), t.ladderGames0); }},

    {"clanMatchSearching", [](ClockBackTest& t) { t.joinComputerClan(); },
     [](ClockBackTest& t) { t.get("/clan/game"); },
     [](ClockBackTest& t) {
         t.advance(4 * kSecond);
         EXPECT_EQ(t.get("/clan/game")["type"].asString(), "PLAY");
     },
     [](ClockBackTest& t) { EXPECT_EQ(t.tickets(), 49); }},
    {"clanMatchGamePlaying", [](ClockBackTest& t) { t.playClanGame(); }, [](ClockBackTest& t) { t.get("/clan/game"); },
     [](ClockBackTest& t) {
         t.advance(3 * kSecond);
         EXPECT_EQ(t.get("/clan/game")["type"].asString(), "GAME_RESULT");
     },
     [](ClockBackTest& t) { EXPECT_EQ(t.tickets(), 49); }},

    {"clanMatchesOfTheDayPlayed",
     [](ClockBackTest& t) {
         t.joinComputerClan();
         t.withTeam([](World& world, Team& team) {
             ClanMatch& match = world.of<ClanMatch>(team.id);
             match.phase = ClanMatchPhase::None;
             match.matchesToday = clanMatchTuning(world).matchesPerDay;
         });
     },
     [](ClockBackTest& t) { t.get("/clan/game"); },
     // Today's matches stay played however far back the clock goes, and the next day's come once it is that day.
     [](ClockBackTest& t) {
         EXPECT_EQ(t.send(POST, "/clan/game/play", {{"playForce", "false"}}).code, "CLAN_PLAY_TIME_FINISHED");
     },
     [](ClockBackTest& t) {
         EXPECT_EQ(t.send(POST, "/clan/game/play", {{"playForce", "false"}}).code, "CLAN_PLAY_TIME_FINISHED");
         t.advance(kDay);
         EXPECT_EQ(t.post("/clan/game/play", {{"playForce", "false"}})["type"].asString(), "MATCHING");
     }},

    {"energyRefilling", [](ClockBackTest& t) { t.spendSome(spendEnergy, 10, &ClockBackTest::energy); }, lookAtTeam,
     [](ClockBackTest& t) { t.unitBackWithin(&ClockBackTest::energy, 120 * kSecond); },
     [](ClockBackTest& t) { t.fullAnHourOn(&ClockBackTest::energy, 20); }},
    {"ticketsRefilling", [](ClockBackTest& t) { t.spendSome(spendTickets, 3, &ClockBackTest::tickets); }, lookAtTeam,
     [](ClockBackTest& t) { t.unitBackWithin(&ClockBackTest::tickets, 300 * kSecond); },
     [](ClockBackTest& t) { t.fullAnHourOn(&ClockBackTest::tickets, 5); }},

    {"friendLeagueSecondDay",
     [](ClockBackTest& t) {
         t.post("/friendLeagues/@new", {{"typeCode", "BASIC_FREE"}, {"title", "퇴근후 야구"}, {"pwd", ""}});
         t.advance(10 * kMinute);
         EXPECT_TRUE(t.get("/friendLeagues").find("reward"));
         t.advance(20 * kMinute);
         EXPECT_TRUE(t.get("/friendLeagues").find("reward"));
         for (int i = 0; i < 3; ++i) {
             t.post("/friendLeagues/@current/play");
             t.post("/friendLeagues/@current/tactics/1");
         }
         t.value0 = 0;
     },
     [](ClockBackTest& t) { t.value0 += t.get("/friendLeagues").find("reward") != nullptr; },
     // The league day's pack stays taken and its games played while the clock shows an earlier day.
     [](ClockBackTest& t) { EXPECT_EQ(t.send(POST, "/friendLeagues/@current/play").code, "FRIEND_LEAGUE_GAME_LIMIT"); },
     [](ClockBackTest& t) {
         EXPECT_EQ(t.value0, 0);
         EXPECT_EQ(t.send(POST, "/friendLeagues/@current/play").code, "FRIEND_LEAGUE_GAME_LIMIT");
         t.advance(20 * kMinute);
         EXPECT_TRUE(t.get("/friendLeagues").find("reward"));
         EXPECT_FALSE(t.get("/friendLeagues").find("reward"));
         EXPECT_NE(t.send(POST, "/friendLeagues/@current/play").code, "FRIEND_LEAGUE_GAME_LIMIT");
     }},
    {"rouletteSpunOut",
     [](ClockBackTest& t) {
         t.withTeam([](World&, Team& team) { team.ap = 100'000; });
         for (int i = 0; i < 3; ++i) t.post("/ezone");
     },
     [](ClockBackTest& t) { t.get("/shop"); },
     [](ClockBackTest& t) { EXPECT_EQ(t.send(POST, "/ezone").code, "EXCEED_DAILY_EZONE_LIMIT"); },
     [](ClockBackTest& t) {
         EXPECT_EQ(t.send(POST, "/ezone").code, "EXCEED_DAILY_EZONE_LIMIT");
         t.advance(kDay);
         EXPECT_EQ(t.send(POST, "/ezone").code, "SUCCESS");
     }},

    {"attendanceTaken",
     [](ClockBackTest& t) {
         t.post("/teams/@me/attendanceReward");
         t.ap0 = t.team().ap;
     },
     [](ClockBackTest& t) { EXPECT_TRUE(t.post("/teams/@me/attendanceReward").members().empty()); }, nothing,
     [](ClockBackTest& t) {
         EXPECT_EQ(t.team().ap, t.ap0);
         t.advance(kDay);
         EXPECT_FALSE(t.post("/teams/@me/attendanceReward").members().empty());
         EXPECT_TRUE(t.post("/teams/@me/attendanceReward").members().empty());
     }},

    {"scoutingReportStanding", [](ClockBackTest& t) { t.report0 = t.get("/scoutingReport")["report"]; },
     [](ClockBackTest& t) { t.get("/scoutingReport"); },
     [](ClockBackTest& t) {
         // The free report comes no later than a period after the clock went back.
         EXPECT_EQ(t.get("/scoutingReport")["report"]["players"].dump(), t.report0["players"].dump());
         t.advance(kHour);
         EXPECT_NE(t.get("/scoutingReport")["report"]["players"].dump(), t.report0["players"].dump());
     },
     nothing},

    {"giftAboutToExpire",
     [](ClockBackTest& t) {
         t.withTeam([&](World& world, Team& team) { sendGift(world, team, {.content = "clock", .ap = 777}); });
         t.giftId = t.get("/gifts").items().back()["teamGiftId"].asInt();
         t.advance(14 * kDay - kMinute);
         t.ap0 = t.team().ap;
     },
     [](ClockBackTest& t) { t.get("/gifts"); }, nothing,
     [](ClockBackTest& t) {
         t.post(fmt::format("/gifts/{}", t.giftId));
         EXPECT_EQ(t.team().ap, t.ap0 + 777);
         EXPECT_NE(t.send(POST, fmt::format("/gifts/{}", t.giftId)).code, "SUCCESS");
     }},
};

// With the clock set back by `back` while the timetable is in its phase, then again after the phase's own wait, and
// once more when the clock has caught up.
TEST_P(ClockBackTest, NothingPaidIsLostOrPaidTwiceAndNoWaitOutlastsTheClock) {
    const auto& [timetable, back] = GetParam();
    timetable.reach(*this);
    timetable.look(*this);
    const Time reached = now;
    now -= back;
    timetable.look(*this);
    timetable.whileBack(*this);
    timetable.look(*this);
    now = std::max(now.load(), reached);
    timetable.look(*this);
    timetable.end(*this);
}

std::string caseName(const testing::TestParamInfo<std::tuple<Timetable, Time>>& info) {
    const auto& [timetable, back] = info.param;
    return fmt::format("{}_{}MinutesBack", timetable.name, back / kMinute);
}

INSTANTIATE_TEST_SUITE_P(EveryTimetable, ClockBackTest,
                         testing::Combine(testing::ValuesIn(kTimetables), testing::Values(16 * kMinute, kHour, kDay)),
                         caseName);

}  // namespace
}  // namespace server
