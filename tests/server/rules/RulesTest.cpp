/*
 * Holds the game's rules to worked cases: cards and draws, line-ups, condition, energy, payments,
 * rewards, experience and the JSON made from them. Most tests run inside withTeam, which hands
 * over the world and a team to change in place, and call the rules directly; the energy test also
 * asks a route for the figure. What one withTeam block changes is still there for the next in the
 * same test, so their order matters. The two Records tests need no world and work on bare counts.
 */
#include "server/base/Script.h"
#include "server/base/Secrets.h"
#include "server/base/Text.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Items.h"
#include "server/rules/Lineups.h"
#include "server/rules/Records.h"
#include "server/rules/Reward.h"
#include "server/rules/Scripts.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/WireGames.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

using RulesTest = ServerTest;

TEST_F(RulesTest, TheCatalogueIsTheOneThatSavedGamesReferTo) {
    withTeam([](World& world, Team&) {
        std::string summary;
        std::set<CardType> types;
        for (const Card& card : catalogue(world).cards()) {
            // The digest covers these four values in catalogue order, so a card that is added,
            // moved, renamed or rated anew changes it. The type is not part of it and is counted
            // apart.
            summary += fmt::format("{} {} {} {};", card.id, card.name, nameOf(card.role), card.overall);
            types.insert(card.type);
            // Addresses are compared, not values: find must return the catalogue's own card, not a
            // copy.
            ASSERT_EQ(catalogue(world).find(card.id), &card);
        }
        EXPECT_EQ(types.size(), 4u);
        EXPECT_EQ(hashSecret(summary).substr(0, 16), "a8121ca0b7877bae");
    });
}

TEST_F(RulesTest, ADrawKeepsToItsFilterAndWidensOnlyTheOverall) {
    withTeam([](World& world, Team&) {
        const CardFilter filter{.minOverall = 60, .maxOverall = 64, .roles = {Role::CP}, .years = {1999}};
        // Draws are random, so one that fits proves little; twenty are tried.
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(filter.matches(drawCard(world, filter)));
        // The type must hold even where the limit on the overall has to give way.
        EXPECT_EQ(drawCard(world, {.maxOverall = 45, .types = {CardType::Monster}}).type, CardType::Monster);
        // No widening of the overall brings a card of the year 1900, so the draw throws rather
        // than return a card of another year.
        EXPECT_THROW(drawCard(world, {.years = {1900}}), std::logic_error);
    });
}

TEST_F(RulesTest, ComputerTeamsAreValidAndAsStrongAsAsked) {
    withTeam([](World& world, Team&) {
        for (int strength = 45; strength <= 105; strength += 10) {
            const Team& team = makeComputerTeam(world, strength);
            const Squad squad(world, team);
            EXPECT_TRUE(isValidLineup(world, team, squad.lineup()));
            // Divided by 19, the squad's overall is on the scale of the strength asked for: at 45
            // it must lie between 42 and 48.
            EXPECT_NEAR(squad.overall() / 19.0, strength, 3);
        }
    });
}

TEST_F(RulesTest, TheAutomaticLineupRestsTheInjuredAndKeepsTheLimits) {
    withTeam([](World& world, Team& team) {
        // These tempt the choice to break the limits: a pile of season cards, then below all the
        // cards of the person who is the ace, of whom a valid line-up cannot take several.
        for (int i = 0; i < 12; ++i) acquireCard(world, team, drawCard(world, {.types = {CardType::Season}}));
        Roster& roster = rosterOf(world, team);
        const Card& ace = cardOf(world, roster.lineup.spIds[0]);
        for (const Card& card : catalogue(world).cards()) {
            if (card.personId == ace.personId) acquireCard(world, team, card);
        }
        const int injured = roster.lineup.cpIds[0];
        // The injury has to be set before autoLineup runs, as the choice is made from the roster
        // as it stands at the call.
        roster.player(injured).injuryState = 2;

        const Lineup lineup = autoLineup(world, team, roster.lineup);
        EXPECT_TRUE(isValidLineup(world, team, lineup));
        EXPECT_FALSE(lineup.includes(injured));
        // The old line-up still has the injured closer and none of the new cards, so a choice that
        // merely stayed valid would not pass.
        EXPECT_GT(Squad(world, team, lineup).overall(), Squad(world, team).overall());
    });
}

