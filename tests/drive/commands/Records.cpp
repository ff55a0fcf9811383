// Whether what the client keeps of its team is what the server holds.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "controller/RosterController.h"
#include "core/GameContext.h"
#include "kiv/scene/KivScene.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/StatusBar.h"
#include "server/base/World.h"
#include "server/pvp/Arenas.h"
#include "server/rules/Lineups.h"
#include "server/rules/Squad.h"
#include "server/rules/Wallet.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

// Compares the client's copy of the team with the server's records and reports the mismatches
// together. `expectRecordsAgree` settles the game, then runs the comparisons in one transaction,
// and each adds what it finds to a shared Differences. Nothing is thrown until the transaction is
// over, so one failure lists them all. Each finding is stored with a leading "; ", and throwAny
// cuts the first one off.
class Differences {
public:
    template <typename Client, typename Server>
    void compare(const std::string& what, const Client& client, const Server& server) {
        if (client != server) found_ += fmt::format("; {}: {} here, {} on the server", what, client, server);
    }

    void note(const std::string& what) { found_ += "; " + what; }

    void throwAny() const {
        if (!found_.empty()) throw Failure(found_.substr(2));
    }

private:
    std::string found_;
};

void compareTeam(Differences& differences, const Team& mine, server::World& world, server::Team& held) {
    differences.compare("the name", mine.teamName, held.name);
    differences.compare("the club", mine.teamCode, held.teamCode);
    differences.compare("the grade", mine.grade, held.grade);
    differences.compare("AP", mine.ap, held.ap);
    differences.compare("cash", mine.cash, held.cash);
    // Energy and tickets are worked out by the server's functions for the world at hand, not read
    // from a field of the team as AP and cash are.
    differences.compare("energy", mine.energy.value, server::energyOf(world, held).value);
    differences.compare("tickets", mine.ticket.value, server::ticketsOf(world, held).value);
}

// `of` names the line-up in what is found, as "the challenge's "; empty for the main one.
void compareLineup(Differences& differences, const TeamRoster& mine, const server::Lineup& held,
                   const std::string& of = "") {
    differences.compare(of + "number of batters", mine.startings.size(), held.startings.size());
    // Stops at the shorter list, so that line-ups of different length are not read past their end;
    // the line above has already reported the lengths.
    for (size_t slot = 0; slot < std::min(mine.startings.size(), held.startings.size()); ++slot) {
        const auto what = fmt::format("{}batter {}", of, slot + 1);
        differences.compare(what, mine.startings[slot].playerId, held.startings[slot].playerId);
        differences.compare(what + "'s position", mine.startings[slot].pos, server::nameOf(held.startings[slot].pos));
    }
    // The lists are compared as printed text, so the same pitchers in another order count as a
    // difference.
    differences.compare(of + "rotation", fmt::format("{}", mine.spIds), fmt::format("{}", held.spIds));
    differences.compare(of + "relievers", fmt::format("{}", mine.rpIds), fmt::format("{}", held.rpIds));
    differences.compare(of + "closers", fmt::format("{}", mine.cpIds), fmt::format("{}", held.cpIds));
    differences.compare(of + "next starter", mine.nextSpNo, held.nextSpNo);
}

// The roster of the challenge or the competition that the screen shows, if it shows one.
std::shared_ptr<TeamRoster> shownEventRoster() {
    const KivScene* scene = KivScene::running();
    Node* view = scene ? scene->getCurrentView() : nullptr;
    if (!view) return nullptr;
    for (Node* child : view->getChildren()) {
        const auto* screen = dynamic_cast<RosterController*>(child);
        if (!screen || !screen->getRoster()) continue;
        // The league's roster is passed over, since the main line-up is compared separately, from
        // the one in GameContext.
        if (const auto& roster = screen->getRoster(); roster->getRosterId() != "LEAGUE") return roster;
    }
    return nullptr;
}

// The line-ups that the challenge and the competition keep are ones the team can field, and the one shown is the
// server's.
template <class Doc>
void compareEventLineup(Differences& differences, server::World& world, server::Team& held, const char* of,
                        const TeamRoster* shown) {
    const Doc* arena = world.find<Doc>(held.id);
    if (!arena || !arena->lineup) {
        // Holding no line-up is fine unless the screen shows one of this kind. The caller passes
        // the same shown roster for both kinds, and the name tells which of them it belongs to.
        if (shown && shown->getRosterId() == Doc::kName) differences.note(std::string(of) + "roster is not held");
        return;
    }
    const server::Lineup& lineup = *arena->lineup;
    server::Roster& roster = server::rosterOf(world, held);
    for (const int id : lineup.playerIds()) {
        if (!roster.find(id)) differences.note(fmt::format("{}line-up holds {}, who has left the team", of, id));
    }
    if (!server::isValidLineup(world, held, lineup)) differences.note(std::string(of) + "line-up cannot be fielded");
    // The checks above concern the server's line-up alone and run whatever the screen shows; from
    // here on the shown roster must be of this kind.
    if (!shown || shown->getRosterId() != Doc::kName) return;
    compareLineup(differences, *shown, lineup, of);
    if (const auto* competition = dynamic_cast<const CompetitionRoster*>(shown)) {
        differences.compare(std::string(of) + "lock", competition->lock, arena->locked);
    }
}

