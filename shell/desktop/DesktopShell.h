#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "shell/Shell.h"
#include "shell/desktop/SettingsFile.h"

namespace dugout {

class Dialog;
class TextDialog;

// The host on a desktop: settings in files, dialogs drawn over the game, notifications while it runs. It knows no
// window, so it serves an offscreen run as well. It takes over the director's overlay and message boxes.
class DesktopShell : public Shell {
public:
    struct Options {
        // Where the settings files go.
        std::string folder;
        std::string serverUrl;
        // Passes for a phone with little memory, which gets the half-size design and art.
        bool smallDevice = false;
    };

    // What leaves the game. Nothing happens for an empty one, and without `sendSms` the host has no SMS.
    struct Outlets {
        std::function<void(const std::string& url)> openUrl;
        std::function<void(const std::string& title, const std::string& message)> notify;
        std::function<void(const std::string& text)> sendSms;

        // The user's browser and notification area.
        static Outlets desktop();
    };

    explicit DesktopShell(Options options);
    ~DesktopShell() override;

    Outlets& outlets() { return outlets_; }
    // The host's own settings, which the game can neither read nor clear.
    SettingsFile& hostSettings() { return hostSettings_; }

    // Call it every frame, in the background too: it delivers the notifications that have come due.
    void update();
    // The back key cancels the top dialog, and reaches the game only when there is none.
    void pressBack();

    // Opens a dialog above those already open.
    void show(Dialog* dialog);
    // Null when none is open. The shell's own are "terms", "termsDeclined", "notice", "event", "input" and
    // "messageBox".
    Dialog* topDialog() const;
    // The top dialog, if it takes text.
    TextDialog* textDialog() const;
    // Replaces the open text dialog's text, as typing would, and confirms it. False when none is open.
    bool answerTextDialog(const std::string& text);
    void showMessageBox(const std::string& title, const std::string& text);

    std::string serverUrl() override { return options_.serverUrl; }

    bool getBool(const std::string& key) override { return settings_.get<bool>(key); }
    void setBool(const std::string& key, bool value) override { settings_.set(key, value); }
    int getInteger(const std::string& key) override { return settings_.get<int>(key); }
    void setInteger(const std::string& key, int value) override { settings_.set(key, value); }
    std::string getString(const std::string& key) override { return settings_.get<std::string>(key); }
    void setString(const std::string& key, const std::string& value) override { settings_.set(key, value); }
    void removeString(const std::string& key) override { settings_.remove(key); }
    void clearSettings() override { settings_.clear(); }

    DeviceClass deviceClass() override { return options_.smallDevice ? DeviceClass::Android : DeviceClass::Desktop; }
    int totalMemoryKb() override;
    std::string model() override { return "Desktop"; }
    std::string osVersion() override;
    std::string language() override;
    std::string country() override;
    void setKeepScreenOn(bool on) override;
    void openUrl(const std::string& url) override;
    bool canSendSms() override { return outlets_.sendSms != nullptr; }
    void sendSms(const std::string& text) override;
    void showInputDialog(const std::string& title, const std::string& message, const std::string& text,
                         int maxLength) override;

    void showAgreement(bool flag) override;
    void resetAgreement() override;
    void showTerms() override;
    void showNotices(bool flag) override;
    void showEvents(bool flag) override;
    void scheduleNotification(int id, const std::string& title, const std::string& message, int seconds) override;
    void cancelNotification(int id) override { notifications_.erase(id); }

private:
    struct Notification {
        int64_t dueMs = 0;
        std::string title;
        std::string message;
    };

    void showDeclined();
    void showNoticeWindow(Dialog* dialog);

    Options options_;
    Outlets outlets_;
    SettingsFile settings_;
    SettingsFile hostSettings_;
    Ref<Node> dialogs_;
    std::map<int, Notification> notifications_;
};

}  // namespace dugout
