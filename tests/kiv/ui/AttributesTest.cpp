/*
 * Checks how attribute values become texts, numbers, colours, pointers and boxes. A test puts
 * values into the context, wraps one attribute text in a reader through with(), and compares what
 * the typed getters return. The box test goes further and builds real nodes, so that resolution,
 * alignment and anchor act together.
 */
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

class AttributesTest : public LayoutTest {
protected:
    // A reader of an element whose attribute "a" has this value.
    NodeFactoryUtils with(const std::string& value) {
        // Replaces the attributes of the one shared element, so a reader is used at once and not
        // kept across calls.
        element_.attributes = {{"a", value}};
        return {element_, &ctx};
    }

private:
    Element element_;
};

struct Record {
    int number = 1;
};
struct Extra {
    int extra = 2;
};
// Extra comes first so that Record does not start at the object's address: a pointer read back
// without a proper base conversion would find 2 in number instead of 1.
struct FullRecord : Extra, Record {};

TEST_F(AttributesTest, EachTypeHasItsOwnMapAndAMixUpIsReported) {
    ctx.putInt("n", 1);
    EXPECT_EQ(ctx.getStr("absent", "fallback"), "fallback");
    // The int under the same key is not converted: the fallback comes back and the mix-up is
    // reported.
    EXPECT_EQ(ctx.getFloat("n", 5), 5);
    expectDiagnostic("\"n\" was put as int and read as float");
    ctx.putStr("n", "x");
    EXPECT_EQ(ctx.getInt("n"), 1);
    EXPECT_EQ(ctx.getStr("n"), "x");
}

TEST_F(AttributesTest, PointersReadBackAsTheirTypeOrABase) {
    auto record = std::make_shared<FullRecord>();
    ctx.putSmartPtr("shared", record);
    ctx.putPtr("plain", record.get());
    // Putting null leaves the earlier pointer in place, as the read through "$plain" shows.
    ctx.putPtr<FullRecord>("plain", nullptr);
    EXPECT_EQ(ctx.getSmartPtr<const FullRecord>("shared"), record);
    EXPECT_EQ(ctx.getSmartPtr<Record>("shared")->number, 1);
    EXPECT_EQ(with("$plain").getPtr<Record>("a"), record.get());
    EXPECT_EQ(ctx.getPtr<int>("plain"), nullptr);
    expectDiagnostic("read as int*");
}

TEST_F(AttributesTest, Texts) {
    ctx.putStr("name", "abc");
    ctx.putStr("indirect", "${name}");
    ctx.putBool("home", true);
    AppContext::sharedContext()->setLocation("잠실");
    // An absent key gives an empty text or the false branch, while an unclosed brace, a trailing
    // dollar and an unknown @ name stay as written. A value that itself holds a reference is
    // resolved too.
    const std::pair<const char*, const char*> cases[] = {
        {"$name", "abc"},      {"$absent", ""},      {"Hi ${name}!", "Hi abc!"},
        {"${home?H:A}", "H"},  {"${away?H:A}", "A"}, {"${away?H}", ""},
        {"@location", "잠실"}, {"@other", "@other"}, {"${name", "${name"},
        {"$indirect", "abc"},  {"5$", "5$"},         {"${indirect}${name}", "abcabc"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(with(value).getString("a"), text) << value;
}

TEST_F(AttributesTest, ATextThatNamesItsOwnKeyComesToAnEnd) {
    for (const std::string& typed :
         {std::string("${clan}"), std::string("a${clan}"), std::string(9000, 'a') + "${clan}"}) {
        ctx.putStr("clan", typed);
        // The bound leaves room for three copies of the 9000 characters, not for four.
        EXPECT_LT(with("$clan").getString("a").size(), 30000u);
    }
}

TEST_F(AttributesTest, NumbersColoursAndRectangles) {
    // Text without digits reads as 0, not as the fallback 9; the fallback is for an unknown # name
    // and for a random range with nothing in it.
    const std::pair<const char*, int> integers[] = {{"12abc", 12},   {"abc", 0},      {"$absent", 0}, {"#foo", 9},
                                                    {"#rand(1)", 0}, {"#rand(0)", 9}, {"-3", -3}};
    for (const auto& [value, number] : integers) EXPECT_EQ(with(value).getInt("a", 9), number) << value;
    EXPECT_FALSE(with("TRUE").getBool("a", true));
    EXPECT_EQ(with("(255, 0, 7)").getColor("a"), (Color3{255, 0, 7}));
    EXPECT_EQ(with("(255,0)").getColor("a"), kWhite);
    EXPECT_EQ(with("(1,2,3,4)").getColor4B("a"), (Color4{1, 2, 3, 4}));

    useResolution(ResType::Half);
    // Half resolution does not halve @winWidth, although the window is 480 wide in the nodes' own
    // units.
    EXPECT_EQ(with("@winWidth").getFloat("a"), 960);
    EXPECT_EQ(with("(2,4,6,.5)").getRect("a", true), (Rect{1, 2, 3, 0.25f}));
    EXPECT_EQ(with("(2,4,6,8").getRect("a", false), Rect{});
}

TEST_F(AttributesTest, BoxesMeasureFromTheTopLeftWhateverTheAnchor) {
    useResolution(ResType::Half);
    ctx.putFloat("w", 100);
    // Layout units are halved and y turned over in a window of 480 by 320. In the first case x is
    // 20 / 2 = 10 and the bottom edge is 320 - 5 - 20 = 295; centred, x is (480 - 50) / 2 = 215.
    const std::pair<std::string, Rect> cases[] = {
        {R"(x="20" y="10" width="$w" height="40")", {10, 295, 50, 20}},
        {R"(x="20" y="10" width="100" height="40" anchorX="1" anchorY="0.5")", {10, 295, 50, 20}},
        {R"(x="#center" y="#middle" width="100" height="40" anchorX="0.5")", {215, 150, 50, 20}},
        {R"(x="#right" y="#bottom" width="100" height="40")", {430, 0, 50, 20}},
        {"", {0, 320, 0, 0}},
    };
    for (const auto& [attributes, box] : cases) {
        for (std::string tag : {"<node ", "<menu ", "<rectangle "}) {
            EXPECT_EQ(build(tag + attributes + "/>")->boundingBox(), box) << tag << attributes;
        }
    }
    EXPECT_EQ(build(R"(<layer width="@auto" height="40"/>)")->getContentSize(), (Size{480, 20}));
    build(R"(<node x="$w"/>)");
    expectDiagnostic("x does not resolve $w");
}

}  // namespace
}  // namespace dugout
