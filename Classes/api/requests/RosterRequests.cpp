/*
 * Builds the requests that read and change the roster, its players and the stored rosters. Paths
 * with @all, @auto or @deck act on the roster as a whole, and those with a number act on one
 * player. For upgrade, reset, recover and skills the same path serves twice: get() asks for the
 * details and post() carries out the change. Mixing up the two verbs would turn a question into an
 * action. The caller sends the returned request.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getRoster(const ApiCallback& callback) {
    return get(callback, "/roster");
}

// Shares addLineup() with the PvP and competition rosters, so the five strings must keep the same
// order here.
ApiRequest GameApi::modifyRoster(const std::string& startings, const std::string& backupIds, const std::string& spIds,
                                 const std::string& rpIds, const std::string& cpIds, const ApiCallback& callback) {
    return addLineup(post(callback, "/roster/@all"), startings, backupIds, spIds, rpIds, cpIds);
}

ApiRequest GameApi::modifyRosterAuto(const ApiCallback& callback) {
    return post(callback, "/roster/@auto");
}

// Year, team and grade are sent together in one request, so a caller who changes one of them still
// has to supply the other two.
ApiRequest GameApi::changeDeck(int deckYear, const std::string& deckTeamCode, const std::string& deckGrade,
                               const ApiCallback& callback) {
    return post(callback, "/roster/@deck")
        .field("deckYear", deckYear)
        .field("deckTeamCode", deckTeamCode)
        .field("deckGrade", deckGrade);
}

ApiRequest GameApi::changeTeamStrategy(const std::string& strategy, const ApiCallback& callback) {
    return post(callback, "/roster/@all/strategy").field("strategy", strategy);
}

ApiRequest GameApi::changePlayerStrategy(int playerId, const std::string& strategy, const ApiCallback& callback) {
    return post(callback, "/roster/{}/strategy", playerId).field("strategy", strategy);
}

ApiRequest GameApi::getPlayerInfo(int playerId, const ApiCallback& callback) {
    return get(callback, "/roster/{}", playerId);
}

// The player in the path and the one in targetPlayerId have different roles: (12, 30) posts to
// /roster/12/substitute with targetPlayerId 30.
ApiRequest GameApi::substitutePlayer(int playerId, int targetPlayerId, const ApiCallback& callback) {
    return post(callback, "/roster/{}/substitute", playerId).field("targetPlayerId", targetPlayerId);
}

// Serves for locking and unlocking alike, as the wanted state is sent rather than a toggle.
ApiRequest GameApi::lockPlayer(int playerId, bool lock, const ApiCallback& callback) {
    return post(callback, "/roster/{}/lock", playerId).field("lock", lock);
}

// All ten amounts are handed to field() without a test for zero or range. They are plain ints in a
// row, so only their order in the call ties a number to its stat.
ApiRequest GameApi::trainPlayer(int playerId, int contact, int power, int battingEye, int speed, int df, int control,
                                int movement, int oslg, int mt, int stamina, const ApiCallback& callback) {
    return post(callback, "/roster/{}/train", playerId)
        .field("contact", contact)
        .field("power", power)
        .field("battingEye", battingEye)
        .field("speed", speed)
        .field("df", df)
        .field("control", control)
        .field("movement", movement)
        .field("oslg", oslg)
        .field("mt", mt)
        .field("stamina", stamina);
}

ApiRequest GameApi::upgradePlayer(int playerId, bool useTicket, const ApiCallback& callback) {
    return post(callback, "/roster/{}/upgrade", playerId).field("useTicket", useTicket);
}

// Same path as upgradePlayer() but read with get(), so no ticket choice is sent.
ApiRequest GameApi::getPlayerUpgradeInfo(int playerId, const ApiCallback& callback) {
    return get(callback, "/roster/{}/upgrade", playerId);
}

ApiRequest GameApi::resetPlayer(int playerId, const ApiCallback& callback) {
    return post(callback, "/roster/{}/reset", playerId);
}

ApiRequest GameApi::getResetInfo(int playerId, const ApiCallback& callback) {
    return get(callback, "/roster/{}/reset", playerId);
}

ApiRequest GameApi::recoverPlayer(int playerId, const ApiCallback& callback) {
    return post(callback, "/roster/{}/recover", playerId);
}

ApiRequest GameApi::getRecoverInfo(int playerId, const ApiCallback& callback) {
    return get(callback, "/roster/{}/recover", playerId);
}

ApiRequest GameApi::releasePlayer(int playerId, const ApiCallback& callback) {
    return post(callback, "/roster/{}/release", playerId);
}

ApiRequest GameApi::getSkillChangeInfo(int playerId, int skillNo, const ApiCallback& callback) {
    return get(callback, "/roster/{}/skills/{}", playerId, skillNo);
}

// Player 12 and skill 3 give /roster/12/skills/3, the path that getSkillChangeInfo() reads. The
// ticket is a field because it isn't part of what the path names.
ApiRequest GameApi::changeSkill(int playerId, int skillNo, int ticketNo, const ApiCallback& callback) {
    return post(callback, "/roster/{}/skills/{}", playerId, skillNo).field("ticketNo", ticketNo);
}

ApiRequest GameApi::getRosterStorages(const ApiCallback& callback) {
    return get(callback, "/rosterStorages");
}

// The slot picks the path and the memo is the one field. No lineup is passed along.
ApiRequest GameApi::saveRosterStorage(int slotNo, const std::string& memo, const ApiCallback& callback) {
    return post(callback, "/rosterStorages/{}/save", slotNo).field("memo", memo);
}

ApiRequest GameApi::loadRosterStorage(int slotNo, const ApiCallback& callback) {
    return post(callback, "/rosterStorages/{}/load", slotNo);
}

ApiRequest GameApi::extendRosterStorage(int slotNo, const ApiCallback& callback) {
    return post(callback, "/rosterStorages/{}/extend", slotNo);
}

}  // namespace dugout
