/*
 * Builds text nodes from layout markup and compares the strings, sizes, positions and colours they
 * end up with against values worked out by hand. Input reaches the markup through the shared
 * `ctx`: a test puts a text, clock or handler there and the markup names it with a $, so the put
 * has to come before the build that uses it. Nodes that change over time are stepped with
 * seconds() or frame() and then read again. The text field tests also play the platform's part, by
 * sending typed text to the shell's listeners.
 */
#include <climits>

#include "engine/base/Clock.h"
#include "kiv/node/ExtLabel.h"
#include "kiv/node/KivTextField.h"
#include "kiv/node/LabelTimer.h"
#include "kiv/node/NumberLabel.h"
#include "kiv/util/Fonts.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

// The fixture is itself a TimeProvider, so the timer tests can hand out `this` as the clock,
// directly or as $clock.
class LabelsTest : public WidgetTest, public TimeProvider {
protected:
    int64_t getTime() const override { return Clock::nowMs(); }

    template <class T = LabelTTF>
    static T* child(const Node* parent, size_t index) {
        // Gives null when the child is not a T. Callers use the result unchecked, so T has to
        // match what the markup really builds.
        return dynamic_cast<T*>(parent->getChildren().at(index).get());
    }

    // The runs of a rich label as "text/size/red", with a * after bold ones and a | after each line.
    std::string runsOf(const std::string& text, const std::string& mode = "") {
        // The text goes in through the context, so its quotes and line breaks need no escaping in
        // the markup; `mode` is spliced in as it is.
        ctx.putStr("text", text);
        std::string runs;
        for (const Node* line : build(R"(<richLabel string="$text" mode=")" + mode + R"("/>)")->getChildren()) {
            for (size_t i = 0; i < line->getChildren().size(); ++i) {
                const LabelTTF* run = child(line, i);
                runs += fmt::format("{}/{}/{}{} ", run->getString(), run->getFontSize(), run->getColor().r,
                                    run->getFontName() == kBoldFont ? "*" : "");
            }
            runs += '|';
        }
        return runs;
    }
};

TEST_F(LabelsTest, RichMarkup) {
    // An empty field in @{...} keeps the value in force, and spaces around a field are ignored.
    // Styles nest: `b` is bold and still has the red of 7, one @{} brings `c` back to that red
    // alone, the next restores 255, and a surplus one before `e` changes nothing. Both a typed
    // backslash-n and a real newline break lines, but a newline at the end adds no empty line. An
    // @ without a brace is plain text, and an unclosed @{ drops the rest.
    const std::pair<const char*, const char*> cases[] = {
        {"@{B,20}Win@{} now", "Win/20/255*  now/10/255 |"},
        {"@{R,,7}a@{ B }b@{}c@{}d@{}e", "a/10/7 b/10/7* c/10/7 d/10/255 e/10/255 |"},
        {"a\\n\\nb\n", "a/10/255 ||b/10/255 |"},
        {"a@ b@@{B}c@", "a@ b@/10/255 c/10/255* |"},
        {"a@{B,20", "a/10/255 |"},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(runsOf(text), runs) << text;
    EXPECT_EQ(runsOf("@{R,,7}a", "fixedColor"), "a/10/255 |");
}

TEST_F(LabelsTest, LinesAreStackedAndAligned) {
    const Node* rich =
        build(R"(<richLabel string="a\nb" width="100" lineHeight="20" lineSpacing="4" halign="right"/>)");
    // Each line takes its height plus the spacing, the last one included: 2 * (20 + 4) = 48,
    // hanging from the top at 640. The spacing lies under the line, so the last line's centre is 4
    // + 20 / 2 = 14 above the bottom.
    EXPECT_EQ(rich->worldBounds(), (Rect{0, 592, 100, 48}));
    const Rect lastRun = child(child<Node>(rich, 1), 0)->worldBounds();
    EXPECT_FLOAT_EQ(lastRun.maxX(), 100);
    EXPECT_FLOAT_EQ(lastRun.center().y, 592 + 14);

    const Node* stack = build(R"(<multilineLabel string="a\nlonger\n" gapY="4" halign="left"/>)");
    // Here the gap counts only between lines, and the newline at the end makes no third one. The
    // width is that of the longer line.
    EXPECT_EQ(stack->getContentSize(), (Size{child(stack, 1)->getWidth(), 2 * child(stack, 0)->getHeight() + 4}));
    EXPECT_EQ(child(stack, 1)->boundingBox().origin(), Vec2{});

    build(
        R"(<compositeLabel width="100" halign="right"><node tag="1" width="30"/><node tag="2" width="20"/></compositeLabel>)");
    // The children take 30 + 20 = 50 of the 100, so the right-aligned row starts at 50 and the
    // second child at 50 + 30.
    EXPECT_EQ(find(1)->getPosition().x, 50);
    EXPECT_EQ(find(2)->getPosition().x, 80);
}

TEST_F(LabelsTest, ExtLabelSwitchesBetweenItsTwoColours) {
    // The raw string needs the delimiter x because a colour's closing bracket and quote would
    // otherwise end it.
    auto* label = build<ExtLabel>(R"x(<extLabel string="a" color1="(1,0,0)" color2="(2,0,0)" colorIndex="1"/>)x");
    label->setColorIndex(2);
    EXPECT_EQ(label->getColor().r, 2);
    // An index of 0 falls back to the first colour.
    label->setColorIndex(0);
    EXPECT_EQ(label->getColor().r, 1);
}

TEST_F(LabelsTest, NumbersCountToTheirLatestTarget) {
    auto* label = build<NumberLabel>(R"(<numberLabel speed="1" ease="expOut"/>)");
    label->setNumber(INT_MAX);
    seconds(0.5f);
    const int shown = label->getNumber();
    // An exponential ease-out is about 97 % done at half time (1 - 1/32), hence a bound of nine
    // tenths. Dividing before multiplying keeps the bound from overflowing int.
    EXPECT_GT(shown, INT_MAX / 10 * 9);
    EXPECT_LT(shown, INT_MAX);

    // The number on screen does not stop the count.
    label->setNumber(shown);
    seconds(1);
    EXPECT_EQ(label->getNumber(), INT_MAX);
    // From INT_MAX down to here is a span of more than 4.1 billion, which does not fit in an int,
    // so this also covers the arithmetic of the count.
    label->setNumber(-2000000000);
    seconds(1.1f);
    EXPECT_EQ(label->getString(), "-2,000,000,000");
}

TEST_F(LabelsTest, AFittedNumberShrinksToItsBoxAndGrowsBackWhenShorter) {
    auto* label = build<NumberLabel>(R"(<numberLabel fit="true" width="60" height="26" fontSize="20"/>)");
    label->setNumber(12);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);
    label->setNumber(1234567);
    EXPECT_LT(label->getScaleX(), 1);
    // The bounding box includes the scale, so the shrunk text fills the 60 points exactly.
    EXPECT_NEAR(label->boundingBox().width, 60, 0.01f);
    label->setNumber(5);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);

    // Without `fit` the same number in the same box keeps its full scale.
    auto* free = build<NumberLabel>(R"(<numberLabel width="60" height="26" fontSize="20"/>)");
    free->setNumber(1234567);
    EXPECT_FLOAT_EQ(free->getScaleX(), 1);
}

