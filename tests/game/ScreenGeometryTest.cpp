#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/input/MenuItem.h"
#include "engine/node/LabelTTF.h"
#include "engine/node/Sprite.h"
#include "kiv/layer/DragLayer.h"
#include "kiv/layer/Indicator.h"
#include "kiv/layer/TouchLayer.h"
#include "kiv/node/ExtMenuItem.h"
#include "node/MenuBarBadge.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

// Where things stand on a screen, built from its test set in a 960x640 window.
class ScreenGeometryTest : public LayoutTest {
protected:
    ScreenGeometryTest() {
        for (const char* layout : {"qorTitle", "qor", "qorLive", "qorRegister"}) {
            ui()->loadSync(layout, fmt::format("ui_{}.xml", layout));
            for (const auto& atlas : ui()->getTextureAtlasesFromXML(layout)) {
                ui()->loadOptionalTextureAtlas(layout, atlas.nameSpace);
            }
        }
        ui()->setSceneName("qor");
        scene()->addChild(Indicator::node(), 1000, Indicator::kTag);
    }

    static Node* buildFromTestSet(const std::string& layout, const std::string& name) {
        NodeContext preview;
        preview.setIsUseTestSet(true);
        return ui()->getNode(layout + "." + name, &preview);
    }
    static Node* buildFromTestSet(const std::string& name) { return buildFromTestSet("qor", name); }

    template <class T>
    static void collect(const Node* node, std::vector<const T*>& found) {
        if (!node->isVisible()) return;
        if (const auto* each = dynamic_cast<const T*>(node)) found.push_back(each);
        for (const Ref<Node>& child : node->getChildren()) collect(child, found);
    }
};

// Whether something in it waits for the player: a button, a tab, a list or a layer that takes a touch anywhere. A
// hidden touch layer lets the touches through to the view beneath, which waits for the player in its stead.
bool offersTouch(const Node* node) {
    if (dynamic_cast<const TouchLayer*>(node)) return true;
    if (!node->isVisible()) return false;
    if (dynamic_cast<const MenuItem*>(node) || dynamic_cast<const DragLayer*>(node)) return true;
    return std::any_of(node->getChildren().begin(), node->getChildren().end(),
                       [](const Ref<Node>& child) { return offersTouch(child); });
}

// Whether it calls back once it has played, and so leads on by itself.
bool leadsOn(const Element& element) {
    return element.tag == "actCallFunc" || std::any_of(element.children.begin(), element.children.end(), leadsOn);
}

// A view or popup with nothing to touch that does not lead on by itself waits for the game: for the server, a
// download or a build, which may take seconds. The busy indicator turns in the window's middle all that time, so its
// words keep out of the way. One with something to touch waits for the player, and shows the indicator only for the
// moment of a request.
TEST_F(ScreenGeometryTest, WhatWaitsForTheGameKeepsItsWordsOutOfTheBusyIndicatorsWay) {
    bus()->publish(MsgId::kBusyBegin);
    frames(3);
    const Node* spinner = Indicator::sharedIndicator()->getChildren().front();
    ASSERT_TRUE(spinner->isShown());
    const Rect busy = spinner->worldBounds();
    const Size window = winSize();

    std::set<std::string> waits;
    for (const char* layout : {"qorTitle", "qor", "qorLive", "qorRegister"}) {
        ui()->setSceneName(layout);
        const Element* document = ui()->getRootNode(layout);
        ASSERT_NE(document, nullptr);
        for (const std::string& name : ui()->getNames()) {
            if (leadsOn(*document->getChildByName(name))) continue;
            Node* view = buildFromTestSet(layout, name);
            if (!view) continue;
            KivScene::running()->setView(view);
            frames(2);
            // Parts of a view are smaller than the window, and go where the view puts them.
            if (view->getContentSize() == window && !offersTouch(view)) {
                waits.insert(name);
                // Where its words come to rest, once they have landed.
                frames(60);
                std::vector<const LabelTTF*> labels;
                collect(view, labels);
                for (const LabelTTF* label : labels) {
                    if (label->getString().find_first_not_of(" \u3000") == std::string::npos) continue;
                    EXPECT_TRUE(label->worldBounds().intersection(busy).empty())
                        << layout << "." << name << ": " << label->getString();
                }
            }
            KivScene::running()->setView(nullptr);
        }
    }
    EXPECT_THAT(waits, testing::IsSupersetOf({"resUpdatePopup", "liveLoading", "leagueGameLoading", "ladderGameLoading",
                                              "clanGameLoading", "challengeLoading", "ladderMatchingPopup",
                                              "leagueCreateProgressPopup", "tournamentApplyPopup"}));
    ui()->setSceneName("qor");
    bus()->publish(MsgId::kBusyEnd);
    takeDiagnostics();
}

