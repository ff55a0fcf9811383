"""The game's logo, the studio's mark and the ball park that rosters are shown on."""

INK, GOLD, RED = "#0B1424", "#FFC23D", "#F0564F"
FIELD_WIDTH, FIELD_HEIGHT = 660, 484


def svg(width, height, *parts):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(parts)}</svg>'


def gradient(name, top, bottom):
    stops = f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def lettering(text, x, y, size, paint, weight, spacing=0):
    return (
        f'<text x="{x}" y="{y}" font-family="NanumGothic" font-weight="bold" font-size="{size}" text-anchor="middle"'
        f' letter-spacing="{spacing}" fill="{paint}" stroke="{paint}" stroke-width="{weight}"'
        f' stroke-linejoin="round">{text}</text>'
    )


def ball(x, y, radius):
    seam = (
        f'<path d="M-30-38Q-4 0-30 38" fill="none" stroke="{RED}" stroke-width="2"/>'
        f'<path d="M-30-38Q-4 0-30 38" fill="none" stroke="{RED}" stroke-width="9" stroke-dasharray="2.4 6"/>'
    )
    return (
        f'<g transform="translate({x} {y}) scale({radius / 50}) rotate(20)">'
        f'<circle r="53" fill="{INK}"/><circle r="48" fill="#D5DEEC"/><circle cx="-3" cy="-3" r="44" fill="#fff"/>'
        f'{seam}<g transform="scale(-1 1)">{seam}</g></g>'
    )


def bat(angle):
    return (
        f'<g transform="translate(320 170) rotate({angle})" stroke="{INK}" stroke-width="6" stroke-linejoin="round">'
        '<path d="M-19-212q19-16 38 0v96L7 20v150H-7V20L-19-116z" fill="#E3A862"/>'
        '<rect x="-13" y="166" width="26" height="14" rx="7" fill="#E3A862"/>'
        f'<path d="M-16-180h32" stroke="{RED}" stroke-width="10"/></g>'
    )


def star(x, y, scale):
    points = "0,-10 3,-3 10,-3 4,2 6,9 0,5 -6,9 -4,2 -10,-3 -3,-3"
    return f'<polygon points="{points}" transform="translate({x} {y}) scale({scale})" fill="{GOLD}"/>'


def logo():
    plate = "M186 34h268v206L320 348 186 240z"
    name = ("더그아웃", 320)
    return svg(
        640,
        360,
        gradient("gold", "#FFF0B8", "#FFAE1A"),
        gradient("plate", "#2F6FD0", "#16306B"),
        bat(-53),
        bat(53),
        f'<path d="{plate}" fill="{INK}" stroke="{INK}" stroke-width="20" stroke-linejoin="round"/>',
        f'<path d="{plate}" fill="url(#plate)" stroke="#F2F5FA" stroke-width="7" stroke-linejoin="round"/>',
        ball(320, 64, 50),
        *(star(320 + side * x, y, scale) for side in (-1, 1) for x, y, scale in ((76, 74, 1.4), (108, 82, 1))),
        '<g transform="translate(28 0) skewX(-9)">',
        lettering(*name, 228, 118, INK, 30),
        lettering(*name, 220, 118, INK, 30),
        lettering(*name, 224, 118, "#A85A0A", 7),
        lettering(*name, 220, 118, "url(#gold)", 7),
        "</g>",
        f'<path d="M196 250h248l-14 21 14 21H196l14-21z" fill="{RED}" stroke="{INK}" stroke-width="6"'
        ' stroke-linejoin="round"/>',
        lettering("DUGOUT", 320, 281, 27, "#fff", 1.5, 8),
        star(320, 314, 1.2),
    )


def shade():
    """Darkens the foot of the stadium, where the title screen has its texts: a strip that the screen stretches."""
    stops = "".join(f'<stop offset="{at}" stop-color="{INK}" stop-opacity="{a}"/>' for at, a in ((0, 0), (0.4, 0.7), (1, 0.92)))
    fade = f'<linearGradient id="fade" x2="0" y2="1">{stops}</linearGradient>'
    return svg(8, 400, fade, '<rect width="8" height="400" fill="url(#fade)"/>')


def studio_mark():
    return svg(
        360,
        220,
        f'<path d="M180 14l62 62-62 62-62-62z" fill="none" stroke="{GOLD}" stroke-width="7" stroke-linejoin="round"/>',
        ball(180, 76, 27),
        lettering("DUGOUT", 180, 192, 40, "#F2F5FA", 1, 12),
    )


def park(*parts):
    """Mown grass in a panel's frame."""
    frame = f'x="1" y="1" width="{FIELD_WIDTH - 2}" height="{FIELD_HEIGHT - 2}" rx="14"'
    stripes = (f'<rect y="{y}" width="{FIELD_WIDTH}" height="44" fill="#fff" opacity=".035"/>' for y in range(0, 484, 88))
    return svg(
        FIELD_WIDTH,
        FIELD_HEIGHT,
        gradient("grass", "#1B6E3F", "#23864A"),
        f'<clipPath id="frame"><rect {frame}/></clipPath>',
        f'<g clip-path="url(#frame)"><rect {frame} fill="url(#grass)"/>',
        *parts,
        *stripes,
        f'</g><rect {frame} fill="none" stroke="#33496F" stroke-width="2"/>',
    )


def diamond():
    fair = "M330 446L26 160Q330-110 634 160z"
    bases = (f'<path d="M{x} {y - 8}l9 8-9 8-9-8z" fill="#fff"/>' for x, y in ((214, 326), (330, 216), (446, 326)))
    return park(
        f'<path d="{fair}" fill="#2E9E58"/>',
        '<path d="M330 452L160 288Q330 70 500 288z" fill="#C48A54"/><circle cx="330" cy="432" r="40" fill="#C48A54"/>',
        '<path d="M330 412l-92-86 92-86 92 86z" fill="#2E9E58"/><circle cx="330" cy="316" r="26" fill="#C48A54"/>',
        f'<path d="{fair}" fill="none" stroke="#fff" stroke-width="2" opacity=".85"/>',
        *bases,
    )


def bullpen():
    lanes = (f'<rect x="16" y="{y}" width="628" height="218" rx="12" fill="{INK}" opacity=".28"/>' for y in (16, 250))
    return park(*lanes)


def generate(art):
    art.image("title_logo.png", logo())
    art.image("title_shade.png", shade())
    art.image("studio_mark.png", studio_mark())
    art.image("roster_diamond.png", diamond())
    art.image("roster_bullpen.png", bullpen())
