// What the clan's history shows, against the seasons that the server keeps of the clan and of the team in it.

#include "server/clan/Clans.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::ClanSeasonRecord;

const server::ClanMember& memberOf(Check& check) {
    const auto* member = check.world.find<server::ClanMember>(check.me.id);
    if (!member || member->clanId == 0) throw Failure("the team is in no clan");
    return *member;
}

// A past season: which it was, where, the clan's rank where `ranked`, its record and points.
void historyRow(Check& check, const Part& part, const std::vector<ClanSeasonRecord>& seasons, bool ranked) {
    for (const ClanSeasonRecord& season : seasons) {
        const std::string name = fmt::format("{} {}시즌", season.year, season.no);
        if (!part.shows(name)) continue;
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

const Readings kReadings{
    {"clanHistorySlot", clanHistoryRow},
    {"clanTeamHistorySlot", teamHistoryRow},
};

}  // namespace
}  // namespace dugout::drive
