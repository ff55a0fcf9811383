// What the clan's pages, members, leaderboard and history show, against the server's clans and the seasons that it
// keeps of the clan and of the team in it.

#include "server/clan/Clans.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::ClanSeasonRecord;
using server::Team;

// Clan id 0 counts as being in no clan, the same as having no member record. This throws where
// other readings call note, and expectShowsAgree catches nothing but its own Undo, so a failure
// here ends the whole check and the mismatches found before it are not reported.
const server::ClanMember& memberOf(Check& check) {
    const auto* member = check.world.find<server::ClanMember>(check.me.id);
    if (!member || member->clanId == 0) throw Failure("the team is in no clan");
    return *member;
}

// A past season: which it was, where, the clan's rank where `ranked`, its record and points.
void historyRow(Check& check, const Part& part, const std::vector<ClanSeasonRecord>& seasons, bool ranked) {
    // The season is picked by its title: year 2024 with number 3 has to stand in the row as
    // exactly "2024 3시즌". The first season that matches decides the result, and an empty history
    // falls through to the note below.
    for (const ClanSeasonRecord& season : seasons) {
        const std::string name = fmt::format("{} {}시즌", season.year, season.no);
        if (!part.shows(name)) continue;
        // These must be found as one unbroken run, so the order of pushing is the order of
        // drawing: 12 wins, 3 draws, 5 losses and 1234 points end the run with "12승 3무 5패" and
        // "1,234".
        Texts wanted{name, season.stadiumName};
        if (ranked) wanted.push_back(fmt::format("{}위", season.rank));
        wanted.push_back(record(season.winCnt, season.drawCnt, season.loseCnt));
        wanted.push_back(withCommas(season.point));
        return check.expect(part, wanted);
    }
    check.note(part, "no such season in the history");
}

void clanHistoryRow(Check& check, const Part& part) {
    const server::Clan* clan = check.world.find<server::Clan>(memberOf(check).clanId);
    if (!clan) throw Failure("the team's clan is gone");
    historyRow(check, part, clan->history, true);
}

void teamHistoryRow(Check& check, const Part& part) {
    historyRow(check, part, memberOf(check).history, false);
}

// Takes the first text, in drawing order, that equals a clan's name, so it works on a page, on a
// row or on the whole screen.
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
    // Compared as a second run, so other texts may stand between the team count and the rank.
    check.expect(part, {fmt::format("{}위 · {}점", server::clanRank(check.world, *clan), withCommas(clan->score.point)),
                        "성적", record(clan->score.winCnt, clan->score.drawCnt, clan->score.loseCnt)});
}

void clanMemberRow(Check& check, const Part& part, bool withRecord) {
    // The clan is looked up on the whole screen because the row is searched just for a team; the
    // clan's memberIds then limit which team the row's texts can match.
    const server::Clan* clan = clanShown(check, check.screen);
    const Team* team = clan ? check.teamShown(part, clan->memberIds) : nullptr;
    if (!team) return check.note(part, "no member of the clan on screen");
    const auto* member = check.world.find<server::ClanMember>(team->id);
    // A listed team without a member record is still compared, against a default score.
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

// Names are given without their prefix, since bareName cuts a node's name after its first dot
// before the lookup.
const Readings kReadings{
    {"clanMain", clanPage},
    {"otherClanMain", clanPage},
    {"clanTeamListSlot", [](Check& check, const Part& part) { clanMemberRow(check, part, true); }},
    {"otherClanTeamListSlot", [](Check& check, const Part& part) { clanMemberRow(check, part, false); }},
    {"clanLeaderboardSlot", clanLeaderboardRow},
    {"clanHistorySlot", clanHistoryRow},
    {"clanTeamHistorySlot", teamHistoryRow},
};

}  // namespace
}  // namespace dugout::drive
