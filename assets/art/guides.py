"""The pictures of the pages that greet a player on a first visit to the league, the ladder, the tournament and the
clan: two for each, what the mode is and how to begin it."""

from drawing import GOLD, INK, WHITE, box, darker, gradient, lighter, line, oval, shape, svg, tag
from icons import EMBLEMS, GLYPHS, SHIELD, STAR, fill, scaled

WIDTH, HEIGHT = 352, 400
RED, BLUE, GREEN, VIOLET, STEEL = "#F0564F", "#4DA3FF", "#3DCB7F", "#9A55E6", "#9DB0CC"
PANEL, ROW = "#16253F", "#1E3052"
# The sky of each mode's pictures.
SKIES = {"league": "#2457C5", "ladder": "#1E8A8F", "tournament": "#B8741A", "clan": "#2E8A4E"}


def icon(name, x, y, size):
    """An icon of the game's set, 48 units square, centred on (x, y)."""
    drawing = EMBLEMS.get(name) or GLYPHS[name]
    return tag("g", drawing, transform=f"translate({x - size / 2} {y - size / 2}) scale({size / 48})")


def badge(x, y, size, color):
    """A team's shield with a star, centred on (x, y)."""
    body = fill(SHIELD, WHITE) + scaled(0.84, fill(SHIELD, color)) + scaled(0.4, fill(STAR, WHITE), 24, 23)
    return tag("g", body, transform=f"translate({x - size / 2} {y - size / 2}) scale({size / 48})")


def sparkles(*points):
    return "".join(
        tag("g", fill(STAR, GOLD), transform=f"translate({x - size / 2} {y - size / 2}) scale({size / 48})", opacity=0.8)
        for x, y, size in points
    )


def tap(x, y):
    """Rings where a finger has touched, and the pointer that did it."""
    rings = oval(x, y, 30, 30, "none", stroke=WHITE, stroke_width=3, opacity=0.35) + oval(
        x, y, 18, 18, WHITE, opacity=0.3
    )
    pointer = shape(
        f"M{x} {y}l0 44 11-10 9 20 9-4-9-20 15-1z", WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"
    )
    return rings + pointer


def picture(mode, *body):
    """A rounded card in the mode's colour, lit from above, with the drawing on it."""
    sky = SKIES[mode]
    glow = tag(
        "radialGradient",
        tag("stop", offset=0, stop_color=lighter(sky, 0.35), stop_opacity=0.9),
        tag("stop", offset=1, stop_color=sky, stop_opacity=0),
        id="glow",
    )
    frame = box(2, 2, WIDTH - 4, HEIGHT - 4, 24, "url(#sky)")
    return svg(
        WIDTH,
        HEIGHT,
        gradient("sky", sky, darker(sky, 0.7)),
        glow,
        tag("clipPath", box(2, 2, WIDTH - 4, HEIGHT - 4, 24, WHITE), id="card"),
        frame,
        tag("g", oval(176, 150, 190, 150, "url(#glow)"), *body, clip_path="url(#card)"),
        box(2, 2, WIDTH - 4, HEIGHT - 4, 24, "none", stroke=lighter(sky, 0.3), stroke_width=3),
    )


def league_season():
    """The league's table: the first four go on to the post-season."""
    colors = (RED, BLUE, GOLD, GREEN, VIOLET, STEEL)
    rows = []
    for index, color in enumerate(colors):
        y = 118 + index * 40
        rows.append(box(52, y, 248, 34, 8, lighter(ROW, 0.08) if index == 1 else ROW))
        rows.append(oval(72, y + 17, 9, 9, GOLD if index < 4 else STEEL))
        rows.append(badge(102, y + 17, 26, color))
        rows.append(box(124, y + 11, 96 - index * 10, 12, 6, lighter(ROW, 0.3)))
        rows.append(box(250, y + 11, 36 - index * 4, 12, 6, GOLD if index < 4 else STEEL, opacity=0.85))
    cut = line("M48 276H304", GOLD, 3, stroke_dasharray="10 8")
    return picture(
        "league",
        box(36, 96, 280, 270, 18, PANEL, stroke=lighter(PANEL, 0.15), stroke_width=3),
        *rows,
        cut,
        icon("ball", 176, 66, 92),
        sparkles((92, 52, 22), (262, 44, 18), (282, 82, 14)),
        icon("trophy", 294, 352, 56),
    )


