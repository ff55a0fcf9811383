"""Players' portraits: for each club, as many faces as clubs.json asks for, in its cap and shirt.

A portrait is 256 units square and symmetric about x = 0, so most features are drawn once and mirrored.
"""

import random
from typing import NamedTuple

from drawing import GOLD, INK, WHITE, blend, box, clipped, darker, data, lighter, line, oval, part, shape, svg, tag

SIZE = 256
PHOTO_PRIORITY = 2
FEATURE = "#2A1C1A"
LIP = "#8E3B35"

SKINS = ("#FBD9BC", "#F6CBA5", "#F6CBA5", "#EFBD92", "#EFBD92", "#E2A878", "#CE9060", "#9C6642")
HAIR_COLORS = ("#1E1A1E", "#1E1A1E", "#2E2220", "#47301F", "#6E4424", "#A5702F", "#6D7078")
JAWS = (
    "M-50 70v52c0 36 24 62 50 62s50-26 50-62V70z",
    "M-52 70v60c0 34 24 53 52 53s52-19 52-53V70z",
    "M-50 70v62c0 16 4 24 14 36q12 15 36 15t36-15c10-12 14-20 14-36V70z",
    "M-49 70v48c0 32 28 69 49 69s49-37 49-69V70z",
    "M-50 70v40c-12 48 14 75 50 75s62-27 50-75V70z",
)
# What shows behind the head, and what lies on the temple.
HAIRS = (
    ("", "M53 84v26l-6 8-3-34z"),
    ("", "M54 84v30l-6 22-5-2 1-28-6-22z"),
    ("M0 80h56q12 40 4 64l9 16q-22 10-69 4z", "M54 84v28l-7 8-6-18-9-16z"),
    ("M0 80h56l12 16-6 2 7 14-12 2H0z", "M54 84v24l-7 9-3-15-6 3-4-21z"),
    ("M0 80h56q14 6 9 17 9 10-1 18 5 12-9 16H0z", "M54 84v26q-12 4-10-8-10 0-8-18z"),
)
BROWS = (("M12 108q11-6 23-1", 4.5), ("M12 108h23", 6), ("M11 108l23-2", 5.5), ("M13 106q11-5 22 3", 3.5))
NOSES = ("M-6 143q6 5 12 0", "M2 127l5 15q-4 4-10 2", "M-9 141q2 5 9 5t9-5")
BEARDS = (None,) * 7 + ("stubble", "stubble", "goatee", "moustache", "full")
EXTRAS = (None,) * 8 + ("glasses", "round glasses", "eye black", "shades", "freckles", "plaster")


class Face(NamedTuple):
    skin: str
    hair_color: str
    jaw: str
    hair: tuple
    brow: tuple
    nose: str
    eyes: str
    mouth: str
    beard: str
    extra: str


class Kit(NamedTuple):
    color: str
    trim: str
    mascot: str
    shirt: str


def choose_face(seed):
    pick = random.Random(seed).choice
    eyes = pick(("round", "round", "open", "open", "keen", "laughing"))
    mouth = pick(("smile", "smile", "grin", "grin", "laugh", "smirk", "calm"))
    features = map(pick, (SKINS, HAIR_COLORS, JAWS, HAIRS, BROWS, NOSES))
    return Face(*features, eyes, mouth, pick(BEARDS), pick(EXTRAS))


def both_sides(*body):
    return "".join(body) + tag("g", *body, transform="scale(-1 1)")


def draw_eye(face):
    glint = oval(24.5, 120.5, 1.8, 1.8, WHITE)
    return {
        "round": oval(23, 123, 5.2, 6.6, FEATURE) + glint,
        "open": oval(23, 123, 9, 6.5, WHITE)
        + oval(22.5, 123, 5.4, 6, FEATURE)
        + glint
        + line("M14 121q9-8 19 0", FEATURE, 2.4),
        "keen": shape("M13 122l20-3q-1 9-10 9t-10-6z", WHITE)
        + oval(22.5, 123.5, 4.6, 4.4, FEATURE)
        + line("M13 122q10-5 21-3", FEATURE, 3),
        "laughing": line("M15 125q8-9 17 0", FEATURE, 3.6),
    }[face.eyes]


