import shutil
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from assetbuild import art, fonts
from assetbuild.cache import Cache
from assetbuild.errors import AssetError, AssetErrors
from assetbuild.layout import documents

LAYOUTS = Path(__file__).parents[2] / "assets/layout"


class LayoutsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(LAYOUTS / "kit", self.folder / "layout/kit")
        shutil.copy(LAYOUTS / "elements.txt", self.folder / "layout")

    def build(self, text, document="qor"):
        """The text starts on line 2 of its file."""
        path = self.folder / "layout" / document / "a.xml"
        path.parent.mkdir(exist_ok=True)
        path.write_text(f"<layouts>\n{text}</layouts>")
        pictures = art.Art()
        pictures.frame("card/a.png", "")
        pictures.frame("rare/a.png", "")
        pictures.atlas("rare", optional=True)
        resources = documents.Resources(pictures, {"card": ["card"], "rare": ["rare"]}, {"click.wav"})
        self.files = documents.build(self.folder / "layout", resources, Cache(self.folder / "cache"))
        return ElementTree.fromstring(self.files["ui_qor.xml"]).find("*[@name]")

    def test_placement(self):
        cases = {
            "": (None, None, "200", "100"),
            'right="10" bottom="0" w="50" h="20"': ("140", "80", "50", "20"),
            'x="center" y="H / 4" w="25%" h="10"': ("75", "25", "50", "10"),
            'inset="8"': ("8", "8", "184", "84"),
        }
        for attrs, expected in cases.items():
            with self.subTest(attrs):
                (node,) = self.build(f'<box name="a" w="200" h="100"><box {attrs}/></box>')
                self.assertEqual(tuple(map(node.get, ("x", "y", "width", "height"))), expected)

    def test_a_fitted_name_gets_its_whole_box(self):
        for width, size in ((140, 22), (112, 17), (60, 20)):
            with self.subTest(width=width, size=size):
                root = self.build(f'<box name="a" w="300" h="60"><text w="{width}" value="$name" size="{size}" fit="true"/></box>')
                scale = root.find("scaleNode")
                blank = scale.find("multilineLabel").get("string").split("\\n")[1]
                self.assertLessEqual(int(scale.get("width")), width)
                self.assertGreater(int(scale.get("width")), width - fonts.text_width(" ", size, False) - 1)
                self.assertEqual(int(scale.get("width")), int(fonts.text_width(blank, size, False)))

    def test_components_loops_and_slots_keep_their_own_variables(self):
        root = self.build(
            """<define name="cell" i="7"><box w="50" h="20" tag="{i}"><slot/></box></define>
            <box name="a" w="200" h="100">
              <for i="1..2"><cell right="i * 50"><text value="$name{i}" x="W - 30"/></cell></for>
            </box>"""
        )
        found = [(cell.get("x"), cell.get("tag"), cell[0].get("string"), cell[0].get("x")) for cell in root.findall("node")]
        self.assertEqual(found, [("100", "7", "$name1", "20"), ("50", "7", "$name2", "20")])

    def test_conditions_and_samples_have_the_type_that_is_read(self):
        root = self.build(
            """<box name="a"><test n="3" shown="3" on="true"/>
              <box if="$n != 2" tag="1"/><else if="$mode == READY"><box tag="2"/></else>
              <text if="!$on" value="${shown} ${other}"/>
            </box>"""
        )
        self.assertEqual(root.find("csEquals[@rvalue='2']/csFalse/node").get("tag"), "1")
        self.assertEqual(root.find("csEquals/csTrue/csStrEquals[@rvalue='READY']/csTrue/node").get("tag"), "2")
        self.assertIsNotNone(root.find("csBoolEquals/csFalse/label"))
        samples = {each.get("key"): each.tag for each in root.find("testSet")}
        self.assertEqual(samples, {"n": "intValue", "shown": "strValue", "on": "boolValue", "other": "strValue"})

    def test_a_button_in_a_popups_list_lets_the_list_see_its_touches(self):
        root = self.build('<popup name="a" ok="OK"><list><row><button text="A" id="a"/></row></list></popup>')
        inner, outer = (menu.attrib for menu in root.iter("priorityMenu"))
        self.assertEqual([inner[key] for key in ("priority", "checkParent", "swallowTouches")], ["$priority", "true", "false"])
        self.assertEqual((outer["priority"], outer.get("swallowTouches")), ("$priority", None))

    def test_an_optional_atlas_is_loaded_by_the_definition_that_uses_it(self):
        root = self.build('<box name="a"><sprite filename="rare/a.png"/></box>')
        self.assertEqual(root.find("textureAtlasLoader").get("namespace"), "qor.rare")

    def test_shared_definitions_are_in_every_document_and_may_use_only_the_titles_atlases(self):
        self.build('<alert name="a" text="hello"/>', "shared")
        for name in documents.DOCUMENTS:
            self.assertIn(b'name="a"', self.files[f"ui_{name}.xml"])
            self.assertEqual(b'namespace="kit"' in self.files[f"ui_{name}.xml"], name == "qorTitle")
        with self.assertRaisesRegex(AssetErrors, "which qorTitle lacks"):
            self.build('<sprite name="a" filename="card/a.png"/>', "shared")

    def test_texts_of_a_row_keep_room_of_their_own_for_any_value(self):
        ok = {
            "one branch or the other": '<text if="$a" x="0" w="100" value="$x"/><else><text x="0" w="100" value="$y"/></else>',
            "two values of one key": '<text if="$n == 1" value="$x"/><text if="$n == 2" value="$y"/>',
            "a caption and its value": '<stat label="전력" value="$overall"/>',
            "side by side": '<text x="0" w="100" value="$x"/><text x="100" w="100" value="$y"/>',
            "a button's faces": '<button x="0" w="140" h="52" text="신청"/>',
        }
        for case, children in ok.items():
            with self.subTest(case):
                self.build(f'<row name="a" w="400" h="60">{children}</row>')
        faults = {
            "a date under a countdown": '<text if="$d == 1" x="0" w="176" value="$date"/><text x="28" w="148" value="$time"/>',
            "a badge over a tab's words": """<tabs w="280"><tab text="친구 목록"/><tab text="받은 신청"/></tabs>
              <menuBarBadge x="236" y="-8" w="28" h="28" key="friendReq"/>""",
            "a caption that grows at the smallest window": '<text x="0" w="62" value="상대 투수" size="14"/>',
        }
        for case, children in faults.items():
            with self.subTest(case), self.assertRaisesRegex(AssetErrors, "run into one another|does not fit"):
                self.build(f'<row name="a" w="400" h="60">{children}</row>')

    def test_texts_whose_widest_value_is_known_are_measured_at_it_in_rows_and_views(self):
        record = 'value="${winCnt}승 ${drawCnt}무 ${loseCnt}패" size="17" align="right"'
        self.build(f'<row name="a" w="400" h="60"><text x="0" w="152" {record}/></row>')
        self.build('<row name="a" w="400" h="60"><text x="0" w="60" value="${home?홈:원정}"/></row>')
        self.build('<box name="a" w="172" h="24"><text value="${tmTime}까지 1차 접수" size="16"/></box>')
        faults = {
            "a record of wins, draws and losses": f'<row name="a" w="400" h="60"><text x="0" w="112" {record}/></row>',
            "the wider of two choices": '<row name="a" w="400" h="60"><text x="0" w="30" value="${home?홈:원정}"/></row>',
            "a record that grows into its neighbour": f"""<row name="a" w="400" h="60">
              <text x="0" w="60" value="$name"/><text x="40" w="132" {record}/></row>""",
            "a line of a view that grows at the smallest window": """<screen name="a">
              <box w="172" h="24"><text value="오늘의 룰렛이 남았습니다" size="16"/></box></screen>""",
            "a clock, as wide as its widest time": """<box name="a" w="172" h="24">
              <text value="${tmTime}까지 1차 접수 중" size="16"/></box>""",
        }
        for case, text in faults.items():
            with self.subTest(case), self.assertRaisesRegex(AssetErrors, "run into one another|does not fit"):
                self.build(text)

    def test_mistakes_are_reported_with_their_line(self):
        cases = {
            '<sprite filename="card/b.png"/>': "unknown frame",
            """<sprite filename="card/${on?a:b}.png"/>""": "unknown frame card/b.png",
            '<sprite filename="card/${code}.png"/>': "needs a sample",
            '<refNode target="qorLive.a"/>': "unknown target",
            '<actSound effect="boo.wav"/>': "unknown sound",
            "<buton/>": "no known element",
            '<pill text="a" colour="red"/>': "no attribute colour",
            '<text value="a" color="mauve"/>': "unknown colour",
            '<text value="Hello $name"/>': "inside a text",
            """<text value="{'+${' + 'n' + '}'}"/>""": "holds a key",
            '<text value="much too long for it" w="40"/>': "does not fit",
            '<box x="$x"/>': "cannot take a",
            '<tabs><tab id="a" text="A"><box face="on"/></tab></tabs>': "cannot take face",
            "<pill/>": "needs text",
            '<box if="$a > 1"/>': "no condition",
            "<loop/>": "without end",
            '</box><box name="a">': "already defined",
        }
        for element, message in cases.items():
            with self.subTest(element), self.assertRaisesRegex((AssetError, AssetErrors), f"a.xml:3: .*{message}"):
                self.build(f'<define name="loop"><loop/></define><box name="a" w="200" h="100">\n{element}</box>')
