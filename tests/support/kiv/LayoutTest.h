#pragma once

#include <string>

#include <gmock/gmock.h>

#include "AppContext.h"
#include "kiv/action/ActionFactoryProvider.h"
#include "kiv/scene/KivScene.h"
#include "kiv/scene/KivShaderProvider.h"
#include "kiv/ui/NodeFactoryProvider.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/NodeUtils.h"
#include "kiv/util/SoundPlayerUtils.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/shell/MemoryShell.h"

namespace dugout {

// Keeps the messages with the given ids, in the order in which they were delivered.
class MsgRecorder : public MsgListenerProtocol {
public:
    explicit MsgRecorder(const std::vector<int>& wanted) {
        MsgManager::getInstance()->subscribe(wanted, this, &MsgRecorder::process);
    }

    void process(const Msg& msg) override {
        ids.push_back(msg.id);
        if (msg.id == MsgId::kButtonClick || msg.id == MsgId::kActionText) texts.push_back(msg.as<StrMsg>().str);
    }

    std::vector<int> ids;
    // Of button clicks and actMsg elements.
    std::vector<std::string> texts;
};

// A running `KivScene` at full resolution with every element registered. Each frame drains the delayed messages.
class LayoutTest : public EngineTest {
protected:
    LayoutTest() {
        AppContext* app = AppContext::sharedContext();
        app->setAniSpeed(1);
        app->setLocation("");
        app->setDebugEnabled(false);
        app->setVirtualBackBtnEnabled(false);
        SoundPlayerUtils* sounds = SoundPlayerUtils::getInstance();
        sounds->setEffectEnabled(true);
        sounds->setEffectMuted(false);
        useResolution(ResType::Full);
        NodeFactoryProvider::init();
        ActionFactoryProvider::init();
        KivShaderProvider::init();
        show(KivScene::create());
    }

    // The bus outlives the test: what it still holds is delivered now, not to the next one.
    ~LayoutTest() override { drainMessages(); }

    static void drainMessages() {
        for (int round = 0; round < 1000 && bus()->hasDelayMsgs(); ++round) bus()->processDelayMsgs();
    }

    static UIManager* ui() { return UIManager::sharedManager(); }
    static MsgManager* bus() { return MsgManager::getInstance(); }

    static void useResolution(ResType type) {
        AppContext* app = AppContext::sharedContext();
        app->setResType(type);
        app->setUIScale(type == ResType::Full ? 1 : 0.5f);
        FileUtils::setResourceDirectory(app->getResDirName());
        director()->viewport().setDesignResolutionSize(Size{960, 640} * app->getUIScale());
    }

    void frame() override {
        bus()->processDelayMsgs();
        EngineTest::frame();
    }

    // Makes the current document, "test", out of these definitions.
    static void define(const std::string& definitions) {
        ui()->loadXMLFromText("test", "<ui>" + definitions + "</ui>", "test.xml");
        ui()->setSceneName("test");
    }

    // Builds the element, with the context `ctx`, and adds it to the scene.
    template <class T = Node>
    T* build(const std::string& element) {
        ui()->loadXMLFromText(
            "inline", R"(<ui><node name="holder" width="@winWidth" height="@winHeight">)" + element + "</node></ui>",
            "inline.xml");
        const Node* holder = add(ui()->getNode("inline.holder", &ctx));
        return holder->getChildrenCount() > 0 ? dynamic_cast<T*>(holder->getChildren().front().get()) : nullptr;
    }

    template <class T = Node>
    static T* find(int tag) {
        return NodeUtils::findNode<T>(scene(), tag);
    }

    void tapOn(const Node* node) { tap(node->worldBounds().center()); }

    // The diagnostics since they were last taken are one, and it has this in it.
    void expectDiagnostic(const std::string& part) {
        EXPECT_THAT(takeDiagnostics(), testing::ElementsAre(testing::HasSubstr(part)));
    }

    MemoryShell shell;
    NodeContext ctx;
};

}  // namespace dugout
