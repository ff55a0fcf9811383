"""Frames that exist because a layout asks for them: surfaces and icons at the sizes in use."""

from typing import NamedTuple

import numpy
from PIL import Image

from .. import raster
from ..cache import digest
from . import theme

NAMESPACE = "kit"


class Surface(NamedTuple):
    style: theme.Style
    width: int
    height: int
    columns: tuple  # the part of the width that the frame holds

    @property
    def name(self):
        return f"{NAMESPACE}/{digest(self)[:10]}.png"

    def draw(self, icons, cache):
        # An even height halves exactly, so slices line up in the half-resolution set too.
        y, x = numpy.mgrid[: self.height + self.height % 2, slice(*self.columns)] + 0.5
        radius = min(self.style.radius, self.width / 2, self.height / 2)
        dx = abs(x - self.width / 2) - (self.width / 2 - radius)
        dy = abs(y - self.height / 2) - (self.height / 2 - radius)
        depth = radius - numpy.hypot(dx.clip(0), dy.clip(0)) - numpy.maximum(dx, dy).clip(max=0)

        top, bottom, border = (numpy.array(theme.rgba(color), float) for color in self.style[:3])
        pixels = top + (bottom - top) * (y / self.height).clip(max=1)[..., None]
        stroke = (self.style.border_width + 0.5 - depth).clip(0, 1) * border[3] / 255
        alpha = stroke * 255 + pixels[..., 3] * (1 - stroke)
        pixels += (border - pixels) * (stroke * 255 / alpha.clip(1))[..., None]
        pixels[..., 3] = alpha * (depth + 0.5).clip(0, 1)
        return Image.fromarray(pixels.round().astype(numpy.uint8))


class Icon(NamedTuple):
    source: str
    size: int

    @property
    def name(self):
        return f"{NAMESPACE}/{self.source}_{self.size}.png"

    def draw(self, icons, cache):
        return raster.decode(raster.rasterise(cache, self.source, icons[self.source], self.size))
