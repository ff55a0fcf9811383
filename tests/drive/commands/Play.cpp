// What a player does, and what a player sees.

#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "kiv/node/ToggleButton.h"
#include "shell/desktop/DesktopShell.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

constexpr float kWaitLimit = 60;
constexpr float kAnimationRest = 0.6f;

// Says where the game is, which is usually why a command failed.
[[noreturn]] void fail(const std::string& why) {
    throw Failure(
        fmt::format("{} (view {}, popups [{}])", why, Screen::viewName(), fmt::join(Screen::popupNames(), ", ")));
}

Vec2 readPoint(Args& args) {
    const auto x = static_cast<float>(args.number());
    const auto y = static_cast<float>(args.number());
    return Director::sharedDirector()->viewport().windowToWorld({x, y});
}

// An id or name, or a text in quotes.
class Target {
public:
    explicit Target(Args& args) : isText_(args.nextIsQuoted()), name_(args.word()) {}

    const std::string& name() const { return name_; }
    bool shows() const { return isText_ ? Screen().showsText(name_) : Screen::showsNode(name_); }
    std::vector<Vec2> points() const { return isText_ ? Screen().pointsOfText(name_) : Screen().pointsOfId(name_); }

private:
    bool isText_;
    std::string name_;
};

void tap(Session& session, Args& args) {
    if (args.nextIsNumber()) {
        const Vec2 point = readPoint(args);
        if (args.empty()) return session.tap(point);
        // Made while the last frame was being drawn, and so heard of only after it.
        if (args.word() != "late") throw Failure("tap X Y takes only \"late\" after the point");
        session.press(point, session.nowMs() - Session::kFrameMs / 2);
        return session.lift(point);
    }
    const Target target(args);
    const int number = args.integerOr(1);
    session.settle();
    const std::vector<Vec2> points = target.points();
    if (number < 1 || number > std::ssize(points)) {
        std::vector<std::string> ids;
        const Screen screen;
        for (const Screen::Button& button : screen.buttons()) ids.push_back(button.id);
        fail(fmt::format("no touch reaches {}, only [{}]", target.name(), fmt::join(ids, ", ")));
    }
    session.tap(points[number - 1]);
}

// A finger that stays down between `press` and `lift`, while the game goes on.
std::optional<Vec2> heldFinger;

void press(Session& session, Args& args) {
    if (heldFinger) fail("a finger is already down");
    if (args.nextIsNumber()) {
        heldFinger = readPoint(args);
    } else {
        const Target target(args);
        session.settle();
        const std::vector<Vec2> points = target.points();
        if (points.empty()) fail("no touch reaches " + target.name());
        heldFinger = points.front();
    }
    session.press(*heldFinger);
}

void lift(Session& session, Args&) {
    if (!heldFinger) fail("no finger is down");
    session.lift(*std::exchange(heldFinger, std::nullopt));
}

// From a point to a point; or from where a touch reaches the Nth such target, by a distance in design units (down and
// right are positive, as on the window), which is the same swipe at every window size.
void drag(Session& session, Args& args) {
    if (args.nextIsNumber()) {
        const Vec2 from = readPoint(args);
        return session.drag(from, readPoint(args));
    }
    const Target target(args);
    std::vector<double> numbers;
    while (!args.empty()) numbers.push_back(args.number());
    if (numbers.size() != 2 && numbers.size() != 3) throw Failure("drag TARGET takes [N] DX DY");
    const auto number = numbers.size() == 3 ? static_cast<int>(numbers[0]) : 1;
    session.settle();
    const std::vector<Vec2> points = target.points();
    if (number < 1 || number > std::ssize(points))
        fail("no touch reaches " + target.name() + " " + std::to_string(number));
    const Vec2 from = points[number - 1];
    session.drag(
        from, {from.x + static_cast<float>(numbers[numbers.size() - 2]), from.y - static_cast<float>(numbers.back())});
}

void back(Session& session, Args&) {
    session.settle();
    session.shell().pressBack();
    session.frame();
}

void type(Session& session, Args& args) {
    session.settle();
    if (!session.shell().answerTextDialog(args.rest())) fail("no text dialog is open");
    session.frame();
}

void settle(Session& session, Args&) {
    if (!session.settle()) fail("the game does not come to rest");
}

// Back as well, as a clock set back by hand or by time sync goes, for the game and its server alike.
void moveClock(Session& session, Args& args) {
    const double seconds = args.number();
    session.frame();
    session.skip(static_cast<int64_t>(seconds * 1000));
    session.frame();
}

void waitUntil(Session& session, Args& args, const std::function<bool()>& condition, const std::string& why) {
    if (!session.runUntil(condition, args.empty() ? kWaitLimit : static_cast<float>(args.number()))) fail(why);
}

void waitShown(Session& session, Args& args) {
    const Target target(args);
    waitUntil(
        session, args, [&] { return target.shows(); }, target.name() + " does not show");
}

void waitGone(Session& session, Args& args) {
    const Target target(args);
    waitUntil(
        session, args, [&] { return !target.shows(); }, target.name() + " stays");
}

