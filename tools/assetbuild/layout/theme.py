"""The game's colours and the looks of its surfaces."""

import re
from typing import NamedTuple

COLORS = {
    "ink": "#0B1424",
    "panel": "#14213A",
    "raised": "#1E3052",
    "line": "#33496F",
    "text": "#F2F5FA",
    "muted": "#9DB0CC",
    "faint": "#62759A",
    "gold": "#FFC23D",
    "green": "#3DCB7F",
    "red": "#F0564F",
    "blue": "#4DA3FF",
    "orange": "#FF9442",
    "violet": "#B06CF0",
    "pink": "#E879E0",
    "slate": "#7587A6",
    "white": "#FFFFFF",
    "black": "#000000",
    "clear": "#00000000",
}


def rgba(color):
    """From a name, #RRGGBB or #RRGGBBAA, each with an optional opacity in percent: "ink/80"."""
    name, _, percent = color.partition("/")
    code = COLORS.get(name, name)
    if not re.fullmatch(r"#([0-9A-Fa-f]{2}){3,4}", code):
        raise ValueError(f'unknown colour "{color}"')
    red, green, blue, alpha = bytes.fromhex(code[1:].ljust(8, "F"))
    return red, green, blue, round(alpha * int(percent or 100) / 100)


class Style(NamedTuple):
    """A rounded rectangle with a vertical gradient."""

    top: str
    bottom: str
    border: str = "clear"
    radius: int = 12
    border_width: float = 1.5
    text: str = "text"  # the colour that reads well on it


ROUND = 999

STYLES = {
    # Opaque: the stadium's floodlights would show through anything less.
    "panel": Style("#16243F", "#111D34", "line", 14),
    "popup": Style("#1B2C4D", "panel", "#5878AE", 18, 2),
    "raised": Style("raised", "raised", radius=10),
    "inset": Style("ink/70", "ink/70", "line/60", 10, 1),
    "glass": Style("ink/82", "ink/82", "line", 12),
    "pill": Style("raised", "raised", radius=ROUND),
    "row": Style("#1C2D4D", "#1C2D4D", radius=8),
    "rowHighlight": Style("#2A3550", "#2A3550", "gold", 8, 2),
    "field": Style("ink", "#0E192D", "#48628F", 10),
    "track": Style("ink", "ink", "line/70", ROUND, 1),
    "shade": Style("black/30", "black/30", radius=10),
    "ghost": Style("clear", "clear", radius=10),
    # Kinds of button.
    "normal": Style("#2D4471", "#1A2A4B", "#41598A", 10),
    "primary": Style("#FFD96E", "#F7AB1C", "#FFE9A8", 10, text="#2A1C00"),
    "blue": Style("#3273D0", "#1C4488", "#69A8F5", 10),
    "green": Style("#2FB36E", "#1B7C4A", "#67DE9E", 10),
    "danger": Style("#E2524B", "#A92F2B", "#FA8A84", 10),
    "tile": Style("#283E68", "#182744", "#41598A", 16),
    "disabled": Style("#1A2439", "#1A2439", "#293650", 10, text="faint"),
    "tabOn": Style("#FFCF57", "#FDB92E", radius=10, text="#2A1C00"),
}


def style(name):
    if name not in STYLES:
        raise ValueError(f'unknown style "{name}"; there are {", ".join(STYLES)}')
    return STYLES[name]


def pressed(look):
    """Darker, and lit from below."""
    if look.top == "clear":
        return look._replace(top="white/14", bottom="white/14")
    return look._replace(top=_darken(look.bottom), bottom=_darken(look.top))


def _darken(color):
    *channels, alpha = rgba(color)
    return "#" + bytes([round(channel * 0.8) for channel in channels] + [alpha]).hex()
