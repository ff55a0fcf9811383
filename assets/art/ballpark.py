"""The broadcast: the field from the press box, the players on it, and the still cuts of big plays."""

import random
from typing import NamedTuple

import stadium
from drawing import GOLD, INK, WHITE, box, darker, gradient, lighter, line, oval, shape, svg, tag

SKIN, TROUSERS, LEATHER, WOOD = "#F3C69E", "#EEF2F8", "#9A5B2B", "#E8BE7E"

# The field, in the coordinates of the 960x640 stage. The broadcast's layouts place players by the same numbers.
WALL = 226
HOME, FIRST, SECOND, THIRD, MOUND = (480, 556), (690, 432), (480, 336), (270, 432), (480, 432)


def diamond(dirt, grass):
    yield shape("M480 574L196 406C270 268 690 268 764 406z", dirt)
    yield shape("M480 532L312 432 480 356 648 432z", grass, stroke=grass, stroke_width=6, stroke_linejoin="round")
    for (x, y), radius in ((HOME, 92), (FIRST, 44), (SECOND, 38), (THIRD, 44), (MOUND, 44)):
        yield oval(x, y, radius, radius * 0.46, dirt)
    yield oval(480, 429, 30, 12, lighter(dirt, 0.14)) + box(470, 426, 20, 4, 1, WHITE)
    for side in (-1, 1):
        yield line(f"M{480 + side * 52} 525L{480 + side * 559} {WALL}", WHITE, 3, opacity=0.9)
        yield line(f"M{480 + side * 20} 536h{side * 40}l{side * 6} 42h{side * -44}z", WHITE, 2, opacity=0.8)
    for x, y in (FIRST, SECOND, THIRD):
        yield shape(f"M{x - 15} {y}l15-8 15 8-15 8z", WHITE, stroke="#C9D3E2", stroke_width=1.5)
    yield shape("M468 549h24v8l-12 7-12-7z", WHITE)


def field(light):
    yield box(-88, WALL, 1136, 460, 0, "url(#grass)")
    for stripe in range(-9, 10):
        far, near = 480 + stripe * 84, 480 + stripe * 190
        yield shape(f"M{far - 21} {WALL}h42L{near + 48} 680h-96z", WHITE, opacity=0.045)
    yield box(-88, WALL, 1136, 10, 0, darker(light.dirt, 0.15))
    for index, x in enumerate(range(-60, 1040, 122)):
        color = ("#F2F5FA", "#4DA3FF", GOLD, "#F0564F")[index % 4]
        yield box(x, WALL - 20, 104, 14, 3, color, opacity=0.22) + oval(x + 12, WALL - 13, 4, 4, color, opacity=0.7)
    yield from diamond(light.dirt, light.grass[1])


def ballpark(light):
    chance = random.Random(1)
    # The far side of the menus' stadium, raised to make room for the whole field.
    distance = [*stadium.sky(light, chance), *stadium.stands(light, chance)]
    rise = stadium.WALL + 26 - 40 - WALL
    return svg(
        stadium.WIDTH,
        stadium.HEIGHT,
        gradient("sky", *light.sky),
        gradient("grass", *light.grass),
        tag("g", *distance, transform=f"translate(0 {-rise})"),
        tag("g", *field(light), transform="translate(88 40)"),
    )


class Pose(NamedTuple):
    """A figure in a square of 100, standing on y = 94. Limbs are paths; `facing` is -1 to 1, or None from behind."""

    head: tuple
    hip: tuple
    legs: tuple
    arms: tuple
    facing: float = 0
    glove: tuple = None
    bat: tuple = None