// Whoever the roster holds, a place goes to one who plays it, while one who does is fit and free: not playing, or
// playing out of his own position. The designated hitter is a catcher only when nobody else is left.
TEST_F(RulesTest, TheAutomaticLineupFieldsEachPlaceWithOneWhoPlaysIt) {
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        // A slugger of first base and a second baseman stronger than any shortstop, as rosters soon have.
        acquireCard(world, team, drawCard(world, {.minOverall = 84, .types = {CardType::Normal}, .roles = {Role::B1}}));
        acquireCard(world, team, drawCard(world, {.minOverall = 80, .types = {CardType::Normal}, .roles = {Role::B2}}));
        acquireCard(world, team, drawCard(world, {.minOverall = 70, .types = {CardType::Normal}, .roles = {Role::C}}));
        // Each round checks a line-up against the whole roster, then adds five cards and hurts one
        // starter, so the next choice starts from a different roster.
        for (int round = 0; round < 6; ++round) {
            const Lineup lineup = autoLineup(world, team, roster.lineup);
            ASSERT_TRUE(isValidLineup(world, team, lineup));
            // One person may have several cards. Persons tells whether somebody is in the line-up
            // under any card, placeOf where a certain card plays.
            std::set<int> persons;
            std::map<int, Position> placeOf;
            for (const Starter& starter : lineup.startings) {
                persons.insert(cardOf(world, starter.playerId).personId);
                placeOf[starter.playerId] = starter.pos;
            }
            // The designated hitter has no role of his own, so whoever bats there counts as free
            // to take a place in the field.
            const auto playsOwnPlace = [&](int playerId) {
                const auto found = placeOf.find(playerId);
                return found != placeOf.end() && found->second != Position::DH &&
                       roleAt(found->second) == cardOf(world, playerId).role;
            };
            for (const Starter& starter : lineup.startings) {
                const Card& card = cardOf(world, starter.playerId);
                for (const Player& other : roster.players) {
                    const Card& spare = cardOf(world, other.id);
                    // A man on the bench is not free while another card of the same person plays,
                    // since the two could not be fielded together. A starter out of his own
                    // position is free, as moving him may put him right.
                    const bool free =
                        !playsOwnPlace(other.id) && (placeOf.contains(other.id) || !persons.contains(spare.personId));
                    // The starter himself may get past this line when he is out of position. That
                    // does no harm: both checks below need two men of different roles.
                    if (other.injuryState > 0 || !free || !spare.canPlay(starter.pos)) continue;
                    if (starter.pos == Position::DH) {
                        // A spare who already plays elsewhere does not count here, because taking
                        // him as the hitter would open the place he leaves.
                        EXPECT_FALSE(card.role == Role::C && spare.role != Role::C && !placeOf.contains(other.id))
                            << round << ": catcher " << card.name << " bats for " << spare.name;
                    } else {
                        // Strength plays no part: a starter out of his role is wrong as soon as a
                        // fit and free man of that role exists, however weak.
                        EXPECT_FALSE(card.role != roleAt(starter.pos) && spare.role == roleAt(starter.pos))
                            << round << ": " << card.name << " (" << nameOf(card.role) << ") plays "
                            << nameOf(starter.pos) << " before " << spare.name;
                    }
                }
            }
            for (int i = 0; i < 5; ++i) {
                // Newcomers get better by the round, from at least 60 in the first to at least 65
                // in the second and so on, which keeps pressing on the places already filled.
                acquireCard(world, team, drawCard(world, {.minOverall = 60 + 5 * round, .types = {CardType::Normal}}));
            }
            // One of his own position hurt each time: the next best takes the place.
            roster.player(lineup.startings[static_cast<std::size_t>(round)].playerId).injuryState = 1;
        }
    });
}

