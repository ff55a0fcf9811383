#pragma once

#include <memory>
#include <string>

#include "controller/clan/ClanController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/clan/ClanRecords.h"

namespace dugout {

// One clan in a search or a recommendation. Its button calls `selector` on `target` with the slot as sender.
class ClanSearchListSlot : public Node {
public:
    static ClanSearchListSlot* create(std::shared_ptr<Clan> clan, bool isVisit, MenuHandler onClick) {
        return make<ClanSearchListSlot>(std::move(clan), isVisit, std::move(onClick));
    }
    bool init(std::shared_ptr<Clan> clan, bool isVisit, MenuHandler onClick);

    const std::shared_ptr<Clan>& getClan() const { return clan_; }

private:
    std::shared_ptr<Clan> clan_;
    MenuHandler onClick_;
};

// A keyword field, its search and the list of what it found.
class ClanCommonSearchController : public ClanController {
public:
    bool init(NodeContext* ctx) override;

protected:
    static constexpr int kTextFieldTag = 20362;
    static constexpr int kListTag = 20363;

    virtual void onBackBtnClick() = 0;
    virtual Node* makeSlot(const std::shared_ptr<Clan>& clan) = 0;
    virtual void onSlotClick(Node* sender) = 0;

    void refreshList();
    void processSearch(const JSONNode& reply);

    ClanList clans_;
    std::string keyword_;

private:
    void onTextFieldClick();
    void onSearchBtnClick();
};

// The search of a team without clan: recommended clans, or a keyword's, and the application.
class ClanApplySearchController : public ClanCommonSearchController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;
    bool processError(const std::string& code, const JSONNode& params) override;

    // The recommendations of the reply, in a new view.
    static void processRecommend(const JSONNode& reply);

protected:
    void onBackBtnClick() override { getClan(); }
    Node* makeSlot(const std::shared_ptr<Clan>& clan) override;
    void onSlotClick(Node* sender) override;

private:
    void onRecommendBtnClick(Node* sender);

    std::shared_ptr<Clan> chosen_;
};

// The search of the leaderboard, whose rows visit a clan's page.
class ClanSearchController : public ClanCommonSearchController {
public:
    bool init(NodeContext* ctx) override;
    void onViewChanged() override;

protected:
    void onBackBtnClick() override;
    Node* makeSlot(const std::shared_ptr<Clan>& clan) override;
    void onSlotClick(Node* sender) override;

private:
    void processClanInfo(const JSONNode& reply);

    std::shared_ptr<ClanViewData> viewData_;
};

// How long a team that may not apply must still wait.
class ClanApplyRestrictedPopup : public UIAlertPopup {
public:
    static ClanApplyRestrictedPopup* create(int hours, int64_t resetDate);
    bool init(int hours, int64_t resetDate);
    // The values of the alert, at that time.
    static void putValues(NodeContext& ctx, int hours, int64_t resetDate, int64_t now);
};

}  // namespace dugout