POSES = {
    "ready": Pose((50, 32), (50, 66), ("45 68 35 77 36 91", "55 68 65 77 64 91"), ("38 52 33 63 42 70", "62 52 67 62 60 69"), glove=(60, 70)),
    "set": Pose((50, 24), (50, 61), ("45 64 43 78 42 91", "55 64 57 78 58 91"), ("38 45 35 56 47 53", "62 45 65 56 54 53"), glove=(52, 52)),
    "kick": Pose((47, 23), (50, 60), ("48 63 48 78 48 91", "52 63 35 58 38 73"), ("37 44 32 46 40 39", "59 44 56 50 44 42"), 0.3, (41, 40)),
    "cock": Pose((52, 29), (50, 65), ("45 68 35 79 30 88", "55 68 64 77 66 93"), ("40 48 25 43 24 27", "63 49 74 50 80 45"), glove=(81, 44)),
    "throw": Pose((56, 39), (47, 64), ("43 65 29 62 19 52", "52 68 61 78 60 93"), ("43 56 52 69 68 76", "66 55 76 56 78 49"), glove=(78, 48)),
    "stance": Pose((47, 31), (42, 65), ("39 68 37 80 30 91", "46 68 55 78 55 91"), ("40 51 48 60 58 52", "52 50 61 57 60 49"), 1, bat=(59, 55, 72, 12)),
    "swing": Pose((44, 32), (44, 65), ("41 68 37 81 25 89", "48 68 57 79 63 91"), ("41 52 51 60 62 60", "50 50 58 55 65 59"), 1, bat=(59, 60, 95, 56)),
    "finish": Pose((45, 30), (47, 64), ("44 67 42 81 28 88", "51 67 58 79 63 91"), ("53 50 42 55 29 48", "38 49 30 53 27 46"), 0.7, bat=(30, 50, 6, 20)),
    "crouch": Pose((50, 40), (50, 76), ("43 79 27 76 35 91", "57 79 73 76 65 91"), ("38 60 28 60 27 50", "62 60 69 67 68 73"), None, (27, 47)),
    "run": Pose((60, 26), (47, 60), ("45 63 34 75 19 70", "50 63 66 70 62 88"), ("49 45 35 45 30 55", "61 48 70 56 80 48"), 1),
    "slide": Pose((25, 46), (44, 78), ("47 81 66 80 88 86", "46 83 60 90 48 92"), ("25 66 15 76 9 88", "40 61 52 52 54 38"), 1),
    "cheer": Pose((50, 28), (50, 62), ("45 65 37 76 40 89", "55 65 65 74 74 82"), ("38 47 26 39 22 22", "62 47 74 39 78 22")),
    "bunt": Pose((42, 35), (38, 68), ("35 70 30 81 24 91", "42 70 54 78 53 91"), ("36 55 44 62 53 57", "48 54 60 57 69 51"), 1, bat=(50, 58, 93, 43)),
    "out": Pose((48, 27), (48, 63), ("43 66 38 78 36 91", "53 66 58 78 60 91"), ("36 48 29 57 36 63", "60 47 76 44 77 24")),
    "safe": Pose((50, 32), (50, 66), ("45 68 34 77 33 91", "55 68 66 77 67 91"), ("38 52 23 51 8 48", "62 52 77 51 92 48")),
}  # fmt: skip


def limb(points, color, width):
    return line(f"M{points}", INK, width + 2.4, stroke_opacity=0.55) + line(f"M{points}", color, width)


def end_of(points):
    return [int(each) for each in points.split()[-2:]]


def legs(pose):
    yield oval(pose.hip[0], 94, 24, 4.5, INK, opacity=0.28)
    for leg in pose.legs:
        yield limb(leg, TROUSERS, 10) + oval(*end_of(leg), 6.5, 4.2, "#1B2436")


def kit(pose, color):
    """The shirt and the cap, which the game tints in a team's colour."""
    (x, y), (hip_x, hip_y) = pose.head, pose.hip
    yield limb(f"{x + (hip_x - x) * 0.6} {y + 24} {hip_x} {hip_y - 5}", color, 23)
    yield shape(f"M{x - 16} {y}a16 17 0 0 1 32 0z", color, stroke=INK, stroke_opacity=0.55, stroke_width=1.2)
    if pose.facing is None:
        yield oval(x, y, 16, 15, color, stroke=INK, stroke_opacity=0.55, stroke_width=1.2)
    else:
        yield line(f"M{x - 15 + pose.facing * 8} {y - 2}h{30 + abs(pose.facing) * 2}", darker(color, 0.3), 4.5)


