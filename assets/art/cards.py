"""The card stock of the four player types in three sizes, and the grounds of the graphs."""

import math
from typing import NamedTuple

from drawing import CARD_COLORS, GOLD, INK, WHITE, box, clipped, darker, gradient, lighter, line, oval, shape, svg, tag

RADAR_SIZE = 200


class Stock(NamedTuple):
    width: int
    height: int
    radius: int
    border: int
    plate: int  # where the name plate begins
    ribbon: tuple  # the size of the dark corner behind the overall


STOCKS = {
    "small": Stock(80, 100, 8, 2, 78, (31, 44)),
    "large": Stock(96, 124, 9, 2, 100, (36, 50)),
    "big": Stock(280, 400, 18, 4, 276, (84, 108)),
}


def around(x, y, radius, turn):
    """The point at that part of a full turn, clockwise from the top."""
    return f"{x + radius * math.sin(turn * math.tau):.1f} {y - radius * math.cos(turn * math.tau):.1f}"


def sparkle(x, y, size, color):
    return shape("M0-1Q0 0 1 0Q0 0 0 1Q0 0-1 0Q0 0 0-1z", color, transform=f"translate({x} {y}) scale({size})")


def pattern(player_type, stock):
    """Rarer cards are busier, so that the type does not rest on colour alone."""
    width, middle = stock.width, stock.plate * 0.55
    x = width / 2
    rim = [around(x, middle, width, i / 28) for i in range(28)]
    rays = "".join(f"M{x} {middle}L{start} {end}z" for start, end in zip(rim[::2], rim[1::2]))
    stripes = "".join(f"M{width * i / 4} 0l{-width} {width * 1.4}" for i in range(1, 9))
    spots = ((0.9, 0.62, 0.05), (0.1, 0.7, 0.04), (0.82, 0.76, 0.025))
    stars = (sparkle(width * u, width * v, width * size, WHITE) for u, v, size in spots)
    halo = oval(x, middle, width * 0.4, width * 0.4, WHITE, opacity=0.13)
    return halo + (
        "",
        line(stripes, WHITE, width / 16, opacity=0.1),
        shape(rays, WHITE, opacity=0.2),
        shape(rays, "#FF8AE6", opacity=0.25) + "".join(stars),
    )[player_type]


def outline(stock, fill, **attributes):
    half = stock.border / 2
    return box(half, half, stock.width - stock.border, stock.height - stock.border, stock.radius, fill, **attributes)


def card(stock, color, *printed):
    return svg(
        stock.width,
        stock.height,
        gradient("paper", lighter(color, 0.12), darker(color, 0.42)),
        gradient("edge", lighter(color, 0.7), lighter(color, 0.15)),
        outline(stock, "url(#paper)"),
        clipped("card", outline(stock, INK), *printed),
        outline(stock, "none", stroke="url(#edge)", stroke_width=stock.border),
    )


def front(player_type, stock):
    color = CARD_COLORS[player_type]
    ribbon_width, ribbon_height = stock.ribbon
    corner = stock.radius
    return card(
        stock,
        color,
        pattern(player_type, stock),
        box(-corner, -corner, ribbon_width + corner, ribbon_height + corner, corner, darker(color, 0.75), opacity=0.72),
        box(0, stock.plate, stock.width, stock.height, 0, darker(color, 0.88)),
        box(0, stock.plate, stock.width, stock.border / 2, 0, lighter(color, 0.4)),
    )


def full_upgrade(stock):
    """A golden rim to lay over a card."""
    corners = ((0.93, 0.3, 0.07), (0.08, 0.62, 0.06))
    return svg(
        stock.width,
        stock.height,
        clipped("card", outline(stock, INK), outline(stock, "none", stroke=GOLD, stroke_width=10, opacity=0.45)),
        outline(stock, "none", stroke="#FFF3C4", stroke_width=stock.border),
        *(sparkle(stock.width * u, stock.height * v, stock.width * size, WHITE) for u, v, size in corners),
    )


def radar():
    centre = RADAR_SIZE / 2

    def corners(share):
        return [around(centre, centre, (centre - 1) * share, i / 5) for i in range(5)]

    rings = (shape(f"M{' '.join(corners(share))}z", INK, fill_opacity=0.22) for share in (1, 2 / 3, 1 / 3))
    spokes = shape("".join(f"M{centre} {centre}L{corner}" for corner in corners(1)), "none")
    return svg(RADAR_SIZE, RADAR_SIZE, tag("g", *rings, spokes, stroke="#45608F", stroke_width=1.5))


def generate(art):
    big = STOCKS["big"]
    for player_type, color in enumerate(CARD_COLORS):
        for size, stock in STOCKS.items():
            art.frame(f"card/{size}_{player_type}.png", front(player_type, stock))
        page = box(0, 46, big.width, big.height, 0, darker(color, 0.86))
        art.frame(f"card/back_{player_type}.png", card(big, color, page))
    for size in ("small", "large"):
        art.frame(f"card/{size}_full.png", full_upgrade(STOCKS[size]))
    art.frame("card/sparkle.png", svg(32, 32, sparkle(16, 16, 16, WHITE)))
    art.frame("card/radar.png", radar())
    art.frame("card/dot.png", svg(12, 12, oval(6, 6, 4, 4, "#56709C")))
    art.frame("card/dot_current.png", svg(12, 12, oval(6, 6, 6, 6, GOLD)))
