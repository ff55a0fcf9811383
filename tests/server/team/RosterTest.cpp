/*
 * Checks which lineups the server accepts, what a deck adds to its players, and who may lock or
 * see what. The fixture's lineup() reads the current lineup as a client sees it and save() sends
 * one back in the request's text form, so a test can start from a valid lineup, change one thing
 * and look at the answer. Ratings are taken from a Squad built in the world and compared with the
 * figures in the replies.
 */
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class RosterTest : public ServerTest {
protected:
    Lineup lineup() {
        Lineup lineup;
        read(get("/roster"), lineup);
        return lineup;
    }

    // Every entry is followed by a comma, the last one too: ids 7 and 9 become "7,9,". The order
    // of the entries is the order in the lineup. Returns the reply's code, as a refusal is often
    // what is expected.
    std::string save(const Lineup& lineup) {
        std::string startings;
        for (const auto& [pos, id] : lineup.startings) startings += fmt::format("{}:{},", nameOf(pos), id);
        const auto list = [](const std::vector<int>& ids) { return fmt::format("{},", fmt::join(ids, ",")); };
        const Fields fields{{"startings", startings},
                            {"spIds", list(lineup.spIds)},
                            {"rpIds", list(lineup.rpIds)},
                            {"cpIds", list(lineup.cpIds)}};
        return send(POST, "/roster/@all", fields).code;
    }
};

TEST_F(RosterTest, OnlyALineupThatCanPlayIsSaved) {
    const Lineup before = lineup();
    // In order: a starter missing, a position filled twice, a pitcher named twice, a player the
    // team does not have, a starter and a reliever exchanged, and a batter and a closer exchanged.
    const std::function<void(Lineup&)> mistakes[] = {
        [](Lineup& lineup) { lineup.startings.pop_back(); },
        [](Lineup& lineup) { lineup.startings[0].pos = lineup.startings[1].pos; },
        [](Lineup& lineup) { lineup.spIds[0] = lineup.spIds[1]; },
        [](Lineup& lineup) { lineup.spIds[0] = 1; },
        [](Lineup& lineup) { std::swap(lineup.spIds[0], lineup.rpIds[0]); },
        [](Lineup& lineup) { std::swap(lineup.startings[0].playerId, lineup.cpIds[0]); },
    };
    for (const auto& mistake : mistakes) {
        // A fresh copy each time, so a lineup is refused for its own mistake and not for an
        // earlier one.
        Lineup wrong = before;
        mistake(wrong);
        EXPECT_EQ(save(wrong), "INVALID_ROSTER") << Json(wrong).dump();
    }

    Lineup changed = before;
    // Whole entries change places, so each batter keeps his position and only the order differs.
    // Relievers and closers may also be exchanged, but one used outside his own pitPos is marked
    // as badBullpen.
    std::swap(changed.startings[0], changed.startings[8]);
    std::swap(changed.rpIds[0], changed.cpIds[0]);
    EXPECT_EQ(save(changed), "SUCCESS");
    EXPECT_EQ(Json(lineup()), Json(changed));
    for (const auto& [id, place] : {std::pair{changed.rpIds[0], "RP"}, {changed.cpIds[0], "CP"}}) {
        const Json pitcher = get(fmt::format("/roster/{}", id));
        EXPECT_EQ(pitcher["badBullpen"].asBool(), pitcher["pitPos"] != Json(place));
    }
}

TEST_F(RosterTest, ADeckRaisesItsMembersInTheFirstTeamAndNeedsEnoughOfThem) {
    const auto deck = [](const char* teamCode, const char* grade) {
        return Fields{{"deckYear", 0}, {"deckTeamCode", teamCode}, {"deckGrade", grade}};
    };
    EXPECT_EQ(send(POST, "/roster/@deck", deck("lg", "S")).code, "INVALID_ROSTER");

    // As each plays today, by id.
    const auto rated = [&] {
        std::map<int, int> overall;
        withTeam([&](World& world, Team& team) {
            // The Squad is built anew on each call, so it rates the players under the deck in
            // force at that moment.
            const Squad squad(world, team);
            for (const RatedPlayer& player : squad.players()) overall[player.own.id] = player.overall;
        });
        return overall;
    };
    const Lineup firstTeam = lineup();
    const std::map<int, int> before = rated();
    const Json roster = post("/roster/@deck", deck("kia", "C"));
    const std::map<int, int> after = rated();
    int raised = 0;
    for (const Json& player : roster["players"].items()) {
        const int id = player["playerId"].asInt();
        // Belonging to the deck's club is not enough: a kia player outside the lineup gets no
        // bonus, and his rating must stay as it was.
        const bool member = player["teamCode"] == Json("kia") && firstTeam.includes(id);
        EXPECT_EQ(player["deckBufStat"].asInt() > 0, member);
        // The bonus goes into the rating in full: 60 with a bonus of 2 becomes 62.
        EXPECT_EQ(after.at(id), before.at(id) + player["deckBufStat"].asInt());
        raised += player["deckBufStat"].asInt();
    }
    const int withDeck = get("/teams/@me")["overall"].asInt();
    // Empty codes take the deck off, and the reply then names the grade with the text "null", not
    // with a null value.
    EXPECT_EQ(post("/roster/@deck", deck("", ""))["deckGrade"], Json("null"));
    // The team's overall is a sum over its players, so it falls by all the bonuses together: nine
    // bonuses of 2 would make 18.
    EXPECT_EQ(get("/teams/@me")["overall"].asInt(), withDeck - raised);
}

TEST_F(RosterTest, OnlyOwnPlayersAreLockedAndOnlyTheOwnInventoryIsShown) {
    const std::string path = fmt::format("/roster/{}", lineup().spIds[4]);
    EXPECT_TRUE(post(path + "/lock", {{"lock", true}})["lock"].asBool());
    EXPECT_TRUE(get(path)["lock"].asBool());
    EXPECT_EQ(send(POST, "/roster/1/lock", {{"lock", true}}).code, "NOT_EXIST_TEAM_PLAYER");

    EXPECT_FALSE(get("/teams/@me")["inventory"].isNull());
    // The new guest is not assigned to `me`, so this is the first user looking at someone else's
    // team.
    EXPECT_TRUE(get(fmt::format("/teams/{}", registerGuest().teamId))["info"]["inventory"].isNull());
}

}  // namespace
}  // namespace server
