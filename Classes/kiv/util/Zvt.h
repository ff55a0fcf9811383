#pragma once

#include <string>

#include "engine/base/Callback.h"

// The publisher's services: terms of use, notices and notifications.
namespace dugout::zvt {

// The listener hears of every acceptance, until another is registered.
void registerUserAgreeCallback(CallFunc listener);
void showUserAgreeUI(bool flag);
void resetUserAgree();
// Only shows the terms.
void showUserAgreeTermsUI();

// The two windows share one callback: that of the later call hears of the next closing.
void initCastorel(bool flag);
void showCastorelForNotice(CallFunc onClosed, bool flag);
void showCastorelForEvent(CallFunc onClosed, bool flag);
void setCastorelUserId(const std::string& id);

void setPush(bool on);
void registerLocalPush(int id, const std::string& title, const std::string& message, int seconds);
void unregisterLocalPush(int id);

void connectOfferWall(const std::string& first, const std::string& second);

}  // namespace dugout::zvt
