/*
 * Forwards each call to the current shell and keeps no state of its own. Callbacks are moved into
 * the shell's listener slots, one for accepted terms and one for closed windows, where a new
 * callback replaces the old.
 */
#include "kiv/util/Zvt.h"

#include "shell/Shell.h"

namespace dugout::zvt {

void registerUserAgreeCallback(CallFunc listener) {
    // Registering shows nothing; showUserAgreeUI is a separate call, so register first to hear of
    // its outcome.
    Shell::current().listeners().termsAccepted = std::move(listener);
}

void showUserAgreeUI(bool flag) {
    Shell::current().showAgreement(flag);
}

void resetUserAgree() {
    Shell::current().resetAgreement();
}

void showUserAgreeTermsUI() {
    Shell::current().showTerms();
}

void initCastorel(bool flag) {
    Shell::current().initNotices(flag);
}

void showCastorelForNotice(CallFunc onClosed, bool flag) {
    // Set before the window opens, so that its closing cannot reach an earlier callback.
    Shell::current().listeners().noticeClosed = std::move(onClosed);
    Shell::current().showNotices(flag);
}

void showCastorelForEvent(CallFunc onClosed, bool flag) {
    // The same slot as for notices, so this replaces a notice callback that is still waiting.
    Shell::current().listeners().noticeClosed = std::move(onClosed);
    Shell::current().showEvents(flag);
}

void setCastorelUserId(const std::string& id) {
    Shell::current().setNoticeUser(id);
}

void setPush(bool on) {
    Shell::current().setPushEnabled(on);
}

void registerLocalPush(int id, const std::string& title, const std::string& message, int seconds) {
    Shell::current().scheduleNotification(id, title, message, seconds);
}

void unregisterLocalPush(int id) {
    Shell::current().cancelNotification(id);
}

void connectOfferWall(const std::string& first, const std::string& second) {
    Shell::current().connectOfferWall(first, second);
}

}  // namespace dugout::zvt
