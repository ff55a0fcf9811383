"""Club logos, team badges and the icons of items, rewards and skills. Each follows from a line of assets/data."""

from drawing import CARD_COLORS, GOLD, INK, PARTS, WHITE, clipped, darker, data, gradient, lighter, line, oval, part
from drawing import shape, svg, tag

ICON_SIZE = 128
LOGO_SIZE = 180
# The outline within 100 units, and the size of the symbol that it has room for.
SHAPES = {
    "shield": ("M50 4Q68 13 89 14v34c0 25-18 39-39 48C29 87 11 73 11 48V14Q32 13 50 4z", 52),
    "circle": ("M50 5a45 45 0 0 1 0 90 45 45 0 0 1 0-90z", 54),
    "diamond": ("M43 6q7-6 14 0l37 37q6 7 0 14L57 94q-7 6-14 0L6 57q-6-7 0-14z", 46),
    "hexagon": ("M45 5q5-3 10 0l32 18q4 3 4 8v38q0 5-4 8L55 95q-5 3-10 0L13 77q-4-3-4-8V31q0-5 4-8z", 52),
}
TIER_COLORS = ("#8FA3C0", "#3DCB7F", "#4DA3FF", "#B36BFF", GOLD)
REWARDS = {"AP": "coin", "CASH": "gem", "ENERGY": "energy", "TICKET": "ticket", "BOX": "box"}


def icon(*body, size=ICON_SIZE):
    return svg(size, size, *body, view="0 0 100 100")


def emblem(form, symbol, color, trim, size=ICON_SIZE):
    outline, room = SHAPES[form]
    inset = "translate(50 50) scale(.86) translate(-50 -50)"
    return icon(
        gradient("field", lighter(color, 0.12), darker(color, 0.22)),
        shape(outline, darker(color, 0.35), stroke="#F2F5FA", stroke_width=3.5),
        shape(outline, "url(#field)", transform=inset, stroke=trim, stroke_width=2),
        clipped("inside", shape(outline, INK, transform=inset), shape("M0 0h100v22L0 62z", WHITE, opacity=0.1)),
        part(f"symbol/{symbol}", 50, 49, room, trim, color) if symbol else "",
        size=size,
    )


def item(name, tier=None):
    """A full-colour drawing if there is one, else the symbol of that name on a medal. Stars count the tier."""
    color = TIER_COLORS[(tier or 3) - 1]
    if not (PARTS / "item" / f"{name}.svg").exists():
        color = TIER_COLORS[tier - 1] if tier else "#F0A51F"
        drawing = oval(50, 50, 43, 43, darker(color, 0.3)) + oval(50, 47, 43, 43, color)
        drawing += part(f"symbol/{name}", 50, 47, 56, WHITE, color)
    else:
        drawing = part(f"item/{name}", 50, 50, 92, color)
    if not tier:
        return icon(drawing)
    first = 50 - 7 * (tier - 1)
    stars = (part("symbol/star", first + 14 * i, 90.5, 13, GOLD) for i in range(tier))
    smaller = tag("g", drawing, transform="translate(6 0) scale(.88)")
    return icon(smaller, line(f"M{first - 1} 91H{101 - first}", INK, 17, opacity=0.85), *stars)


def reward(code):
    if code.startswith("PLAYER_"):
        return icon(part("item/card", 50, 50, 96, CARD_COLORS[int(code[-1]) - 1]))
    return item(REWARDS.get(code, code.lower()))


def generate(art):
    art.atlas("club", document="qorRegister")
    for club in data("clubs")["clubs"]:
        art.frame(f"club/{club['code']}.png", emblem("shield", club["mascot"], club["color"], club["trim"], LOGO_SIZE))
    art.frame("card/no_badge.png", emblem("shield", "ball", "#56657F", "#9DB0CC"))
    art.frame("card/no_skill.png", emblem("hexagon", None, "#1E3052", "#33496F", 64))
    art.frame("card/skill.png", emblem("hexagon", "star", "#56657F", WHITE, 64))

    for badge in data("badges")["badges"]:
        picture = emblem(badge["shape"], badge["symbol"], badge["color"], badge["trim"])
        art.download("image", f"badge/{badge['code']}.png", picture)
    items = data("items")
    for entry in items["items"]:
        art.download("image", f"itemAttr/{entry['code']}.png", item(entry["icon"], entry.get("tier")))
    for code in items["rewardIcons"]:
        art.download("image", f"itemAttr/{code}.png", reward(code))
    for skill in data("skills")["skills"]:
        color = "#2F7FE0" if skill["ofPitcher"] else "#E2592F"
        art.download("image", f"skill/{skill['code']}.png", emblem("hexagon", skill["icon"], color, WHITE))
