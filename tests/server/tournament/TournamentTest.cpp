#include <set>

#include <fmt/format.h>

#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/Wallet.h"
#include "server/tournament/Cup.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class TournamentTest : public ServerTest {
protected:
    // The running tournament is in that phase, which ends `left` from now.
    void move(CupPhase phase, int roundNo = 1, Time left = 30 * kSecond) {
        withTeam([&](World& world, Team&) { moveCup(world, currentCup(world), phase, roundNo, left); });
    }

    void enter() {
        withTeam([](World& world, Team& team) {
            currentCup(world).entries.push_back({.teamId = team.id, .placed = true, .announced = true});
        });
    }

    Json info() { return get("/tournament")["info"]; }

    static std::set<int> slotNos(const Json& info, int roundNo) {
        std::set<int> numbers;
        for (const Json& slot : info["slots"].items()) {
            if (slot["roundNo"].asInt() == roundNo) numbers.insert(slot["slotNo"].asInt());
        }
        return numbers;
    }
};

TEST_F(TournamentTest, AnApplicationWaitsForItsPlaceAndIsPaidForOnce) {
    EXPECT_EQ(info()["type"].asString(), "APPLY");
    move(CupPhase::SecondApplyWait);
    EXPECT_EQ(send(POST, "/tournament/apply").code, "NOT_TOURNAMENT_APPLY_TIME");

    move(CupPhase::FirstApply);
    const int ap = team().ap;
    const Json wait = post("/tournament/apply");
    EXPECT_EQ(wait["applyStatus"].asString(), "WAIT");
    EXPECT_EQ(wait["checkDelay"].asInt(), 2);
    EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT");
    advance(2 * kSecond);
    const Json success = post("/tournament/apply");
    EXPECT_EQ(success["applyStatus"].asString(), "SUCCESS");
    EXPECT_EQ(success["team"]["ap"].asInt(), ap - 1000);
    EXPECT_EQ(success["info"]["currTeamCnt"].asInt(), 1);
    EXPECT_FALSE(success["info"]["applyTime"].asBool());
    EXPECT_EQ(send(POST, "/tournament/apply").code, "CANNOT_TOURNAMENT_APPLY");
    EXPECT_EQ(team().ap, ap - 1000);
}

TEST_F(TournamentTest, ATournamentThatNobodyHasAPlaceInGivesWayToTheNext) {
    move(CupPhase::SecondApply, 1, kSecond);
    const int no = info()["tm"]["no"].asInt();
    advance(2 * kSecond);
    const Json next = info();
    EXPECT_EQ(next["type"].asString(), "APPLY");
    EXPECT_TRUE(next["applyTime"].asBool());
    EXPECT_EQ(next["tm"]["no"].asInt(), no + 1);
}

TEST_F(TournamentTest, WhatATournamentThatEndedUnplayedWasPaidComesBack) {
    // Above the cap, tickets do not refill while the tournament runs out.
    withTeam([](World&, Team& team) { team.tickets.value = 50; });
    move(CupPhase::SecondApply, 1, kSecond);
    const int ap = team().ap;
    EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT");
    advance(2 * kDay);
    // The waiting popup's next question hears that the application failed, and is not taken for a new one.
    EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "FAILED");
    EXPECT_EQ(team().ap, ap);
    withTeam([](World& world, Team& team) { EXPECT_EQ(ticketsOf(world, team).value, 50); });
    EXPECT_EQ(info()["type"].asString(), "APPLY");

    // Placed, but nobody came by while its bracket would have been drawn.
    move(CupPhase::FirstApply);
    post("/tournament/apply");
    advance(2 * kSecond);
    EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "SUCCESS");
    EXPECT_EQ(team().ap, ap - 1000);
    advance(2 * kDay);
    EXPECT_EQ(info()["type"].asString(), "APPLY");
    EXPECT_EQ(team().ap, ap);
}

