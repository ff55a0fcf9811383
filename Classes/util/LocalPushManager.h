#pragma once

#include <cstdint>
#include <string>

namespace dugout {

struct Refillable;
struct ScoutingReport;

// Has the device remind the user of full energy, full tickets and a new scouting report.
class LocalPushManager {
public:
    static LocalPushManager* sharedManager();

    void registerRefillablePushes();
    void registerScoutReportPush(int64_t time);
    void registerScoutReportPush(const ScoutingReport& report);
    void unregisterAllPushes();

    // Switching a kind off cancels its notification; switching it on waits for the next registration.
    bool isEnergyPushEnabled() const { return energy_.enabled; }
    bool isTicketPushEnabled() const { return ticket_.enabled; }
    bool isSrPushEnabled() const { return scouting_.enabled; }
    void setEnergyPushEnabled(bool enabled) { energy_.setEnabled(enabled); }
    void setTicketPushEnabled(bool enabled) { ticket_.setEnabled(enabled); }
    void setSrPushEnabled(bool enabled) { scouting_.setEnabled(enabled); }

private:
    struct Kind {
        Kind(int notificationId, const char* settingKey);
        void setEnabled(bool on);

        int id;
        const char* disabledKey;
        bool enabled;
    };

    LocalPushManager() = default;

    // False when the time has passed.
    static bool schedule(const Kind& kind, int64_t dueTime, const std::string& text);
    static void registerRefillablePush(const Kind& kind, const Refillable& counter, const std::string& text);

    Kind energy_{10001, "energyPushDisabled"};
    Kind ticket_{10002, "ticketPushDisabled"};
    Kind scouting_{10003, "srPushDisabled"};
};

}  // namespace dugout
