#pragma once

#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/file/JSONNode.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {

// Builds a reply object a few keys at a time. A later value of a key replaces the earlier.
class Reply {
public:
    // Gives each of the blank-separated keys this piece of JSON.
    Reply& set(const std::string& keys, const std::string& json) {
        for (const std::string& key : KivUtils::split(keys, ' ')) members_[key] = json;
        return *this;
    }
    Reply& set(const std::string& keys, int number) { return set(keys, std::to_string(number)); }
    Reply& text(const std::string& keys, const std::string& value) { return set(keys, JSONNode::quote(value)); }
    Reply& list(const std::string& keys, const std::vector<Reply>& elements) {
        std::vector<std::string> parts;
        for (const Reply& element : elements) parts.push_back(element.str());
        return set(keys, fmt::format("[{}]", fmt::join(parts, ",")));
    }

    std::string str() const {
        std::vector<std::string> parts;
        for (const auto& [key, json] : members_) parts.push_back(JSONNode::quote(key) + ':' + json);
        return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    operator JSONNode() const { return JSONNode::parse(str()).value(); }

private:
    std::map<std::string, std::string> members_;
};

// Settings in memory, round tuning constants, and replies to make records from.
class ModelTest : public EngineTest {
protected:
    ModelTest() { GameConstant::init(constants()); }

    // An overall is the mean of five ratings.
    static Reply constants() {
        return Reply()
            .set("contactWeight powerWeight battingEyeWeight speedWeight dfWeight", 20)
            .set("movementWeight controlWeight oslgWeight mtWeight staminaWeight", 20)
            .set("weightScale", "0.01")
            .set("injuryOverall", "0.1")
            .set("constDf", 2)
            .set("feelingG2Overall", 4)
            .set("feelingG1Overall", 2)
            .set("feelingB1Overall", -1)
            .set("feelingB2Overall", -3)
            .set("feelingB3Overall", -5)
            .set("tired", 60)
            .set("tiredCritical", 90)
            .set("dfGradeS", 90)
            .set("dfGradeA", 80)
            .set("dfGradeB", 70)
            .set("dfGradeC", 60)
            .set("overallGradeSS overallGradeS overallGradeA overallGradeB overallGradeC overallGradeD", 1100)
            .set("maxStat maxFriend maxFriendRequest maxRosterSeasonPlayer maxUpgradeCnt", 5)
            .set("upgradeStatNormal upgradeStatSeason upgradeStatSpecial upgradeStatMonster", 1)
            .set("constContact1 constContact2 constPower1 constPower2 constPower3 constControl1 constControl2", 0)
            .set("constMovement1 constMovement2 constOslg1 constOslg2 constOslg3 goodBOOverall badBullpenOverall", 0);
    }

    // An owned first baseman with 70 in every rating and no bonus.
    static Reply fielder(int id) {
        return Reply()
            .set("playerId personId", id)
            .set("year", 2009)
            .set("cost", 4)
            .set("lv", 1)
            .set("maxLv", 10)
            .text("name imgPath", "남궁하늘별")
            .text("teamCode", "kia")
            .text("playerCategory", "FIELDER")
            .text("playerType feeling", "N")
            .text("throwHand battingHand", "R")
            .text("pitchingType", "O")
            .text("pitPos", "SP")
            .text("ballStr", "null")
            .text("preferBO", "UP")
            .set("contact power battingEye speed df movement control oslg mt stamina dfB1", 70)
            .set("dfC dfB2 dfB3 dfSS dfOF contactR contactL contactS powerR powerL powerS", 0)
            .set("controlR controlL movementR movementL oslgR oslgL teamId exp nextExp releaseAp", 0)
            .set("trContact trPower trBattingEye trSpeed trDf trMovement trControl trOslg trMt trStamina", 0)
            .set("tiredness spState injuryState seasonBufStat deckBufStat upgradeCnt upgradeStat", 0)
            .set("new goodBO badBullpen lock", "false")
            .set("skill1 skill2", "null");
    }

    static Reply pitcher(int id, const std::string& role) {
        return fielder(id).text("playerCategory", "PITCHER").text("pitPos", role);
    }

    // Starters 1 (first base), 2 (left field) and 3 (designated); rotation 11 and 12, reliever 13, closer 14.
    // In reserve: 4, an outfielder; 5, another card of 1's person; 15, a reliever.
    static Reply roster() {
        const auto slot = [](const char* pos, int id) { return Reply().text("pos", pos).set("playerId", id); };
        return Reply()
            .list("startings", {slot("B1", 1), slot("LF", 2), slot("DH", 3)})
            .set("backupIds", "[]")
            .set("spIds", "[11,12]")
            .set("rpIds", "[13]")
            .set("cpIds", "[14]")
            .list("players",
                  {fielder(1), fielder(2).set("dfOF", 80), fielder(3).set("year", 1999), fielder(4).set("dfOF", 60),
                   fielder(5).set("personId", 1), pitcher(11, "SP"), pitcher(12, "SP"), pitcher(13, "RP"),
                   pitcher(14, "CP").text("teamCode", "lg"), pitcher(15, "RP")})
            .set("teamId nextSpNo grade", 1)
            .set("rosterLimit", 50)
            .set("deckYear", 0)
            .text("teamName", "우리팀")
            .set("itemBufStats deckTeamCode deckGrade", "null");
    }

    MemoryShell shell;
};

}  // namespace dugout
