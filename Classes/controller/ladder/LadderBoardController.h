/*
 * Declares the ladder's boards and the record that leads back to them. The base class owns what
 * the boards share: the list, the clicks on rows, the group popup and the saved scroll position.
 * Each subclass holds one board record, from which it supplies the rows, the groups and its part
 * of the view data. Choosing a group sends a request whose reply opens the board anew.
 */
#pragma once

#include <memory>

#include "controller/ScreenController.h"
#include "kiv/layer/TouchPriority.h"
#include "model/ladder/LadderBoards.h"
#include "popup/ladder/LadderSelectGroupPopup.h"
#include "util/ListUtils.h"

namespace dugout {

// Where a team's information leads back to: the screen, the records it was built from and the place in its list.
struct LadderViewData {
    // The type selects both the view that goBack() opens and the one record below that it reads.
    enum class Type { MAIN, LEADERBOARD, WINNER_BOARD, JUMP_UP_BOARD };

    Type type = Type::MAIN;
    // Only the record that belongs to the type has to be set; the others may stay null.
    std::shared_ptr<LadderMainInfo> mainInfo;
    std::shared_ptr<LadderLeaderboard> leaderboard;
    std::shared_ptr<LadderWinnerBoard> winnerBoard;
    std::shared_ptr<LadderJumpUpBoard> jumpUpBoard;
    ScrollPosition scrollPos;
    // The list that the main screen showed.
    int listType = 0;

    // "MAIN", "LEADERBOARD", ...
    std::string getTypeName() const;
    // Builds the screen that was left, as it was.
    void goBack() const;
};

// A board of the ladder: a group's teams, whose rows open a team's information, and a choice of another group.
class LadderCommonBoardController : public ScreenController, public LadderSelectGroupPopupDelegate {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

protected:
    // Given to the view as containerTag and used to find the list again, both for filling it and
    // for reading its position.
    static constexpr int kContainerTag = 20305;
    static constexpr int kRowPriority = touch_priority::kRow;

    // Called each time the view changes, so it builds new rows from the record on every call.
    virtual NodeList makeSlots() = 0;
    // Has to set the type together with the matching record, or goBack() would open a view without
    // its data.
    virtual void setLadderViewData(LadderViewData& viewData) = 0;
    // Both getters return references into the subclass's record, so they need that record loaded
    // and are valid only while it is held.
    virtual const LadderGroupList& getGroups() const = 0;
    virtual const LadderGroup& getGroup() const = 0;

private:
    void onRowClick(Node* sender);
    void processTeamInfo(const JSONNode& reply);

    // Taken from the context in init and restored after the rows are set. When it holds no
    // position, the list is left as it is.
    ScrollPosition savedScroll_;
};

// The ranking of a group, the one board here that is split into pages.
class LadderLeaderboardController : public LadderCommonBoardController {
public:
    // Static, so that a board can be opened from a server reply before any controller for it
    // exists.
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;

protected:
    NodeList makeSlots() override;
    void setLadderViewData(LadderViewData& viewData) override;
    const LadderGroupList& getGroups() const override { return leaderboard_->groups; }
    const LadderGroup& getGroup() const override { return *leaderboard_->group; }
    void onGroupSelected(std::shared_ptr<LadderGroup> group) override;

private:
    // A member wrapper around the static changeView(), used as the reply handler for both paging
    // and a change of group.
    void processLeaderboard(const JSONNode& reply) { changeView(reply); }
    void onPageBtnClick();
    Node* makePageButton(bool down);

    std::shared_ptr<LadderLeaderboard> leaderboard_;
};

// Ranks a group's teams by the points they gained, with the change shown in each row.
class LadderJumpUpBoardController : public LadderCommonBoardController {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;

protected:
    NodeList makeSlots() override;
    void setLadderViewData(LadderViewData& viewData) override;
    const LadderGroupList& getGroups() const override { return board_->groups; }
    const LadderGroup& getGroup() const override { return *board_->group; }
    void onGroupSelected(std::shared_ptr<LadderGroup> group) override;

private:
    std::shared_ptr<LadderJumpUpBoard> board_;
};

// Lists the winners of past seasons in a group, one row for each entry in the record.
class LadderWinnerBoardController : public LadderCommonBoardController {
public:
    static void changeView(const JSONNode& reply);

    bool init(NodeContext* ctx) override;

protected:
    NodeList makeSlots() override;
    void setLadderViewData(LadderViewData& viewData) override;
    const LadderGroupList& getGroups() const override { return board_->groups; }
    const LadderGroup& getGroup() const override { return *board_->group; }
    void onGroupSelected(std::shared_ptr<LadderGroup> group) override;

private:
    // Null until init has taken it from the context. Init fails if it is missing, so the getters
    // above dereference it directly.
    std::shared_ptr<LadderWinnerBoard> board_;
};

}  // namespace dugout
