#pragma once

#include "server/rules/Team.h"

namespace server {

/// Ties a team to the uid that its owner has at the login platform. It has the team's id.
struct Owner {
    static constexpr auto kKind = "owner";
    int id = 0;
    std::string uid;
    bool guest = false;
    /// The guest that was linked to the account, who still reaches the team should the platform's own step fail.
    std::string formerGuestUid;
    FIELDS(id, uid, guest, formerGuestUid)

    Keys keys() const {
        Keys keys{{guest ? "guestUid" : "uid", uid}};
        if (!formerGuestUid.empty()) keys.push_back({"guestUid", formerGuestUid});
        return keys;
    }
};

}  // namespace server