// With every shortstop hurt, the place goes to a weaker man from the bench who can play it, not to the regular
// second baseman, whose own place would then go to somebody worse.
TEST_F(RulesTest, TheAutomaticLineupMovesARegularOnlyWhenTheBenchCannotFillThePlace) {
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        std::set<int> persons;
        const Card* second = nullptr;
        for (Player& player : roster.players) {
            const Card& card = cardOf(world, player.id);
            persons.insert(card.personId);
            // Benched shortstops are hurt too, so nobody fit on the roster has the place as his
            // own role.
            if (card.role == Role::SS) player.injuryState = 1;
            // Keeps the strongest second baseman, the one expected to stay at his place.
            if (card.role == Role::B2 && (!second || card.overall > second->overall)) second = &card;
        }
        // Were he unable to play shortstop, leaving him at second base would prove nothing.
        ASSERT_TRUE(second && second->canPlay(Position::SS));
        const Card* spare = nullptr;
        for (const Card& card : catalogue(world).cards()) {
            // The spare is more than 10 weaker than the second baseman, so a choice by strength at
            // shortstop alone would move the regular. His person must be new to the roster, or
            // another card of his could keep him out.
            if (card.type == CardType::Normal && card.role != Role::SS && card.canPlay(Position::SS) &&
                card.overall < second->overall - 10 && !persons.contains(card.personId)) {
                spare = &card;
                break;
            }
        }
        ASSERT_TRUE(spare);
        acquireCard(world, team, *spare);

        const Lineup lineup = autoLineup(world, team, roster.lineup);
        std::map<Position, int> atPlace;
        for (const Starter& starter : lineup.startings) atPlace[starter.pos] = starter.playerId;
        // A place that nobody holds reads as 0 from the map and fails the comparison, so no
        // separate check is needed.
        EXPECT_EQ(atPlace[Position::SS], spare->id);
        EXPECT_EQ(atPlace[Position::B2], second->id);
    });
}

// A team that can field no valid line-up at all, as when the limit on season cards is lowered below the closer it
// holds and nobody else is left for the bullpen: an event's line-up that loses a starter becomes the main one,
// turning as the event's did.
TEST_F(RulesTest, WithNoValidLineupLeftAnEventsLineupBecomesTheMainOneInItsRotation) {
    // The steps build on each other: first a main line-up with a season closer whom nobody can
    // replace, then a limit that forbids him, then an event's line-up that loses a starter.
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        Lineup& main = roster.lineup;
        const Card& closer = drawCard(world, {.types = {CardType::Season}, .roles = {Role::CP}});
        acquireCard(world, team, closer);
        main.cpIds = {closer.id};
        // Leaves the starters, and of the other pitchers just those in the main line-up, which now
        // has the new closer alone in cpIds.
        std::erase_if(roster.players, [&](const Player& player) {
            const Card& card = cardOf(world, player.id);
            return card.isPitcher() && card.role != Role::SP && !main.includes(player.id);
        });
        // The constants are copied, changed and set back as a whole. With a limit of 0 the
        // closer's season card alone makes a line-up invalid.
        Constants constants = world.tuning<Constants>();
        constants.maxRosterSeasonPlayer = 0;
        world.setTuning(constants);

        int reserve = 0;
        for (const Player& player : roster.players) {
            if (cardOf(world, player.id).role == Role::SP && !main.includes(player.id)) reserve = player.id;
        }
        ASSERT_NE(reserve, 0);
        // A copy, so that main stays as it was. Were its starters A B C D E and the reserve R, the
        // event's would be A R C D E and, after the turn by two places, C D E A R.
        Lineup event = main;
        const int benched = event.spIds[1];
        event.spIds[1] = reserve;
        std::ranges::rotate(event.spIds, event.spIds.begin() + 2);
        event.nextSpNo = 3;
        // Comes after the event's line-up is built, so that the line-up names a man whom the team
        // no longer has.
        std::erase_if(roster.players, [&](const Player& player) { return player.id == reserve; });

        // Main's own men in the event's order: with the letters above C D E A B, where the benched
        // B stands in the place of R.
        Lineup expected = main;
        expected.spIds = event.spIds;
        *std::ranges::find(expected.spIds, reserve) = benched;
        expected.nextSpNo = 3;
        const Lineup kept = lineupWithout(world, team, event);
        EXPECT_EQ(kept.playerIds(), expected.playerIds());
        // The ids do not tell whose turn it is, so the next starter is compared apart.
        EXPECT_EQ(kept.nextSpNo, 3);
    });
}