// At whatever hour a team first looks in, it may apply at once, its first game is played within a quarter of an hour
// and the tournament is over, with its reward to collect, within the hour.
TEST_F(TournamentTest, ATeamThatLooksInAtAnyHourPlaysATournamentThroughWithinTheHour) {
    for (const int hours : {0, 5, 11, 17}) {
        advance(hours * kHour);
        const Time start = now;
        const Json apply = info();
        ASSERT_EQ(apply["type"].asString(), "APPLY") << hours;
        EXPECT_TRUE(apply["applyTime"].asBool()) << hours;
        post("/tournament/apply");
        advance(2 * kSecond);
        ASSERT_EQ(post("/tournament/apply")["applyStatus"].asString(), "SUCCESS") << hours;
        Time firstGame = 0, over = 0;
        while (over == 0 && now < start + 2 * kHour) {
            advance(kMinute);
            const Json state = info();
            const Json* watchable = state.find("resultCheckEnabled");
            if (firstGame == 0 && watchable && watchable->asBool()) firstGame = now;
            if (state["type"].asString() == "RESULT" && state["rewardReceivable"].asBool()) over = now;
        }
        EXPECT_GT(firstGame, 0) << hours;
        EXPECT_LE(firstGame - start, 15 * kMinute) << hours;
        EXPECT_GT(over, 0) << hours;
        EXPECT_LE(over - start, kHour) << hours;
        // Once the reward is collected the next one takes applications.
        post("/tournament/reward");
        const Json next = info();
        EXPECT_EQ(next["type"].asString(), "APPLY") << hours;
        EXPECT_TRUE(next["applyTime"].asBool()) << hours;
    }
}

TEST_F(TournamentTest, ComputerTeamsFillTheBracketWhichIsPlayedRoundByRound) {
    enter();
    move(CupPhase::Playing, 1);
    Json page = info();
    EXPECT_EQ(page["type"].asString(), "ROUND");
    EXPECT_EQ(page["startRoundNo"].asInt(), 1);
    EXPECT_EQ(page["endRoundNo"].asInt(), 1);
    EXPECT_EQ(slotNos(page, 1), (std::set{1, 2, 3, 4, 5, 6, 7, 8}));  // Each half numbers its own.
    const int mySide = page["mySide"].asInt();
    EXPECT_EQ(page["side"].asInt(), mySide);
    EXPECT_FALSE(page["resultCheckEnabled"].asBool());
    const Json other = get("/tournament/rounds/" + std::string(mySide == 0 ? "@sideb" : "@sidea"))["info"];
    EXPECT_EQ(slotNos(other, 1).size(), 8u);

    move(CupPhase::RoundEnd, 1);
    page = info();
    EXPECT_EQ(page["endRoundNo"].asInt(), 2);
    EXPECT_EQ(slotNos(page, 2), (std::set{1, 2, 3, 4}));
    EXPECT_TRUE(page["resultCheckEnabled"].asBool());
    const Json game = get("/tournament/result");
    EXPECT_EQ(game["gameResult"]["gameType"].asString(), "TOURNAMENT");
    EXPECT_FALSE(get("/tournament/result")["gameResult"].isNull());  // It can be watched again.
    EXPECT_EQ(send(POST, "/tournament/poll/1").code, "INVALID_TOURNAMENT_STATUS");

    move(CupPhase::RoundEnd, 3);
    const Json final = info();
    EXPECT_EQ(final["startRoundNo"].asInt(), 4);
    EXPECT_EQ(slotNos(final, 4), (std::set{1, 2}));
    EXPECT_TRUE(final["pollEnabled"].asBool());
    const int votes = final["slots"].items()[0]["pollCnt"].asInt();
    const Json voted = post("/tournament/poll/1")["info"];
    EXPECT_EQ(voted["slots"].items()[0]["pollCnt"].asInt() + voted["slots"].items()[1]["pollCnt"].asInt(),
              votes + final["slots"].items()[1]["pollCnt"].asInt() + 1);
    EXPECT_EQ(send(POST, "/tournament/poll/2").code, "ALREADY_VOTE");

    move(CupPhase::Reward);
    // The guess was right, whoever won.
    withTeam([](World& world, Team& team) {
        Cup& cup = currentCup(world);
        const int maxRoundNo = world.tuning<CupTuning>().maxRoundNo;
        cup.voteOf(team.id)->no = cup.slot(maxRoundNo, 0, 1)->teamId == cup.championId(maxRoundNo) ? 1 : 2;
    });
    const Json result = info();
    EXPECT_EQ(result["type"].asString(), "RESULT");
    EXPECT_TRUE(result["winnerExist"].asBool());
    EXPECT_TRUE(result["applied"].asBool());
    EXPECT_TRUE(result["rewardReceivable"].asBool());
    EXPECT_GE(result["myLastRoundNo"].asInt(), 1);
    EXPECT_FALSE(get("/tournament/final")["gameResult"].isNull());
    const int ap = team().ap;
    EXPECT_GT(post("/tournament/reward")["team"]["ap"].asInt(), ap);
    EXPECT_EQ(send(POST, "/tournament/reward").code, "ALREADY_RECEIVED_REWARD");
    const Json collected = info();
    EXPECT_FALSE(collected["rewardReceivable"].asBool());
    EXPECT_TRUE(collected["pollRewardReceivable"].asBool());
    // With everything collected the next one takes applications. The reward table ends with what the vote pays.
    const int paid = post("/tournament/pollReward")["reward"]["ap"].asInt();
    EXPECT_GT(paid, 0);
    const std::string table = result["rewardDescr"].asString();
    EXPECT_TRUE(table.ends_with(fmt::format("\\n{} AP", fmt::group_digits(paid)))) << table;
    EXPECT_EQ(info()["type"].asString(), "APPLY");
    EXPECT_EQ(info()["tm"]["no"].asInt(), result["tm"]["no"].asInt() + 1);
}

