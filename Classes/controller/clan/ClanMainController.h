#pragma once

#include <memory>

#include "controller/clan/ClanController.h"
#include "model/clan/ClanRecords.h"
#include "popup/team/NamePopups.h"
#include "util/ListUtils.h"

namespace dugout {

class Countdown;

// A clan's page: the user's own, with the ways to its roster, leaderboard, history, contributions, administration and
// matches.
class ClanMainController : public ClanController, public ChangeGreetingPopupDelegate {
public:
    static constexpr int kRemainTimeLabelTag = 20364;
    static constexpr int kListTag = 20365;
    static constexpr int kGreetingLabelTag = 20366;

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    bool processError(const std::string& code, const JSONNode& params) override;
    void onGreetingChanged(const std::string& greeting) override;

    // "3일 남음", or "05:42남음" within the last day.
    static std::string getRemainTime(int64_t remainingMs);

protected:
    virtual void initMenuBar(NodeContext& ctx);
    virtual Node* makeSlot(const ClanTeam& team, bool isMe);
    virtual std::shared_ptr<ClanViewData> makeViewData();
    // The page is on screen: the countdown to the season's end runs.
    virtual void startCountdown();

    const std::shared_ptr<ClanMainInfo>& info() const { return info_; }
    void putSlot(NodeContext& ctx, const ClanTeam& team) const;

private:
    void onGreetingBtnClick();
    void onContributeBtnClick();
    void onSlotClick(Node* sender);
    void processTeamInfo(const JSONNode& reply);
    void onPlayBtnClick() { play(false); }
    void play(bool force);
    void processPlay(const JSONNode& reply);

    std::shared_ptr<ClanMainInfo> info_;
    int64_t remaining_ = 0;
    ScrollPosition savedScroll_;
};

// Another clan's page, opened from the leaderboard or the search, which it leads back to.
class OtherClanMainController : public ClanMainController {
public:
    bool init(NodeContext* ctx) override;

protected:
    void initMenuBar(NodeContext& ctx) override;
    Node* makeSlot(const ClanTeam& team, bool isMe) override;
    std::shared_ptr<ClanViewData> makeViewData() override;

private:
    void onBackBtnClick();

    std::shared_ptr<ClanViewData> viewData_;
};

}  // namespace dugout
