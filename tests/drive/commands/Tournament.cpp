// Prepared states of the tournament's timetable and entries.

#include <map>

#include "server/rules/Team.h"
#include "server/tournament/Cup.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

using server::Cup;
using server::CupPhase;

// "given tournament entry": the team has applied to the running tournament and been given its place.
void enter(Session& session) {
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        Cup& cup = server::currentCup(world);
        if (cup.entryOf(team.id)) throw Failure("the team has applied already");
        cup.entries.push_back({.teamId = team.id, .placed = true, .announced = true});
    });
}

// "given tournament rightGuess": after the final, the team's vote went to the champion, whatever it was.
void guessRight(Session& session) {
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        Cup& cup = server::currentCup(world);
        const int maxRoundNo = world.tuning<server::CupTuning>().maxRoundNo;
        server::CupVote* vote = cup.voteOf(team.id);
        if (!vote || cup.championId(maxRoundNo) == 0) throw Failure("no vote or no champion");
        vote->no = cup.slot(maxRoundNo, 0, 1)->teamId == cup.championId(maxRoundNo) ? 1 : 2;
    });
}

// "given tournament PHASE [ROUND] [SECONDS]": the running tournament is in that phase of that round, which ends that
// many seconds (60) from now. PHASE is one of apply, secondApplyWait, secondApply, playing, roundEnd, reward. "given
// tournament entry" gives the team its place in it.
void movePhase(Session& session, Args& args) {
    static const std::map<std::string, CupPhase> kPhases{
        {"apply", CupPhase::FirstApply},        {"secondApplyWait", CupPhase::SecondApplyWait},
        {"secondApply", CupPhase::SecondApply}, {"playing", CupPhase::Playing},
        {"roundEnd", CupPhase::RoundEnd},       {"reward", CupPhase::Reward}};
    const std::string name = args.word();
    if (name == "entry") return enter(session);
    if (name == "rightGuess") return guessRight(session);
    const auto phase = kPhases.find(name);
    if (phase == kPhases.end()) throw Failure("no phase " + name);
    const int roundNo = args.integerOr(1);
    const int seconds = args.integerOr(60);
    withMyTeam(session, [&](server::World& world, server::Team&) {
        Cup& cup = server::currentCup(world);
        server::moveCup(world, cup, phase->second, roundNo, seconds * server::kSecond);
        server::currentCup(world);
    });
}

const Command kCommands[] = {
    {"given tournament", movePhase},
};

}  // namespace
}  // namespace dugout::drive
