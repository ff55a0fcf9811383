"""The icon set, drawn on a 48x48 grid. Glyphs are white, to be tinted; emblems carry their own colours."""

GOLD, AMBER, WHITE, INK = "#FFC23D", "#E0921A", "#F2F5FA", "#0B1424"
GREEN, RED, BLUE, PINK, STEEL = "#3DCB7F", "#F0564F", "#4DA3FF", "#E879E0", "#9DB0CC"


def fill(path, color="#fff"):
    return f'<path d="{path}" fill="{color}" fill-rule="evenodd"/>'


def stroke(path, color="#fff", width=5):
    return (
        f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def circle(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0z"


def disc(x, y, radius, color="#fff"):
    return fill(circle(x, y, radius), color)


def rect(x, y, width, height, color="#fff", radius=3):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{color}"/>'


def turned(degrees, drawing):
    return f'<g transform="rotate({degrees} 24 24)">{drawing}</g>'


def scaled(factor, drawing, x=24, y=24):
    return f'<g transform="translate({x} {y}) scale({factor}) translate(-24 -24)">{drawing}</g>'


STAR = "M24 3l6.4 13.6 14.6 1.9-10.7 10.3L37 43.5 24 36.3 11 43.5l2.7-14.7L3 18.5l14.6-1.9z"
SHIELD = "M24 3l18 6v15c0 11-8 18-18 22C14 42 6 35 6 24V9z"
CHECK = "M9 25l10 10 20-22"
CHEVRON = stroke("M30 9L15 24l15 15")
ARROW = fill("M24 5l18 20H31v18H17V25H6z")
RING = stroke(circle(24, 24, 19), width=4)
PERSON = disc(24, 15, 9) + fill("M6 43c0-11 8-16 18-16s18 5 18 16z")


def medal(color, shade):
    ribbon = fill("M10 2h11l7 18h-10z", BLUE) + fill("M38 2H27l-7 18h10z", RED)
    return ribbon + disc(24, 31, 15, shade) + disc(24, 31, 12, color) + scaled(0.38, fill(STAR, shade), 24, 31)


def face(color, mouth):
    return disc(24, 24, 21, color) + disc(17, 19, 3, INK) + disc(31, 19, 3, INK) + stroke(mouth, INK, 3)


GLYPHS = {
    "back": CHEVRON,
    "next": turned(180, CHEVRON),
    "up": turned(90, CHEVRON),
    "down": turned(270, CHEVRON),
    "arrowUp": ARROW,
    "arrowRight": turned(90, ARROW),
    "arrowDown": turned(180, ARROW),
    "arrowLeft": turned(270, ARROW),
    "triangleUp": fill("M24 10l18 28H6z"),
    "triangleDown": fill("M24 38L6 10h36z"),
    "close": stroke("M11 11l26 26M37 11L11 37"),
    "check": stroke(CHECK, width=6),
    "plus": stroke("M24 9v30M9 24h30", width=6),
    "minus": stroke("M9 24h30", width=6),
    "dot": disc(24, 24, 22),
    "star": fill(STAR),
    "starOutline": scaled(0.9, stroke(STAR, width=3.5)),
    "heart": fill("M24 43C10 33 4 26 4 17 4 6 19 2 24 14 29 2 44 6 44 17c0 9-6 16-20 26z"),
    "lock": stroke("M15 21v-6a9 9 0 0 1 18 0v6") + fill("M8 21h32v23H8z" + circle(24, 32, 4)),
    "unlock": stroke("M15 21v-7a9 9 0 0 1 17-4") + fill("M8 21h32v23H8z" + circle(24, 32, 4)),
    "search": stroke(circle(20, 20, 13)) + stroke("M30 30l12 12", width=6),
    "gear": stroke(circle(24, 24, 11.5), width=9) + "".join(turned(45 * i, rect(20, 2, 8, 9, radius=2)) for i in range(8)),
    "home": fill("M24 4l22 20h-6v19H29V30H19v13H8V24H2z"),
    "refresh": stroke("M39 29A16 16 0 1 1 35 13") + fill("M43 4v17H26z"),
    "swap": stroke("M8 16h31l-8-8M40 32H9l8 8", width=4.5),
    "edit": fill("M5 43l3-12 20-20 9 9-20 20zM31 8l5-5 9 9-5 5z"),
    "trash": fill("M10 16h28l-3 28H13zM18 4h12v4h11v5H7V8h11z"),
    "filter": fill("M4 7h40L29 25v18l-10-5V25z"),
    "sort": stroke("M8 12h32M8 24h22M8 36h12"),
    "list": stroke("M17 12h24M17 24h24M17 36h24M7 12h.1M7 24h.1M7 36h.1"),
    "info": RING + disc(24, 14, 3) + stroke("M24 23v11"),
    "help": RING + stroke("M18 19c0-8 12-8 12 0 0 4-6 4-6 8", width=4) + disc(24, 34.5, 2.6),
    "warning": fill("M24 3l23 40H1zM21.5 17l.7 14h3.6l.7-14z" + circle(24, 36.5, 2.7)),
    "clock": RING + stroke("M24 13v12l8 5", width=4),
    "calendar": stroke("M7 10h34v32H7zM7 19h34M16 5v8M32 5v8", width=4) + rect(14, 25, 8, 8, radius=1),
    "mail": stroke("M5 11h38v27H5zM6 12l18 15 18-15", width=4),
    "chat": fill("M10 6h28q6 0 6 6v17q0 6-6 6H23L11 45V35h-1q-6 0-6-6V12q0-6 6-6z"),
    "bell": fill("M24 4c9 0 13 7 13 15v9l6 9H5l6-9v-9c0-8 4-15 13-15zM18 40h12a6 6 0 0 1-12 0z"),
    "person": PERSON,
    "people": scaled(0.65, PERSON, 35, 21) + scaled(0.85, PERSON, 18, 27),
    "play": fill("M12 6l30 18-30 18z"),
    "pause": rect(10, 7, 10, 34) + rect(28, 7, 10, 34),
    "fast": fill("M4 9l21 15L4 39zM25 9l21 15-21 15z"),
    "skip": fill("M7 8l25 16L7 40z") + rect(34, 8, 7, 32, radius=2),
    "sound": fill("M4 17h9L25 7v34L13 31H4z") + stroke("M32 17q5 7 0 14M38 11q10 13 0 26", width=4),
    "music": stroke("M18 36V10l21-4v26", width=4) + disc(13, 37, 7) + disc(34, 33, 7),
    "exit": stroke("M22 7H8v34h14M19 24h23l-8-9M42 24l-8 9", width=4.5),
}

EMBLEMS = {
    "ap": disc(24, 24, 22, AMBER) + disc(24, 24, 18, GOLD) + stroke("M16 33l8-20 8 20M19 27h10", "#9A5E08", 4),
    "cash": fill("M13 7h22l11 13-22 24L2 20z", PINK)
    + fill("M13 7h22l-4 13H17z", "#F9C4F5")
    + fill("M31 20h15L24 44z", "#B94DB8")
    + fill("M17 20h14l-7 24z", "#F09DEA"),
    "energy": disc(24, 24, 22, GREEN) + fill("M28 7L13 27h9l-2 14 15-20h-9z", WHITE),
    "ticket": turned(
        -20, fill("M3 12h42v8a4 4 0 0 0 0 8v8H3v-8a4 4 0 0 0 0-8z", BLUE) + scaled(0.4, fill(STAR, WHITE))
    ),
    "mileage": disc(24, 24, 22, "#1E9AA8") + disc(24, 24, 18, "#4FD6DF") + stroke("M15 32V16l9 11 9-11v16", "#0C5A66", 4),
    "point": disc(24, 24, 22, "#7D45C4") + disc(24, 24, 18, "#B98AF5") + stroke("M19 34V15h7a5 5 0 0 1 0 11h-7", "#44207A", 4),
    "ball": disc(24, 24, 21, WHITE)
    + f'<path d="M11 9q11 15 0 30M37 9q-11 15 0 30" fill="none" stroke="{RED}" stroke-width="2.5" stroke-dasharray="4 2"/>',
    "bat": turned(45, fill("M19 2q5-6 10 0v17l-3 16v12h-4V35l-3-16z", "#E3B274") + rect(20, 46, 8, 4, "#A8733A", 2)),
    "glove": fill("M12 43L3 25q1-7 7-2l3 4V10q4-6 7 0 1-9 8-3 5-4 8 3 7-2 8 5 0 18-7 28z", "#C98446")
    + stroke("M20 11v12M28 9v14M36 12l-1 12M14 38h22", "#8A5224", 2),
    "cap": fill("M7 31C7 3 39 3 39 31z", RED) + fill("M7 30h32q8 3 8 8-18-5-40-3z", "#A92F2B") + disc(25, 21, 4, WHITE),
    "shirt": fill("M16 5q8 8 16 0l14 8-5 10-5-2v22H12V21l-5 2-5-10z", WHITE) + stroke("M19 20h10l-6 15", RED, 3),
    "trophy": stroke("M13 10H5q0 13 11 13M35 10h8q0 13-11 13", AMBER, 3)
    + fill("M12 4h24v13c0 8-4 12-9 13v8h-6v-8c-5-1-9-5-9-13z", GOLD)
    + rect(13, 38, 22, 7, AMBER, 2),
    "crown": fill("M3 12l11 10L24 6l10 16 11-10-4 24H7z", GOLD) + rect(7, 38, 34, 5, AMBER, 2),
    "flag": fill("M11 5l33 11-33 12z", GREEN) + stroke("M10 4v40", WHITE, 3.5),
    "shield": fill(SHIELD, WHITE) + scaled(0.86, fill(SHIELD, BLUE)) + scaled(0.45, fill(STAR, WHITE), 24, 23),
    "ranking": rect(4, 24, 12, 20, BLUE) + rect(18, 5, 12, 39, GOLD) + rect(32, 16, 12, 28, GREEN),
    "gift": stroke("M24 14C14 14 11 4 18 4q4 0 6 10 2-10 6-10c7 0 4 10-6 10", GOLD, 3)
    + rect(7, 22, 34, 22, "#C93F3A")
    + rect(4, 14, 40, 10, RED)
    + rect(21, 14, 6, 30, GOLD, 0),
    "shop": stroke("M17 18v-6a7 7 0 0 1 14 0v6", WHITE, 3)
    + fill("M8 15h32l3 29H5z", GOLD)
    + scaled(0.4, fill(STAR, "#9A5E08"), 24, 30),
    "scout": disc(20, 20, 13, "#1C4488") + stroke(circle(20, 20, 14), BLUE) + stroke("M31 31l11 11", BLUE, 7),
    "training": turned(
        -30,
        rect(8, 21, 32, 6, WHITE)
        + "".join(rect(x, 11, 7, 26, "#FF9442") for x in (8, 33))
        + "".join(rect(x, 16, 5, 16, "#C9681F", 2) for x in (2, 41)),
    ),
    "trade": stroke("M7 15h33l-9-9", GREEN) + stroke("M41 33H8l9 9", BLUE),
    "cards": turned(-14, rect(7, 7, 25, 35, BLUE)) + turned(8, rect(16, 6, 25, 35, GOLD) + scaled(0.4, fill(STAR, WHITE), 28.5)),
    "album": rect(7, 4, 34, 40, "#B06CF0") + rect(7, 4, 6, 40, "#7D45C4") + scaled(0.42, fill(STAR, WHITE), 27, 22),
    "strategy": rect(7, 6, 34, 39, WHITE)
    + rect(16, 2, 16, 8, STEEL)
    + stroke("M14 17l7 7m0-7l-7 7", RED, 2.5)
    + stroke(circle(31, 35, 4) + "M31 27V17l-3 3", BLUE, 2.5),
    "stadium": fill("M24 45L2 21Q24-8 46 21z", GREEN) + fill("M24 45L11 31q13-16 26 0z", "#C98D55") + stroke("M24 42l-8-9 8-8 8 8z", WHITE, 2),
    "roulette": disc(24, 24, 22, GOLD)
    + "".join(turned(60 * i, fill("M24 24V5a19 19 0 0 1 16.45 9.5z", (RED, WHITE, BLUE)[i % 3])) for i in range(6))
    + disc(24, 24, 5, GOLD),
    "notice": fill("M5 18h10L37 6v34L15 29h-1l3 13h-7L7 29H5z", GOLD) + stroke("M42 18q4 5 0 10", WHITE, 3),
    "versus": stroke("M4 13l8 22 8-22", RED, 6) + stroke("M43 15c-14-8-19 6-8 9s7 17-8 9", BLUE, 6),
    "fire": fill("M25 2c2 10 15 15 15 28a16 16 0 0 1-32 0c0-6 3-9 6-13l3 6c4-6 3-14 8-21z", RED)
    + fill("M24 25c9 9 9 19 0 19s-9-10 0-19z", GOLD),
    "injury": disc(24, 24, 22, WHITE) + fill("M19 10h10v9h9v10h-9v9H19v-9h-9V19h9z", RED),
    "medalGold": medal(GOLD, AMBER),
    "medalSilver": medal("#DDE4EF", "#8E9CB4"),
    "medalBronze": medal("#E0A070", "#A2622F"),
    "moodGood": face(GREEN, "M15 29q9 10 18 0"),
    "moodNormal": face(GOLD, "M16 32h16"),
    "moodBad": face(RED, "M15 35q9-9 18 0"),
    "checkboxOff": rect(3, 3, 42, 42, "#48628F", 10) + rect(5.5, 5.5, 37, 37, INK, 8),
    "checkboxOn": rect(3, 3, 42, 42, GOLD, 10) + scaled(0.72, stroke(CHECK, INK, 7)),
}

# On an 80x44 grid.
SWITCHES = {
    "switchOff": rect(2, 3, 76, 38, "#33496F", 19) + disc(21, 22, 15, STEEL),
    "switchOn": rect(2, 3, 76, 38, GREEN, 19) + disc(59, 22, 15, WHITE),
}


def generate(art):
    for drawings, width, height in ((GLYPHS | EMBLEMS, 48, 48), (SWITCHES, 80, 44)):
        for name, drawing in drawings.items():
            art.icon(name, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{drawing}</svg>')
