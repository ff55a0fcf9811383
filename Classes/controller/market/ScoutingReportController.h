#pragma once

#include "controller/ScreenController.h"
#include "node/market/ScoutingReportSlot.h"

namespace dugout {

class Countdown;
class ScoutingReportSlot;
struct PlayerGet;
struct ScoutingReport;
struct SrPlayer;

// The players on offer for AP. A new report is revealed one slot at a time; the menu bar leads on to the trade and
// the posting board.
class ScoutingReportController : public ScreenController {
public:
    static void changeView(const JSONNode& data);
    // Builds the screen at once, over whatever popups there were.
    static void showReport(const std::shared_ptr<ScoutingReport>& report);
    static void processScoutingReport(const JSONNode& data) { changeView(data); }

    bool init(NodeContext* ctx) override;
    void onMsg(const Msg& msg) override;
    void onViewChanged() override;

    void process(const JSONNode& data) override;
    bool processError(const std::string& code, const JSONNode& params) override;

private:
    void showAllSlots();
    void fillEmptySlots();
    void addSlot(ScoutingReportSlot* slot);
    void makeSlot(int index);
    void resetList();
    void updateInfoBox(const SrPlayer* srPlayer);
    void selectFirstSlot();
    void onSlotClick(Node* sender);
    void onRevealed();
    void onEffectFinished();
    void onExtendRequested();
    void showRemaining(int64_t remainingMs);
    void reload();

    bool costsCash() const;
    void onRefreshBtnClick();
    void sendRefresh();
    void onOptionBtnClick();
    void onContractBtnClick();
    void onUpgradeSuccessConfirm();

    std::shared_ptr<ScoutingReport> report_;
    // Kept alive while a rebuild of the grid takes them out and puts them back.
    std::vector<Ref<ScoutingReportSlot>> slots_;
    const SrPlayer* selected_ = nullptr;
    std::shared_ptr<PlayerGet> playerGet_;
    std::shared_ptr<ScoutingReport> pendingReport_;
    int revealIndex_ = 0;
    int openEffects_ = 0;
    Weak<Countdown> countdown_;
};

}  // namespace dugout
