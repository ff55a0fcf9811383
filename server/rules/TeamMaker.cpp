/*
 * Builds complete teams, for people and for the computer. Both kinds start in addTeam, which
 * stores a named team with full counters and its club's badges. A Recruiter then signs players
 * into the roster, first for the places of kFirstTeam and then as spares, and keeps the persons
 * signed so far so that later draws pass them over. Its finish() comes last, because the line-up
 * and the best overall depend on the whole roster.
 */
#include "server/rules/TeamMaker.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Lineups.h"
#include "server/rules/Names.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamTuning.h"

namespace server {
namespace {

using enum Role;

// The second first baseman is the designated hitter.
constexpr Role kFirstTeam[] = {C, B1, B2, B3, SS, OF, OF, OF, B1, SP, SP, SP, SP, SP, RP, RP, RP, RP, CP};
// How far a player's overall may lie from his team's strength, and how much weaker the spares are.
constexpr int kSpread = 4;
constexpr int kSpareGap = 6;
// Attempts 0 to 19 use a plain name; from attempt 20 on, a place with a number is used.
constexpr int kPlainNameTries = 20;

std::string unusedName(World& world) {
    const Names& names = world.tuning<Names>();
    for (int attempt = 0;; ++attempt) {
        std::string name = names.team(world.random);
        if (attempt >= kPlainNameTries) {
            name = fmt::format("{} {}", world.random.pick(names.teamPlaces), world.random.between(1, 9999));
        }
        // The loop has no other exit, so a name is returned only after a lookup found no team that
        // bears it.
        if (world.ids<Team>({"name", name}).empty()) return name;
    }
}

Team& addTeam(World& world, const Club& club) {
    const TeamTuning& tuning = world.tuning<TeamTuning>();
    Team& team = world.add(Team{.name = unusedName(world),
                                .teamCode = club.code,
                                .greeting = world.random.pick(tuning.greetings),
                                .createdAt = world.now,
                                .lastSeenAt = world.now,
                                .ap = tuning.startAp,
                                .cash = tuning.startCash,
                                .energy = {.value = tuning.energy.max},
                                .tickets = {.value = tuning.tickets.max}});
    // Collects the club's badges before one is chosen. A club without any makes at(0) below throw,
    // so each club in the tuning needs at least one badge.
    for (const Badge& badge : world.tuning<Badges>().badges) {
        if (badge.club == club.code) team.badges.push_back(badge.code);
    }
    team.badgeCode = team.badges.at(0);
    return team;
}

// Signs different persons for one team.
class Recruiter {
public:
    Recruiter(World& world, Team& team, std::set<CardType> types, double ownClubShare)
        : world_(world), team_(team), ownClubShare_(ownClubShare), filter_{.types = std::move(types)} {}

    Player& sign(const Card& card) {
        // Shuts the person out of later draws, whether this card was drawn or handed in as a core
        // player.
        filter_.excludedPersons.insert(card.personId);
        return rosterOf(world_, team_).players.emplace_back(newPlayer(world_, card));
    }

    Player& sign(Role role, int overall) {
        filter_.roles = {role};
        filter_.minOverall = overall - kSpread;
        filter_.maxOverall = overall + kSpread;
        // The filter is kept between calls, so the club of an earlier draw must be cleared before
        // the dice decide anew.
        filter_.teamCodes.clear();
        if (world_.random.chance(ownClubShare_)) filter_.teamCodes = {team_.teamCode};
        return sign(drawCard(world_, filter_));
    }

    void finish() {
        // The line-up is stored before the Squad is built, so that the overall is taken with it in
        // place.
        rosterOf(world_, team_).lineup = autoLineup(world_, team_);
        team_.highOverall = Squad(world_, team_).overall();
    }

private:
    World& world_;
    Team& team_;
    double ownClubShare_;
    CardFilter filter_;
};

// Good cards are few, so a strong team is made as a person makes one: by upgrading.
void upgradeTowards(World& world, Player& player, int overall) {
    const Card& card = cardOf(world, player.id);
    const int step = world.tuning<Constants>().upgradeStat(card.type);
    // Stops at the step nearest to the target. With a card of 85, a step of 3 and a target of 90,
    // the limit is 91: two upgrades give 91 and a third would give 94. canUpgrade may end it
    // sooner.
    while (card.overall + (player.upgradeCnt + 1) * step <= overall + step / 2 && canUpgrade(world, player)) {
        ++player.upgradeCnt;
    }
}

}  // namespace

Team& foundTeam(World& world, const std::string& teamCode, const std::vector<const Card*>& corePlayers) {
    const TeamTuning& tuning = world.tuning<TeamTuning>();
    Team& team = addTeam(world, clubOf(world, teamCode));
    Recruiter recruiter(world, team, {CardType::Normal}, tuning.startOwnClubShare);
    std::vector<Role> vacancies(std::begin(kFirstTeam), std::end(kFirstTeam));
    for (const Card* card : corePlayers) {
        recruiter.sign(*card).lock = true;
        // A core player takes one place of his role. Of three first basemen, two fill both B1
        // places and the third comes on top of the first team.
        const auto filled = std::find(vacancies.begin(), vacancies.end(), card->role);
        if (filled != vacancies.end()) vacancies.erase(filled);
    }
    for (const Role role : vacancies) recruiter.sign(role, tuning.startStrength);
    for (const Role role : tuning.startSpares) recruiter.sign(role, tuning.startStrength - kSpareGap);
    recruiter.finish();
    // Published last, so that handlers meet a team with its roster and line-up.
    publish(world, TeamRegistered{team});
    return team;
}

Team& makeComputerTeam(World& world, int strength, int grade) {
    constexpr int kUpgradesFrom = 80;
    constexpr double kOwnBadgeShare = 0.4;
    Team& team = addTeam(world, world.random.pick(world.tuning<Clubs>().clubs));
    team.computer = true;
    team.grade = grade;
    if (world.random.chance(kOwnBadgeShare)) {
        team.badgeCode = world.random.pick(world.tuning<Badges>().badges).code;
        addBadge(world, team, team.badgeCode);
    }

    // With a share of 0 the draws are not tied to the team's club.
    Recruiter recruiter(world, team, {CardType::Normal, CardType::Special, CardType::Monster}, 0);
    const auto sign = [&](Role role, int overall) {
        // Above 80, half of the excess is left to upgrades: for 100 a card of about 90 is drawn
        // and then upgraded towards 100. Up to 80 the card alone must reach the strength.
        const int printed = overall - std::max(overall - kUpgradesFrom, 0) / 2;
        Player& player = recruiter.sign(role, printed);
        if (overall > kUpgradesFrom) upgradeTowards(world, player, overall);
    };
    for (const Role role : kFirstTeam) sign(role, strength);
    for (const Role role : world.tuning<TeamTuning>().computerSpares) sign(role, strength - kSpareGap);
    recruiter.finish();
    return team;
}

}  // namespace server
