"""Packs frames into texture atlases."""

import plistlib

import numpy
from PIL import Image

from . import raster
from .errors import AssetError

PAGE_SIZE = 2048
# Edge pixels are repeated this far, so that filtering and stretching never sample a neighbour.
BORDER = 2


def arrange(sizes, page_size=PAGE_SIZE):
    """Shelf packing: name to (width, height) in, a list of pages of name to (x, y) out."""
    area = sum((width + 2 * BORDER) * (height + 2 * BORDER) for width, height in sizes.values())
    widest = max((width + 2 * BORDER for width, _ in sizes.values()), default=0)
    page_width = min(page_size, _power_of_two(max(widest, int(area**0.5))))
    pages = []
    x = y = shelf_height = 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        width, height = (side + 2 * BORDER for side in sizes[name])
        if max(width, height) > page_size:
            raise AssetError(name, "too large for an atlas; make it an image")
        if x + width > page_width:
            x, y, shelf_height = 0, y + shelf_height, 0
        if not pages or y + height > page_size:
            pages.append({})
            x = y = shelf_height = 0
        pages[-1][name] = (x + BORDER, y + BORDER)
        x += width
        shelf_height = max(shelf_height, height)
    return pages


def compose(images, places):
    """One page. Its sides are powers of two, which mipmaps need."""
    width = max(x + images[name].width for name, (x, _) in places.items()) + BORDER
    height = max(y + images[name].height for name, (_, y) in places.items()) + BORDER
    page = numpy.zeros((_power_of_two(height), _power_of_two(width), 4), numpy.uint8)
    for name, (x, y) in places.items():
        pixels = numpy.pad(numpy.asarray(images[name].convert("RGBA")), ((BORDER,), (BORDER,), (0,)), "edge")
        page[y - BORDER :, x - BORDER :][: pixels.shape[0], : pixels.shape[1]] = pixels
    return Image.fromarray(page)


def pack(namespace, images):
    """Resolution to the list of pages, each (name, plist, png)."""
    return {resolution: _pack_at(resolution, namespace, images) for resolution in raster.RESOLUTIONS}


def _pack_at(resolution, namespace, full_images):
    # Both sets split into pages alike, because a document names them in pairs.
    pages = []
    for index, members in enumerate(arrange({name: image.size for name, image in full_images.items()})):
        images = {name: raster.at(resolution, full_images[name]) for name in members}
        places = members if resolution == raster.FULL else arrange({n: i.size for n, i in images.items()})[0]
        name = namespace if index == 0 else f"{namespace}_{index + 1}"
        plist = {
            "frames": {frame: _describe(*places[frame], *images[frame].size) for frame in places},
            "metadata": {"format": 2, "textureFileName": f"{name}.png"},
        }
        pages.append((name, plistlib.dumps(plist), raster.encode(compose(images, places))))
    return pages


def _describe(x, y, width, height):
    size = f"{{{width},{height}}}"
    return {"frame": f"{{{{{x},{y}}},{size}}}", "offset": "{0,0}", "rotated": False, "sourceSize": size}


def _power_of_two(least):
    return 1 << max(least - 1, 0).bit_length()
