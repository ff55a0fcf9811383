#pragma once

#include "controller/startup/AuthController.h"

namespace dugout {

// The login platform's side of logging in and out, and of linking a guest to an account.
class VeskController : public AuthController {
protected:
    // Stored settings: this installation's guest, and the account that the game server has agreed to link it to.
    static constexpr const char* kGuestUidKey = "guest_uid";
    static constexpr const char* kLinkedUidKey = "vesk_uid";

    // Logs in to the account that this device is registered with, or else shows the login choice.
    void checkDeviceRegistered();
    void veskAuth();
    // Starts linking the guest who is logged in.
    void acquireVeskUid();
    // The last step of a link, after which the account is logged in.
    void bindGuest(const std::string& veskUid);
    void logout();

    // Whether closing the platform's login dialog leads to the login choice.
    bool showLoginOnCancel_ = true;

private:
    void processVeskDeviceRegistered(const JSONNode& reply);
    void processVeskAuth(const JSONNode& reply);
    bool processVeskAuthError(const std::string& code, const JSONNode& reply);
    void processVeskMe(const JSONNode& reply);

    void processAcquireVeskUid(const JSONNode& reply);
    void requestTransit(int teamNo);
    void processAuthTransit();
    bool processAuthTransitError(const std::string& resultCode, const JSONNode& errorParams);
    void onChoiceBtnClick(Node* sender);
    void processGuestBind(const JSONNode& reply);

    void processLogout();

    std::string linkVeskUid_;
    std::string linkDid_;
};

// Tries to log in without asking: in the frame after it is made, and again on every retry.
class AutoAuthController : public VeskController {
public:
    static AutoAuthController* create();

    void onMsg(const Msg& msg) override;
    void update(float dt) override;
};

}  // namespace dugout