TEST_F(LabelsTest, BitmapAndSpriteNumbers) {
    auto* capped = build<ExtNumberLabel>(R"(<extNumberLabel filename="number" maxNumber="999"/>)");
    capped->setNumber(5000);
    EXPECT_EQ(capped->getString(), "999");

    Node* boxed = build(R"(<numberBMLabel filename="number" postfix="%" halign="right" width="200" height="40"/>)");
    // The markup builds a box with the bitmap label inside it, so the number is set through the
    // protocol the box implements. A cast to a reference throws if it does not.
    dynamic_cast<NumberProtocol&>(*boxed).setNumber(12345);
    EXPECT_EQ(child<LabelBMFont>(boxed, 0)->getString(), "12,345%");
    EXPECT_FLOAT_EQ(child<Node>(boxed, 0)->boundingBox().maxX(), 200);

    // Each digit gets a size of its own: 0 is 10x20, 3 is 40x80 and 5 is 60x120. "305" is
    // therefore 40 + 10 + 60 = 110 wide and as high as its tallest digit, and the 5 starts at 40 +
    // 10 = 50.
    for (const int digit : {0, 3, 5})
        addFrame(fmt::format("n{}.png", digit), Size{10, 20} * static_cast<float>(digit + 1));
    const Node* sprites = build(
        R"(<spriteNumLabel filenamePrefix="n" filenamePostfix=".png" value="305" width="@auto" height="@auto"/>)");
    EXPECT_EQ(sprites->getContentSize(), (Size{110, 120}));
    EXPECT_EQ(child<Node>(sprites, 2)->boundingBox(), (Rect{50, 0, 60, 120}));
}

TEST_F(LabelsTest, TimerPicksItsFormatByWhatIsLeft) {
    const auto text = [&](const char* mode, const char* format1, const char* format2, int64_t secondsLeft) {
        return LabelTimer::create(0, format1, format2, this, {}, mode)->getRemainTimeStr(secondsLeft * 1000);
    };
    // 3700 seconds are 1 h 1 min 40 s, so the first format is used and the seconds are dropped;
    // below an hour the second one takes over. A time already past counts as zero. In days, 90060
    // is 86400 + 3600 + 60.
    EXPECT_EQ(text("HM-MS", "%dh%02d", "%d:%02d", 3700), "1h01");
    EXPECT_EQ(text("HM-MS", "%dh%02d", "%d:%02d", 3599), "59:59");
    EXPECT_EQ(text("HM-MS", "%dh%02d", "%d:%02d", -5), "0:00");
    EXPECT_EQ(text("DHM", "%dd%dh%d", "%d/%d/%d", 90060), "1d1h1");
    EXPECT_EQ(text("DHM", "%dd%dh%d", "%d/%d/%d", 86399), "0/23/59");
    // A format that does not suit the numbers comes back as it was written and leaves a
    // diagnostic.
    EXPECT_EQ(text("MS", "", "%s", 5), "%s");
    EXPECT_FALSE(takeDiagnostics().empty());
}

