#pragma once

#include "controller/clan/ClanController.h"
#include "controller/clan/ClanStadiumPopup.h"
#include "popup/clan/ChangeClanNamePopup.h"

namespace dugout {

class ExitGuard;
struct ClanManageInfo;

// The master's basic tab: the clan's name and stadium, recruiting, and closing the clan. The recruiting switch is sent
// only on the way out, and only when it differs from what the server last confirmed.
class ClanAdminController : public ClanController, public ChangeClanNamePopupDelegate, public ClanStadiumPopupDelegate {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;

    bool processError(const std::string& code, const JSONNode& params) override;
    void onClanNameChanged(std::shared_ptr<ClanManageInfo> info) override;
    void onStadiumSelected(std::shared_ptr<Stadium> stadium) override;

private:
    void onRecruitBtnClick(Node* sender);
    void onClanNameClick();
    void onStadiumClick();
    void onCloseBtnClick();

    bool checkRecruitableJob();
    void processRecruit(bool recruitable);
    // Where the way out leads once the check has let it go.
    void goToBackJob();
    void goToMemberJob();
    void goToApplicantJob();

    void processChangeStadium(const JSONNode& data);
    void processClose(const JSONNode& data);
    bool processChangeError(const std::string& code, const JSONNode& params);

    std::shared_ptr<ClanManageInfo> info_;
    // What the server has: the switch is compared with it.
    bool serverRecruitable_ = false;
    ExitGuard* guard_ = nullptr;
};

}  // namespace dugout
