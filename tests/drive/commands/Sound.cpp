// Robustness runs: random play from a seed, and the way back to the main screen from wherever it stopped.

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <iostream>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "node/StatusBar.h"
#include "shell/desktop/DesktopShell.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {
namespace {

constexpr const char* kMainView = "mainLayer";
// How long the way home waits where neither a button nor the back key helps.
constexpr float kPatience = 1;
// A long run tells how far it has come.
constexpr int kReportEvery = 10000;
// The button that confirms quitting the game; a random run that pressed it would end there.
constexpr const char* kQuitPopup = "quitConfirm";
constexpr const char* kQuitButton = "okBtnHandler";

Director* director() {
    return Director::sharedDirector();
}

std::string where() {
    return fmt::format("view {}, popups [{}]", Screen::viewName(), fmt::join(Screen::popupNames(), ", "));
}

// The texts of the top popup, or of the screen, which usually say what went wrong.
std::string textsShown() {
    constexpr size_t kMost = 8;
    std::vector<std::string> texts;
    const Screen screen;
    for (const Screen::Text& text : screen.texts()) texts.push_back(text.text);
    if (texts.size() > kMost) texts.erase(texts.begin(), texts.end() - kMost);
    return fmt::format("\"{}\"", fmt::join(texts, "\", \""));
}

bool isAtMain(Session& session) {
    return Screen::viewName() == kMainView && Screen::popupNames().empty() && !session.shell().topDialog() &&
           !Screen().pointsOfId("settingBtn").empty();
}

bool isQuitOpen() {
    const std::vector<std::string> popups = Screen::popupNames();
    return !popups.empty() && popups.back() == kQuitPopup;
}

bool isQuitButton(const Screen::Button& button) {
    return button.id == kQuitButton && isQuitOpen();
}

// Texts that a player might type, from the plain to the unusual.
constexpr std::array kTypedTexts = {
    "",         "a",    "가나다", "' OR 1=1 --", "%s%n%d", "1234567890123456789012345678901234567890",
    "<b>x</b>", "\\\"", "-1",     "　"};

// One run of random events, each told in a line so that a failure can be followed.
class Monkey {
public:
    Monkey(Session& session, uint32_t seed) : session_(session), random_(seed) {}

    void play(int count) {
        for (int i = 0; i < count; ++i) {
            if (director()->hasEnded()) fail(i, "the game has quit after " + shownBefore_);
            shownBefore_ = textsShown();
            const std::string event = step();
            remember(fmt::format("{}: {} ({})", i + 1, event, Screen::viewName()));
            try {
                session_.checkDiagnostics();
            } catch (const Failure& failure) {
                fail(i, failure.what());
            }
            views_.insert(Screen::viewName());
            if ((i + 1) % kReportEvery == 0) std::cerr << fmt::format("monkey: {} events", i + 1) << std::endl;
        }
    }

    const std::set<std::string>& views() const { return views_; }
    const std::map<std::string, int>& kinds() const { return kinds_; }

private:
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    Vec2 anyPoint() {
        const Size size = director()->getWinSize();
        return {std::uniform_real_distribution<float>(0, size.width)(random_),
                std::uniform_real_distribution<float>(0, size.height)(random_)};
    }