def features(pose):
    x, y = pose.head
    if pose.bat:
        grip_x, grip_y, tip_x, tip_y = pose.bat
        yield limb(f"{grip_x} {grip_y} {tip_x} {tip_y}", WOOD, 3)
        yield line(f"M{(grip_x + tip_x) / 2} {(grip_y + tip_y) / 2}L{tip_x} {tip_y}", WOOD, 6.5)
    if pose.facing is not None:
        turn = pose.facing * 5
        yield shape(f"M{x - 15} {y}a15 15 0 0 0 30 0z", SKIN, stroke=darker(SKIN, 0.35), stroke_width=1)
        yield oval(x + turn - 5, y + 5, 1.7, 2.3, INK) + oval(x + turn + 5, y + 5, 1.7, 2.3, INK)
        yield line(f"M{x + turn - 2.5} {y + 10}q2.5 1.6 5 0", "#A5573F", 1.2) + oval(x + turn, y - 10, 3, 3, WHITE)
    for arm in pose.arms:
        yield limb(arm, SKIN, 6)
    if pose.glove:
        yield oval(*pose.glove, 7.5, 7, LEATHER, stroke=darker(LEATHER, 0.5), stroke_width=1.2)


def figure(size, *parts):
    return svg(size, size, *parts, view="0 0 100 100")


SIZES = {"ready": 56, "crouch": 84} | dict.fromkeys(("set", "kick", "cock", "throw"), 88)
SIZES |= dict.fromkeys(("stance", "swing", "finish"), 116)
# A still cut is a band in one of these colours, with a figure in one of these poses.
BANDS = {"red": "#E0443D", "blue": "#2C6FD1", "green": "#1F9F5E", "gold": "#F29D12", "slate": "#4A5D82"}
CUT_POSES = ("finish", "run", "slide", "cheer", "bunt", "throw", "ready", "out", "safe")


def band(color):
    chance = random.Random(2)
    streaks = (
        line(f"M{chance.randrange(40, 380)} {y}h{chance.randrange(50, 120)}", WHITE, 2, opacity=0.2)
        for y in range(16, 92, 8)
    )
    edge = {"stroke": lighter(color, 0.7), "stroke_width": 3, "stroke_linejoin": "round"}
    fill = gradient("band", lighter(color, 0.12), darker(color, 0.35))
    return svg(540, 100, fill, shape("M34 3H536L506 97H4z", "url(#band)", **edge), *streaks)


def rays(count, inner, width):
    return (
        shape(f"M0 {-inner}L{-width} -100h{2 * width}z", "url(#fade)", transform=f"rotate({360 * i / count})")
        for i in range(count)
    )


def firework():
    sparks = (
        tag("g", line("M0-46V-80", WHITE, 4), oval(0, -92, 4.5, 4.5, WHITE), transform=f"rotate({i * 22.5})")
        for i in range(16)
    )
    return svg(160, 160, *sparks, view="-100 -100 200 200")


def generate(art):
    art.image("ballpark.png", ballpark(stadium.LIGHTS["night"]))
    art.atlas("live", document="qorLive")
    for name, size in SIZES.items():
        pose = POSES[name]
        art.frame(f"live/{name}_legs.png", figure(size, *legs(pose)))
        art.frame(f"live/{name}_kit.png", figure(size, *kit(pose, WHITE)))
        art.frame(f"live/{name}.png", figure(size, *features(pose)))
    for name in CUT_POSES:
        pose = POSES[name]
        art.frame(f"live/cut_{name}.png", figure(136, *legs(pose), *kit(pose, "#1E3052"), *features(pose)))
    for name, color in BANDS.items():
        art.frame(f"live/band_{name}.png", band(color))
    fade = gradient("fade", WHITE, WHITE).replace("<stop ", '<stop stop-opacity="0" ', 1)
    art.frame("live/rays.png", svg(240, 240, fade, *rays(14, 8, 12), view="-100 -100 200 200"))
    art.frame("live/firework.png", firework())
    art.font("liveCall", 60, "안타23루홈런끝내기삼진출번트도병살실책세이프아웃승리패배무부투수교체! ", outline=4)
