#pragma once

#include <map>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;

// A player's statistics of one season, by name, so that tables can show and sort any column.
struct PlayerRecord {
    explicit PlayerRecord(const JSONNode& node);

    // 0 for a name that is not of that kind.
    int getInt(const std::string& name) const;
    float getFloat(const std::string& name) const;

    int playerId;
    std::map<std::string, int> intValues;
    std::map<std::string, float> floatValues;
    std::vector<std::string> floatNames;

private:
    void addIntValue(const JSONNode& node, const char* name);
    void addIntValueIfExist(const JSONNode& node, const char* name);
    void addFloatValue(const JSONNode& node, const char* name);
    void addFloatValueIfExist(const JSONNode& node, const char* name);
    void addFloatValue(const char* name, float value);
};

// What the person did in the season that a card stands for.
struct PlayerRealRecord {
    explicit PlayerRealRecord(const JSONNode& node);

    int playerId;
    int batG;
    float batAvg;
    int batAb, batHit, batHr, batRbi, batSb;
    int pitG;
    float pitEra;
    int pitIp;  // Outs.
    int pitW, pitL, pitH, pitS, pitK, pitBb;
};

}  // namespace dugout
