// The player list of a roster of 200 fielders: opening it, and scrolling its table.

#include <chrono>
#include <cmath>

#include "bench/Bench.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kiv/node/ClippingScrollNode.h"
#include "tests/drive/Session.h"

namespace dugout::bench {
namespace {

constexpr int kTableTag = 20142;
// Points a frame, a quick flick.
constexpr float kScrollStep = 23;

const std::vector<std::string> kToRoster = {"include new_team", "given fielders 200", "tap teamBtn", "tap mbRosterBtn",
                                            "wait teamInfoRoster"};
const std::vector<std::string> kOpenList = {"tap listBtnHandler", "wait playerList"};

std::vector<std::string> toList() {
    std::vector<std::string> steps = kToRoster;
    steps.insert(steps.end(), kOpenList.begin(), kOpenList.end());
    return steps;
}

ClippingScrollNode* findTable(Node* node) {
    if (!node) return nullptr;
    if (auto* view = dynamic_cast<ClippingScrollNode*>(node); view && view->getTag() == kTableTag) return view;
    for (const Ref<Node>& child : node->getChildren()) {
        if (ClippingScrollNode* view = findTable(child.get())) return view;
    }
    return nullptr;
}

// As it opens, with its first rows.
const ScreenProbe kPlayerList("playerList", toList());

// Scrolled from top to bottom and back, a step a frame; rows are made as they first come into view.
const Probe kPlayerListScroll("playerListScroll", [](Run& run) {
    run.play(kToRoster);
    // The rows are made once the view stands, so the game's work from the tap until the list shows counts.
    const auto start = std::chrono::steady_clock::now();
    run.play(kOpenList);
    const std::chrono::duration<double, std::milli> opening = std::chrono::steady_clock::now() - start;
    run.report("player_list200_open_ms", opening.count(), "ms");
    ClippingScrollNode* view = findTable(Director::sharedDirector()->getRunningScene());
    if (!view || !view->getScrollChild()) throw std::runtime_error("the player list has no table");
    const Node& rows = *view->getScrollChild();
    if (rows.getChildrenCount() < 200) throw std::runtime_error("the table has fewer than 200 rows");
    const float top = rows.getPosition().y;
    const float range = rows.getContentSize().height - view->getContentSize().height;
    if (range <= 0) throw std::runtime_error("the table does not scroll");

    const Run::FrameTimes times = run.drawFrames([&](int frame) {
        const float travelled = std::fmod(static_cast<float>(frame) * kScrollStep, 2 * range);
        view->setScrollChildPos({0, top + (travelled < range ? travelled : 2 * range - travelled)}, true);
    });
    run.session().checkDiagnostics();
    const double p50 = percentile(times.wallMs, 0.5);
    const double p99 = percentile(times.wallMs, 0.99);
    run.report("player_list200_frame_ms", p50, "ms");
    run.report("player_list200_frame_p99_ms", p99, "ms");
    run.report("player_list200_frame_p99_fills", p99 / run.fillMs(), "x");
    run.report("player_list200_frame_cpu_p99_ms", percentile(times.cpuMs, 0.99), "ms");
    run.report("player_list200_frame_layers", percentile(times.layers, 0.5), "windows");
});

}  // namespace
}  // namespace dugout::bench
