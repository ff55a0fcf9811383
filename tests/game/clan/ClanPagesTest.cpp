#include "engine/node/LabelTTF.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using ClanPagesTest = LayoutTest;

bool showsLabel(const Node* node, const std::string& text) {
    const auto* label = dynamic_cast<const LabelTTF*>(node);
    if (label && label->getString() == text) return true;
    for (const Ref<Node>& child : node->getChildren()) {
        if (showsLabel(child.get(), text)) return true;
    }
    return false;
}

// The member list's heading names what its rows show: the record of the own clan's teams, the strength of another's.
TEST_F(ClanPagesTest, TheMemberListIsHeadedByWhatItsRowsShow) {
    for (const std::string name : {"qorTitle", "qor"}) ui()->loadSync(name, "ui_" + name + ".xml");
    ui()->setSceneName("qor");
    const std::pair<const char*, const char*> cases[] = {{"clanMain", "성적"}, {"otherClanMain", "전력"}};
    for (const auto& [screen, heading] : cases) {
        SCOPED_TRACE(screen);
        NodeContext preview;
        preview.setIsUseTestSet(true);
        const Node* view = ui()->getNode(std::string("qor.") + screen, &preview);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(showsLabel(view, heading));
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
