/*
 * Draws the final and takes the votes for its winner. `onViewChanged` fills the container with the
 * frame of a coming or a played final, passing it the tags of two slot nodes, then finds those
 * nodes and fills each with its team. A vote is answered with a whole tournament reply, which goes
 * through `processTournament` and opens the view anew, so the counts are never adjusted here.
 */
#include "api/GameApi.h"
#include "controller/tournament/TournamentRoundController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/tournament/TournamentInfo.h"
#include "util/GameUtils.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kContainerTag = 20329;
// The order is that of the sides: index 0 takes slot 1 and index 1 takes slot 2.
constexpr int kSlotTags[] = {20340, 20341};

// Writes two keys, so "firstScore" becomes "firstScore1" and "firstScore2". A missing team counts
// as a score of 0.
void putDigits(NodeContext& ctx, const std::string& key, const TmSlot* slot) {
    GameUtils::putScoreDigits(ctx, key + "1", key + "2", slot ? slot->score : 0);
}

// The final: its two teams, the score once it is played, and the vote for the champion.
class TournamentFinalController : public TournamentRoundController {
public:
    void onViewChanged() override {
        Node* container = findNode(kContainerTag);
        if (!container) return;
        const int s = info_->startRoundNo;
        // Either slot may be null, and the code below allows for that.
        const TmSlot* first = info_->getSlot(s, 1);
        const TmSlot* second = info_->getSlot(s, 2);
        // The final is over once the end round lies past the round in view: start 5 and end 6 is
        // played, start 5 and end 5 is still to come.
        const bool played = s < info_->endRoundNo;
        NodeContext ctx;
        ctx.putInt("firstSlotTag", kSlotTags[0]);
        ctx.putInt("secondSlotTag", kSlotTags[1]);
        if (played) {
            putDigits(ctx, "firstScore", first);
            putDigits(ctx, "secondScore", second);
            // With a side missing, the score is still drawn but the result button stays off.
            if (first && second) {
                ctx.putBool("finalResultBtnEnabled", true);
                ctx.putHandler("finalResultBtnHandler", {this, &TournamentFinalController::onFinalResultClick});
            }
        }
        fillContainer(container, played ? "tournament_final_end" : "tournament_final_ready", &ctx);
        // Has to follow the frame, which brings in the nodes that carry these tags.
        for (int i = 0; i < 2; ++i) fillSlot(findNode(kSlotTags[i]), i == 0 ? first : second, i);
    }

private:
    void fillSlot(Node* node, const TmSlot* slot, int side) {
        if (!node) return;
        NodeContext ctx;
        if (!slot) {
            ctx.putInt("side", side);
            fillContainer(node, "tournament_finalSlot_empty", &ctx);
            return;
        }
        ctx.putStr("teamName", slot->teamName);
        ctx.putStr("badgeCode", slot->badgeCode);
        ctx.putInt("slotNo", slot->slotNo);
        ctx.putHandler("slotTouchHandler", {this, &TournamentFinalController::onFinalSlotTouch});
        ctx.putStr("pollCnt", KivUtils::addCommas(slot->pollCnt));
        const int total = info_->getTotalPollCnt();
        // A total of 0 gives 0.00 instead of a division by zero. The cast comes before the
        // division: 1 vote of 3 gives 33.33, where whole numbers would give 0.
        ctx.putFormatStr("pollCntRatio", "%.02f", total > 0 ? static_cast<double>(slot->pollCnt) / total * 100 : 0.0);
        if (info_->pollEnabled) {
            ctx.putBool("isPollEnabled", true);
            ctx.putHandler("pollBtnHandler", {this, &TournamentFinalController::onPollClick});
        }
        if (info_->startRoundNo < info_->endRoundNo) {
            // 2 is a win, 1 a loss and 0 any other status. Like the score, it is set only once the
            // final is played.
            ctx.putInt("winStatus", slot->status == "WIN" ? 2 : slot->status == "LOSE" ? 1 : 0);
        }
        fillContainer(node, "tournament_finalSlot", &ctx);
    }

    // The touched button's tag is the slot's number.
    void onFinalSlotTouch(Node* sender) {
        const int no = sender ? sender->getTag() : 0;
        if (no != 1 && no != 2) return;
        if (const TmSlot* slot = info_->getSlot(info_->startRoundNo, no)) requestTeamInfo(slot->teamId);
    }

    void onFinalResultClick() {
        GameApi::getTournamentFinalResult({this, &TournamentFinalController::processResult}).send();
    }

    void onPollClick(Node* sender) {
        // The tag is also the vote that is sent. A null sender counts as 0, and anything but 1 or
        // 2 sends nothing.
        const int no = sender ? sender->getTag() : 0;
        if (no != 1 && no != 2) return;
        GameApi::voteTournamentWinner(
            no, {this, &TournamentFinalController::processTournament, &TournamentFinalController::processError})
            .send();
    }

    bool processError(const std::string& resultCode, const JSONNode&) override {
        if (resultCode != "ALREADY_VOTE") return false;
        UIAlertPopup::create("alreadyVotePopup", MenuHandler([](Node*) { Popup::hideTopMost(); }));
        return true;
    }
};

// The base class is registered here too, beside the final that derives from it.
const ControllerRegister<TournamentRoundController> kRegisterRound("TournamentRoundController");
const ControllerRegister<TournamentFinalController> kRegisterFinal("TournamentFinalController");

}  // namespace
}  // namespace dugout
