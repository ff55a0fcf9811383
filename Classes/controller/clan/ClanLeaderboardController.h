#pragma once

#include <memory>

#include "controller/clan/ClanController.h"
#include "controller/clan/ClanStadiumPopup.h"

namespace dugout {

struct ClanLeaderboard;

// The season's ranking of one stadium's clans, with the user's own in a row of its own.
class ClanLeaderboardController : public ClanController, public ClanStadiumPopupDelegate {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onStadiumSelected(std::shared_ptr<Stadium> stadium) override;

private:
    static constexpr int kListTag = 20376;
    static constexpr int kMyClanContainerTag = 20377;

    Node* makeSlot(const Clan& clan, Node* parent = nullptr);
    void onSlotClick(Node* sender);
    void processClanInfo(const JSONNode& reply);
    void onSearchBtnClick();

    std::shared_ptr<ClanLeaderboard> board_;
};

}  // namespace dugout
