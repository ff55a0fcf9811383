/*
 * Gives the tests of the main screens and popups a logged-in game with a fixed clock. The
 * constructor refills the shared game context for each test, so values left by an earlier one are
 * overwritten.
 */
#pragma once

#include "core/GameContext.h"
#include "engine/scene/Protocols.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "tests/game/api/ApiTest.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {

// A team is logged in, with 1,000 AP.
class MainTest : public ApiTest {
protected:
    // Never instantiated: it derives from the other fixture only to reach its static helpers.
    struct Replies : ModelTest {
        using ModelTest::constants;
        using ModelTest::fielder;
        using ModelTest::roster;
    };

    static constexpr int64_t kNow = 1'000'000'000;

    MainTest() {
        GameConstant::init(Replies::constants());
        game()->setTime(kNow);
        game()->setTeam(teamWith(1000));
        game()->setRoster(std::make_shared<TeamRoster>(Replies::roster()));
    }

    static GameContext* game() { return GameContext::getInstance(); }
    // Looks the team up on each call, so after a popup has committed another team this returns the
    // new one.
    static Team& team() { return *game()->getTeam(); }
    static std::shared_ptr<Team> teamWith(int ap) {
        auto team = std::make_shared<Team>();
        team->teamName = "우리팀";
        team->ap = ap;
        return team;
    }
    static void back() { Popup::getTopMost()->onBackBtnClick(nullptr); }
    // The tag must exist and belong to a label, as the result of the search is used unchecked.
    static std::string labelText(int tag) { return find<LabelProtocol>(tag)->getString(); }

    CallFunc countCall() {
        return {&listener, [this] { ++calls; }};
    }
    void waitForText(const std::string& part) {
        EXPECT_TRUE(runUntil([&] { return shownText().find(part) != std::string::npos; })) << part;
    }

    int calls = 0;
};

}  // namespace dugout