// Each pair's game has a winner, who alone goes on to the pair's slot of the next round, and the final's is champion.
TEST_F(TournamentTest, EachPairSendsItsWinnerAndOnlyItsWinnerOn) {
    enter();
    move(CupPhase::Reward);
    withTeam([](World& world, Team&) {
        Cup& cup = currentCup(world);
        const int maxRoundNo = world.tuning<CupTuning>().maxRoundNo;
        ASSERT_EQ(cup.roundsPlayed, maxRoundNo);
        for (int roundNo = 1; roundNo <= maxRoundNo; ++roundNo) {
            const bool final = roundNo == maxRoundNo;
            // The final's two come one from each half, as its slots 1 and 2.
            std::vector<std::pair<const CupSlot*, const CupSlot*>> pairs;
            if (final) pairs.emplace_back(cup.slot(roundNo, 0, 1), cup.slot(roundNo, 1, 2));
            for (int side = 0; side < 2 && !final; ++side) {
                for (int no = 1; no < 1 << (maxRoundNo - roundNo); no += 2) {
                    pairs.emplace_back(cup.slot(roundNo, side, no), cup.slot(roundNo, side, no + 1));
                }
            }
            for (const auto& [first, second] : pairs) {
                ASSERT_TRUE(first && second) << "round " << roundNo;
                SCOPED_TRACE(fmt::format("round {}, side {}, slots {} and {}", roundNo, first->side, first->slotNo,
                                         second->slotNo));
                const CupSlot& winner = first->status == "WIN" ? *first : *second;
                const CupSlot& loser = first->status == "WIN" ? *second : *first;
                EXPECT_EQ(winner.status, "WIN");
                EXPECT_EQ(loser.status, "LOSE");
                EXPECT_GT(winner.score, loser.score);
                EXPECT_EQ(cup.lastRoundOf(loser.teamId, maxRoundNo), roundNo);
                if (final) {
                    EXPECT_EQ(cup.championId(maxRoundNo), winner.teamId);
                    EXPECT_EQ(cup.lastRoundOf(winner.teamId, maxRoundNo), maxRoundNo + 1);
                    continue;
                }
                const int nextNo = roundNo + 1 == maxRoundNo ? first->side + 1 : (first->slotNo + 1) / 2;
                const CupSlot* next = cup.slot(roundNo + 1, first->side, nextNo);
                ASSERT_TRUE(next);
                EXPECT_EQ(next->teamId, winner.teamId);
            }
        }
    });
}

