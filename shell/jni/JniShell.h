/*
 * Declares the shell that answers through two Java activities, the game's for settings, device and
 * system requests and the publisher's for agreements, notices, notifications and analytics. Its
 * overrides keep no copy of Java's values, so each getter asks Java again. Transfers go through
 * the HTTP service it owns, and logins through the platform set in its constructor.
 */
#pragma once

#include "shell/Shell.h"
#include "shell/jni/JniHttpService.h"

namespace dugout {

// The host as a Java application. Whatever method its activities lack behaves as in the base shell.
class JniShell : public Shell {
public:
    // Class names are written with slashes, the form that FindClass takes; a dotted name would not
    // be found.
    static constexpr const char* kGameActivity = "com/tamberlo/android/KivDravixActivity";
    static constexpr const char* kPublisherActivity = "com/tamberlo/android/ZvtDravixActivity";

    JniShell();

    // Points into this object, so it is valid only as long as the shell and must not be deleted by
    // the caller.
    HttpService* httpService() override { return &http_; }
    DeviceClass deviceClass() override { return DeviceClass::Android; }

    // The getters cannot report a failure: they then give false, zero or an empty string.
    bool getBool(const std::string& key) override;
    void setBool(const std::string& key, bool value) override;
    int getInteger(const std::string& key) override;
    void setInteger(const std::string& key, int value) override;
    std::string getString(const std::string& key) override;
    void setString(const std::string& key, const std::string& value) override;
    void removeString(const std::string& key) override;
    void clearSettings() override;

    std::string packageFilePath() override;
    int totalMemoryKb() override;
    std::string model() override;
    std::string osVersion() override;
    std::string language() override;
    std::string country() override;
    void setKeepScreenOn(bool on) override;
    void openUrl(const std::string& url) override;
    bool canSendSms() override;
    void sendSms(const std::string& text) override;
    void vibrate() override;
    // Has no result of its own, as the text arrives through the textEntered listener.
    void showInputDialog(const std::string& title, const std::string& message, const std::string& text,
                         int maxLength) override;

    void showAgreement(bool flag) override;
    void resetAgreement() override;
    void showTerms() override;
    void initNotices(bool flag) override;
    void showNotices(bool flag) override;
    void showEvents(bool flag) override;
    void setNoticeUser(const std::string& id) override;
    void setPushEnabled(bool on) override;
    void scheduleNotification(int id, const std::string& title, const std::string& message, int seconds) override;
    void cancelNotification(int id) override;
    void connectOfferWall(const std::string& first, const std::string& second) override;

    void setAnalyticsUser(int teamId, int grade, int friendCount) override;
    void trackScene(const std::string& name) override;
    void trackSceneDetail(const std::string& name, const std::string& detail) override;
    void trackEvent(const std::string& category, const std::string& name, const std::string& parameter,
                    int value) override;

private:
    JniHttpService http_;
};

}  // namespace dugout
