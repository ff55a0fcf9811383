/*
 * Builds the summary page of a finished game in two passes. The first puts scores, button handlers
 * and container tags into the context and has the page made from it; the second finds the
 * containers by those tags and adds labels for pitchers, home runs and steals. Labels are first
 * gathered as plain text with their side and turned into nodes at the end, so an empty list leaves
 * its container untouched.
 */
#include "controller/live/GameSummary.h"

#include <fmt/core.h>

#include "core/GameContext.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/node/Ticker.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"
#include "model/Clamped.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "util/GameUtils.h"
#include "util/PlayerUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kHomePointTag = 20103;
constexpr int kAwayPointTag = 20104;
constexpr int kWinTag = 20105;
constexpr int kLoseTag = 20106;
constexpr int kSaveTag = 20107;
constexpr int kHoldsTag = 20108;
constexpr int kHomerunsTag = 20109;
constexpr int kStealsTag = 20110;

// What a pitcher can be credited with, and how his season reads once this game is counted.
struct Decision {
    // The member pointer picks the field of the game record that tells whether the pitcher earned
    // this credit; zero means that he did not.
    int PlayerGameRecord::*credit;
    std::string (*describe)(const PlayerSeasonRecord& before);
};

using Season = const PlayerSeasonRecord&;
// The season record is from before the game, so the new win is added here: 9 wins and 3 losses
// read "(10승 3패)". Widening to 64 bits first keeps the addition from overflowing an int.
constexpr Decision kWin{&PlayerGameRecord::pitW,
                        [](Season s) { return fmt::format("({}승 {}패)", int64_t{s.pitW} + 1, s.pitL); }};
constexpr Decision kLoss{&PlayerGameRecord::pitL,
                         [](Season s) { return fmt::format("({}승 {}패)", s.pitW, int64_t{s.pitL} + 1); }};
constexpr Decision kSave{&PlayerGameRecord::pitS,
                         [](Season s) { return fmt::format("({}세이브)", int64_t{s.pitS} + 1); }};
constexpr Decision kHold{&PlayerGameRecord::pitH,
                         [](Season s) { return fmt::format("({}홀드)", int64_t{s.pitH} + 1); }};

struct Label {
    std::string text;
    bool home;
};
using Labels = std::vector<Label>;

// Keeps a reference and a bare pointer, so it must not outlive the result or the page;
// makeGameSummary uses it as a temporary.
class Summary {
public:
    Summary(const GameResult& result, Node* view) : result_(result), view_(view) {}

    void fill() const {
        // On a tie this is true as well, but then it merely puts the home side's holds first,
        // because win, loss and save are skipped.
        const bool homeLeads = result_.homeScore >= result_.awayScore;
        if (result_.homeScore != result_.awayScore) {
            makeLabelForPitcher(kWinTag, homeLeads, kWin);
            makeLabelForPitcher(kLoseTag, !homeLeads, kLoss);
            makeLabelForPitcher(kSaveTag, homeLeads, kSave);
        }
        makeLabelForHoldPitchers(homeLeads);
        makeLabelForHomeruns();
        makeLabelForStealBases();
        makeLadderPoint(true);
        makeLadderPoint(false);
    }

private:
    void addLabel(Labels& labels, bool home, int playerId, const std::string& detail) const {
        // An id that the side does not know adds no label, so a list can stay empty although there
        // were records.
        if (const auto player = result_.getSide(home).findPlayer(playerId)) {
            labels.push_back({PlayerUtils::getFullName(*player) + detail, home});
        }
    }

    void addPitchers(Labels& labels, bool home, const Decision& decision) const {
        const GameResultTeamSet& side = result_.getSide(home);
        for (const int id : side.pitcherIds) {
            if (side.getGameRecord(id).*decision.credit == 0) continue;
            addLabel(labels, home, id, result_.showSeasonRecord ? decision.describe(side.getSeasonRecord(id)) : "");
        }
    }

    // "(12호,2점,7회말)", with `runs` in the middle.
    std::string describePlay(const InningPlayerRecord& play, const std::string& runs) const {
        // Without season records the running number is left out, and a steal has no runs: in the
        // top of the 3rd it then reads "(3회초)".
        const std::string count = result_.showSeasonRecord ? fmt::format("{}호,", play.no) : "";
        return fmt::format("({}{}{}회{})", count, runs, play.inning, play.bottom ? "말" : "초");
    }

