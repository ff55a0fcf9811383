#pragma once

#include <memory>
#include <string>

#include "controller/ScreenController.h"

namespace dugout {

struct TmRoundInfo;
struct Tournament;

// The way into the tournament, and the base of its screens. The server's reply names the screen: the application, a
// page of the bracket (or the final), or the result.
class TournamentController : public ScreenController {
public:
    // An "info" of an unknown type leaves the screen as it is.
    static void changeView(const JSONNode& reply);
    // Back to a page of the bracket that is already at hand.
    static void changeView(const std::shared_ptr<TmRoundInfo>& roundInfo);

    bool init(NodeContext* ctx) override;

protected:
    // The tournament and the terms of entry, which the application and the result both show.
    static void putTerms(NodeContext& ctx, const std::shared_ptr<Tournament>& tm, const std::string& condDescr,
                         int applyAp, int applyTicketCnt, int currTeamCnt);

    void processTournament(const JSONNode& reply) { changeView(reply); }
    void requestTournament();
};

}  // namespace dugout
