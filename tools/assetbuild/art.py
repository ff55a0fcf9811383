"""Collects the pictures of assets/art and turns them into atlases, images, fonts and downloadable packs."""

import io
import json
import zipfile
from collections import defaultdict
from typing import NamedTuple

from . import atlas, fonts, raster
from .cache import digest, digest_files
from .errors import AssetError
from .generators import run_generators
from .output import source_files

_CODE = digest_files([__file__, atlas.__file__, fonts.__file__, raster.__file__])


class AtlasOptions(NamedTuple):
    document: str = "qor"
    optional: bool = False
    mipmap: bool = False


class Art:
    """What `generate(art)` of a script in assets/art receives. Pictures are SVG texts sized in design units."""

    def __init__(self):
        self.frames = defaultdict(dict)
        self.atlas_options = defaultdict(AtlasOptions)
        self.loose = {}
        self.icons = {}
        self.fonts = {}
        self.packs = defaultdict(dict)
        self.pack_priorities = {}

    def atlas(self, namespace, **options):
        """Says which document loads an atlas and how; see AtlasOptions."""
        self.atlas_options[namespace] = AtlasOptions(**options)

    def frame(self, name, svg):
        """An atlas frame, named as layouts name it: "badge/lion.png"."""
        namespace, frame = name.split("/", 1)
        _add(self.frames[namespace], frame, svg)

    def image(self, name, svg):
        """A file of its own, for `<image filename="NAME">`."""
        _add(self.loose, f"image/{name}", svg)

    def icon(self, name, svg):
        """For `<icon src="NAME">`; it is drawn anew at each size in use."""
        _add(self.icons, name, svg)

    def font(self, name, size, characters, color="#FFFFFF", outline=0, outline_color="#0B1424"):
        _add(self.fonts, name, fonts.BitmapFont(size, characters, color, outline, outline_color))

    def download(self, pack, path, svg, priority=3):
        """A file of a pack that the client downloads, for `<downloadSprite filename="PATH">`."""
        _add(self.packs[pack], path, svg)
        self.pack_priorities[pack] = priority


def _add(table, name, value):
    if name in table:
        raise AssetError("assets/art", f"{name} is made twice")
    table[name] = value


def collect(folder):
    art = Art()
    for path in source_files(folder, "*.svg"):
        name = str(path.relative_to(folder).with_suffix(".png"))
        group = name.split("/")[0]
        if group == name:
            raise AssetError(path, "belongs in the folder of an atlas")
        if group == "icon":
            art.icon(path.stem, path.read_text())
        elif group in ("image", "common"):
            _add(art.loose, name, path.read_text())
        elif group != "parts":
            art.frame(name, path.read_text())
    run_generators(folder, art)
    return art


def build_atlas(cache, namespace, key, draw):
    """Returns the package's files and the page names. `draw` gives frame name to image and depends on `key` alone."""
    packed = cache.get(("atlas", _CODE, namespace, key), lambda: atlas.pack(namespace, draw()))
    files = {}
    for resolution, pages in packed.items():
        for name, plist, png in pages:
            files[f"{resolution.folder}/pack/{name}.plist"] = plist
            files[f"{resolution.folder}/pack/{name}.png"] = png
    return files, [name for name, _, _ in packed[raster.FULL]]


def build_package(art, cache):
    """Returns the package's files and each namespace's page names."""
    files, pages = {}, {}
    for namespace, svgs in art.frames.items():
        made, pages[namespace] = build_atlas(cache, namespace, svgs, lambda: raster.rasterise_all(cache, svgs))
        files |= made
    for made in raster.in_parallel(lambda item: _both_sets(cache, *item), art.loose.items()):
        files |= made
    for name, font in art.fonts.items():
        for resolution in raster.RESOLUTIONS:
            stem = f"{resolution.folder}/font/{name}"
            key = ("font", _CODE, stem, font)
            files[f"{stem}.fnt"], files[f"{stem}.png"] = cache.get(key, lambda: font.render(name, resolution))
    return files, pages


def _both_sets(cache, path, svg, encode=raster.encode):
    def make():
        image = raster.decode(raster.rasterise(cache, path, svg))
        return {f"{each.folder}/{path}": encode(raster.at(each, image)) for each in raster.RESOLUTIONS}

    return cache.get(("image", _CODE, path, svg, encode.__name__), make)


def build_storage(art, cache):
    """The zip packs and their index."""
    files = {}
    index = {resolution.server_name: [] for resolution in raster.RESOLUTIONS}
    for pack, svgs in sorted(art.packs.items()):
        for resolution, data in cache.get(("pack", _CODE, svgs), lambda: _zip_both_sets(cache, svgs)).items():
            filename = f"{pack}_{resolution.folder}.zip"
            files[filename] = data
            index[resolution.server_name].append(
                {
                    "filename": filename,
                    "ver": digest(data)[:12],
                    "filesize": len(data),
                    "priority": art.pack_priorities[pack],
                }
            )
    return files | {"index.json": json.dumps(index, indent=2).encode()}


def _zip_both_sets(cache, svgs):
    pictures = raster.in_parallel(lambda item: _both_sets(cache, *item, raster.encode_small), sorted(svgs.items()))
    zips = {}
    for resolution in raster.RESOLUTIONS:
        stream = io.BytesIO()
        with zipfile.ZipFile(stream, "w") as archive:
            for path, both in zip(sorted(svgs), pictures):
                entry = f"{resolution.folder}/{path}"
                archive.writestr(zipfile.ZipInfo(entry), both[entry])  # a bare ZipInfo has a fixed date
        zips[resolution] = stream.getvalue()
    return zips
