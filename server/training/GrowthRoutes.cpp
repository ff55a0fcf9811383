#include <algorithm>

#include "server/http/Routes.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Constants.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/rules/Wire.h"
#include "server/training/TrainingTuning.h"

namespace server {
namespace {

constexpr char kUpgradeTicket[] = "UPGRADE_TICKET";
constexpr int kMaxSkills = 2;
/// A skill place opens at ten levels for each place before it and this one.
constexpr int kLevelsPerSkill = 10;

/// Spends the player's points of level on his own five ratings; the whole reply is the player.
Json train(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    const bool isPitcher = cardOf(world, player.id).isPitcher();
    Stats added;
    int total = 0;
    for (const Stat& stat : kStats) {
        const int points = request.integer(stat.name, 0, player.unspentPoints());
        require(points == 0 || stat.ofPitcher == isPitcher);
        added.*stat.value = points;
        total += points;
    }
    require(total > 0 && total <= player.unspentPoints());
    player.trained = player.trained + added;
    return playerJson(world, me, player.id);
}

Json showUpgradePrice(World& world, Team& me, const Request& request) {
    rosterOf(world, me).player(request.integer("playerId"));
    return {{"ticketCnt", itemCount(me, kUpgradeTicket)}, {"cash", world.tuning<TrainingTuning>().upgradeCash}};
}

/// A try that may fail: the more upgrades a player has, the less likely the next.
Json upgrade(World& world, Team& me, const Request& request) {
    const auto& tuning = world.tuning<TrainingTuning>();
    const int playerId = request.integer("playerId");
    Player& player = rosterOf(world, me).player(playerId);
    // A card that can grow no further, such as one upgraded to the end elsewhere meanwhile.
    require(canUpgrade(world, player), "EXCEED_UPGRADE_LIMIT");
    if (request.flag("useTicket")) {
        takeItem(me, kUpgradeTicket);
    } else {
        pay(world, me, {.cash = tuning.upgradeCash});
    }
    const std::size_t step = std::min<std::size_t>(player.upgradeCnt, tuning.upgradeChance.size() - 1);
    const bool success = world.random.chance(tuning.upgradeChance.at(step) / 100.0);
    Json oldPlayer = playerJson(world, me, playerId);
    if (success) ++rosterOf(world, me).player(playerId).upgradeCnt;
    Json result{
        {"success", success}, {"oldPlayer", std::move(oldPlayer)}, {"newPlayer", playerJson(world, me, playerId)}};
    return {{"team", teamJson(world, me)}, {"upgradeResult", std::move(result)}};
}

int requestedSkillNo(const Request& request) {
    return request.integer("skillNo", 1, kMaxSkills);
}

Json showSkillPrice(World& world, Team& me, const Request& request) {
    const Player& player = rosterOf(world, me).player(request.integer("playerId"));
    require(requestedSkillNo(request) <= static_cast<int>(player.skills.size()));
    const auto& tuning = world.tuning<TrainingTuning>();
    Json items = Json::array();
    for (std::size_t i = 0; i < tuning.skillTickets.size(); ++i) {
        const std::string& code = tuning.skillTickets[i];
        items.push({{"no", static_cast<int>(i) + 1}, {"imgPath", itemImage(code)}, {"count", itemCount(me, code)}});
    }
    return {{"items", std::move(items)}, {"cash", tuning.skillChangeCash}};
}

bool mayActivate(World& world, const Player& player, int skillNo) {
    const CardType type = cardOf(world, player.id).type;
    const int places = type == CardType::Monster ? 2 : type == CardType::Normal ? 0 : 1;
    return skillNo == static_cast<int>(player.skills.size()) + 1 && skillNo <= places &&
           player.lv >= skillNo * kLevelsPerSkill;
}

/// Draws a new skill for a place that has one, for a ticket (numbered from 1) or, with 0, for cash; or opens a place
/// that the player's level has reached, for nothing.
Json changeSkill(World& world, Team& me, const Request& request) {
    const auto& tuning = world.tuning<TrainingTuning>();
    const int playerId = request.integer("playerId");
    const int skillNo = requestedSkillNo(request);
    Player& player = rosterOf(world, me).player(playerId);
    if (skillNo > static_cast<int>(player.skills.size())) {
        require(mayActivate(world, player, skillNo));
        player.skills.push_back(drawSkill(world, player).code);
    } else {
        const int ticketNo = request.integer("ticketNo", 0, static_cast<int>(tuning.skillTickets.size()));
        if (ticketNo == 0) {
            pay(world, me, {.cash = tuning.skillChangeCash});
        } else {
            takeItem(me, tuning.skillTickets[ticketNo - 1]);
        }
        player.skills[skillNo - 1] = drawSkill(world, player).code;
    }
    return {{"team", teamJson(world, me)}, {"player", playerJson(world, me, playerId)}};
}

const Routes routes{
    {POST, "/roster/{playerId}/train", train},
    {GET, "/roster/{playerId}/upgrade", showUpgradePrice},
    {POST, "/roster/{playerId}/upgrade", upgrade},
    {GET, "/roster/{playerId}/skills/{skillNo}", showSkillPrice},
    {POST, "/roster/{playerId}/skills/{skillNo}", changeSkill},
};

}  // namespace
}  // namespace server