def league_start():
    """The park of the next game, and a touch on the button that starts it."""
    field = (
        shape("M176 300L38 168Q176 30 314 168z", "#2E9E58")
        + shape("M176 306L96 226Q176 124 256 226z", "#C48A54")
        + shape("M176 286l-54-52 54-52 54 52z", "#2E9E58")
        + oval(176, 236, 14, 9, "#C48A54")
        + "".join(box(x - 7, y - 7, 14, 14, 2, WHITE, transform=f"rotate(45 {x} {y})") for x, y in ((122, 234), (176, 182), (230, 234), (176, 286)))
    )
    button = box(86, 322, 180, 52, 26, GOLD, stroke="#A86A0A", stroke_width=3) + icon("play", 176, 348, 30)
    return picture(
        "league",
        oval(176, 300, 170, 40, INK, opacity=0.25),
        field,
        badge(96, 84, 56, RED),
        icon("versus", 176, 84, 44),
        badge(256, 84, 56, BLUE),
        button,
        tap(244, 350),
    )


def ladder_race():
    """Points that climb: three teams on a podium, the crown over the first."""
    podium = (
        box(46, 232, 80, 132, 10, BLUE)
        + box(136, 168, 80, 196, 10, GOLD)
        + box(226, 262, 80, 102, 10, GREEN)
        + "".join(box(x + 12, y + 14, 56, 10, 5, WHITE, opacity=0.35) for x, y in ((46, 232), (136, 168), (226, 262)))
    )
    climb = line("M58 206L132 150 196 172 296 84", WHITE, 6, opacity=0.9) + shape(
        "M310 72l-4 32-26-18z", WHITE
    )
    return picture(
        "ladder",
        podium,
        badge(86, 206, 44, BLUE),
        badge(176, 142, 52, RED),
        badge(266, 236, 40, GREEN),
        icon("crown", 176, 96, 60),
        climb,
        sparkles((60, 60, 20), (300, 140, 16), (120, 90, 14)),
    )


def ladder_join():
    """The groups to choose from; the one picked is lit, and a game costs a ticket."""
    cards = []
    for x, lit in ((28, False), (128, True), (228, False)):
        y = 96 if lit else 116
        fill_color = lighter(ROW, 0.12) if lit else ROW
        cards.append(box(x, y, 96, 170, 14, fill_color, stroke=GOLD if lit else lighter(ROW, 0.2), stroke_width=4 if lit else 2))
        cards.append(icon("ranking", x + 48, y + 50, 48))
        cards.append(box(x + 18, y + 96, 60, 10, 5, WHITE, opacity=0.5))
        cards.append(box(x + 26, y + 116, 44, 8, 4, WHITE, opacity=0.3))
        cards.append(box(x + 26, y + 132, 44, 8, 4, WHITE, opacity=0.3))
    check = oval(222, 100, 22, 22, GOLD, stroke=INK, stroke_width=3) + line("M210 100l8 8 16-16", INK, 5)
    return picture(
        "ladder",
        *cards,
        check,
        icon("ticket", 120, 332, 72),
        line("M164 332h30M184 322l10 10-10 10", WHITE, 6),
        icon("versus", 238, 332, 52),
        sparkles((60, 60, 18), (296, 64, 14)),
    )


def tournament_bracket():
    """Eight teams at the foot of a bracket that narrows to the cup."""
    colors = (RED, BLUE, GREEN, VIOLET, GOLD, STEEL, "#FF9442", "#E879E0")
    xs = [44 + index * 38 for index in range(8)]
    paths = []
    level = [(x, 332) for x in xs]
    heights = (286, 238, 196)
    for height in heights:
        nxt = []
        for (x1, y1), (x2, y2) in zip(level[::2], level[1::2]):
            mid = (x1 + x2) / 2
            paths.append(f"M{x1} {y1 - 16}V{height}H{x2}V{y2 - 16}M{mid} {height}V{height - 8}")
            nxt.append((mid, height - 8 + 16))
        level = nxt
    lines = "".join(line(path, WHITE, 4, opacity=0.75) for path in paths)
    winner = line(f"M{xs[2]} 316V286H{(xs[2] + xs[3]) / 2}V238H{(xs[0] + xs[3]) / 2 + 19}V196H176", GOLD, 5)
    return picture(
        "tournament",
        lines,
        winner,
        *(badge(x, 340, 32, color) for x, color in zip(xs, colors)),
        oval(176, 118, 64, 64, INK, opacity=0.25),
        icon("trophy", 176, 116, 100),
        sparkles((96, 80, 22), (258, 70, 18), (280, 130, 14), (70, 140, 12)),
    )


