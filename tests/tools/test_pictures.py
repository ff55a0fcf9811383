import io
import json
import plistlib
import re
import tempfile
import unittest
import zipfile
from pathlib import Path

from PIL import Image

from assetbuild import art, atlas, output, raster
from assetbuild.cache import Cache


def square(color):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="M0 0h8v8H0z" fill="{color}"/></svg>'


class PicturesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_frames_and_their_borders_survive_packing_over_several_pages(self):
        images = {f"{i}.png": Image.new("RGBA", (300 + 20 * i, 700 - 10 * i), (i, 0, 0, 255)) for i in range(24)}
        for resolution, pages in atlas.pack("a", images).items():
            self.assertGreater(len(pages), 1)
            found = []
            for _, plist, png in pages:
                page = raster.decode(png)
                for name, frame in plistlib.loads(plist)["frames"].items():
                    x, y, width, height = map(int, re.findall(r"\d+", frame["frame"]))
                    self.assertEqual(width * resolution.divisor, images[name].width)
                    with_border = page.crop((x - 1, y - 1, x + width + 1, y + height + 1))
                    self.assertEqual([color for _, color in with_border.getcolors()], [images[name].getpixel((0, 0))])
                    found.append(name)
            self.assertCountEqual(found, images)

    def test_a_pack_has_a_new_version_only_when_its_content_changes(self):
        def build(color, cache):
            pictures = art.Art()
            pictures.download("photos", "photo/1.png", square(color))
            files = art.build_storage(pictures, Cache(self.folder / cache))
            (entry,) = json.loads(files["index.json"])["IPHONE"]
            self.assertEqual(zipfile.ZipFile(io.BytesIO(files[entry["filename"]])).namelist(), ["iphone/photo/1.png"])
            return entry["ver"]

        self.assertEqual(build("red", "one"), build("red", "other"))
        self.assertNotEqual(build("red", "one"), build("blue", "one"))

    def test_installing_removes_stale_files_and_leaves_unchanged_ones(self):
        output.install({"a/kept": b"1", "a/stale": b"2", "changed": b"3"}, self.folder)
        inode = (self.folder / "a/kept").stat().st_ino
        output.install({"a/kept": b"1", "changed": b"4"}, self.folder)
        self.assertEqual(output.read_tree(self.folder, "."), {"./a/kept": b"1", "./changed": b"4"})
        self.assertEqual((self.folder / "a/kept").stat().st_ino, inode)
