/*
 * Checks how XML definitions turn into node trees, from control elements, value sets and
 * references to faulty input. define() fills the name space "test", and build() makes a node from
 * a single piece of XML. Tests mostly tell nodes apart by their tags, and read the reported
 * diagnostics to see that a mistake was noticed and that odd but legal input was not reported.
 */
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using ViewBuildingTest = LayoutTest;

std::vector<int> childTags(const Node* node) {
    std::vector<int> tags;
    for (const Node* child : node->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(ViewBuildingTest, ChosenBranchesTakeThePlaceOfTheirControlElement) {
    ctx.putInt("n", 3);
    ctx.putStr("s", "b");
    // Negative tags mark branches that must not be built. In the csSwitch the default stands first
    // and wins, although n is 3 and a later case matches. An absent boolean counts as false, and
    // an element without a branch for the outcome adds nothing.
    Node* view = build(R"(<node>
        <node tag="1"/>
        <csEquals lvalue="$n" rvalue="3">
          <csFalse><node tag="-2"/></csFalse>
          <csTrue><csBoolEquals lvalue="$absent" rvalue="true"><csFalse><node tag="2"/></csFalse></csBoolEquals></csTrue>
        </csEquals>
        <csStrSwitch value="$s"><csCase value="a"><node tag="-3"/></csCase><csCase value="b"><node tag="3"/></csCase></csStrSwitch>
        <csSwitch value="$n"><csDefault><node tag="4"/></csDefault><csCase value="3"><node tag="-4"/></csCase></csSwitch>
        <csStrEquals lvalue="$s" rvalue="a"><csTrue><node tag="-5"/></csTrue></csStrEquals>
        <csTest><node tag="-6"/></csTest>
        <csDebugEnabled><node tag="-7"/></csDebugEnabled>
        <node tag="5"/></node>)");
    EXPECT_THAT(childTags(view), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ViewBuildingTest, ValueSetsOverrideTheCallerAndPreviewsReadTheTestSet) {
    // The definition's name contains a dot itself, so "test.a.b" must be split at the first dot
    // only.
    define(R"(<node name="a.b">
        <valueSet><intValue key="t" value="1"/><strValue key="s" value=""/><ptrValue key="alias" value="p"/></valueSet>
        <testSet><intValue key="t" value="2"/></testSet>
        <node tag="$t"/><csTest><node tag="9"/></csTest></node>)");
    int record = 0;
    ctx.putInt("t", 7);
    ctx.putStr("s", "kept");
    ctx.putPtr("p", &record);
    // The value set's 1 beats the caller's 7.
    EXPECT_THAT(childTags(ui()->getNode("test.a.b", &ctx)), ElementsAre(1));
    // An empty strValue leaves the caller's text alone, and a ptrValue names another key whose
    // pointer it takes over. Both are read from the caller's own context, into which the value set
    // writes.
    EXPECT_EQ(ctx.getStr("s"), "kept");
    EXPECT_EQ(ctx.getPtr<int>("alias"), &record);
    // With the test set in use its 2 beats the value set's 1, and csTest elements are built as
    // well.
    ctx.setIsUseTestSet(true);
    EXPECT_THAT(childTags(ui()->getNode("test.a.b", &ctx)), ElementsAre(2, 9));
}

TEST_F(ViewBuildingTest, AppliesRefersAndNamesNodes) {
    define(R"(<node name="part" width="9" height="9"><node name="inner" tag="8"/></node>
        <layer name="view" width="50" height="60">
          <refNode target="part" tag="1"/><node id="byId" btnId="no"/><node btnId="okBtn"/><node handler="$onOk"/>
        </layer>)");
    Node* target = Node::create();
    ui()->apply(target, "view", &ctx);
    EXPECT_EQ(target->getName(), "view");
    EXPECT_EQ(target->getContentSize(), (Size{50, 60}));
    // The size is empty and not the part's 9 by 9, since the refNode gives none.
    EXPECT_EQ(target->getChildByTag(1)->getContentSize(), Size{});
    std::vector<std::string> names;
    for (const Node* child : target->getChildren()) names.push_back(child->getName());
    // A node without a name attribute is called after its target, id, btnId or handler, the last
    // without its dollar sign; id goes before btnId.
    EXPECT_THAT(names, ElementsAre("part", "byId", "okBtn", "onOk"));
    EXPECT_EQ(ui()->getNodeFromParent("part", "inner")->getTag(), 8);
    // Only top-level definitions are listed, so "inner" is absent.
    EXPECT_THAT(ui()->getNames(), ElementsAre("part", "view"));
}

TEST_F(ViewBuildingTest, MistakesBuildNothingAndAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"<nod/>", "inline.xml:1: <nod>: unknown element"},
        {R"(<sprite filename="ns/none"><node/></sprite>)", "unknown frame ns/none"},
        {R"(<refNode target="inline.none"/>)", "unknown definition inline.none"},
        {R"(<refNode target="nowhere.view"/>)", "Classes/kiv/ui/UIManager function:getRootNode line:1206"},
        {R"(<controller className="Nobody"/>)", "unknown controller Nobody"},
        {"<actSequence><actWalk/></actSequence>", "<actWalk>: unknown element"},
        {"<csEquals><node/></csEquals>", "not one of its branches"},
    };
    for (const auto& [element, diagnostic] : cases) {
        EXPECT_EQ(build(element), nullptr) << element;
        expectDiagnostic(diagnostic);
    }
}

TEST_F(ViewBuildingTest, CyclesAreCutShortEvenWhenTheyBranch) {
    // Each definition refers to itself twice, so a limit on depth alone would not do: 30 levels
    // would already mean 2^30, about a billion, copies.
    define(R"(<node name="loop"><refNode target="loop"/><refNode target="loop"/></node>
        <actionSet name="spin"><refAction target="spin"/><refAction target="spin"/></actionSet><node name="fine"/>)");
    EXPECT_NE(ui()->getNode("loop"), nullptr);
    expectDiagnostic("cycle");
    EXPECT_TRUE(ui()->getActions("spin").empty());
    expectDiagnostic("cycle");
    // An ordinary definition must still build after the cycles were cut.
    EXPECT_NE(ui()->getNode("fine"), nullptr);
}

TEST_F(ViewBuildingTest, AMalformedDocumentYieldsWhatCanBeReadAndReplacesTheOldOne) {
    define(R"(<node name="view" tag="1"/>)");
    EXPECT_EQ(ui()->getNode("view")->getTag(), 1);
    // The first view is complete before the text breaks off, so it can be read and takes the place
    // of the old one with tag 1.
    FileUtils::write(FileUtils::writablePath() + "ui.xml", R"(<ui><node name="view" tag="2"/><node)");
    ui()->loadXML("test", "ui.xml");
    expectDiagnostic("ui.xml:1: malformed");
    EXPECT_EQ(ui()->getNode("view")->getTag(), 2);
}

TEST_F(ViewBuildingTest, DeepNestingAndOutlandishNumbersBuildWithoutHarm) {
    std::string deep;
    for (int level = 0; level < 100'000; ++level) deep += "<node>";
    // Only one of the 100,001 open elements is closed, which makes the document malformed as well
    // as deep.
    define(R"(<node name="deep">)" + deep + "</node>");
    expectDiagnostic("test.xml:1: malformed");
    // Whether a view comes of it is left open; if one does, it must survive being added and
    // removed.
    if (Node* view = ui()->getNode("deep")) add(view)->removeFromParent();
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());

    // Counts, sizes and gaps as nobody meant them.
    for (const char* number : {"99999999999999999999", "-2147483649", "-1", "1e39", "nan", "inf", "0x10", "1,2"}) {
        SCOPED_TRACE(number);
        define(fmt::format(R"x(<node name="odd" width="{0}" height="{0}" x="{0}" y="{0}" tag="{0}">
            <rectangle width="{0}" height="{0}" color="({0},{0},{0})" opacity="{0}"/>
            <gridLayer row="{0}" col="{0}" itemWidth="{0}" itemHeight="{0}" gapX="{0}" gapY="{0}"><node/><node/></gridLayer>
            <horizontalLayer gapX="{0}" paddingLeft="{0}"><node width="{0}"/><node/></horizontalLayer>
            <extTable rowWidth="{0}" rowHeight="{0}" rowsPerScreen="{0}" headerHeight="{0}"/>
            <ticker speed="{0}" stopDelay="{0}"/>
            <clippingNode widthRatio="{0}"/><scrollLayer priority="{0}"/></node>)x",
                           number));
        Node* view = ui()->getNode("odd");
        // Ends the test on null, as the lines below use the view.
        ASSERT_NE(view, nullptr);
        add(view);
        // Runs the view for two frames, so the numbers also pass through whatever happens after
        // building.
        frames(2);
        EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace dugout
