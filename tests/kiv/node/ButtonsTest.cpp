/*
 * Taps menu buttons built from markup and checks three results: the handler call, the published id
 * and the look on display. A button's looks are its children, tagged 1 for normal, 2 for selected
 * and 3 for disabled or highlighted, so visibleLooks() tells its state. Handler calls end up in
 * `tapped`, published ids in `clicks`. The buttons of most tests sit side by side in one row, so
 * tapOn() can reach each by its tag.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/node/LabelTTF.h"
#include "kiv/node/ExtMenuItem.h"
#include "kiv/node/HighlightButton.h"
#include "kiv/node/RadioButton.h"
#include "kiv/node/ToggleButton.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonsTest : public WidgetTest {
protected:
    // Registers the picture that the filename attributes in the markup refer to.
    ButtonsTest() { addFrame("look", {100, 100}); }

    // Its cells are 100 square.
    void buildMenu(const std::string& buttons) {
        build(R"(<gridPriorityMenu width="900" height="100" col="9" itemWidth="100" itemHeight="100">)" + buttons +
              "</gridPriorityMenu>");
    }

    static std::vector<int> visibleLooks(const Node* button) {
        std::vector<int> tags;
        for (const Node* look : button->getChildren()) {
            if (look->isVisible()) tags.push_back(look->getTag());
        }
        return tags;
    }

    MsgRecorder clicks{{MsgId::kButtonClick}};
};

TEST_F(ButtonsTest, AnIdIsPublishedInPlaceOfTheHandler) {
    for (const char* element : {"extMenuItem", "highlightButton", "radioButton"}) {
        SCOPED_TRACE(element);
        buildMenu(
            fmt::format(R"(<{0} tag="11" {1} btnId="okBtn" clickEffect="click.wav"/><{0} tag="12" {1} strData="free"/>
            <{0} tag="13" {1} btnId="noBtn" enabled="false"/>)",
                        element, R"(width="100" height="100" filename="look" selFilename="look" handler="$onTap")"));
        AudioEngine::sharedEngine()->stopAllEffects();
        for (const int tag : {11, 12, 13}) tapOn(find(tag));

        // Button 11 has both an id and a handler, and the id wins. Button 12 has no id, so its
        // handler runs; 13 is disabled and does neither. The exchange empties the list for the
        // next element.
        EXPECT_THAT(std::exchange(clicks.texts, {}), ElementsAre("okBtn"));
        EXPECT_THAT(takeTapped(), ElementsAre(12));
        EXPECT_THAT(AudioEngine::sharedEngine()->getLastEffect(), testing::EndsWith("click.wav"));
        EXPECT_EQ(find(11)->getName(), "okBtn");
        EXPECT_EQ(find<StrDataContainer>(12)->getStrData(), "free");
        // The next round uses the same tags, which must not find this round's buttons.
        scene()->removeAllChildren();
    }
}

TEST_F(ButtonsTest, TheNormalLookHidesOnlyWhenThereIsADisabledOne) {
    buildMenu(R"(<extMenuItem tag="11" width="100" height="100"><node tag="1"/><node tag="2"/></extMenuItem>
        <extMenuItem tag="12" width="100" height="100"><node tag="1"/><node tag="2"/><node tag="3"/></extMenuItem>)");
    press(find(11)->worldBounds().center());
    // With two looks the selected one is drawn over the normal one, and both stay visible. With
    // three, selecting hides the normal look.
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(1, 2));
    // Sliding to the neighbour moves the selection along, without lifting the finger.
    moveTo(find(12)->worldBounds().center());
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(1));
    EXPECT_THAT(visibleLooks(find(12)), ElementsAre(2));
    lift({});
    find<MenuItem>(12)->setEnabled(false);
    EXPECT_THAT(visibleLooks(find(12)), ElementsAre(3));
}

TEST_F(ButtonsTest, RadioButtonsDeselectTheirOwnKind) {
    buildMenu(
        R"(<extRadioButton tag="11" width="100" height="100" selected="true"><node tag="1"/><node tag="2"/></extRadioButton>
        <extRadioButton tag="12" width="100" height="100"><node tag="1"/><node tag="2"/></extRadioButton>
        <radioButton tag="13" width="100" height="100" filename="look" selFilename="look" selected="true"/>
        <radioButton tag="14" width="100" height="100" filename="look" selFilename="look" handler="$onTap"/>)");
    tapOn(find(12));
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(1));
    EXPECT_THAT(visibleLooks(find(12)), ElementsAre(2));
    // The other kind of radio button in the same menu keeps its choice.
    EXPECT_TRUE(find<RadioButton>(13)->getIsSelected());

    tapOn(find(14));
    // Tapping the chosen button again calls the handler once more but does not deselect it.
    tapOn(find(14));
    EXPECT_THAT(tapped, ElementsAre(14, 14));
    EXPECT_FALSE(find<RadioButton>(13)->getIsSelected());
    EXPECT_TRUE(find<RadioButton>(14)->getIsSelected());
}

// A choice that cannot be made greys its caption, and gets its colours back once it can.
TEST_F(ButtonsTest, ADisabledRadioButtonGreysItsCaption) {
    // The delimiter x is needed because the colour attributes contain a bracket followed by a
    // quote, which would end a plain raw string.
    buildMenu(R"x(<radioButton tag="11" width="100" height="100" filename="look" selFilename="look"
        disableFilename="look"><label tag="1" string="B" color="(242,245,250)"/>
        <node><label tag="2" string="S" color="(255,194,61)"/></node></radioButton>)x");
    auto* button = find<RadioButton>(11);
    const auto colorOf = [&](int tag) { return NodeUtils::findNode<LabelTTF>(button, tag)->getColor(); };
    button->setEnabled(false);
    // Disabling twice must not store the grey as the colour to go back to.
    button->setEnabled(false);
    EXPECT_EQ(colorOf(1), (Color3{126, 126, 126}));
    // This label is one level deeper, so the whole subtree has to be greyed.
    EXPECT_EQ(colorOf(2), (Color3{126, 126, 126}));
    tapOn(button);
    EXPECT_THAT(tapped, IsEmpty());

    button->setEnabled(true);
    EXPECT_EQ(colorOf(1), (Color3{242, 245, 250}));
    EXPECT_EQ(colorOf(2), (Color3{255, 194, 61}));
}

TEST_F(ButtonsTest, TogglesFlipWithEachClick) {
    buildMenu(R"(<toggleButton tag="11" width="100" height="100" offFilename="look" onFilename="look" handler="$onTap"/>
        <extToggleButton tag="12" width="100" height="100" selected="true" handler="$onTap"><node tag="1"/><node tag="2"/></extToggleButton>
        <extToggleButton tag="13" width="100" height="100" selected="true" enabled="false"/>
        <extMenuItemToggle tag="14" handler="$onTap">
            <extMenuItem tag="1" width="100" height="100"/><extMenuItem tag="2" width="100" height="100"/></extMenuItemToggle>)");
    for (const int tag : {11, 12, 13, 14}) tapOn(find(tag));
    // The item toggle reports its own tag, 14, and not that of the inner item that was hit.
    EXPECT_THAT(tapped, ElementsAre(11, 12, 14));
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(2));
    // It began selected, so a click turns it off.
    EXPECT_THAT(visibleLooks(find(12)), ElementsAre(1));
    EXPECT_FALSE(find<ExtToggleButton>(13)->isOn());
    EXPECT_THAT(visibleLooks(find(14)), ElementsAre(2));
}

TEST_F(ButtonsTest, AFlashDelaysTheClickAndBlocksTouchesOnlyWhileItLasts) {
    build(R"x(<extMenu width="960" height="640"><highlightButton tag="11" width="100" height="100" filename="look"
        selFilename="look" hlFilename="look" touchRect="(10,20,30,40)" handler="$onTap"/></extMenu>)x");
    // The rectangle is given from the top of a button 100 high: 100 - 20 - 40 = 40 from the
    // bottom. In the window that is x from 10 to 40 and y from 580 to 620.
    EXPECT_EQ(find<HighlightButton>(11)->getTouchRect(), (Rect{10, 40, 30, 40}));
    // Inside the button but outside its touch rectangle, so no click follows even after the wait.
    tap({70, 600});
    seconds(0.5f);

    tap({20, 600});
    // Falls into the flash of the first tap and is swallowed, which is why just one click arrives
    // later.
    tap({20, 600});
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(3));
    seconds(0.5f);
    EXPECT_THAT(tapped, ElementsAre(11));
    EXPECT_THAT(visibleLooks(find(11)), ElementsAre(1));

    tap({20, 600});
    EXPECT_FALSE(director()->touches().isDispatchEvents());
    // Removed in the middle of its flash, the button must turn touches on again, or the whole
    // window would stay blocked.
    find(11)->removeFromParent();
    EXPECT_TRUE(director()->touches().isDispatchEvents());
}

}  // namespace
}  // namespace dugout