TEST_F(RulesTest, TheWorstPartOfAPlayersConditionDecides) {
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        Player& ace = roster.player(roster.lineup.spIds[0]);
        const int printed = cardOf(world, ace.id).overall;
        // Builds a new Squad at each call, so that it sees the change just made to the ace, and
        // returns the distance from the overall on his card.
        const auto bonus = [&] { return Squad(world, team).player(ace.id).overall - printed; };
        EXPECT_EQ(bonus(), 0);
        ace.feeling = Feeling::Great;
        EXPECT_EQ(bonus(), 4);
        ace.tiredness = 60;
        // He still feels great, so adding the two up would give 0 if tiredness alone costs 4. The
        // worse one counts by itself.
        EXPECT_EQ(bonus(), -4);
        ace.injuryState = 1;
        // A quarter of the card's overall, with halves rounded away from zero: for 90, 22.5
        // becomes 23 and the bonus -23.
        EXPECT_EQ(bonus(), -std::lround(printed / 4.0));
    });
}

TEST_F(RulesTest, TheScriptsAgreeWithTheDataFiles) {
    withTeam([](World& world, Team& team) {
        for (const Item& item : world.tuning<Items>().items) {
            if (!item.isEquipment()) continue;
            // Replaces all that the team wears, so the stats come from this item alone and cannot
            // be hidden by another's.
            team.equipped = {{item.category, item.code}};
            EXPECT_NE(Squad(world, team).itemStats(), Stats{}) << item.code;
        }

        Script decks(world.site().assetDir / "script/deck.lua", Json::object());
        for (const Club& club : world.tuning<Clubs>().clubs) {
            const std::string deckName = decks.call("getDeckInfo", {nullptr, club.code, "C"})[1].asString();
            // The first word of the deck's name must be the last word of the club's.
            EXPECT_EQ(split(deckName, ' ').front(), split(club.name, ' ').back());
        }

        // Two pointers to one and the same card, which is enough for the odds.
        const std::vector offered(2, &drawCard(world, {.types = {CardType::Monster}}));
        const TradeOdds plain = tradeOdds(world, offered, false, false);
        EXPECT_LT(plain.minOverall, plain.maxOverall);
        EXPECT_GT(plain.monsterProb, 0);
        // The two calls differ in the last flag alone, so the rise comes from it.
        EXPECT_GT(tradeOdds(world, offered, false, true).specialProb, plain.specialProb);
    });
}

TEST_F(RulesTest, EnergyRefillsByWholePeriodsUpToItsCap) {
    // Moves the clock first and then reads the energy through the route, so the spans add up from
    // one call to the next.
    const auto energyAfter = [&](Time span) {
        advance(span);
        return get("/teams/@me")["team"]["energy"].asInt();
    };
    withTeam([](World& world, Team& team) { spendEnergy(world, team, 5); });
    // The figures fit a full 20, less the 5 spent, with one point back every two minutes: two
    // whole periods in five minutes make 17. The odd minute is not lost, as one minute more makes
    // 18.
    EXPECT_EQ(energyAfter(5 * kMinute), 17);
    EXPECT_EQ(energyAfter(kMinute), 18);
    EXPECT_EQ(energyAfter(kHour), 20);

    withTeam([](World& world, Team& team) { extendEnergy(world, team, 7 * kMinute); });
    // The extension lifts the cap for 7 minutes, which hold three whole periods: 20 becomes 23.
    // The rest of the hour adds nothing, but does not take the surplus away either.
    EXPECT_EQ(energyAfter(kHour), 23);
    EXPECT_EQ(team().energy.refillTime, 0);
}

