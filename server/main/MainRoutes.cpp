/*
 * Answers the main screen, the daily attendance reward and the review reward, and adds to
 * registration, login and the main summary through listeners. What a team has claimed of
 * attendance and review is kept in its Visits, while amounts and texts come from MainTuning.
 * lastSeenAt links two of the steps: login measures the absence by it, and mainSummary moves it to
 * now.
 */
#include <utility>

#include <fmt/format.h>

#include "server/http/Routes.h"
#include "server/main/Review.h"
#include "server/rules/Events.h"
#include "server/rules/Gifts.h"
#include "server/rules/Roster.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

namespace server {
namespace {

// The attendance list repeats: with 28 rewards, day 29 gives (29 - 1) % 28 = 0, the first again.
// It must not be empty, since attendanceOn divides by its size.
struct MainTuning {
    static constexpr auto kFile = "main.json";
    std::string notice, cafeUrl, reviewUrl;
    int reviewCash = 0;
    int returnAfterDays = 0;
    Reward returnReward;
    /// From the first of the month, over and over.
    std::vector<Reward> attendance;
    std::vector<Reward> welcomeGifts;
    FIELDS(notice, cafeUrl, reviewUrl, reviewCash, returnAfterDays, returnReward, attendance, welcomeGifts)

    const Reward& attendanceOn(int day) const { return attendance.at((day - 1) % attendance.size()); }
};

struct Visits {
    static constexpr auto kKind = "visits";
    int id = 0;
    int lastAttendanceDay = 0;
    bool invitedToReview = false;
    bool reviewed = false;
    FIELDS(id, lastAttendanceDay, invitedToReview, reviewed)
};

// Compares calendar days, not hours: after a claim just before midnight the next is due just after
// it.
bool isAttendanceDue(World& world, const Team& team) {
    return world.of<Visits>(team.id).lastAttendanceDay < Date(world.now).dayNumber;
}

void welcome(World& world, const TeamRegistered& event) {
    for (const Reward& gift : world.tuning<MainTuning>().welcomeGifts) sendGift(world, event.team, gift);
}

void addLoginRewards(World& world, const LoginReply& login) {
    const MainTuning& tuning = world.tuning<MainTuning>();
    login.reply.set("attendanceAvailable", isAttendanceDue(world, login.team));
    // A gap of exactly returnAfterDays counts. It has to be read before mainSummary resets
    // lastSeenAt.
    if (world.now - login.team.lastSeenAt >= tuning.returnAfterDays * kDay) {
        login.reply.set("returnReward", grant(world, login.team, tuning.returnReward));
    }
}

void addNotice(World& world, const MainSummary& summary) {
    const MainTuning& tuning = world.tuning<MainTuning>();
    summary.info.merge({{"notice", tuning.notice}, {"cafeUrl", tuning.cafeUrl}});
}

// With the roster as the visit leaves it: what the server has played meanwhile, such as a tournament's rounds, may
// have tired the players.
Json mainSummary(World& world, Team& me, const Request&) {
    me.lastSeenAt = world.now;
    Json info = mainInfoJson(world, me);
    info.set("roster", rosterJson(world, me));
    return info;
}

Json attend(World& world, Team& me, const Request&) {
    // A second claim on the same day gets an empty object, not a refusal.
    if (!isAttendanceDue(world, me)) return Json::object();
    const MainTuning& tuning = world.tuning<MainTuning>();
    const Date today(world.now);
    world.of<Visits>(me.id).lastAttendanceDay = today.dayNumber;
    publish(world, Deed{me, "ATTENDANCE"});

    std::vector<std::pair<int, std::string>> calendar;
    for (int day = 1; day <= today.daysInMonth(); ++day) {
        calendar.emplace_back(day, rewardImage(world, tuning.attendanceOn(day)));
    }
    // A copy, because the text for this day replaces its content and the tuning is shared. For 3
    // May it reads "5월 3일 출석 보상".
    Reward reward = tuning.attendanceOn(today.day);
    reward.content = fmt::format("{}월 {}일 출석 보상", today.month, today.day);
    const Json result{{"month", today.month},
                      {"day", today.day},
                      {"maxDay", today.daysInMonth()},
                      {"rewardImgPaths", calendar},
                      {"todayRewardName", rewardName(world, reward)},
                      {"todayRewardImgPath", rewardImage(world, reward)},
                      {"reward", grant(world, me, reward)}};
    // Built after the grant, so the team and roster already hold the reward.
    return teamAndRosterJson(world, me, {{"result", result}});
}

Json review(World& world, Team& me, const Request&) {
    const MainTuning& tuning = world.tuning<MainTuning>();
    // exchange sets the flag and returns the old one, so the cash is paid once while the review
    // address is sent every time.
    if (!std::exchange(world.of<Visits>(me.id).reviewed, true)) earn(me, {.cash = tuning.reviewCash});
    return {{"reviewUrl", tuning.reviewUrl}};
}

const Listen registered{welcome};
const Listen login{addLoginRewards};
const Listen summary{addNotice};

const Routes routes{
    {GET, "/main", mainSummary},
    {POST, "/teams/@me/attendanceReward", attend},
    {POST, "/review", review},
};

}  // namespace

void inviteToReview(World& world, const Team& team, Json& reply) {
    // A flag apart from reviewed: a team that has reviewed already can still be invited once.
    if (std::exchange(world.of<Visits>(team.id).invitedToReview, true)) return;
    reply.merge({{"showReviewPopup", true}, {"reviewRewardCash", world.tuning<MainTuning>().reviewCash}});
}

}  // namespace server
