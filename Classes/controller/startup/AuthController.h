#pragma once

#include "controller/ScreenController.h"

namespace dugout {

// Hears the game server's answer to a login: it opens the main scene or, for somebody without a team, registration.
class AuthController : public ScreenController {
protected:
    ApiCallback authCallback() { return {this, &AuthController::processAuth, &AuthController::processAuthError}; }

private:
    void processAuth(const JSONNode& data);
    bool processAuthError(const std::string& resultCode, const JSONNode& errorParams);
};

}  // namespace dugout
