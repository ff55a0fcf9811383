"""The stadium behind every screen, seen from home plate by day, in the evening and at night."""

import random
from typing import NamedTuple

WIDTH, HEIGHT = 1136, 720
MIDDLE = WIDTH // 2
WALL = 366


class Light(NamedTuple):
    sky: tuple
    skyline: str
    stands: str
    grass: tuple
    dirt: str
    clouds: float
    lamps: float


LIGHTS = {
    "day": Light(("#2F78CF", "#A9D6F7"), "#7FA9D4", "#35507E", ("#2C9552", "#3DB566"), "#D09A62", 0.75, 0),
    "evening": Light(("#2B2A66", "#F5935A"), "#5B3E6B", "#282A52", ("#22713F", "#339653"), "#C4834F", 0.22, 0.45),
    "night": Light(("#070F24", "#1A3264"), "#101E3F", "#121F3D", ("#1D7040", "#2B9A55"), "#BF8650", 0, 0.7),
}
FANS = ("#F2F5FA", "#F0564F", "#4DA3FF", "#FFC23D", "#9DB0CC", "#E8B894")


def stand_top(x):
    return 196 + 44 * (1 - ((x - MIDDLE) / MIDDLE) ** 2)


def sky(light, chance):
    yield f'<rect width="{WIDTH}" height="{WALL}" fill="url(#sky)"/>'
    if not light.clouds:
        for _ in range(70):
            x, y = chance.randrange(WIDTH), chance.randrange(190)
            yield f'<circle cx="{x}" cy="{y}" r="1" fill="#fff" opacity="{chance.uniform(0.15, 0.6):.2f}"/>'
    for x, y, width in ((250, 120, 150), (620, 90, 190), (860, 160, 120), (470, 175, 100)):
        yield (
            f'<g fill="#fff" opacity="{light.clouds}"><rect x="{x}" y="{y}" width="{width}" height="22" rx="11"/>'
            f'<circle cx="{x + width * 0.35}" cy="{y}" r="20"/><circle cx="{x + width * 0.55}" cy="{y + 3}" r="16"/></g>'
        )
    for x in range(180, WIDTH - 180, 30):
        top = stand_top(x) - chance.randrange(8, 48)
        yield f'<rect x="{x}" y="{top:.0f}" width="{chance.randrange(20, 32)}" height="70" fill="{light.skyline}"/>'


def floodlight(light, x):
    yield f'<rect x="{x - 3}" y="150" width="6" height="90" fill="{light.stands}"/>'
    yield f'<rect x="{x - 40}" y="128" width="80" height="40" rx="6" fill="{light.stands}"/>'
    yield f'<circle cx="{x}" cy="148" r="150" fill="url(#glow)" opacity="{light.lamps}"/>'
    for lamp in range(8):
        place = f'cx="{x - 27 + lamp % 4 * 18}" cy="{139 + lamp // 4 * 18}"'
        yield f'<circle {place} r="6.5" fill="#FFF8E0" opacity="{0.4 + light.lamps * 0.8:.2f}"/>'


def stands(light, chance):
    yield f'<path d="M0 196Q{MIDDLE} 284 {WIDTH} 196V{WALL}H0z" fill="{light.stands}"/>'
    for _ in range(2600):
        x = chance.randrange(WIDTH)
        y = chance.uniform(stand_top(x) + 8, WALL)
        look = f'fill="{chance.choice(FANS)}" opacity="{chance.uniform(0.15, 0.55):.2f}"'
        yield f'<circle cx="{x}" cy="{y:.0f}" r="{1.2 + (y - 200) / 170:.1f}" {look}/>'
    for top, sag in ((196, 284), (280, 330)):
        yield f'<path d="M0 {top}Q{MIDDLE} {sag} {WIDTH} {top}" fill="none" stroke="#0B1424" stroke-width="6" opacity=".55"/>'
    yield f'<rect y="{WALL}" width="{WIDTH}" height="26" fill="#12482F"/>'
    yield f'<rect y="{WALL - 2}" width="{WIDTH}" height="3" fill="#FFC23D"/>'


def field(light):
    top = WALL + 26
    yield f'<rect y="{top}" width="{WIDTH}" height="{HEIGHT - top}" fill="url(#grass)"/>'
    for stripe in range(-9, 10):
        far, near = MIDDLE + stripe * 70, MIDDLE + stripe * 230
        yield f'<path d="M{far} {top}h35L{near + 115} {HEIGHT}h-115z" fill="#fff" opacity=".04"/>'
    yield f'<g transform="translate({MIDDLE} 636)">'
    yield f'<path d="M0 10L-300-116Q0-270 300-116z" fill="{light.dirt}"/>'
    yield f'<path d="M0-22L-192-112 0-168 192-112z" fill="{light.grass[1]}"/>'
    yield f'<g fill="{light.dirt}"><ellipse rx="66" ry="24"/><ellipse cy="-104" rx="34" ry="12"/></g>'
    yield '<path d="M-530-244L0 0 530-244" fill="none" stroke="#fff" stroke-width="2.5" opacity=".85"/>'
    for x, y in ((-238, -112), (0, -180), (238, -112), (0, 0)):
        yield f'<path d="M{x - 12} {y}l12-6 12 6-12 6z" fill="#fff"/>'
    yield '<rect x="-8" y="-107" width="16" height="3" fill="#fff"/></g>'


def gradient(name, colors):
    stops = f'<stop stop-color="{colors[0]}"/><stop offset="1" stop-color="{colors[1]}"/>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def stadium(light):
    chance = random.Random(1)
    parts = [
        gradient("sky", light.sky),
        gradient("grass", light.grass),
        '<radialGradient id="glow"><stop stop-color="#FFF6DC" stop-opacity=".8"/>'
        '<stop offset=".4" stop-color="#FFF6DC" stop-opacity=".22"/>'
        '<stop offset="1" stop-color="#FFF6DC" stop-opacity="0"/></radialGradient>',
        *sky(light, chance),
        *floodlight(light, 170),
        *floodlight(light, WIDTH - 170),
        *stands(light, chance),
        *field(light),
    ]
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{"".join(parts)}</svg>'


def generate(art):
    for time, light in LIGHTS.items():
        art.image(f"stadium_{time}.png", stadium(light))
