#pragma once

#include "controller/ScreenController.h"
#include "engine/base/Geometry.h"

namespace dugout {

struct Player;

// One offer of the posting board.
struct PsPlayer {
    explicit PsPlayer(const JSONNode& node);

    int psId;
    std::string psCat;
    int slotNo;
    std::shared_ptr<Player> player;
    int bidCnt;
    std::string myStatus;
    int myBidAp;
    bool success;
    std::string winnerTeamName;
    std::string winnerBadgeCode;
    int winnerBidAp;
    bool existWinner;
    bool owned;
    int topWinnerBidAp;
};

// The auction of this period, or the outcome of the last one that the team bid in.
struct PsBoard {
    explicit PsBoard(const JSONNode& node);

    std::string status;
    int64_t endTime;
    std::vector<std::shared_ptr<PsPlayer>> psPlayers;
};

struct PsHistorySlot {
    explicit PsHistorySlot(const JSONNode& node);

    int year;
    std::string teamCode;
    std::string name;
    int playerType;
    std::string winnerBadgeCode;
    std::string winnerTeamName;
    int ap;
};

// One past period.
struct PsHistory {
    explicit PsHistory(const JSONNode& node);

    std::vector<std::shared_ptr<PsHistorySlot>> slots;
};

// The posting board: one AP bid on each offer while the period runs, and then the settling of each.
class PostingController : public ScreenController {
public:
    static void changeView(const JSONNode& data, Vec2 scrollPosition);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

    void process(const JSONNode& data) override;
    bool processError(const std::string& code, const JSONNode& params) override;

private:
    Node* makeSlot(int index);
    const PsPlayer* offerOf(Node* sender) const;
    void showRemaining(int64_t remainingMs);
    void reload();
    void onBidBtnClick(Node* sender);
    void onBidApConfirm(int ap);
    void processBid(const JSONNode& data);
    void onProceedBtnClick(Node* sender);
    void processProceed(const JSONNode& data);
    void onHistoryBtnClick();
    void processHistory(const JSONNode& data);

    std::shared_ptr<PsBoard> board_;
    int bidIndex_ = -1;
    std::vector<std::shared_ptr<PsHistory>> history_;
    bool historyLoaded_ = false;
    std::string helpFilename_;
    Vec2 scrollPosition_{-1, -1};
};

}  // namespace dugout
