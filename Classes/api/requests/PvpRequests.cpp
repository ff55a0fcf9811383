/*
 * Builds the requests for two parallel modes, one under /pvp and one under /competition. Each mode
 * has its own info, roster, play, loading, tactic and result paths, and the two sets match nearly
 * step for step. A change to one mode therefore often has a twin further down. As elsewhere in
 * GameApi, the caller sends the returned request.
 */
#include "api/GameApi.h"
#include "api/requests/Building.h"

namespace dugout {

using namespace requests;

ApiRequest GameApi::getPvpInfo(const ApiCallback& callback) {
    return get(callback, "/pvp");
}

ApiRequest GameApi::getPvpRoster(const ApiCallback& callback) {
    return get(callback, "/pvp/roster");
}

// The five lists are all strings, so the compiler can't catch a wrong order: starters, backups,
// sp, rp, cp. addLineup() also serves the competition and main rosters, so changing it alters all
// three requests.
ApiRequest GameApi::modifyPvpRoster(const std::string& startings, const std::string& backupIds,
                                    const std::string& spIds, const std::string& rpIds, const std::string& cpIds,
                                    const ApiCallback& callback) {
    return addLineup(post(callback, "/pvp/roster/modify"), startings, backupIds, spIds, rpIds, cpIds);
}

ApiRequest GameApi::loadPvpRoster(const ApiCallback& callback) {
    return post(callback, "/pvp/roster/load");
}

ApiRequest GameApi::playPvp(bool isLast, const ApiCallback& callback) {
    return post(callback, "/pvp/play").field("isLast", isLast);
}

ApiRequest GameApi::notifyPvpLoadingComplete(const ApiCallback& callback) {
    return post(callback, "/pvp/loadingComplete");
}

// Both tactic numbers go out in one request as named fields, your own first. Nothing here says
// which game they belong to.
ApiRequest GameApi::setPvpTactic(int myTacticNo, int otherTacticNo, const ApiCallback& callback) {
    return post(callback, "/pvp/tactic").field("myTacticNo", myTacticNo).field("otherTacticNo", otherTacticNo);
}

ApiRequest GameApi::getPvpResult(const ApiCallback& callback) {
    return get(callback, "/pvp/result");
}

ApiRequest GameApi::getCompetitionInfo(const ApiCallback& callback) {
    return get(callback, "/competition");
}

ApiRequest GameApi::getCompetitionRoster(const ApiCallback& callback) {
    return get(callback, "/competition/roster");
}

ApiRequest GameApi::modifyCompetitionRoster(const std::string& startings, const std::string& backupIds,
                                            const std::string& spIds, const std::string& rpIds,
                                            const std::string& cpIds, const ApiCallback& callback) {
    return addLineup(post(callback, "/competition/roster/modify"), startings, backupIds, spIds, rpIds, cpIds);
}

ApiRequest GameApi::loadCompetitionRoster(const ApiCallback& callback) {
    return post(callback, "/competition/roster/load");
}

// The first bool here is force, whereas the single bool of playPvp() is isLast. Code copied from
// one mode to the other must not carry the arguments over by position.
ApiRequest GameApi::playCompetition(bool force, bool isLast, const ApiCallback& callback) {
    return post(callback, "/competition/play").field("force", force).field("isLast", isLast);
}

ApiRequest GameApi::notifyCompetitionLoadingComplete(const ApiCallback& callback) {
    return post(callback, "/competition/loadingComplete");
}

// Sends the same two fields as setPvpTactic(), so the path is what selects the mode.
ApiRequest GameApi::setCompetitionTactic(int myTacticNo, int otherTacticNo, const ApiCallback& callback) {
    return post(callback, "/competition/tactic").field("myTacticNo", myTacticNo).field("otherTacticNo", otherTacticNo);
}

ApiRequest GameApi::getCompetitionResult(const ApiCallback& callback) {
    return get(callback, "/competition/result");
}

}  // namespace dugout
