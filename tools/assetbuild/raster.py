"""SVG to pixels, for both resolution sets."""

import io
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple

from PIL import Image

from .errors import AssetError


class Resolution(NamedTuple):
    folder: str
    server_name: str
    divisor: int  # design units to a pixel


HALF = Resolution("iphone", "IPHONE", 2)
FULL = Resolution("iphonehd", "IPHONE_RETINA", 1)
RESOLUTIONS = (HALF, FULL)
PALETTE_SIZE = 128


def decode(png):
    image = Image.open(io.BytesIO(png))
    image.load()
    return image


def encode(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def encode_small(image):
    """With a palette, which flat illustration does not show and which saves two thirds of a download."""
    stream = io.BytesIO()
    image.convert("RGBA").quantize(PALETTE_SIZE, Image.Quantize.LIBIMAGEQUANT).save(stream, "PNG")
    return stream.getvalue()


def at(resolution, image):
    return image if resolution == FULL else image.reduce(resolution.divisor)


def rasterise(cache, name, svg, size=None):
    """The full-resolution PNG of an SVG text, at its own size or fitted into a square of `size`."""

    def run():
        fit = ["--width", str(size), "--height", str(size), "--keep-aspect-ratio"] if size else []
        result = subprocess.run(["rsvg-convert", *fit], input=svg.encode(), capture_output=True)
        if result.returncode != 0:
            raise AssetError(name, result.stderr.decode().strip())
        return result.stdout

    return cache.get(("rasterise", svg, size), run)


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def rasterise_all(cache, svgs):
    """Name to SVG text in, name to image out."""
    return dict(zip(svgs, in_parallel(lambda name: decode(rasterise(cache, name, svgs[name])), svgs)))
