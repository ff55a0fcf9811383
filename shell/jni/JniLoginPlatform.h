#pragma once

#include "shell/LoginPlatform.h"

namespace dugout {

// The publisher's SDK, through its Java bridge. Unavailable until that class has called its native initialiser.
class JniLoginPlatform : public LoginPlatform {
public:
    int initialize(const char* appId, const char* gameIndex, bool sandbox) override;
    int uninitialize() override;
    int auth(Answer answer) override;
    int logout(Answer answer) override;
    int guestAcquireUid(Answer answer) override;
    int guestBind(const char* guestUid, const char* veskUid, Answer answer) override;
    int showDialog(const char* name, Answer answer) override;
    int asyncRequest(const char* path, const char* body, Answer answer) override;
    int socialRequestWithService(const char* service, const char* path, const char* body, Answer answer) override;
};

}  // namespace dugout
