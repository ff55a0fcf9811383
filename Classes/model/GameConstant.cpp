/*
 * Replaces the tunable game rules with the values of a server reply, as one step.
 * GameConstant::init queues a read of each key through Update, which parses at once but only
 * stores an assignment for later. When every read has succeeded, commit runs the queue and writes
 * the static members; a read that throws leaves them as they were. The read overloads pick the
 * conversion from the type of the member, so changing a member's type also changes how its key is
 * parsed.
 */
#include "model/GameConstant.h"

#include <functional>
#include <vector>

#include "engine/file/JSONNode.h"

namespace dugout {
namespace {

void read(const JSONNode& node, int& value) {
    value = node.asInt();
}

void read(const JSONNode& node, float& value) {
    value = node.asFloat();
}

void read(const JSONNode& node, std::string& value) {
    value = node.asString();
}

// The scalar overloads have to stand above this template, since its inner call to read finds them
// where the template is defined.
template <class T>
void read(const JSONNode& node, std::set<T>& values) {
    for (const JSONNode& element : node) {
        T value{};
        read(element, value);
        // Duplicates in the reply collapse here, and the order of the array is lost because the
        // set sorts its values.
        values.insert(value);
    }
}

// Holds back every assignment until the whole reply has been read.
class Update {
public:
    explicit Update(const JSONNode& constants) : constants_(constants) {}

    template <class T>
    void required(const char* key, T& member) {
        // Starting from an empty value matters for the sets: the reply's list replaces the current
        // one instead of being merged into it.
        T value{};
        read(constants_[key], value);
        // The value is captured by copy because the local dies on return. The member is captured
        // by reference, so it must outlive the Update; the members passed by init are static and
        // do.
        assignments_.push_back([&member, value] { member = value; });
    }

    // An absent key keeps the current value, which is the default only until some earlier reply
    // has changed it. A key that is present is read as strictly as a required one, so a malformed
    // value still stops the whole update.
    template <class T>
    void optional(const char* key, T& member) {
        if (constants_.has(key)) required(key, member);
    }

    // No parsing is left at this point, so a bad value can no longer interrupt the assignments
    // half way.
    void commit() const {
        for (const auto& assign : assignments_) assign();
    }

private:
    JSONNode constants_;
    // Filled in the order of the calls and run in that order by commit.
    std::vector<std::function<void()>> assignments_;
};

}  // namespace

std::set<int> GameConstant::filterOveralls{40, 50, 60, 70, 80};
// Walking the set gives the codes in alphabetical order, so doosan comes first and not kia.
std::set<std::string> GameConstant::filterTeamCodes{"kia",     "lg",     "nc",      "ob",      "sk",
                                                    "nexen",   "doosan", "lotte",   "samsung", "sbw",
                                                    "pacific", "hanwha", "hyundai", "haitai"};
std::set<int> GameConstant::filterYears{1995, 1996, 1997, 1998, 1999, 2000, 2001, 2002, 2003, 2004,
                                        2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014};

// These texts stand until a reply carries a key of the same name.
std::string GameConstant::localPushTitle = "더그아웃";
std::string GameConstant::localPushEnergyMsg = "에너지 충전 완료!";
std::string GameConstant::localPushTicketMsg = "티켓 충전 완료!";
std::string GameConstant::localPushSrMsg = "스카우팅 리포트에 새로운 선수 출현!";

// If the last key fails to parse, the values read before it exist only in the queue and are
// dropped with the local Update. A new constant needs its line before commit.
void GameConstant::init(const JSONNode& constants) {
    Update update(constants);
    update.required("contactWeight", contactWeight);
    update.required("powerWeight", powerWeight);
    update.required("battingEyeWeight", battingEyeWeight);
    update.required("speedWeight", speedWeight);
    update.required("dfWeight", dfWeight);
    update.required("movementWeight", movementWeight);
    update.required("controlWeight", controlWeight);
    update.required("oslgWeight", oslgWeight);
    update.required("mtWeight", mtWeight);
    update.required("staminaWeight", staminaWeight);
    update.required("weightScale", weightScale);
    update.required("constDf", constDf);
    update.required("feelingG2Overall", feelingG2Overall);
    update.required("feelingG1Overall", feelingG1Overall);
    update.required("feelingB1Overall", feelingB1Overall);
    update.required("feelingB2Overall", feelingB2Overall);
    update.required("feelingB3Overall", feelingB3Overall);
    update.required("tiredCritical", tiredCritical);
    update.required("tired", tired);
    update.required("injuryOverall", injuryOverall);
    update.required("dfGradeS", dfGradeS);
    update.required("dfGradeA", dfGradeA);
    update.required("dfGradeB", dfGradeB);
    update.required("dfGradeC", dfGradeC);
    update.required("maxStat", maxStat);
    update.required("maxFriend", maxFriend);
    update.required("maxFriendRequest", maxFriendRequest);
    update.required("maxRosterSeasonPlayer", maxRosterSeasonPlayer);
    update.required("overallGradeSS", overallGradeSS);
    update.required("overallGradeS", overallGradeS);
    update.required("overallGradeA", overallGradeA);
    update.required("overallGradeB", overallGradeB);
    update.required("overallGradeC", overallGradeC);
    update.required("overallGradeD", overallGradeD);
    update.required("upgradeStatNormal", upgradeStatNormal);
    update.required("upgradeStatSeason", upgradeStatSeason);
    update.required("upgradeStatSpecial", upgradeStatSpecial);
    update.required("upgradeStatMonster", upgradeStatMonster);
    update.required("maxUpgradeCnt", maxUpgradeCnt);
    update.required("constContact1", constContact1);
    update.required("constContact2", constContact2);
    update.required("constPower1", constPower1);
    update.required("constPower2", constPower2);
    update.required("constPower3", constPower3);
    update.required("constControl1", constControl1);
    update.required("constControl2", constControl2);
    update.required("constMovement1", constMovement1);
    update.required("constMovement2", constMovement2);
    update.required("constOslg1", constOslg1);
    update.required("constOslg2", constOslg2);
    update.required("constOslg3", constOslg3);
    update.required("goodBOOverall", goodBOOverall);
    update.required("badBullpenOverall", badBullpenOverall);

    // Each member from here on has a usable default, so a reply may leave its key out.
    update.optional("overallGradeXR", overallGradeXR);
    update.optional("overallGradeR", overallGradeR);
    update.optional("overallGradeSSS", overallGradeSSS);
    update.optional("giftExpireDays", giftExpireDays);
    update.optional("minTeamNameLength", minTeamNameLength);
    update.optional("maxTeamNameLength", maxTeamNameLength);
    update.optional("extendMaxEnergy", extendMaxEnergy);
    update.optional("remainEnergyExtendTimeLimit", remainEnergyExtendTimeLimit);
    update.optional("gradeChampion", gradeChampion);
    update.optional("filterOveralls", filterOveralls);
    update.optional("filterTeamCodes", filterTeamCodes);
    update.optional("filterYears", filterYears);
    update.optional("localPushTitle", localPushTitle);
    update.optional("localPushEnergyMsg", localPushEnergyMsg);
    update.optional("localPushTicketMsg", localPushTicketMsg);
    update.optional("localPushSrMsg", localPushSrMsg);
    // Without this call nothing changes, as Update doesn't commit when it is destroyed.
    update.commit();
}

}  // namespace dugout