TEST_F(TournamentTest, TheWaitingRoomPreparesTheNextGameOnlyAndOnce) {
    enter();
    move(CupPhase::Playing, 1);
    const Json feeds = get("/tournament/feeds");
    std::vector<std::string> types;
    for (const Json& feed : feeds.items()) types.push_back(feed["data"]["type"].asString());
    EXPECT_EQ(types, (std::vector<std::string>{"TM_COMPARE", "TM_SP", "TM_OTHER_SP_ASK", "TM_EQUIPMENT", "TM_AROUSAL",
                                               "TEAM_STRATEGY"}));
    EXPECT_EQ(feeds[0]["roundNo"].asInt(), 1);

    withTeam([](World&, Team& team) { team.cash = 100; });
    const int ap = team().ap;
    // A starter who must still rest cannot be named.
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        roster.player(roster.lineup.spIds.at(1)).spState = 1;
    });
    EXPECT_EQ(send(POST, "/tournament/feeds/1/2/2").code, "INVALID_PARAMETER");
    post("/tournament/feeds/1/2/3");
    EXPECT_EQ(send(POST, "/tournament/feeds/1/2/1").code, "ALREADY_REPLY");
    const Json scouted = post("/tournament/feeds/1/3/1");
    EXPECT_EQ(scouted["feeds"][2]["data"]["type"].asString(), "TM_OTHER_SP");
    post("/tournament/feeds/1/4/1");
    post("/tournament/feeds/1/5/1");
    EXPECT_EQ(team().ap, ap - 3000);
    EXPECT_EQ(team().cash, 100 - 5 - 10);
    const Json prepared = get("/tournament/feeds");
    for (const std::size_t no : {1, 3, 4}) EXPECT_EQ(prepared[no].find("data"), nullptr);
    EXPECT_EQ(send(POST, "/tournament/feeds/1/1/1").code, "INVALID_PARAMETER");

    // Its own orders: the roster's stay as they were.
    const int playerId = get("/tournament/roster")["startings"][0]["playerId"].asInt();
    post("/tournament/strategy", {{"strategy", std::to_string(playerId) + "=5,5,5,5,5,5,0|"}});
    bool found = false;
    const Json roster = get("/tournament/roster");
    for (const Json& player : roster["players"].items()) {
        if (player["playerId"].asInt() != playerId) continue;
        found = true;
        EXPECT_EQ(player["strategy"]["bat"].asInt(), 5);
    }
    EXPECT_TRUE(found);
    withTeam([&](World& world, Team& team) { EXPECT_EQ(rosterOf(world, team).player(playerId).strategy.bat, 3); });

    // Once the game is played the round's messages are out of date.
    move(CupPhase::RoundEnd, 1);
    EXPECT_EQ(send(POST, "/tournament/feeds/1/5/1").code, "OLD_TOURNAMENT_FEED");
    withTeam([&](World& world, Team& team) {
        const CupEntry& entry = *currentCup(world).placedEntryOf(team.id);
        EXPECT_EQ(entry.plan.spNo, 2);
        EXPECT_TRUE(entry.plan.aroused);
    });
}

TEST_F(TournamentTest, TheNextTournamentBeginsOnceTheLastIsOver) {
    const Json first = info()["tm"];
    move(CupPhase::Reward, 1, kSecond);
    advance(2 * kSecond);
    const Json next = info();
    EXPECT_EQ(next["type"].asString(), "APPLY");
    EXPECT_EQ(next["tm"]["no"].asInt(), first["no"].asInt() + 1);
    EXPECT_GT(next["tm"]["totalEndDate"].asInt64(), now.load());
    EXPECT_EQ(get("/main")["tm"]["no"].asInt(), next["tm"]["no"].asInt());
}

