import argparse
import sys
from pathlib import Path

from . import art, fonts, sound
from .cache import Cache
from .errors import AssetError, AssetErrors
from .layout import documents
from .output import install, read_tree


def _under(prefix, files):
    return {f"{prefix}/{name}": data for name, data in files.items()}


def build(sources, cache):
    """Every output file: relative path to content."""
    pictures = art.collect(sources / "art")
    sounds = sound.build(sources / "sound", cache)
    scripts = read_tree(sources / "script", "script")

    package, pages = art.build_package(pictures, cache)
    package |= documents.build(sources / "layout", documents.Resources(pictures, pages, set(sounds)), cache)
    package |= {f"fonts/{name}": (fonts.FOLDER / name).read_bytes() for name in (fonts.REGULAR, fonts.BOLD)}
    package |= _under("sound", sounds) | scripts

    storage = art.build_storage(pictures, cache)
    return _under("package", package) | _under("storage", storage) | scripts | read_tree(sources / "data", "data")


def main():
    parser = argparse.ArgumentParser(prog="assetbuild", description="Builds the game's assets.")
    parser.add_argument("sources", type=Path)
    parser.add_argument("output", type=Path, help="a folder of the build's own: other files in it are removed")
    arguments = parser.parse_args()
    try:
        install(build(arguments.sources, Cache()), arguments.output)
    except (AssetError, AssetErrors) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
