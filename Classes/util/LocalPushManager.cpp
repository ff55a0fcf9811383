/*
 * Schedules the device's local notifications and keeps in the user defaults which kinds are
 * switched off. A kind has one notification id, used both to register and to cancel it. Due times
 * are compared with the game's clock and passed on as a delay in seconds.
 */
#include "util/LocalPushManager.h"

#include "core/GameContext.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/util/Zvt.h"
#include "model/GameConstant.h"
#include "model/Team.h"
#include "model/market/ScoutingReport.h"

namespace dugout {

// The stored flag has the opposite sense: false under the key means enabled.
LocalPushManager::Kind::Kind(int notificationId, const char* settingKey)
    : id(notificationId),
      disabledKey(settingKey),
      enabled(!KivUserDefault::sharedUserDefault()->getBoolForKey(settingKey)) {}

void LocalPushManager::Kind::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    KivUserDefault::sharedUserDefault()->setBoolForKey(disabledKey, !on);
    if (!on) zvt::unregisterLocalPush(id);
}

LocalPushManager* LocalPushManager::sharedManager() {
    static auto* instance = new LocalPushManager;
    return instance;
}

bool LocalPushManager::schedule(const Kind& kind, int64_t dueTime, const std::string& text) {
    const int64_t delayMs = dueTime - GameContext::getInstance()->getTime();
    if (delayMs <= 0) return false;
    // Rounds up, so that the delay in seconds is not shorter than the real one: 1 ms gives 1, 1500
    // ms gives 2 and 2000 ms stays 2.
    zvt::registerLocalPush(kind.id, GameConstant::localPushTitle, text, static_cast<int>((delayMs + 999) / 1000));
    return true;
}

void LocalPushManager::registerRefillablePush(const Kind& kind, const Refillable& counter, const std::string& text) {
    if (!kind.enabled) return;
    // Scheduling is tried only below the cap. A full counter, or a refill time that has passed,
    // cancels the notification instead, so that none from an earlier state stays pending.
    if (counter.value >= counter.getCap() || !schedule(kind, counter.getFullRefillTime(), text)) {
        zvt::unregisterLocalPush(kind.id);
    }
}

void LocalPushManager::registerRefillablePushes() {
    const auto team = GameContext::getInstance()->getTeam();
    if (!team) return;
    registerRefillablePush(energy_, team->energy, GameConstant::localPushEnergyMsg);
    registerRefillablePush(ticket_, team->ticket, GameConstant::localPushTicketMsg);
}

void LocalPushManager::registerScoutReportPush(int64_t time) {
    if (scouting_.enabled) schedule(scouting_, time, GameConstant::localPushSrMsg);
}

void LocalPushManager::registerScoutReportPush(const ScoutingReport& report) {
    registerScoutReportPush(report.nextRefreshTime);
}

void LocalPushManager::unregisterAllPushes() {
    // A disabled kind needs no cancelling: switching it off did that already, and the register
    // methods skip it.
    for (const Kind* kind : {&energy_, &ticket_, &scouting_}) {
        if (kind->enabled) zvt::unregisterLocalPush(kind->id);
    }
}

}  // namespace dugout