def tournament_apply():
    """The application: a form signed in time, paid with AP and a ticket."""
    form = (
        box(70, 70, 176, 232, 14, WHITE)
        + box(122, 58, 72, 26, 8, STEEL)
        + "".join(box(96, y, 124 - (y % 3) * 10, 10, 5, "#C8D2E2") for y in (110, 140, 170, 200))
        + oval(158, 252, 30, 30, GREEN)
        + line("M142 252l11 11 21-22", WHITE, 7)
    )
    clock = (
        oval(262, 120, 50, 50, WHITE, stroke=INK, stroke_width=4)
        + oval(262, 120, 42, 42, "#FFF4D6")
        + "".join(box(260, 82, 4, 10, 2, INK, transform=f"rotate({30 * i} 262 120)") for i in range(12))
        + line("M262 120V94M262 120l18 10", INK, 5)
    )
    return picture(
        "tournament",
        oval(158, 308, 96, 12, INK, opacity=0.2),
        form,
        clock,
        icon("ap", 110, 344, 56),
        icon("ticket", 196, 344, 64),
        sparkles((54, 54, 18), (310, 200, 14)),
    )


def clan_together():
    """The clan's flag, and the teams that rally under it."""
    pole = box(172, 56, 8, 250, 4, WHITE) + oval(176, 54, 9, 9, GOLD)
    banner = shape("M180 64C220 52 250 84 298 70V158C250 172 220 140 180 152z", GREEN) + tag(
        "g", fill(STAR, WHITE), transform="translate(220 88) scale(0.9)"
    )
    teams = "".join(
        badge(x, y, size, color)
        for x, y, size, color in ((82, 288, 70, RED), (270, 288, 70, BLUE), (130, 326, 64, VIOLET), (222, 326, 64, GOLD), (176, 320, 76, GREEN))
    )
    return picture(
        "clan",
        oval(176, 330, 150, 34, INK, opacity=0.3),
        pole,
        banner,
        teams,
        sparkles((70, 80, 22), (110, 140, 14), (300, 214, 16)),
    )


def clan_find():
    """Clans in a list, one found with the glass, and the button that founds one's own."""
    rows = []
    for index, color in enumerate((GREEN, BLUE, RED)):
        y = 78 + index * 70
        rows.append(box(34, y, 250, 58, 12, lighter(ROW, 0.1) if index == 1 else ROW))
        rows.append(tag("g", fill("M11 5l33 11-33 12z", color) + fill("M9 4h3v40H9z", WHITE), transform=f"translate(44 {y + 8}) scale(0.9)"))
        rows.append(box(100, y + 16, 110 - index * 16, 10, 5, WHITE, opacity=0.6))
        rows.append(box(100, y + 34, 70, 8, 4, WHITE, opacity=0.3))
    glass = (
        oval(226, 182, 44, 44, WHITE, opacity=0.18)
        + oval(226, 182, 44, 44, "none", stroke=WHITE, stroke_width=9)
        + line("M258 214l40 40", WHITE, 16)
        + line("M258 214l40 40", STEEL, 8)
    )
    plus = oval(264, 330, 36, 36, GOLD, stroke="#A86A0A", stroke_width=3) + line("M264 312v36M246 330h36", INK, 7)
    return picture(
        "clan",
        *rows,
        glass,
        icon("people", 104, 330, 72),
        plus,
        sparkles((314, 80, 16), (50, 300, 14)),
    )


PICTURES = {
    "league1": league_season,
    "league2": league_start,
    "ladder1": ladder_race,
    "ladder2": ladder_join,
    "tournament1": tournament_bracket,
    "tournament2": tournament_apply,
    "clan1": clan_together,
    "clan2": clan_find,
}


def generate(art):
    for name, draw in PICTURES.items():
        art.image(f"guide_{name}.png", draw())