TEST_F(RulesTest, WhatCannotBePaidIsRefusedWithWhatTheClientOffersNext) {
    withTeam([](World& world, Team& team) {
        // One more than the team has is the smallest price that must be refused.
        EXPECT_EQ(refusalOf([&] { pay(world, team, {.ap = team.ap + 1}); }), "NOT_ENOUGH_AP");
        EXPECT_EQ(refusalOf([&] { pay(world, team, {.cash = team.cash + 1}); }), "NOT_ENOUGH_CASH");
        addItem(world, team, "TICKET_1", 2);
        // Caught by hand because the parameters matter as well as the code. FAIL is reached only
        // when nothing is thrown.
        try {
            spendTickets(world, team, 6);
            FAIL();
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.code, "NOT_ENOUGH_TICKET");
            EXPECT_EQ(refusal.params["items"][0]["itemAttrCode"], Json("TICKET_1"));
            EXPECT_EQ(refusal.params["ownItems"]["TICKET_1"], Json(2));
        }
    });
}

TEST_F(RulesTest, CopiesOfACardUpgradeItAndThenBecomeAp) {
    withTeam([](World& world, Team& team) {
        const Card& card = drawCard(world, {.types = {CardType::Monster}});
        const int ap = team.ap;
        // Seven copies in one grant: the first is new, the next five add 3 each, up to 15, and the
        // seventh is paid out. Hence entry 5 goes from 12 to 15 and entry 6 is the refund.
        const Receipt receipt = grant(world, team, {.cardIds = std::vector(7, card.id)});
        EXPECT_EQ(receipt.playerGets[0]["type"], Json("NEW"));
        EXPECT_EQ(receipt.playerGets[5]["oldPlayer"]["upgradeStat"], Json(12));
        EXPECT_EQ(receipt.playerGets[5]["newPlayer"]["upgradeStat"], Json(15));
        EXPECT_EQ(receipt.playerGets[6]["type"], Json("REFUND"));
        // The team's AP must be read before the grant, as the refund is paid within it.
        EXPECT_EQ(receipt.playerGets[6]["refundAp"], Json(team.ap - ap));
        // The client adds a refund when it shows the card, so the receipt must not count it too.
        EXPECT_EQ(receipt.ap, 0);
    });
}

TEST_F(RulesTest, AYearChoiceNeedsThreeGroupsAndBindsTheDraw) {
    withTeam([](World& world, Team& team) {
        const Reward reward{.players = std::vector<CardFilter>(15), .chooseYears = true};
        // A group sent as "0" is not chosen, so this makes two groups, one short of the three
        // needed.
        Request request{.fields = {{"year90", "1"}, {"year95", "1"}, {"year00", "0"}}};
        EXPECT_EQ(refusalOf([&] { grant(world, team, reward, request); }), "INVALID_PLAYER_YEAR_OPTION");
        request.fields["year10"] = "1";
        for (const Json& playerGet : grant(world, team, reward, request).playerGets) {
            // The groups chosen are now 90, 95 and 10, so the years 2000 to 2009 must not turn up
            // in any of the fifteen draws.
            const int year = playerGet["player"]["year"].asInt();
            EXPECT_TRUE(year < 2000 || year >= 2010) << year;
        }
    });
}