def draw_mouth(face):
    return {
        "smile": line("M-15 157q15 12 30 0", LIP, 3.6),
        "grin": shape("M-18 155q18 4 36 0-4 14-18 14t-18-14z", WHITE, stroke=LIP, stroke_width=2.4),
        "laugh": shape("M-16 154h32q-1 19-16 19t-16-19z", darker(LIP))
        + shape("M-13 155h26l-2 5h-22z", WHITE)
        + oval(0, 168.5, 7.5, 3.8, "#EE8580"),
        "smirk": line("M-12 161q16 5 27-5", LIP, 3.6),
        "calm": line("M-11 160q11 4 22 0", LIP, 3.6),
    }[face.mouth]


def draw_beard(face):
    chin = "M-60 120l14 8q6 22 22 22 24-6 48 0 16 0 22-22l14-8v80H-60z"
    moustache = both_sides(shape("M0 148q15-3 21 9-12-1-21-4z", face.hair_color))
    return {
        None: "",
        "stubble": shape(chin, face.hair_color, opacity=0.2),
        "goatee": shape("M-12 174q12 4 24 0l-2 16h-20z", face.hair_color),
        "moustache": moustache,
        "full": shape(chin, face.hair_color) + oval(0, 162, 20, 10, face.skin) + moustache,
    }[face.beard]


def draw_extra(face):
    def glasses(radius, color):
        lens = box(8, 111, 32, 25, radius, WHITE, fill_opacity=0.18, stroke=color, stroke_width=3)
        return both_sides(lens, line("M0 119l8 1M40 119l11-3", color, 3))

    dark_lens = shape("M0 114l49-2q0 24-22 24-18 0-22-12H0z", "#1B2540")
    spots = (oval(x, y, 1.3, 1.3, darker(face.skin, 0.35)) for x, y in ((25, 139), (32, 137), (31, 143), (38, 141)))
    return {
        None: "",
        "glasses": glasses(7, "#232A3A"),
        "round glasses": glasses(14, "#8A6A2E"),
        "eye black": both_sides(line("M17 137h16", FEATURE, 5.5)),
        "shades": both_sides(dark_lens, line("M20 119h18", "#6FC3FF", 3)),
        "freckles": both_sides(*spots),
        "plaster": box(22, 138, 20, 8, 3, "#FFF1DC", transform="rotate(-20 32 142)"),
    }[face.extra]


def draw_head(face):
    shade = blend(face.skin, "#9A4B32", 0.3)
    behind, temple = face.hair
    ear = oval(52, 126, 9, 13, face.skin) + line("M54 121q4 4 0 11", shade, 2.5)
    on_skin = (
        shape("M30 70q22 80-26 120h60V70z", shade, opacity=0.35),
        shape("M-60 70v36q60-16 120 0V70z", shade, opacity=0.7),
        both_sides(oval(33, 143, 10, 6.5, "#F0766A", opacity=0.22)),
        draw_beard(face),
    )
    return (
        both_sides(shape(behind, face.hair_color), ear)
        + shape(face.jaw, face.skin)
        + clipped("face", shape(face.jaw, INK), *on_skin)
        + both_sides(shape(temple, face.hair_color), line(face.brow[0], darker(face.hair_color), face.brow[1]))
        + both_sides(draw_eye(face))
        + line(face.nose, darker(shade, 0.12), 3)
        + draw_mouth(face)
        + draw_extra(face)
    )


def draw_cap(kit):
    crown = "M-56 90C-60 42-34 20 0 20s60 22 56 70z"
    brim = "M-57 80Q0 60 57 80q9 10 6 21Q0 80-63 101q-3-11 6-21z"
    return (
        oval(0, 20, 7, 5, darker(kit.color))
        + shape(crown, kit.color, stroke=darker(kit.color, 0.45), stroke_width=2)
        + shape("M14 21c30 6 45 30 42 69H38q4-48-24-69z", INK, opacity=0.16)
        + line("M-45 62q4-22 22-31", lighter(kit.color, 0.45), 4, opacity=0.7)
        + part(f"symbol/{kit.mascot}", 0, 48, 35, kit.trim, kit.color)
        + shape(brim, darker(kit.color, 0.28), stroke=darker(kit.color, 0.5), stroke_width=2)
        + line("M-59 96Q0 77 59 96", kit.trim, 2, opacity=0.8)
    )


