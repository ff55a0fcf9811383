#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace dugout {

class HttpService;
class LoginPlatform;

enum class DeviceClass { IPhone, IPad, Android, Desktop };

// What the game asks of its host. Main thread only, in both directions.
//
// A host overrides what it can do. This base is a host that can do nothing: it stores nothing, shows nothing and
// answers with false, 0 and the empty text.
class Shell {
public:
    // Where the host's dialogs answer. A listener stays until it is replaced.
    struct Listeners {
        Callback<void(const std::string& text)> textEntered;
        CallFunc termsAccepted;
        CallFunc noticeClosed;
    };

    // The installed shell, or one that does nothing.
    static Shell& current();
    // The caller keeps the shell, which uninstalls itself when it is destroyed.
    static void install(Shell* shell);

    Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    virtual ~Shell();

    Listeners& listeners() { return listeners_; }

    // The game server's base URL, without a slash at the end. By default it is the stored setting "serverUrl".
    virtual std::string serverUrl();
    // Null where the game makes its own transfers.
    virtual HttpService* httpService() { return nullptr; }
    // Null where there is none.
    LoginPlatform* loginPlatform() const { return loginPlatform_.get(); }
    void setLoginPlatform(std::shared_ptr<LoginPlatform> platform) { loginPlatform_ = std::move(platform); }

    // Stored settings.
    virtual bool getBool(const std::string& /*key*/) { return false; }
    virtual void setBool(const std::string& /*key*/, bool /*value*/) {}
    virtual int getInteger(const std::string& /*key*/) { return 0; }
    virtual void setInteger(const std::string& /*key*/, int /*value*/) {}
    virtual std::string getString(const std::string& /*key*/) { return {}; }
    virtual void setString(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void removeString(const std::string& /*key*/) {}
    virtual void clearSettings() {}

    // The device.
    virtual DeviceClass deviceClass() { return DeviceClass::Desktop; }
    // The archive that the game was installed from.
    virtual std::string packageFilePath() { return {}; }
    virtual int totalMemoryKb() { return 0; }
    virtual std::string model() { return {}; }
    virtual std::string osVersion() { return {}; }
    virtual std::string language() { return {}; }
    virtual std::string country() { return {}; }
    virtual void setKeepScreenOn(bool /*on*/) {}
    virtual void openUrl(const std::string& /*url*/) {}
    virtual bool canSendSms() { return false; }
    virtual void sendSms(const std::string& /*text*/) {}
    virtual void vibrate() {}
    // Answers `textEntered` unless it is cancelled. `maxLength` counts characters; below 1 there is no limit.
    virtual void showInputDialog(const std::string& /*title*/, const std::string& /*message*/,
                                 const std::string& /*text*/, int /*maxLength*/) {}

    // The publisher's services. `showAgreement` answers `termsAccepted`, at once when the terms were accepted earlier;
    // `showTerms` only shows them. Notices and events answer `noticeClosed`. The flags are the publisher's own.
    virtual void showAgreement(bool /*flag*/) {}
    virtual void resetAgreement() {}
    virtual void showTerms() {}
    virtual void initNotices(bool /*flag*/) {}
    virtual void showNotices(bool /*flag*/) {}
    virtual void showEvents(bool /*flag*/) {}
    virtual void setNoticeUser(const std::string& /*id*/) {}
    virtual void setPushEnabled(bool /*on*/) {}
    // Scheduling an id again replaces its notification.
    virtual void scheduleNotification(int /*id*/, const std::string& /*title*/, const std::string& /*message*/,
                                      int /*seconds*/) {}
    virtual void cancelNotification(int /*id*/) {}
    virtual void connectOfferWall(const std::string& /*first*/, const std::string& /*second*/) {}

    // Usage analytics.
    virtual void setAnalyticsUser(int /*teamId*/, int /*grade*/, int /*friendCount*/) {}
    virtual void trackScene(const std::string& /*name*/) {}
    virtual void trackSceneDetail(const std::string& /*name*/, const std::string& /*detail*/) {}
    virtual void trackEvent(const std::string& /*category*/, const std::string& /*name*/,
                            const std::string& /*parameter*/, int /*value*/) {}

private:
    Listeners listeners_;
    std::shared_ptr<LoginPlatform> loginPlatform_;
};

}  // namespace dugout