void comparePlayer(Differences& differences, const TeamPlayer& mine, const server::RatedPlayer& held) {
    const auto what = [&](const char* figure) { return fmt::format("{} of {}", figure, mine.playerId); };
    differences.compare(what("the lock"), mine.lock, held.own.lock);
    differences.compare(what("the native overall"), mine.getOverall(StatType::NATIVE), held.nativeOverall);
    differences.compare(what("the pure overall"), mine.getOverall(StatType::PURE), held.pureOverall());
    differences.compare(what("the deck overall"), mine.getOverall(StatType::DECK), held.deckOverall());
    differences.compare(what("the overall"), mine.getOverall(StatType::CURRENT), held.overall);
    for (const auto& stat : server::kStats) {
        // Finds the client's field by the stat's name, so each name in kStats needs a StatField
        // with the same key. The string_view makes this a comparison of characters, not of
        // pointers.
        int Stats::*const member = std::find_if(kStatFields.begin(), kStatFields.end(), [&](const StatField& field) {
                                       return std::string_view(field.key) == stat.name;
                                   })->member;
        differences.compare(what(stat.name), mine.getStat(member, StatType::CURRENT), held.stats.*stat.value);
    }
    for (size_t pos = 0; pos < held.fielding.size(); ++pos) {
        // The index itself serves as the position, so the server's fielding values must stand in
        // the order of DefPos.
        differences.compare(what("a fielding value"), mine.getDfStat(static_cast<DefPos>(pos), StatType::CURRENT),
                            held.fielding[pos]);
    }
}

// The strength that the status bar shows, as "전력 1130 D"; none while the bar is away.
std::optional<int> headerStrength() {
    const StatusBar* bar = StatusBar::sharedStatusBar();
    if (!bar || !bar->isVisible()) return std::nullopt;
    constexpr std::string_view kLabel = "전력 ";
    const Screen screen;
    for (const Screen::Text& text : screen.texts()) {
        const Node* node = text.node;
        while (node && node != bar) node = node->getParent();
        // The walk up the parents ends at the bar for a text inside it and at null for one
        // elsewhere, so the same label in another place is not taken. The label's size is in
        // bytes, as the offset needs, and atoi stops at the space after the digits: "전력 1130 D"
        // gives 1130.
        if (node && text.text.starts_with(kLabel)) return std::atoi(text.text.c_str() + kLabel.size());
    }
    return std::nullopt;
}

// The header's strength is the first team's as it would play today, by the server's figures.
void compareHeader(Differences& differences, const std::optional<int>& shown, const server::Squad& squad) {
    if (!shown) return;
    int held = 0;
    for (const server::RatedPlayer* player : squad.firstTeam()) held += player->overall;
    differences.compare("the strength in the header", *shown, held);
}

// records agree: the team, its line-up and every player's lock and ratings, as the client shows them, are the server's;
// so are the line-ups of the challenge and the competition.
void expectRecordsAgree(Session& session, Args&) {
    session.settle();
    const GameContext* game = GameContext::getInstance();
    const auto team = game->getTeam();
    const auto roster = game->getRoster();
    if (!team || !roster) throw Failure("nobody is logged in");
    Differences differences;
    // Optional, because the bar may be hidden; compareHeader then has nothing to compare and says
    // nothing.
    const std::optional<int> shown = headerStrength();
    session.transact([&](server::World& world) {
        server::Team& held = server::teamOf(world, team->teamId);
        compareTeam(differences, *team, world, held);
        const server::Squad squad(world, held);
        compareLineup(differences, *roster, squad.lineup(), "the ");
        // Held here for the length of both calls, which get only a raw pointer. It is null when no
        // event roster is on screen, and the server's own line-ups are still checked.
        const auto event = shownEventRoster();
        compareEventLineup<server::Pvp>(differences, world, held, "the challenge's ", event.get());
        compareEventLineup<server::Competition>(differences, world, held, "the competition's ", event.get());
        differences.compare("the team's overall", roster->getPureOverall(), squad.overall());
        compareHeader(differences, shown, squad);
        // The loop below goes through the server's players, so one that the client alone has shows
        // up only in this count. If the client has one too many and lacks another, the counts
        // agree and the loop names the missing one.
        differences.compare("the number of players", roster->getPlayers().size(), squad.players().size());
        for (const server::RatedPlayer& rated : squad.players()) {
            if (const auto player = roster->getPlayer(rated.card.id)) {
                comparePlayer(differences, *player, rated);
            } else {
                differences.note(fmt::format("{} is missing", rated.card.id));
            }
        }
    });
    differences.throwAny();
}

const Command kRecordsAgree("records agree", expectRecordsAgree);

}  // namespace
}  // namespace dugout::drive
