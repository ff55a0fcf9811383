/*
 * Writes players and rosters in the forms that replies carry. The forms build on one another:
 * identityJson is the base of cardJson and of simplePlayerJson, and playerJson adds a player's own
 * progress to cardJson. Values that depend on the team around a player come from a Squad, so a
 * caller with several players to write should build one Squad and pass it on. rosterJson does so
 * for the whole team and then publishes the result.
 */
#include <cctype>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/rules/Constants.h"
#include "server/rules/Events.h"
#include "server/rules/Records.h"
#include "server/rules/Squad.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

// What every form of a player has.
Json identityJson(const Card& card) {
    // The keys used here must not be used again by the forms that add to this one. A fielder has
    // no pitching role, so "pitPos" gives SP for him.
    return {{"playerId", card.id},
            {"playerType", card.type},
            {"year", card.year},
            {"seasonCode", card.seasonCode()},
            {"name", card.name},
            {"imgPath", card.imgPath},
            {"teamCode", card.teamCode},
            {"playerCategory", card.isPitcher() ? "PITCHER" : "FIELDER"},
            {"throwHand", card.throwHand},
            {"battingHand", card.battingHand},
            {"pitchingType", card.delivery},
            {"pitPos", card.isPitcher() ? card.role : Role::SP}};
}

void appendAll(Json& json, std::initializer_list<Json::Member> members) {
    for (const Json::Member& member : members) json.append(member.key, std::move(member.value));
}

// "trContact", "trPower"...
void appendStats(Json& json, const std::string& prefix, const Stats& stats) {
    for (const Stat& stat : kStats) {
        std::string key = prefix + stat.name;
        // Raises the first letter after the prefix: "tr" and "battingEye" make "trBattingEye". The
        // keys thus stay apart from the card's own "battingEye".
        key[prefix.size()] = static_cast<char>(std::toupper(stat.name[0]));
        json.append(key, stats.*stat.value);
    }
}

Json skillAt(World& world, const Player& player, std::size_t slot) {
    // A slot beyond the player's skills gives an empty Json, so that "skill1" and "skill2" are
    // present for a player with fewer than two.
    return slot < player.skills.size() ? skillJson(skillOf(world, player.skills[slot])) : Json();
}

std::string_view stateOf(World& world, const Player& player) {
    // The order ranks the states, as one text is sent: an injured player who also has an spState
    // above 0 is "INJURY", and tiredness shows when neither applies. A tiredness equal to the
    // limit already counts as "TIRED".
    if (player.injuryState > 0) return "INJURY";
    if (player.spState > 0) return "SP";
    return player.tiredness >= world.tuning<Constants>().tired ? "TIRED" : "NORMAL";
}

// The client reads the text "null" as none.
std::string_view orNull(const std::string& text) {
    // The view may point into `text`, so the string passed in must live until the result has been
    // used.
    return text.empty() ? "null" : std::string_view(text);
}

}  // namespace

Json cardJson(World& world, const Card& card) {
    const Stats& stats = card.stats;
    // The edges are worked out once and added alike to contact, power, control, movement and oslg
    // below. With a contact of 50 and edges of 5 and -5, "contactR" is 55 and "contactL" 45, while
    // "contactS" stays 50.
    const int right = card.edgeAgainst(Hand::Right);
    const int left = card.edgeAgainst(Hand::Left);
    Json json = identityJson(card);
    // Fielders and pitchers alike get all ten ratings, so the set of keys does not depend on the
    // role.
    for (const Stat& stat : kStats) json.append(stat.name, stats.*stat.value);
    for (const Role role : {Role::C, Role::B1, Role::B2, Role::B3, Role::SS, Role::OF}) {
        json.append(std::string("df").append(nameOf(role)), card.fieldingAt(role));
    }
    appendAll(json, {{"personId", card.personId},
                     {"cost", card.cost()},
                     {"ballStr", card.pitches},
                     {"preferBO", card.preference},
                     {"maxLv", maxLevel(world, card)},
                     {"contactR", stats.contact + right},
                     {"contactL", stats.contact + left},
                     {"contactS", stats.contact},
                     {"powerR", stats.power + right},
                     {"powerL", stats.power + left},
                     {"powerS", stats.power},
                     {"controlR", stats.control + right},
                     {"controlL", stats.control + left},
                     {"movementR", stats.movement + right},
                     {"movementL", stats.movement + left},
                     {"oslgR", stats.oslg + right},
                     {"oslgL", stats.oslg + left}});
    return json;
}