// A button in a row keeps a margin from the row's ends.
TEST_F(ScreenGeometryTest, TheFriendRewardsButtonStandsInsideItsRow) {
    Node* row = buildFromTestSet("friendInvite_rewardSlot");
    ASSERT_NE(row, nullptr);
    KivScene::running()->setView(row);
    frames(1);
    std::vector<const MenuItem*> buttons;
    collect(row, buttons);
    ASSERT_FALSE(buttons.empty());
    const Rect bounds = row->worldBounds();
    for (const MenuItem* button : buttons) {
        const Rect box = button->worldBounds();
        EXPECT_GE(box.x, bounds.x + 8);
        EXPECT_LE(box.x + box.width, bounds.x + bounds.width - 8);
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

// The bubble of friend requests keeps off the words of its tab, with a number of two digits, whether or not the
// invitations' tab is there.
TEST_F(ScreenGeometryTest, TheFriendRequestsBubbleLeavesItsTabReadable) {
    MenuBarBadge::setNumber("friendReq", 99);
    for (const int eventHidden : {0, 1}) {
        NodeContext preview;
        preview.setIsUseTestSet(true);
        preview.putInt("isEventHidden", eventHidden);
        Node* view = ui()->getNode("qor.recvFriendReqList", &preview);
        ASSERT_NE(view, nullptr);
        KivScene::running()->setView(view);
        frames(2);
        std::vector<const MenuBarBadge*> badges;
        collect(view, badges);
        ASSERT_EQ(badges.size(), 1u) << eventHidden;
        std::vector<const LabelTTF*> labels;
        collect(badges.front(), labels);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels.front()->getString(), "99");
        const Rect bubble = badges.front()->worldBounds();

        std::vector<const LabelTTF*> words;
        collect(view, words);
        const auto tab = std::find_if(words.begin(), words.end(),
                                      [](const LabelTTF* label) { return label->getString() == "받은 신청"; });
        ASSERT_NE(tab, words.end());
        // The letters fill the middle of a label's box.
        const Rect box = (*tab)->worldBounds();
        const Rect ink{box.x, box.y + box.height / 5, box.width, box.height * 0.6f};
        EXPECT_TRUE(ink.intersection(bubble).empty()) << eventHidden;
        KivScene::running()->setView(nullptr);
    }
    MenuBarBadge::setNumber("friendReq", 0);
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

// The ring of the chosen rating is filled, and that of no other.
TEST_F(ScreenGeometryTest, OnlyTheChosenRatingHasAFilledRing) {
    Node* panel = buildFromTestSet("training_rightPanel");
    ASSERT_NE(panel, nullptr);
    KivScene::running()->setView(panel);
    std::vector<const ExtRadioButton*> ratings;
    collect(panel, ratings);
    ASSERT_EQ(ratings.size(), 5u);
    const_cast<ExtRadioButton*>(ratings[1])->setSelected(true);
    frames(1);
    for (size_t i = 0; i < ratings.size(); ++i) {
        std::vector<const Sprite*> sprites;
        collect(ratings[i], sprites);
        // A dot is a small picture that lies inside the small picture of the ring.
        bool filled = false;
        for (const Sprite* dot : sprites) {
            for (const Sprite* ring : sprites) {
                const Rect inner = dot->worldBounds();
                const Rect outer = ring->worldBounds();
                filled |= dot != ring && outer.width < 44 && inner.width < outer.width &&
                          outer.intersection(inner).size() == inner.size();
            }
        }
        EXPECT_EQ(filled, i == 1) << "rating " << i;
    }
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
}

}  // namespace
}  // namespace dugout
