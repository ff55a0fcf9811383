/*
 * Turns each shell request into one call of a static method on the game or publisher activity. A
 * temporary StaticMethod finds the class, makes the call and releases its references at the end of
 * the statement, so nothing from Java is kept between calls. Classes are found by name each time,
 * so calls belong on a thread that entered from Java, where FindClass can see the application's
 * classes. What Java reports later comes in through separate native functions and the shell's
 * listeners.
 */
#include "shell/jni/JniShell.h"

#include "shell/jni/Jni.h"
#include "shell/jni/JniLoginPlatform.h"

namespace dugout {

using jni::StaticMethod;

JniShell::JniShell() {
    // Only C++ objects are made here, so the shell can be built in JNI_OnLoad before the
    // activities are used.
    setLoginPlatform(std::make_shared<JniLoginPlatform>());
}

bool JniShell::getBool(const std::string& key) {
    // False also when the method is missing or throws, so a caller cannot tell that from a stored
    // false.
    return StaticMethod(kGameActivity, "getBoolForKey", "(Ljava/lang/String;)Z").callBool(key);
}

void JniShell::setBool(const std::string& key, bool value) {
    StaticMethod(kGameActivity, "setBoolForKey", "(Ljava/lang/String;Z)V").call(key, value);
}

int JniShell::getInteger(const std::string& key) {
    return StaticMethod(kGameActivity, "getIntegerForKey", "(Ljava/lang/String;)I").callInt(key).value_or(0);
}

void JniShell::setInteger(const std::string& key, int value) {
    StaticMethod(kGameActivity, "setIntegerForKey", "(Ljava/lang/String;I)V").call(key, value);
}

std::string JniShell::getString(const std::string& key) {
    // The result is copied into a std::string before the temporary releases the Java one. Null, a
    // missing method and an exception all read as empty.
    return StaticMethod(kGameActivity, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;").callString(key);
}

void JniShell::setString(const std::string& key, const std::string& value) {
    StaticMethod(kGameActivity, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V").call(key, value);
}

void JniShell::removeString(const std::string& key) {
    StaticMethod(kGameActivity, "removeStringForKey", "(Ljava/lang/String;)V").call(key);
}

void JniShell::clearSettings() {
    StaticMethod(kGameActivity, "clearPreferences", "()V").call();
}

std::string JniShell::packageFilePath() {
    return StaticMethod(kGameActivity, "getApkFilePath", "()Ljava/lang/String;").callString();
}

int JniShell::totalMemoryKb() {
    // Zero means that Java gave no answer, not a measured amount.
    return StaticMethod(kGameActivity, "getTotalMem", "()I").callInt().value_or(0);
}

std::string JniShell::model() {
    return StaticMethod(kGameActivity, "getModel", "()Ljava/lang/String;").callString();
}

std::string JniShell::osVersion() {
    return StaticMethod(kGameActivity, "getOsVersion", "()Ljava/lang/String;").callString();
}

std::string JniShell::language() {
    return StaticMethod(kGameActivity, "getLanguage", "()Ljava/lang/String;").callString();
}

std::string JniShell::country() {
    return StaticMethod(kGameActivity, "getCountry", "()Ljava/lang/String;").callString();
}

void JniShell::setKeepScreenOn(bool on) {
    StaticMethod(kGameActivity, "setKeepScreenOn", "(Z)V").call(on);
}

void JniShell::openUrl(const std::string& url) {
    // As with the other void calls, a failure is dropped silently and the caller is not told.
    StaticMethod(kGameActivity, "openURL", "(Ljava/lang/String;)V").call(url);
}

bool JniShell::canSendSms() {
    return StaticMethod(kGameActivity, "canSendSms", "()Z").callBool();
}

void JniShell::sendSms(const std::string& text) {
    StaticMethod(kGameActivity, "sendSms", "(Ljava/lang/String;)V").call(text);
}

void JniShell::vibrate() {
    StaticMethod(kGameActivity, "playVibration", "()V").call();
}

void JniShell::showInputDialog(const std::string& title, const std::string& message, const std::string& text,
                               int maxLength) {
    // The entered text is not returned here; Java passes it to onInputDialogCallback, which raises
    // the textEntered listener.
    StaticMethod(kGameActivity, "showInputDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")
        .call(title, message, text, maxLength);
}

void JniShell::showAgreement(bool flag) {
    // This and the calls below go to the publisher activity, so they have no effect where that
    // class is absent.
    StaticMethod(kPublisherActivity, "showUserAgreeUI", "(Z)V").call(flag);
}

void JniShell::resetAgreement() {
    StaticMethod(kPublisherActivity, "resetUserAgree", "()V").call();
}

void JniShell::showTerms() {
    StaticMethod(kPublisherActivity, "showUserAgreeTermsUI", "()V").call();
}

void JniShell::initNotices(bool flag) {
    StaticMethod(kPublisherActivity, "initCastorel", "(Z)V").call(flag);
}

void JniShell::showNotices(bool flag) {
    // Returns no result; the activity's nativeCastorelCallBack is what raises noticeClosed.
    StaticMethod(kPublisherActivity, "showCastorelForNotice", "(Z)V").call(flag);
}

void JniShell::showEvents(bool flag) {
    StaticMethod(kPublisherActivity, "showCastorelForEvent", "(Z)V").call(flag);
}

void JniShell::setNoticeUser(const std::string& id) {
    StaticMethod(kPublisherActivity, "setCastorelUid", "(Ljava/lang/String;)V").call(id);
}

void JniShell::setPushEnabled(bool on) {
    StaticMethod(kPublisherActivity, "setPush", "(Z)V").call(on);
}

void JniShell::scheduleNotification(int id, const std::string& title, const std::string& message, int seconds) {
    // The two ints sit at opposite ends of the signature, so swapping id and seconds would still
    // compile and run.
    StaticMethod(kPublisherActivity, "registerLocalPush", "(ILjava/lang/String;Ljava/lang/String;I)V")
        .call(id, title, message, seconds);
}

void JniShell::cancelNotification(int id) {
    StaticMethod(kPublisherActivity, "unregisterLocalPush", "(I)V").call(id);
}

void JniShell::connectOfferWall(const std::string& first, const std::string& second) {
    StaticMethod(kPublisherActivity, "connectOfferWall", "(Ljava/lang/String;Ljava/lang/String;)V").call(first, second);
}

void JniShell::setAnalyticsUser(int teamId, int grade, int friendCount) {
    StaticMethod(kPublisherActivity, "setAnalyticsUser", "(III)V").call(teamId, grade, friendCount);
}

void JniShell::trackScene(const std::string& name) {
    // Three Java overloads share this name and only the signature chooses between them: one string
    // here, two for a scene detail, three and an int for an event.
    StaticMethod(kPublisherActivity, "trackAnalyticsEvent", "(Ljava/lang/String;)V").call(name);
}

void JniShell::trackSceneDetail(const std::string& name, const std::string& detail) {
    StaticMethod(kPublisherActivity, "trackAnalyticsEvent", "(Ljava/lang/String;Ljava/lang/String;)V")
        .call(name, detail);
}

void JniShell::trackEvent(const std::string& category, const std::string& name, const std::string& parameter,
                          int value) {
    StaticMethod(kPublisherActivity, "trackAnalyticsEvent",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")
        .call(category, name, parameter, value);
}

}  // namespace dugout
