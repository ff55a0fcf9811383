/*
 * Turns player records from the server into ratings, grades and display texts. Both Player and
 * SimplePlayer read their shared fields through readIdentity, but Player computes its overall from
 * base ratings while SimplePlayer takes finished overalls from the reply. The computation goes
 * from getOverall through weigh, which picks five ratings by category and multiplies them by the
 * weights in GameConstant. Those weights and the grade thresholds start at zero, so
 * GameConstant::init has to run before overalls and fielding grades mean anything.
 */
#include "model/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/Parsing.h"

namespace dugout {
namespace {

constexpr size_t kStatsPerCategory = 5;
// Exclusive: a native overall of 69 still passes isNormalType and 70 doesn't.
constexpr int kNormalOverallLimit = 70;

}  // namespace

Skill::Skill(const JSONNode& node)
    : title(node["title"].asString()), descr(node["descr"].asString()), imgPath(node["imgPath"].asString()) {}

Player::Player(const JSONNode& node) {
    readIdentity(node);
    personId = node["personId"].asInt();
    cost = node["cost"].asInt();
    maxLv = node["maxLv"].asInt();
    preferBO = node["preferBO"].asString();
    ballStr = node["ballStr"].asString();
    base.set(node);
    // Each value is stored under the number of its position, which getTopDefPos relies on to turn
    // an index back into a DefPos.
    for (DefPos pos : kDefPositions)
        fielding[static_cast<size_t>(pos)] = node[prefixedKey("df", getDefPosCode(pos))].asInt();
    contactR = node["contactR"].asInt();
    contactL = node["contactL"].asInt();
    contactS = node["contactS"].asInt();
    powerR = node["powerR"].asInt();
    powerL = node["powerL"].asInt();
    powerS = node["powerS"].asInt();
    controlR = node["controlR"].asInt();
    controlL = node["controlL"].asInt();
    movementR = node["movementR"].asInt();
    movementL = node["movementL"].asInt();
    oslgR = node["oslgR"].asInt();
    oslgL = node["oslgL"].asInt();
}

// The place of a code in its list is the number of the enumerator, so "RP" at place 1 becomes
// PitPos number 1. The lists must therefore keep the order of the enums. A text that isn't listed
// takes the last argument without an error.
void Player::readIdentity(const JSONNode& node) {
    playerId = node["playerId"].asInt();
    year = node["year"].asInt();
    name = node["name"].asString();
    imgPath = node["imgPath"].asString();
    teamCode = node["teamCode"].asString();
    seasonCode = node.getString("seasonCode");
    playerType = parsePlayerType(node["playerType"].asString());
    playerCategory = readEnum(node["playerCategory"], {"FIELDER"}, PlayerCategory::PITCHER);
    throwHand = readEnum(node["throwHand"], {"R"}, ThrowHand::LEFT);
    battingHand = readEnum(node["battingHand"], {"R", "L"}, BattingHand::SWITCH);
    pitchingType = readEnum(node["pitchingType"], {"O", "U"}, PitchingType::SIDEARM);
    pitPos = readEnum(node["pitPos"], {"SP", "RP"}, PitPos::CP);
}

// Relies on kStatFields holding the five fielder ratings first and the five pitcher ratings right
// after them: a fielder gets entries 0 to 4, a pitcher 5 to 9.
std::span<const StatField> Player::getCategoryStats() const {
    return std::span(kStatFields).subspan(isFielder() ? 0 : kStatsPerCategory, kStatsPerCategory);
}

int Player::getUpgradeStat(PlayerType type) {
    switch (type) {
        case PlayerType::NORMAL: return GameConstant::upgradeStatNormal;
        case PlayerType::SEASON: return GameConstant::upgradeStatSeason;
        case PlayerType::SPECIAL: return GameConstant::upgradeStatSpecial;
        case PlayerType::MONSTER: return GameConstant::upgradeStatMonster;
    }
    // Reached only by a value outside the four enumerators.
    return 0;
}

// With five ratings of 80, weights of 2 and a scale of 0.1, the sum is 800 and the result 80.
// Halves round away from zero.
int Player::weigh(const Stats& ratings) const {
    const Stats weights{.contact = GameConstant::contactWeight,
                        .power = GameConstant::powerWeight,
                        .battingEye = GameConstant::battingEyeWeight,
                        .speed = GameConstant::speedWeight,
                        .df = GameConstant::dfWeight,
                        .movement = GameConstant::movementWeight,
                        .control = GameConstant::controlWeight,
                        .oslg = GameConstant::oslgWeight,
                        .mt = GameConstant::mtWeight,
                        .stamina = GameConstant::staminaWeight};
    int64_t sum = 0;
    for (const StatField& stat : getCategoryStats()) {
        // The product of two ints always fits in 64 bits, so only the addition below can overflow.
        const int64_t term = int64_t{ratings.*stat.member} * weights.*stat.member;
        // Numbers at the ends of int, from a damaged reply, stop the sum at the end of its range.
        if (__builtin_add_overflow(sum, term, &sum)) {
            // The builtin has already stored the wrapped result in sum, so it is overwritten. A
            // sum can only overflow in the direction of the term just added, whose sign picks the
            // end.
            sum = term > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        }
    }
    // Single precision, as on the server: a double would round some halves the other way.
    return static_cast<int>(std::lround(static_cast<float>(sum) * GameConstant::weightScale));
}

// Ignores the kind asked for, as the base ratings are the only ones used here.
int Player::getOverall(StatType) const {
    return weigh(base);
}

// On a tie the position with the lower number wins, since max_element returns the first maximum.
DefPos Player::getTopDefPos() const {
    return static_cast<DefPos>(std::max_element(fielding.begin(), fielding.end()) - fielding.begin());
}

char Player::getDfGrade(int value) {
    // Zero means no grade and has to be tested first, or it would pass as 's' while the thresholds
    // are still zero.
    if (value == 0) return 0;
    if (value >= GameConstant::dfGradeS) return 's';
    if (value >= GameConstant::dfGradeA) return 'a';
    if (value >= GameConstant::dfGradeB) return 'b';
    if (value >= GameConstant::dfGradeC) return 'c';
    return 'd';
}

// Integer division drops the last digit, so 69 costs 3 and 70 costs 4.
int Player::getCost(int overall) {
    // One band per ten points: 1 below 50, 7 from 100 on.
    return std::clamp(overall / 10 - 3, 1, 7);
}

bool Player::isNormalType() const {
    return playerType == PlayerType::NORMAL && getOverall(StatType::NATIVE) < kNormalOverallLimit;
}

std::string Player::getPosStr() const {
    // Must follow the order of PitPos, as does the table in getPosName.
    static constexpr const char* kRoles[] = {"SP", "RP", "CP"};
    return isFielder() ? getDefPosCode(getTopDefPos()) : kRoles[static_cast<size_t>(pitPos)];
}

std::string Player::getPosName() const {
    // Indexed by DefPos: catcher, first, second and third base, shortstop, outfield.
    static constexpr const char* kPositions[] = {"포수", "1루수", "2루수", "3루수", "유격수", "외야수"};
    static constexpr const char* kRoles[] = {"선발", "계투", "마무리"};
    return isFielder() ? kPositions[static_cast<size_t>(getTopDefPos())] : kRoles[static_cast<size_t>(pitPos)];
}

std::string Player::getPreferBOName() const {
    if (preferBO == "UP") return "상위타선";
    if (preferBO == "CU") return "클린업";
    if (preferBO == "DN") return "하위타선";
    return "밸런스";
}

// A right-handed thrower who bats left gives "우투좌타". Only a pitcher who doesn't throw overhand
// gets "사" in place of "투"; for a fielder the pitching type is ignored.
std::string Player::getHandStr() const {
    static constexpr const char* kBatting[] = {"우타", "좌타", "교타"};
    std::string text = throwHand == ThrowHand::LEFT ? "좌" : "우";
    text += isFielder() || pitchingType == PitchingType::OVERHAND ? "투" : "사";
    return text + kBatting[static_cast<size_t>(battingHand)];
}

// Parses pairs of a name and a grade: "A|S,B" gives one ball, A with grade 's', and skips B for
// want of a bar.
std::vector<Ball> Player::getBalls() const {
    std::vector<Ball> balls;
    for (const std::string& piece : KivUtils::split(ballStr, ',')) {
        const size_t bar = piece.find('|');
        if (bar == std::string::npos) continue;
        // A bar at the very end reads the string's terminator, which gives a grade of 0. The
        // unsigned type is needed because tolower is undefined for negative characters.
        const auto grade = static_cast<unsigned char>(piece[bar + 1]);
        balls.push_back({piece.substr(0, bar), static_cast<char>(std::tolower(grade))});
    }
    return balls;
}

// As in readIdentity, the code lists must match the order of their enums; unlisted codes become
// NORMAL and OF.
SimplePlayer::SimplePlayer(const JSONNode& node)
    : tiredness(node["tiredness"].asInt()),
      nativeOverall(node["nativeOverall"].asInt()),
      deckOverall(node["deckOverall"].asInt()),
      overall(node["overall"].asInt()),
      disordered(node["disordered"].asBool()),
      upgradeCnt(node["upgradeCnt"].asInt()),
      instructCnt(node.getInt("instructCnt")),
      state(readEnum(node["state"], {"", "TIRED", "SP", "INJURY"}, PlayerState::NORMAL)),
      lvUp(node["lvUp"].asBool()),
      topDefPos(readEnum(node["topDefPos"], {"C", "B1", "B2", "B3", "SS"}, DefPos::OF)),
      feeling(node.getString("feeling", "N")) {
    readIdentity(node);
}

}  // namespace dugout
