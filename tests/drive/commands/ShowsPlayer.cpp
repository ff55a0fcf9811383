// What a player's profile shows of his records, against the server's season totals and the card's real season.

#include "engine/scene/Protocols.h"
#include "kiv/node/ToggleButton.h"
#include "server/ladder/Ladder.h"
#include "server/league/Season.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Records.h"
#include "server/rules/Roster.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Card;
using server::PlayerRecord;

// Nine innings of three outs, the factor that turns a count per out into one per nine innings.
constexpr int kOutsPerGame = 27;

// No chances give 0, so a player who has not yet played is expected to show zeros. The cast comes
// before the division, which would otherwise drop the fraction: 1 of 3 gives 0.333, not 0.
double rate(int count, int chances) {
    return chances == 0 ? 0 : static_cast<double>(count) / chances;
}

// The client keeps rates in single precision.
std::string decimals(double value, int places) {
    // Narrowing to float before formatting matters for a value near a rounding boundary, where
    // float and double can differ in the last digit shown.
    return fmt::format("{:.{}f}", static_cast<float>(value), places);
}

// Drops the blanks at the end only, so that "`09 " compares equal to "`09"; those in front stay.
std::string trimmed(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    // An empty text, or one of blanks alone, has no last character to keep and gives an empty
    // string.
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

// Finds whose profile is open by looking through the texts of the whole screen, not of one part,
// for a player of the team. The first in roster order whose season and name appear is taken, and
// null means that none does. It stands outside the unnamed namespaces, so it can be called from
// other files.
const server::Player* playerShown(Check& check) {
    const Texts& texts = check.screen.texts;
    for (const server::Player& player : server::rosterOf(check.world, check.me).players) {
        const Card& card = server::cardOf(check.world, player.id);
        const std::string year = fmt::format("`{:02}", card.year % 100);
        for (size_t at = 0; at < texts.size(); ++at) {
            // The heading comes in two forms: season and name in one text, as "`09 한도윤", or the
            // season alone, perhaps with blanks after it, and the name as the very next text.
            if (texts[at] == year + " " + card.name) return &player;
            if (trimmed(texts[at]) == year && at + 1 < texts.size() && texts[at + 1] == card.name) return &player;
        }
    }
    return nullptr;
}

namespace {

const Card* cardShown(Check& check) {
    const server::Player* player = playerShown(check);
    return player ? &server::cardOf(check.world, player->id) : nullptr;
}

// Each figure under its caption.
Texts figures(const std::vector<std::pair<std::string, std::string>>& captioned) {
    // The pairs come in a vector, not a map, because their order is kept: {"승", "3"}, {"패", "1"}
    // becomes 승, 3, 패, 1.
    Texts texts;
    for (const auto& [caption, value] : captioned) {
        texts.push_back(caption);
        texts.push_back(value);
    }
    return texts;
}

// The season that the card stands for.
void realRecord(Check& check, const Part& part) {
    const Card* card = cardShown(check);
    if (!card) return check.note(part, "no player of the team heads the profile");
    // The training panel takes the place of the records.
    if (!part.shows(fmt::format("실제 기록 · {}년", card->year)) && part.shows("레벨 보너스")) return;
    const PlayerRecord real = server::realRecordOf(*card);
    Texts wanted{fmt::format("실제 기록 · {}년", card->year)};
    const Texts values = card->isPitcher() ? figures({{"경기", std::to_string(real.pitG)},
                                                      {"방어율", decimals(real.era(), 2)},
                                                      {"이닝", innings(real.pitIp)},
                                                      {"승", std::to_string(real.pitW)},
                                                      {"패", std::to_string(real.pitL)},
                                                      {"홀드", std::to_string(real.pitH)},
                                                      {"세이브", std::to_string(real.pitS)}})
                                           : figures({{"경기", std::to_string(real.batG)},
                                                      {"타율", decimals(real.avg(), 3)},
                                                      {"타수", std::to_string(real.batAb)},
                                                      {"안타", std::to_string(real.batHit)},
                                                      {"홈런", std::to_string(real.batHr)},
                                                      {"타점", std::to_string(real.batRbi)},
                                                      {"도루", std::to_string(real.batSb)}});
    wanted.insert(wanted.end(), values.begin(), values.end());
    check.expect(part, wanted);
}

// Ratios are worked out from the raw counts and rounded only when written. OPS is therefore the
// rounded sum, not the sum of the two rounded figures: 0.3334 and 0.4444 show as 0.333 and 0.444,
// but their OPS as 0.778.
Texts battingFigures(const PlayerRecord& r) {
    const auto count = [](int value) { return std::to_string(value); };
    return figures({{"경기", count(r.batG)},
                    {"타수", count(r.batAb)},
                    {"타율", decimals(r.avg(), 3)},
                    {"출루율", decimals(r.obp(), 3)},
                    {"장타율", decimals(r.slg(), 3)},
                    {"OPS", decimals(r.obp() + r.slg(), 3)},
                    {"득점권", decimals(rate(r.batRispHit, r.batRispAb), 3)},
                    {"안타", count(r.batHit)},
                    {"2루타", count(r.bat2b)},
                    {"3루타", count(r.bat3b)},
                    {"홈런", count(r.batHr)},
                    {"희생타", count(r.batSh)},
                    {"타점", count(r.batRbi)},
                    {"득점", count(r.batR)},
                    {"삼진", count(r.batSo)},
                    {"볼넷", count(r.batBb)},
                    {"볼삼비", decimals(rate(r.batBb, r.batSo), 2)},
                    {"도루", count(r.batSb)},
                    {"도루자", count(r.batCs)},
                    {"실책", count(r.batE)},
                    {"병살", count(r.batGdp)}});
}

Texts pitchingFigures(const PlayerRecord& r) {
    const auto count = [](int value) { return std::to_string(value); };
    // Innings in the notation of the box score, as a number with one decimal: 20 outs are 6.2.
    const double pitched = r.pitIp / 3 + (r.pitIp % 3) * 0.1;
    // pitIp counts outs, so the figures per nine innings multiply by 27 before dividing: 10
    // strikeouts in 20 outs are 270 / 20, or 13.50. The averages against the pitcher divide by the
    // at-bats he faced, not by outs.
    return figures({{"경기", count(r.pitG)},
                    {"방어율", decimals(r.era(), 2)},
                    {"이닝", decimals(pitched, 1)},
                    {"승", count(r.pitW)},
                    {"패", count(r.pitL)},
                    {"홀드", count(r.pitH)},
                    {"세이브", count(r.pitS)},
                    {"실점", count(r.pitR)},
                    {"자책", count(r.pitEr)},
                    {"탈삼진", count(r.pitK)},
                    {"볼넷", count(r.pitBb)},
                    {"피안타", count(r.pitHit)},
                    {"피홈런", count(r.pitHr)},
                    {"WHIP", decimals(r.whip(), 3)},
                    {"QS", count(r.pitQs)},
                    {"피안타율", decimals(rate(r.pitHit, r.pitAb), 3)},
                    {"피장타율", decimals(rate(r.pitTb, r.pitAb), 3)},
                    {"득점권", decimals(rate(r.pitRispHit, r.pitRispAb), 3)},
                    {"9이닝K", decimals(rate(r.pitK * kOutsPerGame, r.pitIp), 2)},
                    {"9이닝BB", decimals(rate(r.pitBb * kOutsPerGame, r.pitIp), 2)},
                    {"블론", count(r.pitBs)}});
}

// Whether the profile's switch to the ladder's records is on.
bool showsLadder(const Node* node) {
    // A toggle counts only if it is on and a label somewhere beneath it, or the toggle itself,
    // reads as the ladder's. Another toggle that is on does not end the search, which goes on into
    // its children.
    if (const auto* toggle = dynamic_cast<const ToggleButton*>(node); toggle && toggle->isOn()) {
        bool ladder = false;
        std::function<void(const Node*)> visit = [&](const Node* each) {
            const auto* label = dynamic_cast<const LabelProtocol*>(each);
            ladder = ladder || (label && label->getString() == "랭킹전 기록");
            for (const Ref<Node>& child : each->getChildren()) visit(child);
        };
        visit(node);
        if (ladder) return true;
    }
    for (const Ref<Node>& child : node->getChildren()) {
        if (showsLadder(child)) return true;
    }
    return false;
}

// The season's totals of the league, or those of the ladder's season that the team plays.
const server::SeasonRecords* seasonRecordsOf(Check& check, bool ladder) {
    // Null stands for no totals to compare with, which the caller treats as a season without
    // games.
    if (!ladder) {
        const auto* stats = check.world.find<server::SeasonStats>(check.me.id);
        return stats ? &stats->regular : nullptr;
    }
    const auto* stats = check.world.find<server::LadderStats>(check.me.id);
    const auto* entrant = check.world.find<server::LadderEntrant>(check.me.id);
    // The ladder's totals carry the number of their season. If it differs from the entrant's, they
    // belong to another season and are not used.
    return stats && entrant && stats->seasonNo == entrant->seasonNo ? &stats->players : nullptr;
}

// The totals start at zero and stay so when the team has no records or the player has no entry
// among them, so the panel must then show zeros, not be empty.
void seasonRecord(Check& check, const Part& part) {
    const Card* card = cardShown(check);
    if (!card) return check.note(part, "no player of the team heads the profile");
    PlayerRecord totals;
    // The switch is looked for in the whole profile, since this part is only the panel of figures.
    // With no profile among the parts, the league's totals are expected.
    const auto& profiles = check.partsOf("playerProfile");
    const bool ladder = !profiles.empty() && showsLadder(profiles.front().node);
    if (const server::SeasonRecords* records = seasonRecordsOf(check, ladder)) {
        if (const auto found = records->find(card->id); found != records->end()) totals = found->second;
    }
    check.expect(part, card->isPitcher() ? pitchingFigures(totals) : battingFigures(totals));
}

// The profile and its record panel are separate parts, each with its own check: the first against
// the card's real season, the second against the totals of the team's own games.
const Readings kReadings{
    {"playerProfile", realRecord},
    {"playerProfile_recordPanel", seasonRecord},
};

}  // namespace
}  // namespace dugout::drive