def draw_body(kit, skin):
    """Goes on below the portrait's edge, for the figure of the main screen."""
    torso = "M-26 188c-24 12-66 14-76 46q-8 30-12 116h228q-4-86-12-116c-10-32-52-34-76-46z"
    cloth, piping = (kit.color, kit.trim) if kit.shirt == "away" else ("#F4F6FA", kit.color)
    pattern = {
        "stripes": line("".join(f"M{x} 180v170" for x in range(-104, 105, 16)), kit.color, 1.6, opacity=0.55),
        "raglan": both_sides(shape("M34 186q30 34 40 84v80h50V186z", kit.color)),
    }.get(kit.shirt, "")
    folds = both_sides(line("M76 256l-2 94", INK, 2.5, opacity=0.2))
    folds += shape("M60 190q28 40 26 160h40V190z", INK, opacity=0.1)
    return (
        shape(torso, cloth, stroke=darker(cloth, 0.4), stroke_width=2)
        + clipped("torso", shape(torso, INK), pattern, folds)
        + shape("M-27 188 0 230l27-42z", darker(kit.color, 0.45))
        + shape("M-21 160v32q21 22 42 0v-32z", blend(skin, "#9A4B32", 0.22))
        + both_sides(line("M28 189Q20 214 0 230v120", piping, 6.5))
        + "".join(oval(0, y, 2, 2, cloth) for y in range(243, 350, 26))
        + part(f"symbol/{kit.mascot}", 44, 236, 27, piping, cloth)
    )


def portrait(*body, size=SIZE):
    return svg(size, size, *body, view=f"{-SIZE // 2} 0 {SIZE} {SIZE}")


def silhouette(kit, size):
    grey = "#A9B6CB"
    head = both_sides(oval(52, 126, 9, 13, grey)) + shape(JAWS[0], grey)
    return portrait(draw_body(kit, grey), head, draw_cap(kit), size=size)


def model():
    """The batter who greets the player on the main screen."""
    kit = Kit("#E2492F", WHITE, "star", "raglan")
    face = Face(SKINS[1], HAIR_COLORS[2], JAWS[0], HAIRS[3], BROWS[0], NOSES[0], "open", "grin", None, None)
    bat = shape("M-14-230q14-14 28 0C14-140 5-110 5 30q8 8-5 9t-5-9c0-140-9-170-9-260z", "#E8B777")
    bat += line("M-6-220v70", WHITE, 3, opacity=0.5) + box(-5.5, -60, 11, 86, 2, "#1B2540")
    bat += box(-12, -150, 24, 9, 0, GOLD)
    fingers = line("M-4-12h20M-4-2h21M-4 8h20", "#B9C4D6", 2)
    fist = box(-19, -24, 38, 44, 14, WHITE, stroke="#9DB0CC", stroke_width=2) + fingers
    arm = line("M-94 340-56 292", darker(kit.color, 0.4), 38) + line("M-94 340-56 292", kit.color, 34)
    held = tag("g", bat, fist, transform="translate(-50 282) rotate(-15)")
    return svg(360, 450, draw_body(kit, face.skin), draw_head(face), draw_cap(kit), arm, held, view="-140 0 280 350")


def generate(art):
    clubs = data("clubs")
    shirts = ("plain", "away", "raglan", "stripes")
    for club in clubs["clubs"]:
        kits = [Kit(club["color"], club["trim"], club["mascot"], shirt) for shirt in shirts]
        art.frame(f"roster/noplayer_{club['code']}.png", silhouette(kits[0], 96))
        for index in range(clubs["faces"]):
            name = f"{club['code']}_{index:02}"
            face, kit = choose_face(name), kits[index % len(kits)]
            picture = portrait(draw_body(kit, face.skin), draw_head(face), draw_cap(kit))
            art.download("photo", f"photo/{name}.png", picture, PHOTO_PRIORITY)
    for role, mascot in (("fielder", "bats"), ("pitcher", "ball")):
        art.frame(f"card/no_{role}.png", silhouette(Kit("#56657F", "#DCE6F5", mascot, "away"), SIZE))
    art.image("model.png", model())
