#pragma once

#include "controller/clan/ClanController.h"

namespace dugout {

struct ClanHistory;
struct ClanTeamHistory;

// The clan's past seasons and championships, and the champion badge that its members collect.
class ClanHistoryController : public ClanController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    void onBadgeBtnClick();
    void processBadge(const JSONNode& data);
    void refresh();

    std::shared_ptr<ClanHistory> history_;
};

// The player's own team in the clan: when it joined, its past seasons, and the way out of the clan.
class ClanTeamHistoryController : public ClanController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

private:
    void onLeaveBtnClick();
    void processLeave(const JSONNode& data);

    std::shared_ptr<ClanTeamHistory> history_;
};

}  // namespace dugout
