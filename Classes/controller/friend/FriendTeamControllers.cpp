#include "controller/friend/FriendListController.h"
#include "controller/team/OtherTeamRosterController.h"

namespace dugout {
namespace {

// A team visited from the friends. The view data leads back to the tab and the place in its list that opened it.
class FriendTeamInfoController : public ScreenController {
public:
    bool init(NodeContext* ctx) override {
        viewData_ = ctx->getSmartPtr<FriendViewData>("viewData");
        if (!viewData_ || !viewData_->friendList || !ctx->containsSmartPtr("info")) return false;
        putBtnHandler("mbBackBtn",
                      {this, [this] { FriendListController::changeView(viewData_->friendList, viewData_); }});
        linkView(this, "mbRosterBtn", "friendTeamRoster", *ctx);
        return true;
    }

    // A reply with the friends, should the page send for them.
    void process(const JSONNode& reply) override { FriendListController::changeView(reply, viewData_); }

private:
    std::shared_ptr<FriendViewData> viewData_;
};

class FriendTeamRosterController : public OtherTeamRosterController {
public:
    bool init(NodeContext* ctx) override {
        viewData_ = ctx->getSmartPtr<FriendViewData>("viewData");
        return viewData_ && OtherTeamRosterController::init(ctx, "friendTeamInfo");
    }

private:
    std::shared_ptr<FriendViewData> viewData_;
};

const ControllerRegister<FriendTeamInfoController> kRegisterInfo("FriendTeamInfoController");
const ControllerRegister<FriendTeamRosterController> kRegisterRoster("FriendTeamRosterController");

}  // namespace
}  // namespace dugout
