import json
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SLIPS = Path(__file__).parents[2] / "tools/slips"

PRESETS = """{
  "version": 3,
  "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/release",
                        "cacheVariables": {"CMAKE_BUILD_TYPE": "Release"}}],
  "buildPresets": [{"name": "release", "configurePreset": "release"}],
  "testPresets": [{"name": "release", "configurePreset": "release"}]
}
"""

CMAKE = """cmake_minimum_required(VERSION 3.22)
project(Tiny CXX)
enable_testing()
add_executable(tiny_tests src/Larger.cpp tests/LargerTest.cpp)
add_test(NAME tiny_tests.LargerTest.PicksTheLarger COMMAND tiny_tests)
"""

# Two slips can be planted here: `a < b`, which the test catches, and `a >= b`, which nothing can.
SOURCE = """// Which is larger.
int larger(int a, int b) { return a > b ? a : b; }
"""

TEST = """int larger(int a, int b);
int main() { return larger(3, 2) == 3 && larger(2, 3) == 3 ? 0 : 1; }
"""


class SlipsTest(unittest.TestCase):
    """The slip tool on a project of one function and one test."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for name, text in {"CMakePresets.json": PRESETS, "CMakeLists.txt": CMAKE, "src/Larger.cpp": SOURCE,
                           "tests/LargerTest.cpp": TEST, ".gitignore": "build/\n"}.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        self.commit()

    def tearDown(self):
        self.folder.cleanup()

    def commit(self):
        for command in (["git", "init", "-q"], ["git", "add", "."],
                        ["git", "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "tiny"]):
            subprocess.run(command, cwd=self.root, check=True)

    def slips(self, *args, **popen):
        command = [str(SLIPS), "--root", str(self.root), "--jobs", "2", *args, "src/"]
        if popen:
            return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return subprocess.run(command, capture_output=True, text=True, timeout=120)

    def assertUntouched(self):
        self.assertEqual((self.root / "src/Larger.cpp").read_text(), SOURCE)
        status = subprocess.run(["git", "status", "--porcelain"], cwd=self.root, capture_output=True, text=True)
        self.assertEqual(status.stdout, "")

    def test_it_plants_each_slip_reports_the_survivor_and_puts_the_file_back(self):
        report = self.root.parent / f"{self.root.name}.jsonl"
        self.addCleanup(report.unlink, missing_ok=True)
        ran = self.slips("--seed", "3", "--count", "5", "--report", str(report))
        self.assertEqual(ran.returncode, 0, ran.stdout + ran.stderr)
        self.assertUntouched()
        self.assertIn("caught 1 / planted 2", ran.stdout)
        self.assertRegex(ran.stdout, r"survivors:\n  src/Larger.cpp:2  comparison: .*a >= b.*\n"
                                     r"      nearest: tiny_tests.LargerTest")

        records = {r["slip"].split("->")[1].strip(): r for r in map(json.loads, report.read_text().splitlines())}
        self.assertEqual(set(records), {"int larger(int a, int b) { return a < b ? a : b; }",
                                        "int larger(int a, int b) { return a >= b ? a : b; }"})
        caught = records["int larger(int a, int b) { return a < b ? a : b; }"]
        self.assertEqual((caught["result"], caught["by"], caught["phase"]),
                         ("caught", ["tiny_tests.LargerTest.PicksTheLarger"], "nearest"))

        added = subprocess.run([str(SLIPS), "--sum", str(report), str(report)], capture_output=True, text=True)
        self.assertIn("caught 2 / planted 4", added.stdout)

        # Planted again, the survivor alone, on the tree as it is now, where its line has moved down.
        (self.root / "src/Larger.cpp").write_text("// One more line.\n" + SOURCE)
        self.commit()
        again = self.slips("--again", str(report))
        self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
        self.assertIn("src/Larger.cpp:3  comparison", again.stdout)
        self.assertIn("caught 0 / planted 1", again.stdout)

    def test_a_changed_tree_is_refused(self):
        (self.root / "src/Larger.cpp").write_text(SOURCE + "// mine\n")
        ran = self.slips("--count", "1")
        self.assertEqual(ran.returncode, 2)
        self.assertIn("not committed", ran.stderr)
        self.assertEqual((self.root / "src/Larger.cpp").read_text(), SOURCE + "// mine\n")

    def test_an_interrupted_run_puts_the_file_back(self):
        with (self.root / "CMakeLists.txt").open("a") as cmake:
            cmake.write("add_test(NAME tiny_tests.LargerTest.TakesItsTime COMMAND sleep 60)\n")
        self.commit()
        run = self.slips("--count", "1", popen=True)
        try:
            # Once a slip stands in the file, the tests wait on the sleeper.
            deadline = time.monotonic() + 60
            while (self.root / "src/Larger.cpp").read_text() == SOURCE and time.monotonic() < deadline:
                time.sleep(0.02)
            self.assertNotEqual((self.root / "src/Larger.cpp").read_text(), SOURCE)
            run.send_signal(signal.SIGINT)
            output, _ = run.communicate(timeout=30)
        finally:
            run.kill()
        self.assertEqual(run.returncode, 130, output)
        self.assertIn("every file is put back", output)
        self.assertUntouched()


if __name__ == "__main__":
    unittest.main()
