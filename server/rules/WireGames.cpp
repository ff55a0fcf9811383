/*
 * Writes the records of a game between two squads. gameInfoJson and tacticInfoJson share
 * headerJson and differ in the function that writes a player, while ladderMatchJson sends whole
 * rosters instead. The squads come in already rated, and nothing here changes them.
 */
#include "server/rules/WireGames.h"

#include "server/base/World.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

using WritePlayer = std::function<Json(const RatedPlayer&, std::string_view pos)>;

// Writes the starters in line-up order, then the starting pitcher as one more entry at the end,
// under the position "P".
Json startersJson(const Squad& squad, const WritePlayer& write) {
    Json players = Json::array(squad.lineup().startings, [&](const Starter& starter) {
        // The position is the one he plays in this line-up, which may differ from the role on his
        // card.
        return write(squad.player(starter.playerId), nameOf(starter.pos));
    });
    players.push(write(squad.startingPitcher(), "P"));
    return players;
}

Json headerJson(std::string_view gameType, const Squad& home, const Squad& away, const WritePlayer& write) {
    return {{"gameType", gameType},
            {"homeTeamName", home.team().name},
            {"homeBadgeCode", home.team().badgeCode},
            {"homePlayers", startersJson(home, write)},
            {"awayTeamName", away.team().name},
            {"awayBadgeCode", away.team().badgeCode},
            {"awayPlayers", startersJson(away, write)}};
}

Json firstPlayerJson(const RatedPlayer& player, std::string_view pos) {
    const Card& card = player.card;
    return {{"year", card.year},
            {"name", card.name},
            {"pos", pos},
            {"playerType", card.type},
            {"seasonCode", card.seasonCode()}};
}

}  // namespace

Json gameInfoJson(std::string_view gameType, const Squad& home, const Squad& away) {
    return headerJson(gameType, home, away, firstPlayerJson);
}

Json tacticInfoJson(World& world, std::string_view gameType, const Squad& home, const Squad& away,
                    const KeyPlayers& homeTactics, const KeyPlayers& awayTactics, bool atHome, Time endTime) {
    // The position is dropped here, because the short form of a player has no field for it.
    const auto simple = [&](const RatedPlayer& player, std::string_view) { return simplePlayerJson(world, player); };
    return headerJson(gameType, home, away, simple)
        .merge({{"home", atHome}, {"endTime", endTime}, {"homeTactics", homeTactics}, {"awayTactics", awayTactics}});
}

Json ladderMatchJson(World& world, std::string_view gameType, const Squad& home, const Squad& away,
                     const KeyPlayers& keyPlayers, Time endTime) {
    // The pitcher number is the home side's. The timeout is the time left in seconds, counted from
    // world.now, and 0 once endTime has passed; tacticInfoJson sends endTime itself.
    return {{"gameType", gameType},
            {"homeTeam", simpleTeamJson(home.team())},
            {"awayTeam", simpleTeamJson(away.team())},
            {"homeRoster", rosterJson(world, home)},
            {"awayRoster", rosterJson(world, away)},
            {"spNo", home.lineup().nextSpNo},
            {"keyPlayers", keyPlayers},
            {"tacticTimeout", std::max<Time>(endTime - world.now, 0) / kSecond}};
}

}  // namespace server
