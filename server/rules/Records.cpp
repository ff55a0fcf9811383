/*
 * Adds up playing records, derives the usual averages from them, and invents a plausible real-life
 * season for a card. The inventing runs from ratings to counts: a rating is placed on a line
 * between two figures, and the result is multiplied by games, at-bats or outs. Averages are
 * computed from the counts whenever they are asked for, so sums of records stay exact. Innings
 * pitched are held as outs throughout.
 */
#include "server/rules/Records.h"

#include <algorithm>
#include <bit>

#include "server/base/Random.h"

namespace server {
namespace {

constexpr int kOutsPerInning = 3;
constexpr int kOutsPerGame = 27;

// No chances yet gives 0 instead of a division by zero, so a fresh record can be shown.
double rate(int count, int chances) {
    return chances == 0 ? 0 : static_cast<double>(count) / chances;
}

// What a rating comes to, on the line through the figures of a rating of 40 and one of 100.
double scaled(int rating, double at40, double at100) {
    // Contact 70 between 0.215 and 0.355 gives 0.285. Ratings beyond 40 and 100 continue the line,
    // and the floor at 0 catches lines that start below it, such as home runs at power 40.
    return std::max(at40 + (at100 - at40) * (rating - 40) / 60, 0.0);
}

int share(int of, double ratio) {
    return static_cast<int>(of * ratio);
}

PlayerRecord inventBatting(const Card& card, Random& random) {
    PlayerRecord record;
    record.batG = std::min(static_cast<int>(random.around(scaled(card.overall, 70, 150), 6)), 128);
    // At-bats per game stop at 3.9, which an overall of 90 would pass with 4.2; 125 games then
    // give 487, as shares are cut down to whole numbers.
    record.batAb = share(record.batG, std::min(scaled(card.overall, 2.2, 4.6), 3.9));
    record.batHit = share(record.batAb, scaled(card.stats.contact, 0.215, 0.355));
    record.batHr = share(record.batAb, scaled(card.stats.power, -0.005, 0.075));
    record.batRbi = record.batHr * 2 + share(record.batHit, random.around(0.3, 0.03));
    record.batSb = share(record.batG, scaled(card.stats.speed, -0.05, 0.35));
    return record;
}

PlayerRecord inventPitching(const Card& card, Random& random) {
    const bool starts = card.role == Role::SP;
    PlayerRecord record;
    record.pitG = starts ? random.between(22, 30) : random.between(38, 62);
    // Outs, not innings: a starter with stamina 70 gets 16 a game, so 25 games make 400 outs.
    record.pitIp = share(record.pitG, starts ? std::min(scaled(card.stats.stamina, 12, 20), 22.0) : 3.4);
    // The line falls as the rating rises. An overall of 70 means 3.7 earned runs per 27 outs, so
    // 400 outs give 54 runs, and the average worked out from them is about 3.65.
    record.pitEr = share(record.pitIp, std::max(scaled(card.overall, 5.9, 1.5), 1.2) / kOutsPerGame);
    const int decisions = starts ? record.pitG * 3 / 4 : random.between(4, 9);
    // The win share is at most 0.9, so the losses, taken as the remainder, cannot go negative.
    record.pitW = share(decisions, std::min(scaled(card.overall, 0.25, 0.85), 0.9));
    record.pitL = decisions - record.pitW;
    if (card.role == Role::RP) record.pitH = share(record.pitG, scaled(card.overall, 0.02, 0.55));
    if (card.role == Role::CP) record.pitS = share(record.pitG, scaled(card.overall, 0.2, 0.75));
    record.pitK = share(record.pitIp, scaled(card.stats.movement, 4, 10.5) / kOutsPerGame);
    record.pitBb = share(record.pitIp, scaled(card.stats.control, 5, 1.5) / kOutsPerGame);
    return record;
}

}  // namespace

PlayerRecord& PlayerRecord::operator+=(const PlayerRecord& other) {
    // Every member is a count.
    using Counts = std::array<int, sizeof(PlayerRecord) / sizeof(int)>;
    // Adding the record as an array of ints means a new count is summed without a change here. A
    // member of another type would be added as raw bits or fail to compile.
    auto sum = std::bit_cast<Counts>(*this);
    const auto added = std::bit_cast<Counts>(other);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += added[i];
    return *this = std::bit_cast<PlayerRecord>(sum);
}

double PlayerRecord::avg() const {
    return rate(batHit, batAb);
}

double PlayerRecord::obp() const {
    return rate(batHit + batBb, batAb + batBb + batSf);
}

double PlayerRecord::slg() const {
    // Each hit already counts once in the hits, so doubles, triples and home runs add only their
    // extra bases: 10 hits with 2 doubles and a home run make 15.
    return rate(batHit + bat2b + 2 * bat3b + 3 * batHr, batAb);
}

double PlayerRecord::era() const {
    return rate(pitEr * kOutsPerGame, pitIp);
}

double PlayerRecord::whip() const {
    return rate((pitHit + pitBb) * kOutsPerInning, pitIp);
}

Json recordJson(int playerId, const PlayerRecord& record) {
    Json json = record;
    json.merge({{"playerId", playerId},
                {"batAvg", record.avg()},
                {"batObp", record.obp()},
                {"batSlg", record.slg()},
                {"batOps", record.obp() + record.slg()},
                {"batRisp", rate(record.batRispHit, record.batRispAb)},
                {"pitEra", record.era()},
                {"pitWhip", record.whip()},
                {"pitOavg", rate(record.pitHit, record.pitAb)},
                {"pitOslg", rate(record.pitTb, record.pitAb)},
                {"pitOrisp", rate(record.pitRispHit, record.pitRispAb)},
                {"pitKPerG", rate(record.pitK * kOutsPerGame, record.pitIp)},
                {"pitBbPerG", rate(record.pitBb * kOutsPerGame, record.pitIp)}});
    return json;
}

PlayerRecord realRecordOf(const Card& card) {
    // Seeding with the card's id gives the same season on each call, so it need not be stored. An
    // extra draw before the others would change the seasons of existing cards.
    Random random(card.id);
    return card.isPitcher() ? inventPitching(card, random) : inventBatting(card, random);
}

Json recordsJson(const std::map<int, PlayerRecord>& records) {
    return Json::array(records, [](const auto& entry) { return recordJson(entry.first, entry.second); });
}

Json realRecordJson(const Card& card) {
    const PlayerRecord record = realRecordOf(card);
    // Batters' walks and doubles, and the hits a pitcher allows, are not invented, so on-base,
    // slugging and WHIP are left out here.
    return {{"playerId", card.id},     {"batG", record.batG},    {"batAvg", record.avg()},  {"batAb", record.batAb},
            {"batHit", record.batHit}, {"batHr", record.batHr},  {"batRbi", record.batRbi}, {"batSb", record.batSb},
            {"pitG", record.pitG},     {"pitEra", record.era()}, {"pitIp", record.pitIp},   {"pitW", record.pitW},
            {"pitL", record.pitL},     {"pitH", record.pitH},    {"pitS", record.pitS},     {"pitK", record.pitK},
            {"pitBb", record.pitBb}};
}

}  // namespace server
