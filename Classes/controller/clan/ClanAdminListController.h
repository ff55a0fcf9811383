#pragma once

#include "controller/clan/ClanController.h"

namespace dugout {

class ClanAdminApplicantSlot;
class ClanAdminMemberSlot;
struct ClanApplicantList;
struct ClanTeams;

// The administration's tab of the teams that ask to join.
class ClanAdminApplicantController : public ClanController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override { refreshList(false); }
    bool processError(const std::string& code, const JSONNode& params) override;

private:
    void onAcceptBtnClick(ClanAdminApplicantSlot* slot);
    void processAccept(const JSONNode& data);
    void onDenyBtnClick(ClanAdminApplicantSlot* slot);
    void processDeny(const JSONNode& data);
    void refreshList(bool keepPlace);

    std::shared_ptr<ClanApplicantList> list_;
};

// The administration's tab of the members: the master hands the clan over or expels a team.
class ClanAdminMemberController : public ClanController {
public:
    static void changeView(const JSONNode& data);

    bool init(NodeContext* ctx) override;
    void onViewChanged() override { refreshList(false); }

private:
    void onKickBtnClick(ClanAdminMemberSlot* slot);
    void processKick(const JSONNode& data);
    void onTransferBtnClick(ClanAdminMemberSlot* slot);
    void processTransfer(const JSONNode& data);
    void refreshList(bool keepPlace);

    std::shared_ptr<ClanTeams> list_;
};

}  // namespace dugout