TEST_F(RulesTest, ExperienceCarriesOverUpToTheTopLevel) {
    withTeam([](World& world, Team&) {
        Player player = newPlayer(world, drawCard(world, {.types = {CardType::Normal}}));
        // The first two levels take 300 together, and the 50 left over count towards the third.
        EXPECT_EQ(gainExp(world, player, 350), 2);
        EXPECT_EQ(player.exp, 50);
        gainExp(world, player, 1000000);
        // However much experience comes in, the points stop at 9 once the top level is reached.
        EXPECT_EQ(player.unspentPoints(), 9);
    });
}

TEST_F(RulesTest, GameHeadersNameTheBattersAndWhoseTurnItIsToPitch) {
    withTeam([](World& world, Team& team) {
        Lineup& lineup = rosterOf(world, team).lineup;
        // Set before the squads are built from the line-up. Counting from 0, it points to the
        // fourth starter, spIds[3].
        lineup.nextSpNo = 3;
        const Squad home(world, team), away(world, makeComputerTeam(world, 60));
        const KeyPlayers keyPlayers{{lineup.spIds[3], {"완투", "끝까지 던집니다."}}};

        const Json header = gameInfoJson("LEAGUE", home, away);
        // Entries 0 to 8 are the batters, so the pitcher is entry 9.
        EXPECT_EQ(header["homePlayers"][9]["name"], Json(cardOf(world, lineup.spIds[3]).name));
        EXPECT_EQ(header["awayPlayers"][0]["pos"], Json(away.lineup().startings[0].pos));
        const Json tactics = tacticInfoJson(world, "PVP", home, away, keyPlayers, {}, true, world.now);
        // The home side's key player is the pitcher whose turn it is, so its first tactic must
        // name the same id as entry 9.
        EXPECT_EQ(tactics["homeTactics"][0]["first"], tactics["homePlayers"][9]["playerId"]);
        // With a time already a minute past, the timeout stops at 0 and does not turn negative.
        EXPECT_EQ(ladderMatchJson(world, "LADDER", home, away, keyPlayers, world.now - kMinute)["tacticTimeout"],
                  Json(0));
    });
}

// A card's real season is what its profile shows, the same for every player: a few cards across the roles, from
// the weakest batters to the best pitcher, whose earned runs stand at the floor that the best are held to.
TEST_F(RulesTest, ARealSeasonFollowsTheCardsRatings) {
    // Takes the counts and works out the average, 36 / 172 for the first card. The pitching fields
    // must be there too, as zeros.
    const auto batting = [](int id, int g, int ab, int hit, int hr, int rbi, int sb) {
        return Json{{"playerId", id}, {"batG", g},     {"batAvg", static_cast<double>(hit) / ab},
                    {"batAb", ab},    {"batHit", hit}, {"batHr", hr},
                    {"batRbi", rbi},  {"batSb", sb},   {"pitG", 0},
                    {"pitEra", 0.0},  {"pitIp", 0},    {"pitW", 0},
                    {"pitL", 0},      {"pitH", 0},     {"pitS", 0},
                    {"pitK", 0},      {"pitBb", 0}};
    };
    // Innings are counted in outs, three to an inning, hence the 27 for nine innings: 25 earned
    // runs in 572 outs give 25 * 27 / 572, about 1.18.
    const auto pitching = [](int id, int g, int ip, int er, int w, int l, int h, int s, int k, int bb) {
        return Json{{"playerId", id}, {"batG", 0},   {"batAvg", 0.0}, {"batAb", 0}, {"batHit", 0},
                    {"batHr", 0},     {"batRbi", 0}, {"batSb", 0},    {"pitG", g},  {"pitEra", er * 27.0 / ip},
                    {"pitIp", ip},    {"pitW", w},   {"pitL", l},     {"pitH", h},  {"pitS", s},
                    {"pitK", k},      {"pitBb", bb}};
    };
    const std::vector<Json> seasons{
        batting(1109120, 77, 172, 36, 0, 12, 3),               // overall 41: no home run below the line
        batting(1205043, 128, 499, 191, 39, 140, 50),          // overall 107: games and at-bats at their caps
        pitching(1018163, 26, 572, 25, 16, 3, 0, 0, 215, 21),  // a starter of 104
        pitching(204253, 42, 142, 7, 3, 1, 0, 31, 61, 8),      // a closer of 101
        pitching(419203, 45, 153, 6, 5, 1, 27, 0, 65, 5),      // a reliever of 107, at the earned-run floor
    };
    withTeam([&](World& world, Team&) {
        for (const Json& season : seasons) {
            const Card* card = catalogue(world).find(season["playerId"].asInt());
            // Ends the block on an id that the catalogue does not have, before the card is
            // dereferenced.
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(realRecordJson(*card), season) << card->id;
        }
    });
}

