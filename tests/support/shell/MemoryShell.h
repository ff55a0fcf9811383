#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/Shell.h"

namespace dugout {

// A host for unit tests, installed while it lives. It keeps settings in memory and records what it is asked to do;
// the test answers its dialogs through `listeners()`.
class MemoryShell : public Shell {
public:
    struct Prompt {
        std::string title;
        std::string message;
        std::string text;
        int maxLength = 0;
    };
    struct Notification {
        std::string title;
        std::string message;
        int seconds = 0;
    };

    MemoryShell() { install(this); }

    std::string serverUrl() override { return url; }
    HttpService* httpService() override { return http; }

    bool getBool(const std::string& key) override { return read(bools, key); }
    void setBool(const std::string& key, bool value) override { bools[key] = value; }
    int getInteger(const std::string& key) override { return read(integers, key); }
    void setInteger(const std::string& key, int value) override { integers[key] = value; }
    std::string getString(const std::string& key) override { return read(strings, key); }
    void setString(const std::string& key, const std::string& value) override { strings[key] = value; }
    void removeString(const std::string& key) override { strings.erase(key); }
    void clearSettings() override {
        bools.clear();
        integers.clear();
        strings.clear();
    }

    DeviceClass deviceClass() override { return device; }
    std::string packageFilePath() override { return packageFile; }
    int totalMemoryKb() override { return memoryKb; }
    std::string model() override { return modelName; }
    void setKeepScreenOn(bool on) override { keepScreenOn = on; }
    void openUrl(const std::string& opened) override { openedUrls.push_back(opened); }
    bool canSendSms() override { return smsAvailable; }
    void sendSms(const std::string& text) override { sentSms.push_back(text); }
    void vibrate() override { ++vibrations; }
    void showInputDialog(const std::string& title, const std::string& message, const std::string& text,
                         int maxLength) override {
        prompt = {title, message, text, maxLength};
    }
    void scheduleNotification(int id, const std::string& title, const std::string& message, int seconds) override {
        notifications[id] = {title, message, seconds};
    }
    void cancelNotification(int id) override { notifications.erase(id); }
    void trackScene(const std::string& name) override { scenes.push_back(name); }

    // What the host is.
    std::string url = "http://127.0.0.1:1";
    HttpService* http = nullptr;
    DeviceClass device = DeviceClass::Desktop;
    std::string packageFile;
    std::string modelName = "Test";
    int memoryKb = 4000000;
    bool smsAvailable = false;

    // What the game did.
    std::map<std::string, bool> bools;
    std::map<std::string, int> integers;
    std::map<std::string, std::string> strings;
    std::optional<Prompt> prompt;
    std::map<int, Notification> notifications;
    std::vector<std::string> openedUrls;
    std::vector<std::string> sentSms;
    std::vector<std::string> scenes;
    int vibrations = 0;
    bool keepScreenOn = false;

private:
    template <class T>
    static T read(const std::map<std::string, T>& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? T() : found->second;
    }
};

}  // namespace dugout