// A saved game keeps the tournament it had; the timetable may have changed since. Only one whose applications open
// later than a tournament begun now would opens again at once, paying back what its entries paid.
// Games saved before tournaments ran one after another may hold one whose applications the timetable keeps closed
// for hours: opening such a game once opens them, keeping its applicants and what they paid. Later games are never
// changed so, whatever the clock says.
TEST_F(TournamentTest, AGameSavedUnderTheOldTimetableOpensItsApplicationsWhenOpened) {
    struct Case {
        const char* what;
        int savedVersion;
        CupPhase phase;
        Time left;
        bool opened;
    };
    for (const Case& each : {Case{"old, applications 22 hours off", 1, CupPhase::FirstApplyWait, 22 * kHour, true},
                             Case{"old, applications a second off", 2, CupPhase::FirstApplyWait, kSecond, true},
                             Case{"old, applications open", 1, CupPhase::FirstApply, 30 * kSecond, false},
                             Case{"old, between the applications", 1, CupPhase::SecondApplyWait, 30 * kSecond, false},
                             Case{"new, applications 22 hours off", 3, CupPhase::FirstApplyWait, 22 * kHour, false}}) {
        const int ap = team().ap;
        int no = 0, tickets = 0;
        Time start = 0;
        withTeam([&](World& world, Team& team) {
            Cup& cup = currentCup(world);
            moveCup(world, cup, each.phase, 1, each.left);
            cup.entries.push_back(
                {.teamId = team.id, .placed = true, .announced = true, .paid = {.ap = 1000}, .ticketsPaid = 1});
            no = cup.no;
            start = cup.totalStartDate(world.tuning<CupTuning>());
            team.ap -= 1000;
            tickets = ticketsOf(world, team).value -= 1;
        });
        reopenAs(each.savedVersion);

        const Json apply = info();
        EXPECT_EQ(apply["type"].asString(), "APPLY") << each.what;
        EXPECT_EQ(apply["tm"]["no"].asInt(), no) << each.what;
        if (each.opened) {
            EXPECT_EQ(apply["tm"]["totalStartDate"].asInt64(), now.load()) << each.what;
        } else {
            EXPECT_EQ(apply["tm"]["totalStartDate"].asInt64(), start) << each.what;
        }
        EXPECT_EQ(team().ap, ap - 1000) << each.what;
        withTeam([&](World& world, Team& team) {
            EXPECT_EQ(ticketsOf(world, team).value, tickets) << each.what;
            Cup& cup = currentCup(world);
            ASSERT_NE(cup.placedEntryOf(team.id), nullptr) << each.what;
            EXPECT_EQ(cup.placedEntryOf(team.id)->paid.ap, 1000) << each.what;
            std::erase_if(cup.entries, [&](const CupEntry& entry) { return entry.teamId == team.id; });
            earn(team, {.ap = 1000});
            moveCup(world, cup, CupPhase::FirstApply, 1, 30 * kSecond);
        });
    }
}

// An application is settled by when it was made: one made before the start has its place, however late the next
// request comes, also when that one draws the bracket before the wait is over.
TEST_F(TournamentTest, AnApplicationMadeBeforeTheStartKeepsItsPlace) {
    struct Case {
        Time before, askedAfter;
    };
    for (const Case& each : {Case{5 * kSecond, 30 * kSecond}, Case{kSecond, 2 * kSecond}, Case{kSecond, kSecond / 2},
                             Case{kSecond, 9 * kMinute}}) {
        move(CupPhase::SecondApply, 1, each.before);
        ASSERT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT");
        advance(each.before + each.askedAfter);
        const Json answer = post("/tournament/apply");
        EXPECT_EQ(answer["applyStatus"].asString(), "SUCCESS") << each.askedAfter;
        EXPECT_EQ(answer["info"]["type"].asString(), "ROUND") << each.askedAfter;
        EXPECT_NE(answer["info"]["mySide"].asInt(), -1) << each.askedAfter;
        // Paid for, and kept so.
        withTeam([&](World& world, Team& team) {
            EXPECT_EQ(currentCup(world).placedEntryOf(team.id)->paid.ap, 1000) << each.askedAfter;
        });
        // The next one, for the next case.
        move(CupPhase::Reward, 1, kSecond);
        post("/tournament/reward");
        EXPECT_EQ(info()["tm"]["totalStartDate"].asInt64(), now.load());
    }
}

// A tournament that nobody looked in on while its bracket was due is not held. The wait begun in it hears so once,
// with its next question; once the team has seen the next tournament, applying there is a new application.
TEST_F(TournamentTest, AFailureIsHeardOnlyWhereItsApplicationWasMade) {
    for (const bool lookedFirst : {false, true}) {
        move(CupPhase::SecondApply, 1, kSecond);
        const int ap = team().ap;
        ASSERT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT");
        advance(2 * kDay);
        if (!lookedFirst) {
            EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "FAILED");
            EXPECT_EQ(team().ap, ap);
        }
        const Json next = info();
        EXPECT_EQ(next["type"].asString(), "APPLY") << lookedFirst;
        EXPECT_TRUE(next["applyTime"].asBool()) << lookedFirst;
        EXPECT_EQ(team().ap, ap) << lookedFirst;
        EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "WAIT") << lookedFirst;
        advance(2 * kSecond);
        EXPECT_EQ(post("/tournament/apply")["applyStatus"].asString(), "SUCCESS") << lookedFirst;
        EXPECT_EQ(team().ap, ap - 1000) << lookedFirst;
        advance(2 * kDay);
        info();
    }
}