TEST(Records, RatesFollowFromSummedCounts) {
    PlayerRecord season{.batAb = 6, .batHit = 1, .pitIp = 20, .pitEr = 1};
    // Sums to 3 hits in 10 at-bats, one of them a home run, and 3 earned runs in 27 outs.
    // Averaging the two parts' rates instead would give a batting average of about 0.333, not 0.3.
    season += {.batAb = 4, .batHit = 2, .batHr = 1, .pitIp = 7, .pitEr = 2};
    const Json json = recordJson(1, season);
    EXPECT_DOUBLE_EQ(json["batAvg"].asDouble(), 0.3);
    // Two singles and a home run make 6 bases in 10 at-bats.
    EXPECT_DOUBLE_EQ(json["batSlg"].asDouble(), 0.6);
    EXPECT_DOUBLE_EQ(json["pitEra"].asDouble(), 3);
    // Nothing was counted for this rate, and it must come out as 0, not as the result of a
    // division by zero.
    EXPECT_DOUBLE_EQ(json["pitOavg"].asDouble(), 0);
}

// Counts that all differ, so that a count in the place of another, or a side of a division swapped, shows.
TEST(Records, OnBaseCountsWalksAndSacrificeFliesButNotSacrificeBunts) {
    const PlayerRecord record{.batAb = 20,
                              .batHit = 6,
                              .bat2b = 2,
                              .bat3b = 1,
                              .batHr = 1,
                              .batSh = 4,
                              .batSf = 3,
                              .batBb = 5,
                              .pitIp = 27,
                              .pitEr = 4,
                              .pitK = 7,
                              .pitBb = 2,
                              .pitHit = 9};
    const Json json = recordJson(1, record);
    EXPECT_DOUBLE_EQ(json["batAvg"].asDouble(), 6.0 / 20);
    // 11 / 28: the 4 sacrifice bunts in batSh are in neither part of the division.
    EXPECT_DOUBLE_EQ(json["batObp"].asDouble(), (6.0 + 5) / (20 + 5 + 3));
    // The 6 hits include the longer ones, so 2 singles are left after 2 doubles, a triple and a
    // home run: 13 bases in 20 at-bats.
    EXPECT_DOUBLE_EQ(json["batSlg"].asDouble(), (2.0 + 2 * 2 + 3 * 1 + 4 * 1) / 20);
    EXPECT_DOUBLE_EQ(json["batOps"].asDouble(), (6.0 + 5) / (20 + 5 + 3) + (2.0 + 2 * 2 + 3 * 1 + 4 * 1) / 20);
    // The 27 outs in pitIp are 9 innings, so the runs per nine innings equal the 4 earned runs.
    EXPECT_DOUBLE_EQ(json["pitEra"].asDouble(), 4.0 * 9 / 9);
    // Per inning, not per nine: 9 hits and 2 walks over 9 innings.
    EXPECT_DOUBLE_EQ(json["pitWhip"].asDouble(), (9.0 + 2) / 9);
    EXPECT_DOUBLE_EQ(json["pitKPerG"].asDouble(), 7.0);
}

}  // namespace
}  // namespace server