    std::string step() {
        const int roll = below(100);
        std::string event;
        if (roll < 55) {
            event = tapButton();
        } else if (roll < 90 && (roll >= 80 || isQuitOpen())) {
            // A back key; also in place of a touch or a drag while the quit popup is open, which might hit its button.
            session_.shell().pressBack();
            event = "back";
            ++kinds_["back"];
        } else if (roll < 68) {
            const Vec2 at = anyPoint();
            session_.tap(at);
            event = fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
            ++kinds_["tap point"];
        } else if (roll < 80) {
            const Vec2 from = anyPoint();
            const Vec2 to = anyPoint();
            session_.drag(from, to, 1 + below(12));
            event = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
            ++kinds_["drag"];
        } else if (roll < 96) {
            // Mostly minutes, sometimes a day or more: counters refill, days and seasons turn.
            const int64_t ms = below(4) == 0 ? int64_t{below(72)} * 3600000 : int64_t{below(600)} * 1000;
            session_.skip(ms);
            event = fmt::format("clock {}", ms / 1000);
            ++kinds_["clock"];
        } else {
            const std::string text = kTypedTexts[below(kTypedTexts.size())];
            event = session_.shell().answerTextDialog(text) ? "type " + text : "no text dialog";
            ++kinds_["type"];
        }
        // Now and then the game is given time to come to rest; otherwise events land in the middle of changes.
        if (below(4) == 0) {
            session_.settle();
        } else {
            session_.frames(1 + below(30));
        }
        return event;
    }

    std::string tapButton() {
        const Screen screen;
        std::vector<const Screen::Button*> buttons;
        for (const Screen::Button& button : screen.buttons()) {
            if (!isQuitButton(button)) buttons.push_back(&button);
        }
        if (buttons.empty()) {
            ++kinds_["no button"];
            session_.frame();
            return "no button";
        }
        const Screen::Button& button = *buttons[below(buttons.size())];
        session_.tap(button.point);
        ++kinds_["tap button"];
        return "tap " + button.id;
    }

    void remember(std::string event) {
        constexpr size_t kKept = 12;
        last_.push_back(std::move(event));
        if (last_.size() > kKept) last_.pop_front();
    }

    [[noreturn]] void fail(int index, const std::string& why) {
        throw Failure(
            fmt::format("event {}: {} ({}); the last events: {}", index + 1, why, where(), fmt::join(last_, "; ")));
    }

