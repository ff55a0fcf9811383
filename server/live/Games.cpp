/*
 * Plays a game between two entries and, if it is to be watched, builds the JSON sheet for its
 * viewers. playGame turns both entries into sides, simulates until the result is allowed, and
 * moves the box score into a Game. The sheet is made from that Game, each side's part being built
 * without a prefix and then copied in under "home" or "away" keys. setOtherGames and setPoints
 * fill in the finished sheet, so they come after playGame.
 */
#include "server/live/Games.h"

#include "server/base/World.h"
#include "server/live/Sides.h"
#include "server/rules/Items.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

struct GameTips {
    static constexpr auto kFile = "tips.json";
    std::vector<std::string> tips;
    FIELDS(tips)
};

// Gives an all-zero record when the mode keeps no season or the player has no totals yet, so
// callers need no check of their own.
PlayerRecord seasonOf(const Entry& entry, int playerId) {
    return entry.season && entry.season->contains(playerId) ? entry.season->at(playerId) : PlayerRecord{};
}

Json seasonRecordJson(int playerId, const PlayerRecord& r) {
    return {{"playerId", playerId}, {"batAvg", r.avg()}, {"batHr", r.batHr}, {"batRbi", r.batRbi},
            {"batSb", r.batSb},     {"pitW", r.pitW},    {"pitL", r.pitL},   {"pitH", r.pitH},
            {"pitS", r.pitS},       {"pitEra", r.era()}, {"pitBb", r.pitBb}, {"pitK", r.pitK}};
}

Json gameRecordJson(const PlayerLine& line) {
    const PlayerRecord& r = line.record;
    // pitIp goes out as Scorer counts it, one per out, so five and two thirds innings are sent as
    // 17.
    return {{"playerId", line.playerId},
            {"batAb", r.batAb},
            {"batR", r.batR},
            {"batHit", r.batHit},
            {"batRbi", r.batRbi},
            {"batBb", r.batBb},
            {"batSo", r.batSo},
            {"batHr", r.batHr},
            {"pitIp", r.pitIp},
            {"pitHit", r.pitHit},
            {"pitR", r.pitR},
            {"pitBb", r.pitBb},
            {"pitK", r.pitK},
            {"pitHr", r.pitHr},
            {"pitW", r.pitW},
            {"pitL", r.pitL},
            {"pitH", r.pitH},
            {"pitS", r.pitS}};
}

// The badge's colour, and a text colour that can be read on it.
Json coloursJson(const Badge& badge) {
    constexpr int kBright = 160;
    const int rgb = std::stoi(badge.color.substr(1), nullptr, 16);
    const int red = rgb >> 16, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    // Weighted roughly as the eye sees brightness. Red 255, green 204 and blue 0 give (765 + 1224
    // + 0) / 10 = 198, which is over 160 and gets the dark text.
    const bool bright = (3 * red + 6 * green + blue) / 10 > kBright;
    return {{"FgColor", bright ? "(11,20,36)" : "(255,255,255)"},
            {"BgColor", fmt::format("({},{},{})", red, green, blue)}};
}

// The keys lack their "home" or "away".
Json sideJson(World& world, const Entry& entry, const SideScore& score) {
    const Squad& squad = entry.squad;
    // Players, SeasonRecords and GameRecords all run over this one list, so an index means the
    // same player in each. Someone with both a batting and a pitching line appears twice.
    std::vector<PlayerLine> lines = score.batters;
    lines.insert(lines.end(), score.pitchers.begin(), score.pitchers.end());
    const auto player = [&](const PlayerLine& line) { return simplePlayerJson(world, squad.player(line.playerId)); };
    const auto season = [&](const PlayerLine& line) {
        return seasonRecordJson(line.playerId, seasonOf(entry, line.playerId));
    };
    Json json{{"Team", simpleTeamJson(squad.team())},
              {"Score", score.runs},
              {"Players", Json::array(lines, player)},
              {"SeasonRecords", Json::array(lines, season)},
              {"GameRecords", Json::array(lines, gameRecordJson)},
              {"FielderIds", Json::array(score.batters, &PlayerLine::playerId)},
              {"PitcherIds", Json::array(score.pitchers, &PlayerLine::playerId)},
              {"Startings", squad.lineup().startings},
              {"CpId", squad.lineup().cpIds.at(0)},
              {"Point", 0},
              {"PointDelta", 0}};
    if (const auto& tactic = entry.tactic) {
        json.set("Tactic", {{"playerId", tactic->playerId},
                            {"title", tactic->title},
                            {"descr", tactic->descr},
                            {"canceled", tactic->canceled}});
    }
    return json.merge(coloursJson(badgeOf(world, squad.team().badgeCode)));
}

