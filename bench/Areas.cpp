// The busiest screen of the areas that have no file of their own here, each as it first opens.

#include "bench/Bench.h"

namespace dugout::bench {
namespace {

const ScreenProbe kShop("shop", {"include new_team", "tap shopBtn", "wait store_excitingZone"});
const ScreenProbe kTeamInfo("teamInfo", {"include new_team", "tap teamBtn", "wait teamInfo"});
const ScreenProbe kTraining("training", {"include new_team", "tap teamBtn", "wait teamInfo", "tap mbTrainingBtn",
                                         "wait trainingMain"});
const ScreenProbe kLadder("ladder", {"include new_team", "tap matchBtn", "wait ladderJoin"});
const ScreenProbe kClubHouse("clubHouse",
                             {"include new_team", "given leagueGames 4", "tap clubHouseBtn", "wait clubHouse"});
const ScreenProbe kTournament("tournament", {"include new_team", "given tournament secondApply 1 20",
                                             "given tournament entry", "tap tournamentBtn", "wait tournamentApply"});

}  // namespace
}  // namespace dugout::bench
