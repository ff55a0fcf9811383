// What the team's own page shows of its titles and its energy, against the server's records of the team.

#include "server/league/Season.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

// The titles won in a row and the best run, once there has been one; the time left of a raised energy cap, in days
// and hours, or in hours and minutes on its last day.
void teamPage(Check& check, const Part& part) {
    const auto* career = check.world.find<server::Career>(check.me.id);
    if (career && career->maxContChampCnt != 0) {
        check.expect(part,
                     {"연속 우승", fmt::format("{}회 (최고 {}회)", career->contChampCnt, career->maxContChampCnt)});
    } else if (part.shows("연속 우승")) {
        check.note(part, "the team has never won titles in a row");
    }
    // The energy's row is at the foot of the page's list.
    if (!part.shows("에너지 확장")) return;
    const server::Time end = check.me.energy.extendTime;
    if (end == 0) return check.expect(part, {"에너지 확장", "에너지 최대치를 늘립니다"});
    const server::Time left = std::max<server::Time>(end - check.world.now, 0);
    const server::Time days = left / server::kDay, hours = left % server::kDay / server::kHour;
    check.expect(
        part, {"에너지 확장", days == 0 ? fmt::format("{}시간 {}분 남음", hours, left % server::kHour / server::kMinute)
                                        : fmt::format("{}일 {}시간 남음", days, hours)});
}

const Readings kReadings{
    {"teamInfo", teamPage},
};

}  // namespace
}  // namespace dugout::drive
