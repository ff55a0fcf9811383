/*
 * Asks the Lua rule scripts for deck bonuses, equipment stats and trade odds. Each function packs
 * its input into Json arguments, calls a script by file and function name, and reads the results
 * by position, so argument and result order must agree with the scripts.
 */
#include "server/rules/Scripts.h"

#include "server/base/Script.h"
#include "server/base/World.h"

namespace server {
namespace {

class RuleScripts {
public:
    explicit RuleScripts(World& world) : folder_(world.site().assetDir / "script") {}

    // A script is loaded the first time it is asked for and then kept. Entries of a std::map do
    // not move, so a returned reference survives the loading of further scripts.
    Script& operator[](const std::string& file) {
        // Gives the scripts names for the same numbers that deckMember and tradedCard send as
        // playerType.
        const Json cardTypes{{"NORMAL", static_cast<int>(CardType::Normal)},
                             {"SEASON", static_cast<int>(CardType::Season)},
                             {"SPECIAL", static_cast<int>(CardType::Special)},
                             {"MONSTER", static_cast<int>(CardType::Monster)}};
        return loaded_.try_emplace(file, folder_ / file, cardTypes).first->second;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, Script> loaded_;
};

Script& script(World& world, const std::string& file) {
    return world.shared<RuleScripts>()[file];
}

Json deckMember(const Card* card) {
    return {{"playerId", card->id},
            {"playerType", static_cast<int>(card->type)},
            {"year", card->year},
            {"teamCode", card->teamCode},
            {"name", card->name}};
}

Json tradedCard(const Card* card) {
    return {{"cost", card->cost()}, {"playerType", static_cast<int>(card->type)}};
}

}  // namespace

DeckBonus deckBonus(World& world, const Deck& deck, const std::vector<const Card*>& firstTeam) {
    DeckBonus bonus;
    // Without a grade there is no deck: the stat stays 0, nobody gets it, and no script runs.
    if (deck.grade.empty()) return bonus;
    Script& rules = script(world, "deck.lua");
    // Year 0 and an empty team code mean that the deck does not set them, and the script receives
    // null instead.
    Json::Array arguments{deck.year == 0 ? Json() : Json(deck.year),
                          deck.teamCode.empty() ? Json() : Json(deck.teamCode), deck.grade};
    bonus.stat = rules.call("getStat", arguments)[0].asInt();
    // The second function takes the same three arguments and then the first team, so this is added
    // only after getStat has been called.
    arguments.push_back(Json::array(firstTeam, deckMember));
    read(rules.call("getAvailablePlayerIds", arguments)[0], bonus.playerIds);
    return bonus;
}

Stats equipmentStats(World& world, const Team& team) {
    Stats stats;
    if (team.equipped.empty()) return stats;
    // Only the item codes are passed on; what they are keyed by is dropped.
    const Json codes = Json::array(team.equipped, [](const auto& inUse) { return inUse.second; });
    read(script(world, "inventory.lua").call("getStats", {codes})[0], stats);
    return stats;
}

TradeOdds tradeOdds(World& world, const std::vector<const Card*>& offered, bool useAp, bool useCash) {
    const Json odds = script(world, "trade.lua").call("calculate", {Json::array(offered, tradedCard), useAp, useCash});
    // The script returns four values in the order of the fields of TradeOdds.
    return {odds[0].asInt(), odds[1].asInt(), odds[2].asInt(), odds[3].asInt()};
}

}  // namespace server
