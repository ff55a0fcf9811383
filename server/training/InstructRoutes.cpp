/*
 * Runs timed lessons that raise one rating of a player, from payment at the start to a random gain
 * at the end. A team's places are kept in its stored Classroom, and a lesson moves through them:
 * start fills a place and marks the player as busy, finish adds the gain and frees both. An
 * unfinished lesson can be ended early for cash or AP, depending on the version of the place.
 * Other routes open a further place or wipe a player's gains. The listeners at the end report
 * ended lessons in team summaries and drop the lesson of a player who leaves.
 */
#include <algorithm>

#include "server/http/Routes.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Events.h"
#include "server/rules/Roster.h"
#include "server/rules/Wire.h"
#include "server/training/TrainingTuning.h"

namespace server {
namespace {

constexpr char kCannotInstruct[] = "CANNOT_INSTRUCT";
constexpr char kCannotFinish[] = "CANNOT_FINISH_INSTRUCT";
// Remaining time is charged in AP by blocks of this length. finishPrice divides it by kMinute, so
// it must stay a whole number of minutes and at least one.
constexpr Time kBlock = 10 * kMinute;
constexpr int kApStep = 100;
constexpr int kLeastCash = 2;

/// A training under way.
struct Lesson {
    int playerId = 0;
    std::string stat;
    // From this moment finish asks for no payment.
    Time end = 0;
    // Earliest moment at which an early finish can be paid for; it no longer matters once end is
    // reached.
    Time finishable = 0;
    FIELDS(playerId, stat, end, finishable)
};

struct Place {
    // Set only by extend. It stays false for places that are open through openSlots, so ask isOpen
    // rather than this field.
    bool bought = false;
    std::optional<Lesson> lesson;
    FIELDS(bought, lesson)
};

// Stored under the team's id. The index of a place is its slotNo minus one and also selects its
// entry in slotVersions, so places must not be reordered.
struct Classroom {
    static constexpr auto kKind = "instruct";
    int id = 0;
    std::vector<Place> places;
    FIELDS(id, places)
};

/// The codes by which the client names the ratings.
struct StatCode {
    const char* code;
    int Stats::*value;
    bool ofPitcher;
};

// Running lessons store these codes as text, so a code that is renamed or dropped can no longer be
// found when such a lesson finishes.
constexpr StatCode kStatCodes[] = {
    {"CONTACT", &Stats::contact, false}, {"POWER", &Stats::power, false}, {"BATTING_EYE", &Stats::battingEye, false},
    {"SPEED", &Stats::speed, false},     {"DEFENSE", &Stats::df, false},  {"MOVEMENT", &Stats::movement, true},
    {"CONTROL", &Stats::control, true},  {"OSLG", &Stats::oslg, true},    {"MT", &Stats::mt, true},
    {"STAMINA", &Stats::stamina, true},
};

// Returns null for an unknown code, which start turns into a refusal.
const StatCode* statCode(std::string_view code) {
    for (const StatCode& stat : kStatCodes) {
        if (code == stat.code) return &stat;
    }
    return nullptr;
}

// Adds empty places when the tuning lists more than are stored, and never shrinks the list, so
// bought places and running lessons are kept. A repeated call with unchanged tuning leaves the
// size alone, so references to places stay valid.
std::vector<Place>& placesOf(World& world, const Team& team) {
    std::vector<Place>& places = world.of<Classroom>(team.id).places;
    places.resize(std::max(places.size(), world.tuning<TrainingTuning>().slotVersions.size()));
    return places;
}

// With openSlots at 2, indexes 0 and 1 are open to everyone, and index 2 only once bought.
bool isOpen(World& world, const std::vector<Place>& places, std::size_t index) {
    return static_cast<int>(index) < world.tuning<TrainingTuning>().openSlots || places[index].bought;
}

/// The place that the path names, with its index.
std::pair<Place&, std::size_t> requestedPlace(World& world, const Team& team, const Request& request) {
    std::vector<Place>& places = placesOf(world, team);
    const int slotNo = request.integer("slotNo", 1, static_cast<int>(places.size()));
    return {places[slotNo - 1], static_cast<std::size_t>(slotNo - 1)};
}

int versionOf(World& world, std::size_t index) {
    return world.tuning<TrainingTuning>().slotVersions[index];
}

// Season cards get 0, but start refuses them before that value could be used as a price or
// duration.
int byType(CardType type, int normal, int special, int monster) {
    switch (type) {
        case CardType::Normal: return normal;
        case CardType::Special: return special;
        case CardType::Monster: return monster;
        case CardType::Season: break;
    }
    return 0;
}

int startAp(const TrainingTuning& tuning, const Card& card) {
    return byType(card.type, tuning.normalAp, tuning.specialAp, tuning.monsterAp);
}

// The result is in seconds; start multiplies it by kSecond before adding it to the clock.
int seconds(const TrainingTuning& tuning, const Card& card) {
    return byType(card.type, tuning.normalTime, tuning.specialTime, tuning.monsterTime);
}

/// What finishing early costs now: cash for version 1, AP otherwise.
int finishPrice(const TrainingTuning& tuning, int version, const Lesson& lesson, Time now) {
    const Time remaining = lesson.end - now;
    if (remaining <= 0) return 0;
    if (version == 1) {
        // Rounds up to whole units; one is then taken off and the price held at kLeastCash or
        // more. With a timeUnit of 600, 3000 remaining gives 5 units and costs 4, while 700 gives
        // 2 units and costs 2.
        const Time units = tuning.timeUnit > 0 ? (remaining + tuning.timeUnit - 1) / tuning.timeUnit : 0;
        return static_cast<int>(std::max<Time>(units - 1, kLeastCash));
    }
    if (tuning.finishTimeUnit < 1) return 0;
    const Time minutes = remaining / kMinute;
    // Rounds up to whole blocks: 25 minutes make 3. With finishAp 50 and finishTimeUnit 1 that is
    // 150 AP, which the last step raises to 200.
    const Time blocks = (minutes + kBlock / kMinute - 1) / (kBlock / kMinute);
    const Time ap = blocks * tuning.finishAp / tuning.finishTimeUnit;
    return static_cast<int>((ap + kApStep - 1) / kApStep * kApStep);
}

// A lesson past its end still reads DOING, because only finish or the player's removal clears it.
Json placeJson(World& world, const std::vector<Place>& places, std::size_t index) {
    const Place& place = places[index];
    Json json{{"slotNo", static_cast<int>(index) + 1}, {"version", versionOf(world, index)}};
    if (!isOpen(world, places, index)) {
        json.append("status", "EXTENDABLE");
    } else if (!place.lesson) {
        json.append("status", "EMPTY");
    } else {
        json.merge({{"status", "DOING"},
                    {"playerId", place.lesson->playerId},
                    {"endDate", place.lesson->end},
                    {"finishableDate", place.lesson->finishable}});
    }
    return json;
}

Json infoJson(World& world, Team& me) {
    const auto& tuning = world.tuning<TrainingTuning>();
    const std::vector<Place>& places = placesOf(world, me);
    Json slots = Json::array();
    for (std::size_t i = 0; i < places.size(); ++i) slots.push(placeJson(world, places, i));
    return {{"roster", rosterJson(world, me)},
            {"slots", std::move(slots)},
            {"normalTime", tuning.normalTime},
            {"specialTime", tuning.specialTime},
            {"monsterTime", tuning.monsterTime},
            {"normalAp", tuning.normalAp},
            {"specialAp", tuning.specialAp},
            {"monsterAp", tuning.monsterAp},
            {"extendCash", tuning.extendCash},
            {"resetAp", tuning.resetAp},
            {"maxInstructCnt", tuning.maxInstructCnt},
            {"timeUnit", tuning.timeUnit},
            {"finishAp", tuning.finishAp},
            {"finishTimeUnit", tuning.finishTimeUnit}};
}

Json teamAndInfo(World& world, Team& me) {
    return {{"team", teamJson(world, me)}, {"info", infoJson(world, me)}};
}

Json showInfo(World& world, Team& me, const Request&) {
    return infoJson(world, me);
}

Json start(World& world, Team& me, const Request& request) {
    const auto& tuning = world.tuning<TrainingTuning>();
    // The pair holds a reference, so place is the stored place itself and writing to it changes
    // the classroom.
    auto [place, index] = requestedPlace(world, me, request);
    require(isOpen(world, placesOf(world, me), index) && !place.lesson, kCannotInstruct);
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    const Card& card = cardOf(world, player.id);
    require(card.type != CardType::Season && !player.instructing, kCannotInstruct);
    require(player.instructCnt < tuning.maxInstructCnt, "EXCEED_INSTRUCT_LIMIT");
    const StatCode* stat = statCode(request.text("stat"));
    require(stat && stat->ofPitcher == card.isPitcher());

    // Payment comes after every check, so a refused request is not charged.
    pay(world, me, {.ap = startAp(tuning, card)});
    // This flag and the lesson in the place belong together: finish clears both, and reset relies
    // on the flag to leave a player in training alone.
    player.instructing = true;
    place.lesson = Lesson{.playerId = player.id,
                          .stat = stat->code,
                          .end = world.now + seconds(tuning, card) * kSecond,
                          .finishable = world.now + tuning.finishableAfter * kSecond};
    return teamAndInfo(world, me);
}

Json finish(World& world, Team& me, const Request& request) {
    const auto& tuning = world.tuning<TrainingTuning>();
    auto [place, index] = requestedPlace(world, me, request);
    require(place.lesson.has_value(), kCannotFinish);
    // A copy, because the place is emptied below while the reply still needs the lesson's player
    // and rating.
    const Lesson lesson = *place.lesson;
    // Once the end is reached this whole block is skipped, and neither useCash nor useAp is
    // needed.
    if (world.now < lesson.end) {
        require(world.now >= lesson.finishable, kCannotFinish);
        const int version = versionOf(world, index);
        const int price = finishPrice(tuning, version, lesson, world.now);
        if (version == 1) {
            require(request.flag("useCash"), kCannotFinish);
            pay(world, me, {.cash = price});
        } else {
            require(request.flag("useAp"), kCannotFinish);
            pay(world, me, {.ap = price});
        }
    }

    // Taken before the gain is applied, so that the reply can show both states.
    const Json oldPlayer = playerJson(world, me, lesson.playerId);
    Player& player = rosterOf(world, me).player(lesson.playerId);
    const bool great = world.random.chance(tuning.greatChance);
    const int gain = world.random.between(tuning.minGain, tuning.maxGain) * (great ? tuning.greatFactor : 1);
    // The lookup is not checked for null, since start stored a code taken from the same table. A
    // draw of 3 with greatFactor 2 adds 6 on a great success.
    player.instructed.*statCode(lesson.stat)->value += gain;
    ++player.instructCnt;
    player.instructing = false;
    place.lesson.reset();

    Json result{{"oldPlayer", oldPlayer},
                {"newPlayer", playerJson(world, me, lesson.playerId)},
                {"srcStat", lesson.stat},
                {"dstStat", lesson.stat},
                {"resultValue", gain},
                {"greateSuccess", great},
                {"slotNo", static_cast<int>(index) + 1}};
    return {{"team", teamJson(world, me)}, {"result", std::move(result)}};
}

Json extend(World& world, Team& me, const Request& request) {
    auto [place, index] = requestedPlace(world, me, request);
    // Refuses places that are already open, whether bought or free, so nobody pays twice for one.
    require(!isOpen(world, placesOf(world, me), index));
    pay(world, me, {.cash = world.tuning<TrainingTuning>().extendCash});
    place.bought = true;
    return teamAndInfo(world, me);
}

Json reset(World& world, Team& me, const Request& request) {
    Player& player = rosterOf(world, me).player(request.integer("playerId"));
    // A player without finished lessons is refused, so no AP is spent on resetting nothing.
    require(player.instructCnt > 0 && !player.instructing, kCannotInstruct);
    pay(world, me, {.ap = world.tuning<TrainingTuning>().resetAp});
    // Clears only the gains from lessons; points spent through train are held in a separate field
    // and remain.
    player.instructed = {};
    player.instructCnt = 0;
    return teamAndInfo(world, me);
}

// Uses the same limit as finish, so it is true exactly when some lesson can be collected without
// payment; one that could merely be bought out early does not count.
bool hasFinished(World& world, const Team& team) {
    const std::vector<Place>& places = placesOf(world, team);
    return std::any_of(places.begin(), places.end(),
                       [&](const Place& place) { return place.lesson && place.lesson->end <= world.now; });
}

void addFinished(World& world, const MainSummary& summary) {
    summary.info.set("instructFinished", hasFinished(world, summary.team));
}

// Only the team's own view gets this entry; for other viewers the key is not set at all.
void addOwnFinished(World& world, const TeamDetailReply& reply) {
    if (reply.viewer.id == reply.team.id) reply.detail.set("instructFinished", hasFinished(world, reply.team));
}

/// A player who leaves frees his place; what he paid is not returned.
void forgetPlayer(World& world, const PlayerRemoved& removed) {
    for (Place& place : placesOf(world, removed.team)) {
        // finish finds the player through the id in the lesson, so a lesson must not outlive its
        // player.
        if (place.lesson && place.lesson->playerId == removed.playerId) place.lesson.reset();
    }
}

const Listen summary{addFinished};
const Listen detail{addOwnFinished};
const Listen removal{forgetPlayer};
const Routes routes{
    {GET, "/instruct", showInfo},
    {POST, "/instruct/slots/{slotNo}/start", start},
    {POST, "/instruct/slots/{slotNo}/finish", finish},
    {POST, "/instruct/slots/{slotNo}/extend", extend},
    {POST, "/instruct/players/{playerId}/reset", reset},
};

}  // namespace
}  // namespace server
