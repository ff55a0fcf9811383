"""tools/configure: a build folder copied with its source folder is configured for the copy."""

import json
import pathlib
import shutil
import subprocess
import tempfile
import unittest

CONFIGURE = pathlib.Path(__file__).resolve().parents[2] / "tools" / "configure"


def make_project(root: pathlib.Path) -> None:
    (root / "tools").mkdir(parents=True)
    shutil.copy(CONFIGURE, root / "tools" / "configure")
    (root / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.25)\nproject(copied NONE)\n"
        'add_custom_target(where ALL COMMAND ${CMAKE_COMMAND} -E echo "source ${CMAKE_SOURCE_DIR}")\n')
    preset = {"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}
    (root / "CMakePresets.json").write_text(json.dumps({
        "version": 3,
        "configurePresets": [preset],
        "buildPresets": [{"name": "release", "configurePreset": "release"}],
    }))


def run(*command: str, cwd: pathlib.Path) -> str:
    done = subprocess.run(command, cwd=cwd, capture_output=True, text=True, check=True)
    return done.stdout + done.stderr


class ConfigureTest(unittest.TestCase):
    def test_a_copied_build_folder_builds_for_its_own_source_folder(self):
        with tempfile.TemporaryDirectory() as temp:
            first, copy = pathlib.Path(temp, "first").resolve(), pathlib.Path(temp, "copy").resolve()
            make_project(first)
            run("tools/configure", "--if-new", "release", cwd=first)
            shutil.copytree(first, copy, symlinks=True)

            said = run("tools/configure", "--if-new", "release", cwd=copy)
            self.assertIn("configuring it afresh", said)
            built = run("cmake", "--build", "--preset", "release", cwd=copy)
            self.assertNotIn("CMake Error", built)
            self.assertIn(f"source {copy}", built)
            cache = (copy / "build" / "release" / "CMakeCache.txt").read_text()
            self.assertIn(f"CMAKE_HOME_DIRECTORY:INTERNAL={copy}\n", cache)

            # Configured for the copy now: nothing more to do, and the first folder is untouched.
            self.assertEqual(run("tools/configure", "--if-new", "release", cwd=copy), "")
            self.assertIn(f"CMAKE_HOME_DIRECTORY:INTERNAL={first}\n",
                          (first / "build" / "release" / "CMakeCache.txt").read_text())


if __name__ == "__main__":
    unittest.main()
