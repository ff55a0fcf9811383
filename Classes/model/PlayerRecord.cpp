/*
 * Turns one node of season statistics into two maps keyed by statistic name, one of whole numbers
 * and one of floats, and copies a shorter set into plain fields for the real-season record. The
 * PlayerRecord constructor drives it all: it stores the counts first, because one float is derived
 * from them, and then the floats in a fixed order that floatNames preserves. Lookups by name then
 * need only the maps.
 */
#include "model/PlayerRecord.h"

#include "engine/file/JSONNode.h"

namespace dugout {

PlayerRecord::PlayerRecord(const JSONNode& node) : playerId(node["playerId"].asInt()) {
    for (const char* name : {"batG",  "batAb", "batHit", "bat2b", "bat3b",  "batHr",  "batSh", "batRbi", "batSo",
                             "batBb", "batSb", "batCs",  "batE",  "batGdp", "pitG",   "pitW",  "pitL",   "pitH",
                             "pitS",  "pitR",  "pitEr",  "pitK",  "pitBb",  "pitHit", "pitHr", "pitQs"}) {
        addIntValue(node, name);
    }
    // These two go through getInt instead of the indexed read, but an entry is stored for them in
    // either case.
    for (const char* name : {"batR", "pitBs"}) addIntValueIfExist(node, name);

    for (const char* name : {"batAvg", "batObp", "batSlg", "batOps"}) addFloatValue(node, name);
    addFloatValueIfExist(node, "batRisp");
    // A double keeps the fraction in the division below: batBb 30 and batSo 40 give 0.75. Both
    // counts must already be stored, since getInt would otherwise yield 0, and zero strikeouts
    // give a ratio of 0.
    const double strikeOuts = getInt("batSo");
    addFloatValue("batBbPerK", strikeOuts == 0 ? 0 : static_cast<float>(getInt("batBb") / strikeOuts));
    addFloatValue(node, "pitEra");
    // Baseball writes the outs of an unfinished inning as tenths.
    const int outs = node["pitIp"].asInt();
    // 20 outs are 6 full innings and 2 outs, stored as 6.2. The result is for display and sorting;
    // adding two such values would give wrong innings.
    const int innings = outs / 3;
    addFloatValue("pitIp", static_cast<float>(innings + outs % 3 * 0.1));
    for (const char* name : {"pitWhip", "pitOavg", "pitOslg"}) addFloatValue(node, name);
    addFloatValueIfExist(node, "pitOrisp");
    for (const char* name : {"pitKPerG", "pitBbPerG"}) addFloatValue(node, name);
}

// Uses find rather than indexing, which would insert the missing name. A result of 0 may therefore
// mean a stored zero or an absent name.
int PlayerRecord::getInt(const std::string& name) const {
    const auto found = intValues.find(name);
    return found == intValues.end() ? 0 : found->second;
}

float PlayerRecord::getFloat(const std::string& name) const {
    const auto found = floatValues.find(name);
    return found == floatValues.end() ? 0 : found->second;
}

void PlayerRecord::addIntValue(const JSONNode& node, const char* name) {
    intValues[name] = node[name].asInt();
}

void PlayerRecord::addIntValueIfExist(const JSONNode& node, const char* name) {
    intValues[name] = node.getInt(name);
}

void PlayerRecord::addFloatValue(const JSONNode& node, const char* name) {
    addFloatValue(name, node[name].asFloat());
}

void PlayerRecord::addFloatValueIfExist(const JSONNode& node, const char* name) {
    addFloatValue(name, node.getFloat(name));
}

// Every float passes through here, so map and name list stay in step. Adding a name twice would
// overwrite its value but list it twice.
void PlayerRecord::addFloatValue(const char* name, float value) {
    floatValues[name] = value;
    floatNames.emplace_back(name);
}

// Here pitIp stays a plain count of outs, whereas PlayerRecord converts the same key to innings.
PlayerRealRecord::PlayerRealRecord(const JSONNode& node)
    : playerId(node["playerId"].asInt()),
      batG(node["batG"].asInt()),
      batAvg(node["batAvg"].asFloat()),
      batAb(node["batAb"].asInt()),
      batHit(node["batHit"].asInt()),
      batHr(node["batHr"].asInt()),
      batRbi(node["batRbi"].asInt()),
      batSb(node["batSb"].asInt()),
      pitG(node["pitG"].asInt()),
      pitEra(node["pitEra"].asFloat()),
      pitIp(node["pitIp"].asInt()),
      pitW(node["pitW"].asInt()),
      pitL(node["pitL"].asInt()),
      pitH(node["pitH"].asInt()),
      pitS(node["pitS"].asInt()),
      pitK(node["pitK"].asInt()),
      pitBb(node["pitBb"].asInt()) {}

}  // namespace dugout
