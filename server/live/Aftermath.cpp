/*
 * Settles what a finished game does to one of its teams: experience, tiredness, injuries, mood,
 * the pitching rotation, the reward and the deeds. applyGame is the way in and its Aftermath
 * argument chooses which of these apply, so each kind of game can ask for its own set. The helpers
 * look up each player's line in the box score and change the roster in place. What the team gained
 * is gathered in game.takings, which also marks the team as settled.
 */
#include <algorithm>

#include "server/base/World.h"
#include "server/live/Games.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"

namespace server {
namespace {

struct ExpRules {
    int batter = 0, starter = 0, reliever = 0;
    int perHit = 0, perRbi = 0, perOut = 0, win = 0, mvp = 0;
    FIELDS(batter, starter, reliever, perHit, perRbi, perOut, win, mvp)
};

struct WearRules {
    /// Tiredness for a game in the field, and for a pitcher's warming up and each of his pitches.
    int batter = 0, warmUp = 0;
    double perPitch = 0;
    /// What is left of yesterday's tiredness after playing, and what a game off takes away.
    double carriedShare = 0;
    int rest = 0;
    FIELDS(batter, warmUp, perPitch, carriedShare, rest)
};

// The two chances add up: 0.01 with 0.0002 per point gives a player with a tiredness of 50 a
// chance of 0.02.
struct InjuryRules {
    double chance = 0, chancePerTiredness = 0;
    int minGames = 0, maxGames = 0;
    FIELDS(chance, chancePerTiredness, minGames, maxGames)
};

struct AftermathTuning {
    static constexpr auto kFile = "live.json";
    ExpRules exp;
    WearRules wear;
    InjuryRules injury;
    // Rolled for each player after a game, whether he played or not. The weighted draw may land on
    // the feeling he already has.
    double feelingChangeChance = 0;
    std::map<Feeling, int> feelingWeights;
    FIELDS(exp, wear, injury, feelingChangeChance, feelingWeights)
};

constexpr int kMaxTiredness = 100;

// Null means that the player did not take part. Batters are searched first, so one who both batted
// and pitched is found by his batting line. The pointer leads into the side's own lists, which
// giveExperience relies on to recognise the starter.
const PlayerLine* lineOf(const SideScore& side, int playerId) {
    for (const auto* lines : {&side.batters, &side.pitchers}) {
        for (const PlayerLine& line : *lines) {
            if (line.playerId == playerId) return &line;
        }
    }
    return nullptr;
}

struct Growth {
    /// The client's PlayerExp records.
    Json::Array playerExps;
    // Summed over the team for the LEVEL_UP deed.
    int levels = 0;
};

Growth giveExperience(World& world, const Game& game, const Team& team) {
    const ExpRules& rules = world.tuning<AftermathTuning>().exp;
    const SideScore& side = game.sideOf(team.id);
    const bool won = game.isWonBy(team.id);
    Growth growth;
    for (Player& player : rosterOf(world, team).players) {
        const PlayerLine* line = lineOf(side, player.id);
        if (!line) continue;
        const PlayerRecord& record = line->record;
        // Any batting appearance counts as a batter's game. Otherwise the first pitcher listed is
        // the starter, recognised by the address of his line, and the rest are relievers.
        const int forPlaying = record.batG > 0             ? rules.batter
                               : line == &side.pitchers[0] ? rules.starter
                                                           : rules.reliever;
        // With 10 for playing, 2 per hit, 3 per RBI and 5 for a win, a batter with two hits and
        // one RBI in a won game gets 10 + 4 + 3 + 5 = 22.
        const int gameExp = forPlaying + record.batHit * rules.perHit + record.batRbi * rules.perRbi +
                            record.pitIp * rules.perOut + (won ? rules.win : 0);
        const int momExp = won && player.id == game.mvpId ? rules.mvp : 0;

        // Filled in before gainExp, so level and experience are those from before the game. Only
        // lvUp is added afterwards.
        Json json{{"playerId", player.id},
                  {"lv", player.lv},
                  {"maxLv", maxLevel(world, cardOf(world, player.id))},
                  {"exp", player.exp},
                  {"nextExp", expForNextLevel(world, player)},
                  {"gameExp", gameExp},
                  {"momExp", momExp}};
        const int levels = gainExp(world, player, gameExp + momExp);
        growth.playerExps.push_back(json.set("lvUp", levels > 0));
        growth.levels += levels;
    }
    return growth;
}

// A player who sat out recovers by a fixed amount, but not below 0. With a share of 0.5, a warm-up
// of 10 and 0.5 per pitch, a pitcher at 40 who throws 60 pitches ends at 20 + 10 + 30 = 60.
int tirednessAfter(const Player& player, const PlayerLine* line, const WearRules& rules) {
    if (!line) return std::max(player.tiredness - rules.rest, 0);
    const double load = line->record.batG > 0 ? rules.batter : rules.warmUp + rules.perPitch * line->pitches;
    return std::min(static_cast<int>(player.tiredness * rules.carriedShare + load), kMaxTiredness);
}

/// Returns who was hurt.
std::vector<int> wearDown(World& world, const SideScore& side, const Team& team) {
    const AftermathTuning& tuning = world.tuning<AftermathTuning>();
    const InjuryRules& injury = tuning.injury;
    std::vector<int> injuredIds;
    for (Player& player : rosterOf(world, team).players) {
        const PlayerLine* line = lineOf(side, player.id);
        // Nobody rests the computer's batters or replaces its injured.
        if (!team.computer || !line || line->record.pitG > 0) {
            // A computer team's pitchers and idle players are updated like the player's. Only its
            // batters who played keep their old value.
            player.tiredness = tirednessAfter(player, line, tuning.wear);
        }
        // An injury runs down by one with each game settled here, and no new one is rolled in the
        // same pass. The roll below uses the tiredness just updated, so this game's load already
        // counts.
        if (player.injuryState > 0) {
            --player.injuryState;
        } else if (line && !team.computer &&
                   world.random.chance(injury.chance + injury.chancePerTiredness * player.tiredness)) {
            player.injuryState = world.random.between(injury.minGames, injury.maxGames);
            injuredIds.push_back(player.id);
        }
        if (world.random.chance(tuning.feelingChangeChance)) {
            player.feeling = world.random.pickWeighted(tuning.feelingWeights, [](auto& f) { return f.second; }).first;
        }
    }
    return injuredIds;
}

void turnRotation(Roster& roster, int starterId) {
    const int starters = static_cast<int>(roster.lineup.spIds.size());
    for (Player& player : roster.players) {
        // With five starters, today's gets 4 and reaches 0 after four more games, just when his
        // turn comes round again.
        player.spState = player.id == starterId ? starters - 1 : std::max(player.spState - 1, 0);
    }
    // The lineup must name at least one starter, or this divides by zero.
    roster.lineup.nextSpNo = (roster.lineup.nextSpNo + 1) % starters;
}

void turnRotation(const ModeRotation& rotation, int starterId) {
    const int starters = static_cast<int>(rotation.lineup.spIds.size());
    std::map<int, int>& rest = rotation.spStates;
    // Only pitchers who still need rest have an entry, so one that reaches 0 is erased. The
    // countdown comes before today's starter is entered, or he would lose a game of rest at once.
    for (auto it = rest.begin(); it != rest.end();) it = --it->second > 0 ? std::next(it) : rest.erase(it);
    // A lone starter would get 0, a value that the map does not hold.
    if (starters > 1) rest[starterId] = starters - 1;
    rotation.lineup.nextSpNo = (rotation.lineup.nextSpNo + 1) % starters;
}

void publishDeeds(World& world, const Game& game, Team& team, int levels) {
    const SideScore& side = game.sideOf(team.id);
    // Adds up batting and pitching lines alike, since the deeds below need totals from both.
    PlayerRecord total;
    for (const PlayerLine& line : side.batters) total += line.record;
    for (const PlayerLine& line : side.pitchers) total += line.record;
    const bool won = game.isWonBy(team.id);
    const std::string type(nameOf(game.type));
    // The truth values become 1 or 0, so a lost game leaves WIN at 0 and the loop below drops it.
    // SHUTOUT needs a win as well as no runs in the pitchers' records.
    const std::pair<std::string, int> deeds[] = {
        {"GAME", 1},
        {"WIN", won},
        {type + "_GAME", 1},
        {type + "_WIN", won},
        {"RUN", side.runs},
        {"HIT", side.hits},
        {"HOMERUN", total.batHr},
        {"STEAL", total.batSb},
        {"STRIKEOUT", total.pitK},
        {"SAVE", total.pitS},
        {"SHUTOUT", won && total.pitR == 0},
        {"LEVEL_UP", levels},
    };
    for (const auto& [kind, amount] : deeds) {
        if (amount > 0) publish(world, Deed{team, kind, amount});
    }
}

}  // namespace

void applyGame(World& world, Game& game, Team& team, const Aftermath& aftermath) {
    // Checked before anything is changed, so a refused call leaves the roster and the rewards as
    // they were.
    if ((team.id != game.homeId && team.id != game.awayId) || game.takings.contains(team.id)) {
        throw std::logic_error("a game counts once, and only for those who played it");
    }
    const SideScore& side = game.sideOf(team.id);
    const Growth growth = aftermath.experience && !team.computer ? giveExperience(world, game, team) : Growth{};
    const std::vector<int> injuredIds = aftermath.wear ? wearDown(world, side, team) : std::vector<int>{};
    // A mode's own rotation goes before the roster's, which then stays where it was. Both need a
    // pitcher in the box score, as the first one is taken to be the starter.
    if (aftermath.modeRotation) {
        turnRotation(*aftermath.modeRotation, side.pitchers.front().playerId);
    } else if (aftermath.rotation) {
        turnRotation(rosterOf(world, team), side.pitchers.front().playerId);
    }
    const Receipt receipt = grant(world, team, aftermath.reward);

    Json::Array completeAchvs;
    if (aftermath.deeds) publishDeeds(world, game, team, growth.levels);
    // Published after the deeds and before the takings are written, so that achievements added by
    // its listeners are part of the record.
    publish(world, GamePlayed{team, game, injuredIds, completeAchvs});
    // This entry is what makes a second call for the same team throw.
    game.takings[team.id] = {{team.id == game.homeId ? "rewardForHome" : "rewardForAway", receipt},
                             {"playerExps", growth.playerExps},
                             {"completeAchvs", completeAchvs}};
}

}  // namespace server
