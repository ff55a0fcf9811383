import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

COVERAGE = Path(__file__).parents[2] / "tools/coverage"


class DefinitionsTest(unittest.TestCase):
    """The definitions that the coverage report holds the journeys against."""

    @classmethod
    def setUpClass(cls):
        cls.found, cls.unknown = SourceFileLoader("coverage_report", str(COVERAGE)).load_module().definitions()

    def test_a_loop_among_the_definitions_makes_one_of_each_a_round(self):
        for name in ("friendLeagueSchedule_Attack", "friendLeagueSchedule_Defense", "MENT_HOME_RUN", "RUN_0_1",
                     "RUN_3_4", "postSeasonGame_finished2", "clanMatchAppear", "clanMatchAppear_v2"):
            self.assertIn(name, self.found)

    def test_the_values_of_a_loop_are_no_definitions(self):
        for name in ("Attack, Defense", "Attack", "name", "STRIKE_OUT"):
            self.assertNotIn(name, self.found)
        self.assertEqual(self.unknown, 0)

    def test_definitions_keep_their_area(self):
        self.assertEqual(self.found["friendLeagueSchedule_Attack"], "qor/friendleague")
        self.assertEqual(self.found["gameReward"], "qorLive/live")


if __name__ == "__main__":
    unittest.main()
