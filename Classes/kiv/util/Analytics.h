/*
 * Passes user, scene and event reports straight to the current Shell and keeps no state of its
 * own.
 */
#pragma once

#include <memory>
#include <string>

#include "shell/Shell.h"

namespace dugout {

class Analytics {
public:
    // Lies outside the range of real counts and is passed on unchanged by setUser.
    static constexpr int kUnknownFriendCount = -1;

    // A template, since the framework does not know the game's team record.
    template <class Team>
    static void setUser(const std::shared_ptr<Team>& team, int friendCount) {
        // Without a team nothing is sent, so the user set earlier stays in force.
        if (team) Shell::current().setAnalyticsUser(team->teamId, team->grade, friendCount);
    }
    static void setScene(const std::string& name) { Shell::current().trackScene(name); }
    static void setScene(const std::string& name, const std::string& detail) {
        Shell::current().trackSceneDetail(name, detail);
    }
    static void trackEvent(const std::string& category, const std::string& name, const std::string& parameter,
                           int value = 0) {
        Shell::current().trackEvent(category, name, parameter, value);
    }
};

}  // namespace dugout
