/*
 * Opens a layout that creates a controller by class name and follows it through init, display and
 * messages. Layouts create the controllers, so tests hold no pointer to them and read the shared
 * `events` log instead. Opening only asks for a view; a later frame shows it, which triggers
 * onViewChanged() and makes its controller the one that hears messages.
 */
#include "engine/input/Menu.h"
#include "kiv/controller/KivController.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

std::vector<std::string> events;

class SampleController : public KivController {
public:
    bool init(NodeContext* ctx) override {
        name_ = ctx->getStr("name");
        next_ = ctx->getStr("next");
        // The layout's menu uses $listTag, so the controller element must come before the menu.
        ctx->putInt("listTag", kListTag);
        putBtnHandler("okBtn", {this, [] { events.push_back("replaced handler"); }});
        // The second handler for an id replaces the first.
        putBtnHandler("okBtn", &SampleController::onOkClick);
        listenTo({MsgId::kRetry});
        // Returning false means that no controller is built.
        return !name_.empty();
    }

    static void open(const std::string& name, const std::string& next = "") {
        // This context ends with the call, while the view is shown in a later frame.
        NodeContext ctx;
        ctx.putStr("name", name);
        ctx.putStr("next", next);
        showView("screen", &ctx);
    }

private:
    static constexpr int kListTag = 20000;

    void onViewChanged() override {
        events.push_back(name_ + (findNode<Menu>(kListTag) ? " shown" : " lacks its list"));
        // An empty `next_` ends the chain.
        if (!next_.empty()) open(next_);
    }
    void onMsg(const Msg& msg) override {
        // Keeps the base class's own handling, which this override would otherwise replace.
        KivController::onMsg(msg);
        if (msg.id == MsgId::kRetry) events.push_back(name_ + " retry");
    }
    void onOkClick() { events.push_back(name_ + " ok"); }

    std::string name_;
    std::string next_;
};

const ControllerRegister<SampleController> kRegister("SampleController");

class KivControllerTest : public LayoutTest {
protected:
    KivControllerTest() {
        events.clear();
        define(R"(<layer name="screen"><node><controller className="SampleController"/></node>
            <menu tag="$listTag"/></layer>)");
    }
};

TEST_F(KivControllerTest, OnlyTheControllerOnScreenHearsMessages) {
    SampleController::open("old");
    frame();
    SampleController::open("never");
    // Replaces the request for "never", which leaves no event. Until the next frame "old" is on
    // screen and gets the click.
    SampleController::open("new");
    EXPECT_TRUE(KivScene::hasPendingView());
    bus()->publish(StrMsg(MsgId::kButtonClick, "okBtn"));
    frame();
    for (const char* id : {"okBtn", "otherBtn"}) bus()->publish(StrMsg(MsgId::kButtonClick, id));
    bus()->publish(MsgId::kRetry);
    EXPECT_THAT(events, ElementsAre("old shown", "old ok", "new shown", "new ok", "new retry"));
}

TEST_F(KivControllerTest, AViewMayAskForTheNextAsSoonAsItIsShown) {
    SampleController::open("first", "second");
    frames(2);
    EXPECT_THAT(events, ElementsAre("first shown", "second shown"));
}

TEST_F(KivControllerTest, NoControllerIsBuiltWhenInitFailsOrInAPreview) {
    EXPECT_EQ(build(R"(<controller className="SampleController"/>)"), nullptr);
    // With a name init() would succeed, so the null below is due to the test set flag alone.
    ctx.putStr("name", "preview");
    ctx.setIsUseTestSet(true);
    EXPECT_EQ(build(R"(<controller className="SampleController"/>)"), nullptr);
}

TEST_F(KivControllerTest, ANodeOfTheWrongTypeIsReported) {
    build(R"(<node tag="5"/>)");
    // A missing tag and a wrong type both give null; the report expected below is for tag 5.
    EXPECT_EQ(find<Menu>(6), nullptr);
    EXPECT_EQ(find<Menu>(5), nullptr);
    expectDiagnostic("is a dugout::Node, not a dugout::Menu");
}

}  // namespace
}  // namespace dugout