    void makeLabelForPitcher(int tag, bool home, const Decision& decision) const {
        Labels labels;
        addPitchers(labels, home, decision);
        Node* container = NodeUtils::findNode(view_, tag);
        // The container has room for one name, so the first credited pitcher in the side's order
        // is taken.
        if (container && !labels.empty()) container->addChild(makeLabel(labels.front()));
    }

    void makeLabelForHoldPitchers(bool homeFirst) const {
        Labels labels;
        addPitchers(labels, homeFirst, kHold);
        addPitchers(labels, !homeFirst, kHold);
        makeTickerLabel(kHoldsTag, labels);
    }

    void makeLabelForHomeruns() const {
        Labels labels;
        for (const HomerunRecord& homerun : result_.homeruns) {
            // The home side bats in the bottom half, so `bottom` also tells whose player this is.
            addLabel(labels, homerun.bottom, homerun.playerId,
                     describePlay(homerun, fmt::format("{}점,", homerun.run)));
        }
        makeTickerLabel(kHomerunsTag, labels);
    }

    void makeLabelForStealBases() const {
        Labels labels;
        for (const InningPlayerRecord& steal : result_.stealBases) {
            addLabel(labels, steal.bottom, steal.playerId, describePlay(steal, ""));
        }
        makeTickerLabel(kStealsTag, labels);
    }

    Node* makeLabel(const Label& label) const {
        const std::shared_ptr<Team> team = GameContext::getInstance()->getTeam();
        NodeContext ctx;
        ctx.putStr("str", label.text);
        ctx.putBool("bMyTeam", team && team->teamId == result_.getTeam(label.home).teamId);
        return UIManager::sharedManager()->getNode("gameResultSummary_label", &ctx,
                                                   NodeUtils::findNode(view_, kWinTag));
    }

    // Puts all labels side by side in one row and gives the ticker that row as a single child.
    // Nothing is added if the ticker is missing, the list is empty or the layout yields no
    // HorizontalLayer.
    void makeTickerLabel(int tag, const Labels& labels) const {
        auto* ticker = NodeUtils::findNode<Ticker>(view_, tag);
        if (!ticker || labels.empty()) return;
        auto* row = dynamic_cast<HorizontalLayer*>(
            UIManager::sharedManager()->getNode("gameResultSummary_longLabel", nullptr, ticker));
        if (!row) return;
        for (const Label& label : labels) row->addNodes({makeLabel(label)});
        ticker->addChild(row);
    }

    void makeLadderPoint(bool home) const {
        const GameResultTeamSet& side = result_.getSide(home);
        NodeContext ctx;
        ctx.putInt("point", side.point);
        // side.point is the standing before the game: 1200 with a delta of -15 runs to 1185, with
        // "dir" at -1. A delta of 0 gives "dir" 0.
        ctx.putInt("toPoint", clampedSum({side.point, side.pointDelta}));
        ctx.putIntAsStr("delta", side.pointDelta);
        ctx.putInt("dir", (side.pointDelta > 0) - (side.pointDelta < 0));
        addView(NodeUtils::findNode(view_, home ? kHomePointTag : kAwayPointTag), "ladderPoint", &ctx);
    }

    const GameResult& result_;
    Node* view_;
};

}  // namespace

Node* makeGameSummary(const GameResult& result, NodeContext& ctx) {
    GameUtils::setContextForGame(&ctx, result);
    GameUtils::setContextForResult(&ctx, result);
    ctx.putInt("winPitcherContainerTag", kWinTag);
    ctx.putInt("losePitcherContainerTag", kLoseTag);
    ctx.putInt("savePitcherContainerTag", kSaveTag);
    ctx.putInt("holdPitchersContainerTag", kHoldsTag);
    ctx.putInt("hrBattersContainerTag", kHomerunsTag);
    ctx.putInt("sbBattersContainerTag", kStealsTag);
    // The point containers get their tags for this mode alone, although fill calls makeLadderPoint
    // for both sides in any mode.
    if (result.gameType == "LADDER") {
        ctx.putInt("isLadder", 1);
        ctx.putInt("homePointContainerTag", kHomePointTag);
        ctx.putInt("awayPointContainerTag", kAwayPointTag);
    }
    if (const auto hitter = result.getSide(result.isMomHome()).findPlayer(result.winningHitterId)) {
        // The year is cut to two digits with a leading zero: 2005 reads 05.
        ctx.putFormatStr("winningHitter", "`%02d %s", hitter->year % 100, hitter->name);
    }

    // The context must be complete before this call, and the containers that fill looks for exist
    // only after it.
    Node* view = UIManager::sharedManager()->getNode("gameResultSummary", &ctx);
    Summary(result, view).fill();
    return view;
}

}  // namespace dugout
