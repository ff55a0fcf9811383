/*
 * Puts a location text on the shared status bar on entering the stage, repeats it after each
 * refresh of the bar, and hides it on leaving.
 */
#include "kiv/ui/FactoryRegister.h"
#include "node/StatusBar.h"

namespace dugout {
namespace {

// Has the status bar name the screen for as long as that is shown.
class Navi : public Node, public MsgListenerProtocol {
public:
    static Navi* create(std::string location) { return construct<Navi>(std::move(location)); }
    explicit Navi(std::string location) : location_(std::move(location)) {}

    void onEnter() override {
        Node::onEnter();
        MsgManager::getInstance()->subscribe(MsgId::kStatusBarRefreshed, this, &Navi::onStatusBarRefreshed);
        show();
    }

    void onExit() override {
        // With the subscription gone first, no refresh message can bring the text back once it is
        // hidden.
        MsgManager::getInstance()->unsubscribeAll(this);
        if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->hideNavi();
        Node::onExit();
    }

private:
    void onStatusBarRefreshed(const Msg&) { show(); }

    void show() const {
        // Without a bar nothing is shown for now; the next refresh message tries again.
        if (StatusBar* bar = StatusBar::sharedStatusBar()) bar->showNavi(location_);
    }

    std::string location_;
};

const FactoryRegister kRegister("qorNavi", [](NodeArgs& args) -> Node* {
    if (args.ctx && args.ctx->getIsUseTestSet()) return nullptr;
    return Navi::create(args.getString("location"));
});

}  // namespace
}  // namespace dugout
