#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace dugout {

struct ClanApplicant;
struct ClanTeam;

// A team that asks to join the clan, with the master's two answers. Refusing asks first.
class ClanAdminApplicantSlot : public Node {
public:
    using Action = Callback<void(ClanAdminApplicantSlot*)>;

    static ClanAdminApplicantSlot* create(std::shared_ptr<ClanApplicant> applicant, Action accept, Action deny) {
        return make<ClanAdminApplicantSlot>(std::move(applicant), std::move(accept), std::move(deny));
    }
    bool init(std::shared_ptr<ClanApplicant> applicant, Action accept, Action deny);

    const std::shared_ptr<ClanApplicant>& getApplicant() const { return applicant_; }

private:
    void onDenyBtnClick();

    std::shared_ptr<ClanApplicant> applicant_;
    Action accept_;
    Action deny_;
};

// A member team, which the master may hand the clan to or expel; both ask first. The master's own row has neither.
class ClanAdminMemberSlot : public Node {
public:
    using Action = Callback<void(ClanAdminMemberSlot*)>;

    static ClanAdminMemberSlot* create(std::shared_ptr<ClanTeam> team, bool isMe, Action transfer, Action kick) {
        return make<ClanAdminMemberSlot>(std::move(team), isMe, std::move(transfer), std::move(kick));
    }
    bool init(std::shared_ptr<ClanTeam> team, bool isMe, Action transfer, Action kick);

    const std::shared_ptr<ClanTeam>& getTeam() const { return team_; }

private:
    void confirm(const char* layout, const Action& action);

    std::shared_ptr<ClanTeam> team_;
    Action transfer_;
    Action kick_;
};

}  // namespace dugout
