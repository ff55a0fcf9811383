// Whether what a screen shows is what the server holds. Each part of the screen is found by the name that the layouts
// give its definition, and its texts, in drawing order, are compared with the server's own records of the same thing.
// The main screen is read here; each area's own screens are read in a file of the area's beside this one.

#include "tests/drive/commands/Shows.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameContext.h"
#include "engine/scene/Director.h"
#include "model/Team.h"
#include "server/friend/Friends.h"
#include "server/ladder/Ladder.h"
#include "server/ladder/LadderTuning.h"
#include "server/league/Season.h"
#include "tests/drive/Command.h"
#include "tests/drive/Screen.h"
#include "tests/drive/Session.h"

namespace dugout::drive {

static std::vector<std::pair<std::string, Reading>>& registered() {
    static std::vector<std::pair<std::string, Reading>> readings;
    return readings;
}

Readings::Readings(std::initializer_list<std::pair<std::string, Reading>> readings) {
    registered().insert(registered().end(), readings.begin(), readings.end());
}

const std::vector<std::pair<std::string, Reading>>& Readings::all() {
    return registered();
}

namespace {

using server::World;

// The main screen's tiles of the league and the ladder.
void mainSummaries(Check& check, const Part& part) {
    const server::Season* season = check.world.find<server::Season>(check.me.id);
    if (season && season->stage != server::SeasonStage::None) {
        const server::Standing own =
            server::standingOf(season->championId() != 0 ? season->finalTable() : season->table(), season->id);
        check.expect(part, {fmt::format("{} · {} / {} 경기", server::gradeName(check.world, season->grade),
                                        season->roundsPlayed, season->rounds()),
                            fmt::format("{}위", own.rank), record(own.winCnt, own.drawCnt, own.loseCnt)});
    } else {
        check.expect(part, {"새 시즌 시작하기"});
    }

    const server::LadderEntrant* entrant = check.world.find<server::LadderEntrant>(check.me.id);
    const server::LadderSeason* ladder = check.world.find<server::LadderSeason>(0);
    const bool prize = entrant && entrant->prizeSeasonNo != 0;
    if (ladder && entrant && (prize || entrant->seasonNo == ladder->current.no)) {
        const int rank = prize ? entrant->prizeRank : server::rankOf(check.world, *entrant);
        check.expect(part, {fmt::format("{}위 · {}점", withCommas(rank), withCommas(entrant->point)),
                            check.world.tuning<server::LadderTuning>().group(entrant->groupCode).name});
    } else {
        check.expect(part, {"다른 구단과 순위 경쟁"});
    }
}

// What the server settles before it answers for the main screen: the ladder's and the friends' computer-run teams
// play and ask as their own screens would have them. The check rolls it back.
void settleForMain(Check& check, const Part&) {
    if (check.world.find<server::LadderEntrant>(check.me.id) && check.world.find<server::LadderSeason>(0))
        server::settleLadder(check.world);
    if (check.world.find<server::FriendBook>(check.me.id)) server::settleFriends(check.world, check.me);
}

// The friends' badge counts the requests received and the friends who hold a title over the team.
void mainFriendBadge(Check& check, const Part& part) {
    int count = static_cast<int>(check.world.all<server::FriendRequest>({"to", check.me.id}).size());
    if (const auto* book = check.world.find<server::FriendBook>(check.me.id)) {
        count += static_cast<int>(std::count_if(book->friends.begin(), book->friends.end(),
                                                [&](const auto& link) { return link.champEndDate > check.world.now; }));
    }
    const auto label = std::find(part.texts.begin(), part.texts.end(), "친구");
    if (label == part.texts.end()) return check.note(part, "no friends' button");
    const std::string next = label + 1 == part.texts.end() ? "" : *(label + 1);
    const bool shown = !next.empty() && next.find_first_not_of("0123456789") == std::string::npos;
    if (count > 0) return check.expect(part, {"친구", std::to_string(count)});
    if (shown) check.note(part, fmt::format("the friends' badge reads {}, the server holds none", next));
}

// By the name of the definition that the part is built from.
const Readings kReadings{
    {"mainLayer", settleForMain},
    {"mainLayer", mainSummaries},
    {"mainLayer", mainFriendBadge},
};

std::string bareName(const std::string& name) {
    return name.substr(name.find('.') + 1);
}

bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

// The visible parts built from a definition of that name, each with the texts on screen inside it.
void collectParts(const Screen& screen, Node* node, std::map<std::string, std::vector<Part>>& parts) {
    if (!node || !node->isVisible()) return;
    if (const std::string name = bareName(node->getName()); parts.contains(name)) {
        Part part{name, {}, node};
        for (const Screen::Text& text : screen.texts()) {
            if (isWithin(text.node, node)) part.texts.push_back(text.text);
        }
        // A row scrolled out of its list shows nothing.
        if (!part.texts.empty()) parts[name].push_back(std::move(part));
    }
    for (const Ref<Node>& child : node->getChildren()) collectParts(screen, child, parts);
}

// shows agree: every part of the screen that this knows shows what the server holds; fails when it knows none.
void expectShowsAgree(Session& session, Args&) {
    session.settle();
    const auto team = GameContext::getInstance()->getTeam();
    if (!team) throw Failure("nobody is logged in");
    const Screen screen;
    PartsByName parts;
    for (const auto& [name, reading] : Readings::all()) parts[name];
    collectParts(screen, Director::sharedDirector()->getRunningScene(), parts);
    collectParts(screen, Director::sharedDirector()->getOverlay(), parts);

    Part whole{Screen::viewName(), {}};
    for (const Screen::Text& text : screen.texts()) whole.texts.push_back(text.text);
    std::vector<std::string> found;
    int compared = 0;
    // Some readings settle what is due, as the screen's request did; nothing of it is kept.
    struct Undo {};
    try {
        session.transact([&](World& world) {
            Check check(world, server::teamOf(world, team->teamId), whole, parts);
            for (const auto& [name, reading] : Readings::all()) {
                for (const Part& part : parts[name]) {
                    reading(check, part);
                    ++compared;
                }
            }
            found = check.found();
            throw Undo{};
        });
    } catch (const Undo&) {
    }
    if (compared == 0) throw Failure("nothing on screen is known to this check");
    if (!found.empty()) throw Failure(fmt::format("{}", fmt::join(found, "; ")));
}

const Command kShowsAgree("shows agree", expectShowsAgree);

}  // namespace
}  // namespace dugout::drive
