#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Trackable.h"
#include "shell/HttpService.h"
#include "shell/LoginPlatform.h"

namespace dugout {

class JSONNode;
class SettingsFile;

// The desktop's login platform. The accounts are kept by the game server, under /platform; this side holds the
// device's secret and asks for account names. Main thread only.
class LocalPlatform : public LoginPlatform, public virtual Trackable {
public:
    // The host's dialogs. Each calls back once, when it closes; a cancelled question gives nothing.
    struct Dialogs {
        using Typed = std::function<void(const std::optional<std::string>& text)>;

        std::function<void(const std::string& title, const std::string& message, int maxLength, Typed typed)> ask;
        std::function<void(const std::string& title, const std::string& message, std::function<void()> closed)> tell;
    };

    // The settings keep the device's secret, without which its accounts are lost.
    LocalPlatform(std::string serverUrl, SettingsFile& settings, std::unique_ptr<HttpService> http, Dialogs dialogs);

    int initialize(const char* appId, const char* gameIndex, bool sandbox) override;
    int uninitialize() override;
    int auth(Answer answer) override;
    int logout(Answer answer) override;
    int guestAcquireUid(Answer answer) override;
    int guestBind(const char* guestUid, const char* veskUid, Answer answer) override;
    int showDialog(const char* name, Answer answer) override;
    int asyncRequest(const char* path, const char* body, Answer answer) override;
    int socialRequestWithService(const char* service, const char* path, const char* body, Answer answer) override;
    void poll() override;

private:
    using Replied = std::function<void(const JSONNode& reply)>;

    int post(const std::string& path, HttpService::Fields form, Replied replied);
    void chooseAccount(const std::string& path, const std::string& message, const Answer& answer);
    void deliver(const HttpService::Response& response);

    std::string serverUrl_;
    SettingsFile& settings_;
    std::unique_ptr<HttpService> http_;
    Dialogs dialogs_;
    int client_ = 0;
    std::map<int, Replied> waiting_;
};

}  // namespace dugout
