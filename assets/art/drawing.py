"""What the illustration scripts share: colours, SVG snippets, the game's data and the drawings in parts/."""

import json
import re
from pathlib import Path

from assetbuild.errors import AssetError

INK = "#0B1424"
WHITE = "#FFFFFF"
GOLD = "#FFC23D"
# Normal, season, special, monster.
CARD_COLORS = ("#647896", "#2FB47C", "#EDAE2B", "#9A55E6")

PARTS = Path(__file__).parent / "parts"


def data(name):
    return json.loads((Path(__file__).parents[1] / "data" / f"{name}.json").read_text())


def _channels(color):
    return [int(color[i : i + 2], 16) for i in (1, 3, 5)]


def blend(color, other, share):
    mixed = (round(a + (b - a) * share) for a, b in zip(_channels(color), _channels(other)))
    return "#" + "".join(f"{channel:02X}" for channel in mixed)


def darker(color, share=0.25):
    return blend(color, INK, share)


def lighter(color, share=0.25):
    return blend(color, WHITE, share)


def svg(width, height, *body, view=None):
    box = view or f"0 0 {width} {height}"
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}">'
    return head + "".join(body) + "</svg>"


def tag(name, *children, **attributes):
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{written}>{''.join(children)}</{name}>"


def shape(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(course, color, width, **attributes):
    return shape(
        course, "none", stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes
    )


def oval(x, y, radius_x, radius_y, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def box(x, y, width, height, radius, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def gradient(name, top, bottom):
    """Defines the fill "url(#name)"."""
    stops = tag("stop", offset=0, stop_color=top), tag("stop", offset=1, stop_color=bottom)
    return tag("linearGradient", *stops, id=name, x2=0, y2=1)


def clipped(name, outline, *body):
    return tag("clipPath", outline, id=name) + tag("g", *body, clip_path=f"url(#{name})")


def part(name, x, y, size, color, ground=INK):
    """parts/NAME.svg, 100 units square, centred on (x, y). Its currentColor becomes `color`, its black `ground`."""
    path = PARTS / f"{name}.svg"
    if not path.exists():
        raise AssetError(path, "is named by assets/data but has not been drawn")
    body = re.search(r"<svg[^>]*>(.*)</svg>", path.read_text(), re.DOTALL)[1].replace('"black"', f'"{ground}"')
    place = f"translate({x - size / 2} {y - size / 2}) scale({size / 100})"
    return tag("g", body, transform=place, color=color, fill=color)
