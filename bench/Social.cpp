// The heaviest screens of the friends, the friend leagues and the clans: the friend list when it is full, a running
// league's main screen and its schedule far into the season, the page of a full clan and the clan match's board.

#include "bench/Bench.h"

namespace dugout::bench {
namespace {

const ScreenProbe kFriendList("friendList",
                              {"include new_team", "given friends 50 champ", "tap friendBtn", "wait friendList"});

// The order of the steps matters: the league is given before its screen is opened, and the seven
// played are given only once friendLeague_Main has come up. Being a namespace constant that later
// initialisers read, this list must stay above the probes, since constants in one file are
// initialised from top to bottom.
const std::vector<std::string> kToFriendLeague = {"include new_team",
                                                  "given friendLeague 주말리그",
                                                  "open friendLeague",
                                                  "wait friendLeagueList",
                                                  "tap joinBtnHandler",
                                                  "wait friendLeague_Ready",
                                                  "tap joinBtnHandler",
                                                  "wait friendLeagueEnterConfirm_cost",
                                                  "tap okBtnHandler",
                                                  "wait friendLeagueStartPopup",
                                                  "tap okBtnHandler",
                                                  "wait commonRecvRewardPopup",
                                                  "tapUntil !commonRecvRewardPopup okBtnHandler",
                                                  "wait friendLeague_Main",
                                                  "given friendLeague played 7"};

// Works on a copy, so that each probe adds its own ending and the shared steps stay as they are.
std::vector<std::string> toFriendLeague(const std::vector<std::string>& more) {
    std::vector<std::string> steps = kToFriendLeague;
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// The shared steps reach friendLeague_Main before the seven are given as played. Going to the
// roster and back ends the probe on a main screen entered after that.
const ScreenProbe kFriendLeagueMain("friendLeagueMain", toFriendLeague({"tap mbRosterBtn", "wait friendLeagueRoster",
                                                                        "tap mbBackBtn", "wait friendLeague_Main"}));
// No detour is needed here, as the schedule is first entered after the shared steps are through.
const ScreenProbe kFriendLeagueSchedule("friendLeagueSchedule",
                                        toFriendLeague({"tap mbScheduleBtn", "wait friendLeagueSchedule"}));

// The clan has to be given before clanBtn is tapped, for the next step waits for clanMain.
const ScreenProbe kClanMain("clanMain", {"include new_team", "given ownClan 19", "tap clanBtn", "wait clanMain"});

const ScreenProbe kClanMatchBoard("clanMatchBoard",
                                  {"include new_team", "given clan 새벽야구단", "tap clanBtn", "wait clanMain",
                                   "tap mbGameStartBtn", "wait clanMatchReady_v2 20"});

}  // namespace
}  // namespace dugout::bench