// Each is numbered on from the player's `count` of the season.
Json featsJson(const std::vector<Feat>& feats, const Entry& home, const Entry& away, int PlayerRecord::*count) {
    // Counts today's feats by side and player, so the feats must come in the order they happened:
    // after 10 home runs before the game, a player's two today are numbered 11 and 12.
    std::map<std::pair<bool, int>, int> today;
    return Json::array(feats, [&](const Feat& feat) -> Json {
        const int before = seasonOf(feat.bottom ? home : away, feat.playerId).*count;
        return {{"playerId", feat.playerId},
                {"inning", feat.inning},
                {"dir", feat.bottom ? "D" : "U"},
                {"no", before + ++today[{feat.bottom, feat.playerId}]},
                {"run", feat.runs}};
    });
}

Json sheetJson(World& world, const Game& game, const Entry& home, const Entry& away) {
    Json sheet{{"gameType", game.type},
               {"replayData", game.replay},
               {"homeruns", featsJson(game.homeruns, home, away, &PlayerRecord::batHr)},
               {"stealBases", featsJson(game.steals, home, away, &PlayerRecord::batSb)},
               {"momPlayerId", game.mvpId},
               {"winningHitterId", game.winningHitterId},
               {"showSeasonRecord", home.season || away.season}};
    for (const bool atHome : {true, false}) {
        const Json side = sideJson(world, atHome ? home : away, game.side(atHome));
        // setPoints builds its keys from the same prefixes, as in homePoint, so the two must stay
        // in step.
        for (const auto& [key, value] : side.members()) sheet.append((atHome ? "home" : "away") + key, value);
    }
    return sheet;
}

}  // namespace

void Game::setOtherGames(const std::vector<OtherGame>& others) {
    if (!sheet.isNull()) sheet.set("otherGameResults", others);
}

void Game::setPoints(int teamId, int point, int delta) {
    // Any id but the home team's is taken for the visitors', so pass only a team that played.
    const std::string side = teamId == homeId ? "home" : "away";
    if (!sheet.isNull()) sheet.set(side + "Point", point).set(side + "PointDelta", delta);
}

Game playGame(World& world, const Entry& home, const Entry& away, const GameOptions& options) {
    const Side homeSide = makeSide(world, home, options.type), awaySide = makeSide(world, away, options.type);
    // A given options.seed repeats the same series of simulation seeds. Without one, a single
    // number is taken here from the world, however often a draw is replayed.
    Random seeds(options.seed ? *options.seed : world.random.next());
    BoxScore box;
    do {
        // Each round takes the next seed, so a replay is not handed the one that ended in a draw.
        // Only the last box score is kept.
        box = simulate(homeSide, awaySide, seeds.next(), options.watchable);
    } while (box.isDraw() && !options.allowDraw);

    const Team &hosts = home.squad.team(), &visitors = away.squad.team();
    // The scores must be read here, before box is moved into the Game.
    const OtherGame headline{hosts.name,         hosts.badgeCode, visitors.name,
                             visitors.badgeCode, box.home.runs,   box.away.runs};
    Game game{std::move(box), options.type, hosts.id, visitors.id, headline};
    if (options.watchable) game.sheet = sheetJson(world, game, home, away);
    return game;
}

const std::string& gameTip(World& world) {
    return world.random.pick(world.tuning<GameTips>().tips);
}

}  // namespace server
