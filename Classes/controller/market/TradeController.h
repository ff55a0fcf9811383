#pragma once

#include "controller/ScreenController.h"
#include "core/TradeScriptEngine.h"
#include "popup/PlayerGetPopup.h"

namespace dugout {

class TeamRoster;
class TradeOption;
struct PlayerGet;
struct TeamPlayer;

// What the trade offers on top of the players given up.
struct TradeInfo {
    explicit TradeInfo(const JSONNode& node);

    int ap;
    int cash;
    int preserveItemCnt;
};

class TradeConfirmPopupDelegate : public virtual Trackable {
public:
    virtual void onTradeConfirmed(bool usePreserveItem) = 0;
};

// The trade: two to four of the team's players for one that the server draws. The odds are worked out here by the
// same script that the server draws by.
class TradeController : public ScreenController, public PlayerGetPopupDelegate, public TradeConfirmPopupDelegate {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onEnter() override;
    void onExit() override;
    void onTradeConfirmed(bool usePreserveItem) override;
    bool processError(const std::string& code, const JSONNode& params) override;
    void playerLockChanged(int playerId, bool locked) override;

private:
    using Players = std::vector<std::shared_ptr<TeamPlayer>>;

    void sortCandidates();
    void refresh();
    bool isSelected(const TeamPlayer& player) const;
    void onHeaderClick(Node* sender);
    void onRowClick(const std::shared_ptr<TeamPlayer>& player, Node* row);
    void onSlotClick(const std::shared_ptr<TeamPlayer>& player, Node* slot);
    void addCursor();
    void updateTradeBtn();
    void updateProb();
    void onYearClick(Node* sender);
    void onTradeBtnClick();
    void processTrade(const JSONNode& data);
    void onTradeResultClose();

    std::shared_ptr<TradeInfo> tradeInfo_;
    std::shared_ptr<TeamRoster> roster_;
    std::shared_ptr<TradeOption> option_;
    Players candidates_;
    Players selected_;
    TradeProb prob_;
    std::shared_ptr<PlayerGet> playerGet_;
    // Rows and slots removed in their own touch handlers, released on the next frame.
    std::vector<Ref<Node>> released_;
    bool usePreserveItem_ = false;
};

}  // namespace dugout
