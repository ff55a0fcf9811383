#include <filesystem>
#include <functional>

#include "engine/node/Sprite.h"
#include "engine/scene/Protocols.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

// The big "VS" between two teams, once its entrance has played.
class VersusMarkTest : public LayoutTest {
protected:
    VersusMarkTest() {
        // The kit's pictures come with the documents that use them.
        for (const auto& file : std::filesystem::directory_iterator(FileUtils::packagePath())) {
            const std::string stem = file.path().stem();
            if (!stem.starts_with("ui_") || file.path().extension() != ".xml") continue;
            ui()->loadSync(stem.substr(3), file.path().filename());
            for (const auto& atlas : ui()->getTextureAtlasesFromXML(stem.substr(3)))
                ui()->loadOptionalTextureAtlas(stem.substr(3), atlas.nameSpace);
        }
        ui()->setSceneName("qor");
    }

    static void visit(Node* node, const std::function<void(Node*)>& each) {
        each(node);
        for (const Ref<Node>& child : node->getChildren()) visit(child.get(), each);
    }

    Node* show(const std::string& name) {
        NodeContext preview;
        preview.setIsUseTestSet(true);
        Node* view = ui()->getNode("qor." + name, &preview);
        KivScene::running()->setView(view);
        seconds(1.5f);
        return view;
    }
};

TEST_F(VersusMarkTest, StandsInTheMiddleUnderTheTitle) {
    const std::pair<const char*, const char*> screens[] = {
        {"ladderMatchedPopup", "상대가 정해졌습니다"},
        {"ladderStartingPitcher", "선발 맞대결"},
        {"clanMatchedPopup", "상대 클랜이 정해졌습니다"},
    };
    for (const auto& [name, titleText] : screens) {
        SCOPED_TRACE(name);
        const std::string title = titleText;  // captured below, where not every compiler takes a structured binding
        Node* view = show(name);
        ASSERT_NE(view, nullptr);
        Node* heading = nullptr;
        visit(view, [&](Node* node) {
            if (auto* label = dynamic_cast<LabelProtocol*>(node); label && label->getString() == title) heading = node;
        });
        ASSERT_NE(heading, nullptr);
        // Beside the title, only the mark is a picture that grows and shrinks about its middle.
        Node* mark = nullptr;
        for (const Ref<Node>& node : heading->getParent()->getChildren()) {
            if (dynamic_cast<Sprite*>(node.get()) && node->getAnchorPoint() == Vec2{0.5f, 0.5f}) {
                EXPECT_EQ(mark, nullptr) << "a second mark";
                mark = node.get();
            }
        }
        ASSERT_NE(mark, nullptr);
        const Rect box = mark->worldBounds();
        EXPECT_NEAR(box.center().x, heading->worldBounds().center().x, 2);
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
