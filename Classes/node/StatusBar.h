#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "kiv/msg/MsgManager.h"
#include "model/Refillable.h"

namespace dugout {

class HttpRequest;
class JSONNode;
class NodeContext;
class TeamRoster;

// The strip at the top of a scene: the team, its energy and tickets, AP and cash. It follows the current team by
// itself; a new name, badge or roster needs `refresh`. It is also what leads back to the main screen.
class StatusBar : public Node, public MsgListenerProtocol {
public:
    static constexpr int kSceneTag = 1000;

    // Null without a current team and roster.
    static StatusBar* create() { return make<StatusBar>(); }
    bool init();
    // The running scene's, or null.
    static StatusBar* sharedStatusBar();
    // Refreshes the running scene's, if it has one.
    static void refreshShared();
    // Makes the roster the current one and shows its strength.
    static void storeRoster(std::shared_ptr<TeamRoster> roster);

    void refresh();
    void slideUp();
    void slideDown();
    // Switches the taps. The way to the main screen by button id stays open.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void showNavi(const std::string& location);
    void hideNavi() { showNavi({}); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit() override;

private:
    // Energy or tickets.
    struct Counter {
        int labelTag, maxLabelTag, panelTag, progressTag;
        Refillable shown{};
    };

    struct Gains {
        bool energy, ticket, ap, cash;
    };

    void putCounter(NodeContext& ctx, const std::string& name, const std::string& maxName, const Counter& counter);
    // Both are true when the number rose.
    bool follow(Counter& counter, const Refillable& current);
    bool follow(int& shown, int current, int labelTag);
    void showGains(const Gains& gains);
    void showRefill(const Counter& counter);
    void showRefillPanel(const Counter& counter);

    void onButtonClick(const Msg& msg);
    void onLogoTouch();
    void onApBtnClick();
    bool apClickJob();
    bool mainJob();
    void processMain(const JSONNode& data);
    void endMainJob();

    Counter energy_{.labelTag = 20042, .maxLabelTag = 20043, .panelTag = 20048, .progressTag = 20050};
    Counter ticket_{.labelTag = 20044, .maxLabelTag = 20045, .panelTag = 20049, .progressTag = 20051};
    int ap_ = 0;
    int cash_ = 0;
    bool enabled_ = true;
    // Set while the main job waits for its reply.
    std::optional<std::weak_ptr<HttpRequest>> mainRequest_;
};

}  // namespace dugout
