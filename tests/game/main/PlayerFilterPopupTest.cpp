/*
 * Opens the player filter popup and confirms it untouched, to show that a filter survives the trip
 * through its toggles. The allowed values are static sets that a login replaces, so the fixture
 * loads them as the local server would send them and puts the earlier ones back at the end. A
 * filter must be created after the constants are loaded, because a new one starts with the sets
 * then in force.
 */
#include "engine/file/JSONNode.h"
#include "model/GameConstant.h"
#include "model/Player.h"
#include "model/player/PlayerFilter.h"
#include "popup/player/PlayerFilterPopup.h"
#include "server/base/Json.h"
#include "server/rules/Constants.h"
#include "tests/game/main/MainTest.h"

namespace dugout {
namespace {

class PlayerFilterPopupTest : public MainTest {
protected:
    // The sets outlive the test, so without this the next tests in the same process would run with
    // the server's values.
    ~PlayerFilterPopupTest() override {
        GameConstant::filterOveralls = overalls_;
        GameConstant::filterTeamCodes = teamCodes_;
        GameConstant::filterYears = years_;
    }

    // The sets that the local server sends at login, changed by `change`.
    void useServerConstants(const std::function<void(server::Json&)>& change = {}) {
        server::Json constants;
        // The constants are read inside a transaction, then written out as text and parsed by the
        // client's own reader, so they take the same form as a reply.
        server.transact([&](server::World& world) { constants = server::constantsJson(world); });
        if (change) change(constants);
        GameConstant::init(*JSONNode::parse(constants.dump()));
    }

    // Opens the popup on `filter` and confirms it untouched.
    void confirm(const std::shared_ptr<PlayerFilter>& filter) {
        PlayerFilterPopup::create(filter, countCall());
        tapText("적용");
        ASSERT_TRUE(runUntil([] { return Popup::getPopupCnt() == 0; }));
    }

private:
    std::set<int> overalls_ = GameConstant::filterOveralls;
    std::set<std::string> teamCodes_ = GameConstant::filterTeamCodes;
    std::set<int> years_ = GameConstant::filterYears;
};

// A value that no toggle offers would be lost on the way through the popup.
TEST_F(PlayerFilterPopupTest, EveryValueThatTheServerSendsComesBackAsItWent) {
    useServerConstants();
    const PlayerFilter full;
    // Narrows one set to a single value and leaves the others full, so a loss in the popup can be
    // traced to that set.
    auto only = [](auto member, const auto& value) {
        auto filter = std::make_shared<PlayerFilter>();
        (*filter).*member = {value};
        return filter;
    };
    for (int overall : full.overalls) {
        auto filter = only(&PlayerFilter::overalls, overall);
        confirm(filter);
        EXPECT_EQ(filter->overalls, std::set<int>{overall});
        EXPECT_EQ(filter->years, full.years);
    }
    for (const std::string& code : full.teamCodes) {
        auto filter = only(&PlayerFilter::teamCodes, code);
        confirm(filter);
        EXPECT_EQ(filter->teamCodes, std::set<std::string>{code});
    }
    for (int year : full.years) {
        auto filter = only(&PlayerFilter::years, year);
        confirm(filter);
        EXPECT_EQ(filter->years, std::set<int>{year});
    }
    for (PlayerType type : full.playerTypes) {
        auto filter = only(&PlayerFilter::playerTypes, type);
        confirm(filter);
        EXPECT_EQ(filter->playerTypes, std::set<PlayerType>{type});
    }
    // One callback per confirmation: one for each overall, team code and year, plus one for each
    // of the four player types.
    EXPECT_EQ(calls, static_cast<int>(full.overalls.size() + full.teamCodes.size() + full.years.size() + 4));
}

// The server may send sets that the toggles do not match: "all" still lets everybody pass.
TEST_F(PlayerFilterPopupTest, AllStaysAllWhenTheServerSendsOtherValues) {
    // An empty list of years and an unknown team code are the awkward cases: no toggle can
    // represent either, yet the confirmed filter must still count as "all" and admit a player from
    // 2030.
    useServerConstants([](server::Json& constants) {
        constants.merge({{"filterYears", server::Json::array()},
                         {"filterTeamCodes", server::Json::parse(R"(["kia", "lg", "zzz"])")}});
    });
    auto filter = std::make_shared<PlayerFilter>();
    confirm(filter);
    EXPECT_TRUE(filter->isAllTeamCode());
    EXPECT_TRUE(filter->isAllYear());
    Player newcomer;
    newcomer.teamCode = "zzz";
    newcomer.year = 2030;
    newcomer.playerType = PlayerType::NORMAL;
    EXPECT_TRUE(filter->check(newcomer, 70));
}

}  // namespace
}  // namespace dugout
