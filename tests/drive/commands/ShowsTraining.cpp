// What the training panel shows of each rating, against the card and what the team has made of the player.

#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Roster.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

constexpr const char* kFielderNames[] = {"정확", "파워", "선구", "주력", "수비"};
constexpr const char* kPitcherNames[] = {"구위", "제구", "억제", "멘탈", "체력"};

// A rating: the card's with all that has been added, and what has been added, as "(+6)".
void trainingRating(Check& check, const Part& part) {
    const server::Player* player = playerShown(check);
    if (!player) return check.note(part, "no player of the team is on screen");
    const server::Card& card = server::cardOf(check.world, player->id);
    const int upgrade = player->upgradeCnt * check.world.tuning<server::Constants>().upgradeStat(card.type);
    int index = 0;
    for (const server::Stat& stat : server::kStats) {
        if (stat.ofPitcher != card.isPitcher()) continue;
        const std::string name = (card.isPitcher() ? kPitcherNames : kFielderNames)[index++];
        if (!part.shows(name)) continue;
        const int added = player->trained.*stat.value + player->instructed.*stat.value + upgrade;
        return check.expect(part, {name, std::to_string(card.stats.*stat.value + added),
                                   added < 0 ? fmt::format("({})", added) : fmt::format("(+{})", added)});
    }
    check.note(part, "no rating of the player");
}

const Readings kReadings{
    {"playerProfile_trStatSlot", trainingRating},
};

}  // namespace
}  // namespace dugout::drive