    Session& session_;
    std::mt19937 random_;
    std::deque<std::string> last_;
    std::string shownBefore_;
    std::set<std::string> views_;
    std::map<std::string, int> kinds_;
};

// monkey N [SEED]: N random taps, drags, back keys, clock jumps and answers to text dialogs. The seed is the
// session's unless given, and is printed so that a failure repeats.
void monkey(Session& session, Args& args) {
    const int count = args.integer();
    const auto seed = static_cast<uint32_t>(args.empty() ? session.options().seed : args.integer());
    std::cerr << fmt::format("monkey: seed {}, {} events", seed, count) << std::endl;
    const auto began = std::chrono::steady_clock::now();
    const int64_t clockBegan = session.nowMs();
    Monkey monkey(session, seed);
    monkey.play(count);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::vector<std::string> kinds;
    for (const auto& [kind, times] : monkey.kinds()) kinds.push_back(fmt::format("{} {}", kind, times));
    std::cerr << fmt::format("monkey: {} events in {:.1f} s, {:.0f} s of game time; {} views; {}", count, seconds,
                             (session.nowMs() - clockBegan) / 1000.0, monkey.views().size(), fmt::join(kinds, ", "))
              << std::endl;
}

// Taps the button that comes first in `parts` among those tapped least so far, so that a button that changes nothing
// (a row to pick before the button that takes it) gives way to the next.
bool tapFirst(Session& session, const Screen& screen, const std::vector<std::string>& parts,
              std::map<std::string, int>& taps) {
    // Counted apart for each popup or view, since their buttons share ids.
    const std::vector<std::string> popups = Screen::popupNames();
    const std::string surface = popups.empty() ? Screen::viewName() : popups.back();
    const Screen::Button* best = nullptr;
    std::pair<int, size_t> bestRank;
    // The last buttons drawn are the top popup's.
    for (auto button = screen.buttons().rbegin(); button != screen.buttons().rend(); ++button) {
        if (isQuitButton(*button)) continue;
        std::string id = button->id;
        std::transform(id.begin(), id.end(), id.begin(), ::tolower);
        for (size_t part = 0; part < parts.size(); ++part) {
            if (id.find(parts[part]) == std::string::npos) continue;
            const std::pair rank{taps[surface + ' ' + button->id], part};
            if (!best || rank < bestRank) std::tie(best, bestRank) = std::pair{&*button, rank};
            break;
        }
    }
    if (!best) return false;
    ++taps[surface + ' ' + best->id];
    session.tap(best->point);
    return true;
}

// home [STEPS]: back to the main screen from wherever the game is, by back keys, the buttons that close or confirm a
// popup, the status bar's logo, and where nothing else leads on the button that starts a game. Fails when that takes
// more than STEPS (60) tries.
void home(Session& session, Args& args) {
    const int limit = args.integerOr(60);
    std::map<std::string, int> taps;
    for (int i = 0; i < limit; ++i) {
        if (!session.settle()) throw Failure("the game does not come to rest on the way home (" + where() + ")");
        if (director()->hasEnded()) throw Failure("the game has quit on the way home");
        if (isAtMain(session)) {
            std::cerr << fmt::format("home: reached in {} steps", i) << std::endl;
            return;
        }
        const Screen screen;
        const std::string before = where();
        // A touch that changed nothing in sight, as on a button that waits for its screen, gives the screen time.
        const auto touched = [&] {
            if (session.settle() && where() == before) session.seconds(kPatience);
        };
        // Logged out: in again as the guest that this device keeps.
        if (Screen::viewName() == "veskLogin" && !session.shell().topDialog()) {
            const std::vector<std::string> popups = Screen::popupNames();
            const bool confirming = !popups.empty() && popups.back() == "veskGuestLoginConfirm";
            const std::vector<Vec2> points = screen.pointsOfId(confirming ? "okBtnHandler" : "guestBtnHandler");
            if (!points.empty()) {
                session.tap(points.front());
                continue;
            }
        }
        const bool popupOpen = !Screen::popupNames().empty() || session.shell().topDialog();
        // Before the main scene, as at the start or through a new team's greetings, the back key only steps back.
        const bool mayGoBack = StatusBar::sharedStatusBar() != nullptr;
        // Odd tries press a button, even ones the back key, so that neither a dead key nor a dead button stops it.
        if (i % 2 == 1 || !popupOpen || !mayGoBack) {
            // A retry before anything else, so that an error popup is not taken for the way out of the game; then
            // what closes, confirms or moves on, as through the greetings of a new team; on odd tries last the start
            // of a game and a choice, for a screen that is left only by playing on, as the board of a clan match or a
            // key player's choice.
            static const std::vector<std::string> kClosing = {"retry",   "agree",     "close",    "ok",   "cancel",
                                                              "confirm", "slot",      "select",   "skip", "proceed",
                                                              "next",    "logotouch", "guestbtn", "back", "no"};
            static const std::vector<std::string> kClosingOrPlaying = [] {
                std::vector<std::string> parts = kClosing;
                parts.emplace_back("start");
                parts.emplace_back("touchhandler");
                return parts;
            }();
            if (tapFirst(session, screen, i % 2 == 1 ? kClosingOrPlaying : kClosing, taps)) {
                touched();
                continue;
            }
            // Steps of a result that wait for a touch anywhere.
            if (i % 4 == 3) {
                session.tap(Vec2{director()->getWinSize().width / 2, director()->getWinSize().height / 2});
                touched();
                continue;
            }
        }
        if (!mayGoBack) {
            session.seconds(kPatience);
            continue;
        }
        session.shell().pressBack();
        // Neither a button nor the key may help where the screen goes on by itself, as through the steps that follow
        // a game: it is given the time that a player would give it.
        session.seconds(kPatience);
    }
    throw Failure(fmt::format("the main screen is not reached in {} steps ({})", limit, where()));
}

const Command kCommands[] = {
    {"monkey", monkey},
    {"home", home},
};

}  // namespace
}  // namespace dugout::drive