TEST_F(LabelsTest, TimerCountsDownInItsLabelAndCallsBackOnce) {
    int calls = 0;
    ctx.putPtr<TimeProvider>("clock", this);
    ctx.putCallFunc("done", {this, [&] { ++calls; }});
    const auto countdown = [&](int64_t ms) {
        // The end is an absolute time in milliseconds on the same clock the timer reads.
        ctx.putLong("end", nowMs() + ms);
        return build<LabelTTF>(
            R"(<label string="-"><labelTimer endTime="$end" format2="%d:%02d" timeProvider="$clock" callFunc="$done"/></label>)");
    };
    // A timer that is over when it is built shows zero, and has still made no call when `calls` is
    // checked below.
    EXPECT_EQ(countdown(-1)->getString(), "0:00");
    const LabelTTF* label = countdown(2500);
    // Part seconds are cut off: 2500 ms show as 2, and the 1500 left a second later as 1.
    EXPECT_EQ(label->getString(), "0:02");
    seconds(1);
    EXPECT_EQ(label->getString(), "0:01");
    EXPECT_EQ(calls, 0);
    seconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(LabelsTest, TickerScrollsOnlyWhatIsTooWide) {
    const auto text = [&](int width, const char* mode) {
        return child<Node>(
            build(
                fmt::format(R"(<ticker width="100" speed="100" stopDelay="0.5" mode="{}"><node width="{}"/></ticker>)",
                            mode, width)),
            0);
    };
    const Node* narrow = text(90, "");
    const Node* wide = text(200, "");
    const Node* full = text(200, "FULL");
    // The wide text waits 0.5 s, then takes 1 s for the 100 points it overhangs, so at 1.8 s it
    // rests at its end before returning to the start. In FULL mode it runs on until all 200 points
    // have left, then comes in again from the right edge at 100.
    seconds(1.8f);
    EXPECT_EQ(narrow->getPosition().x, 0);
    EXPECT_NEAR(wide->getPosition().x, -100, 3);
    EXPECT_TRUE(runUntil([&] { return wide->getPosition().x > -5; }, 0.5f));
    EXPECT_TRUE(runUntil([&] { return full->getPosition().x < -200; }, 1));
    EXPECT_TRUE(runUntil([&] { return full->getPosition().x > 95; }, 1));
}

TEST_F(LabelsTest, HangulIsTypedIntoAFieldThroughTheDialog) {
    auto* field =
        build<KivTextField>(R"(<textField string=" " width="200" height="40" title="팀 이름" maxLength="6"/>)");
    ctx.putHandler("edit", {field, [field] { field->attachWithIMEAndSelfDelegate("기본"); }});
    build(R"(<touchLayer width="200" height="40" handler="$edit"><node width="200" height="40"/></touchLayer>)");
    EXPECT_EQ(field->getText(), "");

    tapOn(field);
    ASSERT_TRUE(shell.prompt);
    EXPECT_EQ(fmt::format("{} {} {}", shell.prompt->title, shell.prompt->text, shell.prompt->maxLength),
              "팀 이름 기본 6");
    // What the fonts cannot draw is not taken, so that the name shows as it was typed.
    shell.listeners().textEntered("푸른\U0001F43B 곰\u202E들\uFEFF  \n");
    // The emoji, the direction mark, the byte order mark and the trailing white space are gone,
    // while the inner space stays. The raw text has 11 characters, so cutting it to 6 before
    // dropping these would have lost the last syllable.
    EXPECT_EQ(field->getText(), "푸른 곰들");
    // Once the field has text, the dialog opens with that instead of the default.
    tapOn(field);
    EXPECT_EQ(shell.prompt->text, "푸른 곰들");

    // The second dialog is still open when its field goes away. A late answer must then find no
    // field to write to; getting through the call is the whole check.
    field->removeFromParent();
    frame();
    shell.listeners().textEntered("아무도 없다");
}

TEST_F(LabelsTest, AFieldEditedInPlaceLimitsInsertionsAndMovesItsCursor) {
    auto* field = build<KivTextField>(R"(<textField string="처음" maxLength="3"><node tag="1"/></textField>)");
    EXPECT_EQ(field->getText(), "처음");
    field->attachWithIME();
    field->insertText("가나다라");
    // Four characters are one over the limit, and the insertion is refused whole instead of being
    // cut to three. The same goes for one containing an emoji, unlike the dialog, which drops just
    // the characters it cannot draw.
    EXPECT_EQ(field->getText(), "");
    field->insertText("가\U0001F600");
    EXPECT_EQ(field->getText(), "");
    field->insertText("가나다");
    frame();
    EXPECT_EQ(field->getText(), "가나다");
    // The field's child node is its cursor: it moves behind the inserted text and is hidden when
    // editing ends.
    EXPECT_GT(find(1)->getPosition().x, 20);
    field->detachWithIME();
    EXPECT_FALSE(find(1)->isVisible());
}

}  // namespace
}  // namespace dugout