void waitReachable(Session& session, Args& args) {
    const Target target(args);
    waitUntil(
        session, args, [&] { return !target.points().empty(); }, "no touch reaches " + target.name());
}

// For a run of popups that varies, such as a game's rewards.
void tapUntil(Session& session, Args& args) {
    constexpr int kTries = 240;
    std::string goal = args.word();
    const bool wanted = !goal.starts_with('!');
    if (!wanted) goal.erase(0, 1);
    const Target button(args);
    for (int i = 0; i < kTries; ++i) {
        session.settle();
        if (Screen::showsNode(goal) == wanted) return;
        if (const std::vector<Vec2> points = button.points(); !points.empty()) session.tap(points.front());
        session.seconds(kWaitLimit / kTries);
    }
    fail(goal + (wanted ? " does not show" : " stays"));
}

void expect(Session& session, Args& args) {
    const Target target(args);
    if (target.shows()) return;
    session.settle();
    if (!target.shows()) fail(target.name() + " does not show");
}

void absent(Session& session, Args& args) {
    const Target target(args);
    session.settle();
    if (target.shows()) fail(target.name() + " shows");
}

void unreachable(Session& session, Args& args) {
    const Target target(args);
    session.settle();
    if (!target.points().empty()) fail("a touch reaches " + target.name());
}

// "toggled TEXT...": the toggles that a touch reaches and that are on show these texts, in drawing order, and no other
// toggle is on.
void toggled(Session& session, Args& args) {
    session.settle();
    std::vector<std::string> on;
    const Screen screen;
    for (const Screen::Button& button : screen.buttons()) {
        if (const auto* toggle = dynamic_cast<const ToggleButton*>(button.node); toggle && toggle->isOn())
            on.push_back(button.text);
    }
    std::vector<std::string> wanted;
    while (!args.empty()) wanted.push_back(args.word());
    bool same = on.size() == wanted.size();
    for (size_t i = 0; same && i < on.size(); ++i) same = on[i].find(wanted[i]) != std::string::npos;
    if (!same) fail(fmt::format("the toggles on are [{}]", fmt::join(on, ", ")));
}

// "before A B": the first A that shows stands before the first B, as one reads: above it, or level with it and to
// its left.
void before(Session& session, Args& args) {
    const std::string first = args.word();
    const std::string second = args.word();
    session.settle();
    const std::vector<Rect> firsts = Screen::boxesOfNode(first);
    const std::vector<Rect> seconds = Screen::boxesOfNode(second);
    if (firsts.empty() || seconds.empty()) fail(fmt::format("{} does not show", firsts.empty() ? first : second));
    const Rect a = firsts.front();
    const Rect b = seconds.front();
    const bool level = a.y < b.maxY() && b.y < a.maxY();
    if (level ? a.x >= b.x : a.y <= b.y) fail(fmt::format("{} stands after {}", first, second));
}

// Time passes whether or not a picture is taken, so that a journey runs alike either way.
void look(Session& session, Args& args) {
    const std::string name = args.word();
    session.seconds(args.empty() ? kAnimationRest : static_cast<float>(args.number()));
    if (session.options().shotFolder.empty()) return;
    std::filesystem::create_directories(session.options().shotFolder);
    session.shot(fmt::format("{}/{}.png", session.options().shotFolder, name));
    for (const std::string& flaw : Screen().flaws()) std::cerr << name << ": " << flaw << '\n';
}

void left(Session& session, Args& args) {
    const std::string part = args.rest();
    for (const std::string& entry : session.outbox()) {
        if (entry.find(part) != std::string::npos) return;
    }
    fail(fmt::format("{} did not leave the game, only [{}]", part, fmt::join(session.outbox(), ", ")));
}

void ended(Session&, Args&) {
    if (!Director::sharedDirector()->hasEnded()) fail("the game goes on");
}

const Command kCommands[] = {
    {"tap", tap},
    {"tapUntil", tapUntil},
    {"drag", drag},
    {"press", press},
    {"lift", lift},
    {"back", back},
    {"type", type},
    {"settle", settle},
    {"frames", [](Session& session, Args& args) { session.frames(args.integer()); }},
    {"seconds", [](Session& session, Args& args) { session.seconds(static_cast<float>(args.number())); }},
    {"clock", moveClock},
    {"wait", waitShown},
    {"gone", waitGone},
    {"reach", waitReachable},
    {"expect", expect},
    {"absent", absent},
    {"unreachable", unreachable},
    {"toggled", toggled},
    {"before", before},
    {"background", [](Session& session, Args&) { session.application().applicationDidEnterBackground(); }},
    {"foreground", [](Session& session, Args&) { session.application().applicationWillEnterForeground(); }},
    {"shot", [](Session& session, Args& args) { session.shot(args.rest()); }},
    {"look", look},
    {"left", left},
    {"ended", ended},
    {"tolerate", [](Session& session, Args& args) { session.tolerate(args.rest()); }},
};

}  // namespace
}  // namespace dugout::drive
