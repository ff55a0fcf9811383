#pragma once

#include <memory>
#include <string>

#include "controller/ScreenController.h"
#include "util/ListUtils.h"

namespace dugout {

struct FriendList;

// What a friend screen leaves behind when it opens a team or a match, so that the way back rebuilds the same tab at
// the same place in its list.
struct FriendViewData {
    std::shared_ptr<FriendList> friendList;
    // "LIST", "ADD", "SEND_REQ" or "RECV_REQ"; empty lets the list choose between itself and the invitations.
    std::string view;
    ScrollPosition scrollPos;
};

// The base of the friend tabs: they share the list of friends, the tab bar, the way to other teams and the alerts of
// the friend requests.
class FriendCommonController : public ScreenController {
public:
    static constexpr int kListContainerTag = 20277;
    static constexpr int kFriendCntLabelTag = 20278;
    // What a list says while it has no lines.
    static constexpr int kEmptyTag = 30277;

    bool init(NodeContext* ctx) override;
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override;

protected:
    // Fills the list again and scrolls it to `position`, if it has one.
    virtual void updateList(ScrollPosition position);
    virtual NodeList makeSlots() { return {}; }
    // The tab that the way back from a visit returns to.
    virtual std::string getView() const = 0;

    ScrollPosition getListScrollPos();
    // The friends that hold the title over the player, kept with the main screen's badges.
    void updateChampBadgeNum();
    // A slot's visit button, whose tag is the team's id.
    void visitTeam(Node* sender);
    // The team with that id leaves the found teams, and the list stays where it was.
    void removeTeam(int teamId);

    std::shared_ptr<FriendList> friendList_;
    ScrollPosition scrollPos_;

private:
    void goToList();
    void showList(const JSONNode& reply);
    void showAddTab();
    void showAdd(const JSONNode& reply);
    void showRecvReqs(const JSONNode& reply);
    void showSendReqs(const JSONNode& reply);
    void openFriendLeague();
    void showTeam(const JSONNode& reply);
    void showTab(const std::string& definition);

    bool inviteMode_ = false;
};

// The friends, with a match, a visit and a farewell on each line.
class FriendListController : public FriendCommonController {
public:
    // The main screen and every way back into the friends.
    static void changeView(const JSONNode& reply);
    static void changeView(const JSONNode& reply, const std::shared_ptr<FriendViewData>& viewData);
    static void changeView(const std::shared_ptr<FriendList>& list, const std::shared_ptr<FriendViewData>& viewData);
    // The box score's way back after a friendly match, with what the match left behind.
    static void returnFromGame(const JSONNode& reply);
    // The view that the friend screens show for this list and view kind.
    static std::string chooseView(const FriendList& list, const std::string& view);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    void onMsg(const Msg& msg) override;

protected:
    NodeList makeSlots() override;
    std::string getView() const override { return "LIST"; }
};

}  // namespace dugout