Json playerJson(World& world, const Squad& squad, const RatedPlayer& player) {
    const Player& own = player.own;
    // The ratings of the card go out as printed. Training and instruction follow under keys of
    // their own and are not added in, so a change to one of them leaves the card's numbers as they
    // were.
    Json json = cardJson(world, player.card);
    appendStats(json, "tr", own.trained);
    appendStats(json, "ins", own.instructed);
    // `own` is the stored player, and `player` holds what was worked out for him within this
    // squad, such as the season and deck bonuses. `player` must therefore come from the `squad`
    // passed with it, whose team gives "teamId".
    appendAll(json, {{"teamId", squad.team().id},
                     {"lv", own.lv},
                     {"exp", own.exp},
                     {"nextExp", expForNextLevel(world, own)},
                     {"tiredness", own.tiredness},
                     {"spState", own.spState},
                     {"injuryState", own.injuryState},
                     {"releaseAp", releaseAp(world, own)},
                     {"feeling", own.feeling},
                     {"new", own.isNew},
                     {"goodBO", player.goodBO},
                     {"badBullpen", player.badBullpen},
                     {"seasonBufStat", player.seasonBufStat},
                     {"deckBufStat", player.deckBufStat},
                     {"lock", own.lock},
                     {"skill1", skillAt(world, own, 0)},
                     {"skill2", skillAt(world, own, 1)},
                     {"upgradeCnt", own.upgradeCnt},
                     {"upgradeStat", player.upgradeStat},
                     {"strategy", own.strategy},
                     {"instructCnt", own.instructCnt},
                     {"instructing", own.instructing}});
    return json;
}

Json playerJson(World& world, const Team& team, int playerId) {
    // Rates the whole team for the sake of one player. In a loop, build the Squad once and use the
    // overload that takes it.
    const Squad squad(world, team);
    Json json = playerJson(world, squad, squad.player(playerId));
    json.append("itemBufStats", squad.itemStats());
    return json;
}

Json simplePlayerJson(World& world, const RatedPlayer& player) {
    const Player& own = player.own;
    Json json = identityJson(player.card);
    // "disordered" is the value that playerJson sends as "badBullpen". "lvUp" stays true as long
    // as the player has points to spend, not just right after a level is gained. "topDefPos" gives
    // C for a pitcher, much as "pitPos" gives SP for a fielder.
    appendAll(json, {{"tiredness", own.tiredness},
                     {"nativeOverall", player.nativeOverall},
                     {"deckOverall", player.deckOverall()},
                     {"overall", player.overall},
                     {"disordered", player.badBullpen},
                     {"upgradeCnt", own.upgradeCnt},
                     {"instructCnt", own.instructCnt},
                     {"state", stateOf(world, own)},
                     {"lvUp", own.unspentPoints() > 0},
                     {"topDefPos", player.card.isPitcher() ? Role::C : player.card.role},
                     {"feeling", own.feeling}});
    return json;
}

Json skillJson(const Skill& skill) {
    return {{"title", skill.title}, {"descr", skill.descr}, {"imgPath", fmt::format("skill/{}.png", skill.code)}};
}

Json rosterJson(World& world, const Squad& squad) {
    const Team& team = squad.team();
    const Lineup& lineup = squad.lineup();
    // Hands the same squad to each player's record, so the team is not rated again for every one
    // of them.
    const auto owned = [&](const RatedPlayer& player) { return playerJson(world, squad, player); };
    const auto realRecord = [](const RatedPlayer& player) { return realRecordJson(player.card); };
    // "players" and "realRecords" are both made from squad.players(), so their entries match by
    // position. The bonuses from items hold for the team and are sent once here, not with each
    // player.
    Json roster{{"teamId", team.id},
                {"teamName", team.name},
                {"grade", team.grade},
                {"rosterLimit", rosterLimit(world, team)},
                {"startings", lineup.startings},
                // The client lets nobody in from a bench, so everybody else is a reserve.
                {"backupIds", Json::array()},
                {"spIds", lineup.spIds},
                {"rpIds", lineup.rpIds},
                {"cpIds", lineup.cpIds},
                {"nextSpNo", lineup.nextSpNo},
                {"deckYear", lineup.deck.year},
                {"deckTeamCode", orNull(lineup.deck.teamCode)},
                {"deckGrade", orNull(lineup.deck.grade)},
                {"itemBufStats", squad.itemStats()},
                {"players", Json::array(squad.players(), owned)},
                {"realRecords", Json::array(squad.players(), realRecord)}};
    // Comes after the last field is in place, because the event carries the roster itself.
    publish(world, RosterReply{team, roster});
    return roster;
}

Json rosterJson(World& world, const Team& team) {
    // Builds a new Squad, so the reply shows the team as it is at this call. Make changes to the
    // roster or line-up first.
    return rosterJson(world, Squad(world, team));
}

}  // namespace server