// The request that plays a round counts the messages that the round's game brought.
TEST_F(TournamentTest, TheMainScreenCountsTheFeedOfTheRoundItPlays) {
    enter();
    move(CupPhase::Playing, 1, kSecond);
    EXPECT_EQ(get("/main")["feedBadgeNum"].asInt(), 0);
    advance(2 * kSecond);
    const int count = get("/main")["feedBadgeNum"].asInt();
    EXPECT_GT(count, 0);
    EXPECT_EQ(get("/main")["feedBadgeNum"].asInt(), count);
}

// A bracket once drawn is played through, also when nobody looks in again until long after its end, and what the team
// won waits for it.
TEST_F(TournamentTest, ATournamentLeftAloneIsPlayedThroughAndItsRewardKept) {
    enter();
    move(CupPhase::Playing, 1);
    ASSERT_EQ(info()["type"].asString(), "ROUND");
    advance(2 * kDay);
    EXPECT_EQ(info()["type"].asString(), "APPLY");
    const Json box = get("/gifts");
    int prizes = 0;
    for (const Json& gift : box.items()) {
        if (gift["content"].asString().find("토너먼트") != std::string::npos) ++prizes;
    }
    EXPECT_EQ(prizes, 1);
}

// The next tournament waits only for what the team that looks in has to collect. Whatever another team has not
// collected waits in its gift box.
TEST_F(TournamentTest, ATeamThatNeverCollectsHoldsNoTournament) {
    struct Case {
        const char* what;
        bool askerTookPart, askerCollects;
        bool opens;
    };
    for (const Case& each :
         {Case{"a team that collected", true, true, true}, Case{"a team still to collect", true, false, false},
          Case{"a team that took no part", false, false, true}}) {
        const User asker = me;
        const User absent = registerGuest();
        me = absent;
        enter();
        me = asker;
        if (each.askerTookPart) enter();
        move(CupPhase::Reward);
        // The absent team's guess was right.
        int no = 0;
        withTeam([&](World& world, Team&) {
            Cup& cup = currentCup(world);
            no = cup.no;
            const int maxRoundNo = world.tuning<CupTuning>().maxRoundNo;
            cup.votes.push_back({.teamId = absent.teamId, .no = cup.slot(maxRoundNo, 0, 1)->status == "WIN" ? 1 : 2});
        });
        if (each.askerCollects) post("/tournament/reward");
        const Json state = info();
        EXPECT_EQ(state["type"].asString(), each.opens ? "APPLY" : "RESULT") << each.what;
        EXPECT_EQ(state["tm"]["no"].asInt(), each.opens ? no + 1 : no) << each.what;
        if (each.opens) {
            EXPECT_TRUE(state["applyTime"].asBool()) << each.what;
        }

        me = absent;
        int gifts = 0;
        const Json box = get("/gifts");
        for (const Json& gift : box.items()) {
            const std::string content = gift["content"].asString();
            if (content.find("토너먼트") == std::string::npos && content.find("예측") == std::string::npos) continue;
            ++gifts;
            const int ap = team().ap;
            post("/gifts/" + gift["teamGiftId"].dump());
            EXPECT_GT(team().ap, ap) << each.what;
        }
        EXPECT_EQ(gifts, each.opens ? 2 : 0) << each.what;
        if (!each.opens) {
            // Its own result is still to be had there.
            EXPECT_TRUE(info()["rewardReceivable"].asBool()) << each.what;
            post("/tournament/reward");
            post("/tournament/pollReward");
            me = asker;
            post("/tournament/reward");
            EXPECT_EQ(info()["type"].asString(), "APPLY") << each.what;
        }
        me = asker;
    }
}

}  // namespace
}  // namespace server
