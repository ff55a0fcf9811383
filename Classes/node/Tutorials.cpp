// The layout elements that teach the game. Each shows its lesson once, and none does while tutorials are switched off.

#include "kiv/msg/MsgManager.h"
#include "kiv/storage/KivUserDefault.h"
#include "kiv/ui/FactoryRegister.h"
#include "popup/PopupParts.h"
#include "popup/TutorialPopup.h"

namespace dugout {
namespace {

constexpr int kTouchLayerTag = 20321;

bool isStored(const std::string& key) {
    return KivUserDefault::sharedUserDefault()->getBoolForKey(key);
}

void store(const std::string& key) {
    KivUserDefault::sharedUserDefault()->setBoolForKey(key, true);
}

bool isPreview(const NodeArgs& args) {
    return args.ctx && args.ctx->getIsUseTestSet();
}

// An empty message sends nothing and so ends the chain; otherwise it reaches the steps whose
// msgShow is the same text.
void sendHideMsg(const std::string& hideMsg) {
    if (!hideMsg.empty()) MsgManager::getInstance()->publishDelayMsg(StrMsg(MsgId::kTutorialStep, hideMsg));
}

// The overlay of one step of a tour.
class NewTutorialPopup : public Popup {
public:
    static NewTutorialPopup* create(const std::string& layout, std::string hideMsg, bool passTouches) {
        return make<NewTutorialPopup>(layout, std::move(hideMsg), passTouches);
    }

    bool init(const std::string& layout, std::string hideMsg, bool passTouches) {
        if (!Popup::init(false, 0, passTouches ? kTouchPassThrough : 0)) return false;
        hideMsg_ = std::move(hideMsg);
        NodeContext ctx;
        ctx.putInt("touchLayerTag", kTouchLayerTag);
        ctx.putHandler("touchHandler", {this, &NewTutorialPopup::close});
        applyLayout(layout, &ctx);
        return true;
    }

    void onTouchPassThrough() override { close(); }

    // Back stands in for a tap on the touch layer, so it closes the step only when showsNode
    // reports that layer.
    void onBackBtnClick(Node* /*sender*/) override {
        if (showsNode(this, kTouchLayerTag)) close();
    }

private:
    void close() {
        // The message goes first, since hide may end the popup and hideMsg_ with it.
        sendHideMsg(hideMsg_);
        hide();
    }

    std::string hideMsg_;
};

// One step of a tour. Steps are chained by the message that one sends when it is over and the next waits for.
class NewTutorial : public Node, public MsgListenerProtocol {
public:
    // key names the stored flag that marks the step as seen, and target the layout to open. With
    // enterShow the step opens on entry and msgShow is not listened for; without it, an empty
    // msgShow means that the step never opens.
    struct Step {
        std::string key;
        std::string target;
        bool enterShow;
        std::string msgShow;
        std::string hideMsg;
        bool autoSave;
        bool swallowTouches;
    };

    static NewTutorial* create(Step step) { return construct<NewTutorial>(std::move(step)); }
    explicit NewTutorial(Step step) : step_(std::move(step)) {}

    void onEnter() override {
        Node::onEnter();
        if (isStored("tutorialDisabled")) return;
        if (step_.enterShow) {
            showPopup();
        } else if (!step_.msgShow.empty()) {
            MsgManager::getInstance()->subscribe(MsgId::kTutorialStep, this, &NewTutorial::onStep);
        }
    }

    void onExit() override {
        MsgManager::getInstance()->unsubscribeAll(this);
        Node::onExit();
    }

private:
    void onStep(const Msg& msg) {
        if (msg.as<StrMsg>().str == step_.msgShow) showPopup();
    }

    void showPopup() const {
        // A step that is already stored, or lacks a key or target, sends its hideMsg as if it had
        // just closed. If step A is stored and sends "b", the step waiting for "b" still gets its
        // turn, so a tour picks up where it was left.
        if (step_.key.empty() || step_.target.empty() || isStored(step_.key)) return sendHideMsg(step_.hideMsg);
        NewTutorialPopup::create(step_.target, step_.hideMsg, !step_.swallowTouches);
        // Stored on showing, not on closing, so a step left halfway counts as seen. Without
        // autoSave nothing in this class stores the key, and the step can open again.
        if (step_.autoSave) store(step_.key);
    }

    Step step_;
};

// Carries one page's key and file name for Tutorial. create gives null when either is empty, so a
// stored page has both.
class TutorialContent : public Node {
public:
    static TutorialContent* create(std::string key, std::string filename) {
        if (key.empty() || filename.empty()) return nullptr;
        return construct<TutorialContent>(std::move(key), std::move(filename));
    }
    TutorialContent(std::string key, std::string filename) : key(std::move(key)), filename(std::move(filename)) {}

    const std::string key;
    const std::string filename;
};

// Help pages that open one after another, until the player has ticked them off.
class Tutorial : public Node, public MsgListenerProtocol {
public:
    static Tutorial* create() { return construct<Tutorial>(); }

    // Has to run before onEnter, which opens the first page at once. The pages keep the order of
    // the children, and children of other types are skipped.
    void setContents(const NodeList& nodes) {
        for (Node* node : nodes) {
            if (auto* content = dynamic_cast<TutorialContent*>(node)) contents_.emplace_back(content);
        }
    }

    void onEnter() override {
        Node::onEnter();
        if (isStored("tutorialDisabled")) return;
        MsgManager::getInstance()->subscribe(MsgId::kTutorialConfirmed, this, &Tutorial::onConfirmed);
        showNextTutorialPopup();
    }

    void onExit() override {
        MsgManager::getInstance()->unsubscribeAll(this);
        Node::onExit();
    }

private:
    void showNextTutorialPopup() {
        while (index_ < contents_.size() && isStored(contents_[index_]->key)) ++index_;
        if (index_ < contents_.size()) TutorialPopup::create(contents_[index_]->key, contents_[index_]->filename, true);
    }

    // An unticked page is passed over for now but not stored, so a new Tutorial shows it again.
    // With pages a, b and c and b stored, confirming a moves index_ to 1, the loop skips b and c
    // opens.
    void onConfirmed(const Msg& msg) {
        const auto& page = msg.as<TutorialMsg>();
        if (page.checked) store(page.key);
        ++index_;
        showNextTutorialPopup();
    }

    std::vector<Ref<TutorialContent>> contents_;
    size_t index_ = 0;
};

const FactoryRegister kNewTutorial("qorNewTutorial", [](NodeArgs& args) -> Node* {
    if (isPreview(args)) return nullptr;
    args.skipDefaults = true;
    // autoSave and swallowTouches are on unless the element turns them off.
    return NewTutorial::create({args.getString("key"), args.getString("target"), args.getBool("enterShow"),
                                args.getString("msgShow"), args.getString("hideMsg"), args.getBool("autoSave", true),
                                args.getBool("swallowTouches", true)});
});

const FactoryRegister kTutorial("qorTutorial", [](NodeArgs& args) -> Node* {
    args.skipDefaults = true;
    return isPreview(args) ? nullptr : Tutorial::create();
});
// The same element name is registered again for its children; the cast relies on kTutorial having
// made the node.
const FactoryRegister kTutorialChildren("qorTutorial", [](Node* node, const NodeList& children, NodeContext*) {
    static_cast<Tutorial*>(node)->setContents(children);
});

const FactoryRegister kTutorialContent("qorTutorialContent", [](NodeArgs& args) -> Node* {
    return TutorialContent::create(args.getString("key"), args.getString("filename"));
});

}  // namespace
}  // namespace dugout
