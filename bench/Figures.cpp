// The engine's own figures: the yardstick and a long list.

#include "bench/Bench.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "tests/drive/Session.h"
#include "util/ListUtils.h"

namespace dugout::bench {
namespace {

constexpr int kRows = 200;
// Points a frame, a quick flick.
constexpr float kScrollStep = 23;

ClippingScrollNode* firstScrollView(Node* node) {
    if (auto* view = dynamic_cast<ClippingScrollNode*>(node)) return view;
    for (const Ref<Node>& child : node->getChildren()) {
        if (ClippingScrollNode* view = firstScrollView(child.get())) return view;
    }
    return nullptr;
}

const Probe kFill("fill", [](Run& run) { run.report("fill_ms", run.fillMs(), "ms"); });

// The list of the kit's screen alone in the middle of the window, filled with 200 rows of the kit and scrolled from
// top to bottom and back, a step a frame.
const Probe kList("list", [](Run& run) {
    run.play({"preview qor.kitScreen"});
    auto* scene = dynamic_cast<KivScene*>(Director::sharedDirector()->getRunningScene());
    const Ref<ClippingScrollNode> view = scene ? firstScrollView(scene) : nullptr;
    if (!view) throw std::runtime_error("the kit's screen has no list");
    view->removeFromParent(false);
    scene->setView(view.get());
    const Size window = Director::sharedDirector()->viewport().getDesignSize();
    view->setPosition(
        {(window.width - view->getContentSize().width) / 2, (window.height - view->getContentSize().height) / 2});

    std::vector<NodeContext> contexts(kRows);
    NodeList rows;
    for (int i = 0; i < kRows; ++i) {
        contexts[i].setIsUseTestSet(true);
        contexts[i].putStr("rank", std::to_string(i + 1));
        rows.push_back(UIManager::sharedManager()->getNode("qor.kitRow", &contexts[i]));
    }
    setRows(view, rows);
    run.session().checkDiagnostics();
    const float top = view->getScrollChild()->getPosition().y;
    const float range = view->getScrollChild()->getContentSize().height - view->getContentSize().height;
    if (range <= 0) throw std::runtime_error("the list does not scroll");

    const Run::FrameTimes times = run.drawFrames([&](int frame) {
        const float travelled = std::fmod(static_cast<float>(frame) * kScrollStep, 2 * range);
        view->setScrollChildPos({0, top + (travelled < range ? travelled : 2 * range - travelled)}, true);
    });
    const double p50 = percentile(times.wallMs, 0.5);
    const double p99 = percentile(times.wallMs, 0.99);
    run.report("list200_frame_ms", p50, "ms");
    run.report("list200_frame_p99_ms", p99, "ms");
    run.report("list200_frame_fills", p50 / run.fillMs(), "x");
});

// The whole screen, as it opens with its nine rows.
const ScreenProbe kKitScreen("kitScreen", {"preview qor.kitScreen"});

}  // namespace
}  // namespace dugout::bench
