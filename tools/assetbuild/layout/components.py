"""The components that need measuring or drawing. The others are written as layouts, in assets/layout/kit.

Each takes (expander, attributes, children, context) and returns an element to expand in its place. It removes the
attributes that it understands and hands the rest to its main element, where unknown ones are caught.
"""

import dataclasses
import re

from .. import fonts
from . import theme
from .geometry import is_number, take_box
from .kitframes import Icon, Surface
from .source import make

CLICK = "click.wav"
MIN_TEXT_SIZE = 14
# Larger surfaces are two ends and a stretched middle, which costs nodes but next to no atlas area.
MAX_WHOLE_AREA = 9000
CARD_SIZES = {"small": (80, 100), "large": (96, 124), "big": (280, 400)}
_ANCHORS = {"left": 0, "center": 0.5, "right": 1}

COMPONENTS = {}


def component(name):
    def register(function):
        COMPONENTS[name] = function
        return function

    return register


def _choice(attrs, name, options, default):
    value = attrs.pop(name, default)
    if value not in options:
        raise ValueError(f'{name} is one of {", ".join(options)}, not "{value}"')
    return value


def _flag(attrs, name, default=False):
    return _choice(attrs, name, ("true", "false"), "true" if default else "false") == "true"


def _centre_unless_placed(attrs):
    if not attrs.keys() & {"y", "bottom", "inset"}:
        attrs["y"] = "middle"


def _is_fixed(text):
    return "$" not in text and text != "@location"


# Surfaces and pictures


def whole_frame(expander, style, width, height):
    look = theme.style(style) if isinstance(style, str) else style
    for color in look[:3]:
        theme.rgba(color)
    return expander.frame(Surface(look, int(width), int(height), (0, int(width))))


def _surface(expander, look, width, height, attrs=None, children=(), whole=False):
    attrs = {**(attrs or {}), "w": width, "h": height}
    end = -(-max(min(look.radius, height // 2 + 1), 2) // 2) * 2 + 2
    if whole or width * height <= MAX_WHOLE_AREA or width <= 4 * end:
        return make("sprite", attrs, *children, filename=whole_frame(expander, look, width, height))

    def part(start, stop, **placement):
        return make("sprite", placement, filename=expander.frame(Surface(look, 2 * end + 4, height, (start, stop))))

    for color in look[:3]:
        theme.rgba(color)
    middle = {"x": end, "w": width - 2 * end, "h": height + height % 2, "fixedRatio": False}
    return make(
        "node",
        attrs,
        part(0, end),
        make("scaleNode", middle, part(end, end + 4)),
        part(end + 4, 2 * end + 4, x=width - end),
        *children,
    )


def _take_look(attrs, style):
    look = theme.style(style)
    if "fill" in attrs:
        colors = attrs.pop("fill").split()
        look = look._replace(top=colors[0], bottom=colors[-1])
    return look._replace(
        border=attrs.pop("border", look.border),
        radius=int(attrs.pop("radius", look.radius)),
        border_width=float(attrs.pop("borderWidth", look.border_width)),
    )


def _padded(attrs, children):
    sides = attrs.pop("pad", "0").split()
    if sides == ["0"] or not children:
        return children
    return [make("node", {}, *children, x=sides[0], right=sides[0], y=sides[-1], bottom=sides[-1])]


@component("box")
def box(expander, attrs, children, context):
    children = _padded(attrs, children)
    return make("node", attrs, *children)


@component("shape")
def shape(expander, attrs, children, context):
    place = take_box(attrs, context)
    look = _take_look(attrs, attrs.pop("style", "raised"))
    children, whole = _padded(attrs, children), _flag(attrs, "whole")
    return _surface(expander, look, *place.fixed_size(), place.attrs() | attrs, children, whole)


@component("icon")
def icon(expander, attrs, children, context):
    source, size = attrs.pop("src", ""), int(attrs.pop("size", 32))
    if source not in expander.icons:
        raise ValueError(f'unknown icon "{source}"; there are {", ".join(sorted(expander.icons))}')
    _centre_unless_placed(attrs)
    return make("sprite", attrs, *children, filename=expander.frame(Icon(source, size)), w=size, h=size)


@component("playerCard")
def player_card(expander, attrs, children, context):
    """A preview has no players, so it gets a sample in the card's place."""
    size = _choice(attrs, "size", CARD_SIZES, "large")
    place = take_box(attrs, context, *CARD_SIZES[size]).attrs()
    card = make(f"{size}PlayerCard", {"player": "$player", "mode": "ALL"} | place | attrs, *children)
    sample = make("refNode", place, target=f"qor.{size}PlayerCard_sample")
    return make("with", {}, card, make("csTest", {}, sample))


# Text


def _take_font(attrs, size):
    return int(float(attrs.pop("size", size))), _flag(attrs, "bold")


def _font_attrs(size, bold):
    return {"fontSize": size, "fontWeight": "bold" if bold else None}


def _shrunk(text, size, bold, width):
    """The largest size, up to `size`, at which a fixed text fits."""
    natural = fonts.text_width(text, size, bold)
    if not is_number(width) or natural <= width:
        return size
    fitting = int(size * width / natural)
    if fitting < MIN_TEXT_SIZE:
        raise ValueError(f'"{text}" does not fit in {width} units')
    return fitting


def _take_line(attrs, context, size):
    """A line's box and the anchors that align a label in it. Without y it is centred on its parent's height."""
    anchor = _ANCHORS[_choice(attrs, "align", _ANCHORS, "left")]
    _centre_unless_placed(attrs)
    place = take_box(attrs, context, h=round(size * 0.7) * 2)
    return place, place.attrs() | {"anchorX": anchor, "anchorY": 0.5}


@component("text")
def text(expander, attrs, children, context):
    value = attrs.pop("value", " ")
    size, bold = _take_font(attrs, 20)
    fit = _flag(attrs, "fit")
    place, aligned = _take_line(attrs, context, size)
    if "color2" in attrs:
        attrs["color1"] = attrs.pop("color", "text")
        return make("extLabel", aligned | attrs, *children, string=value, **_font_attrs(size, bold))
    attrs.setdefault("color", "text")
    if _is_fixed(value):
        size = _shrunk(value, size, bold, place.w)
    elif fit:
        return _fitted(value, size, bold, place, aligned["anchorX"], attrs)
    elif "tag" in attrs and re.fullmatch(r"\$\w+", value):
        # An empty text builds no label, and code that fills it in later would find nothing.
        label = make("label", aligned | attrs, *children, string=value, **_font_attrs(size, bold))
        blank = make("label", label.attrs | {"string": " "}, *children)
        return make("with", {}, make("if", {"test": f"{value} != ''"}, label), make("else", {}, blank))
    return make("label", aligned | attrs, *children, string=value, **_font_attrs(size, bold))


def _fitted(value, size, bold, place, anchor, attrs):
    """A scale node would also enlarge a short text, and centre it; a blank second line as wide as the box stops both."""
    if "tag" in attrs:
        raise ValueError("cannot have both fit and tag: code could not change the text")
    width, _ = place.fixed_size()
    # Wide blanks, then narrow ones for the rest, so that the blank line comes within a space of the box.
    wide = int(width / fonts.text_width("\u3000", size, bold))
    narrow = int((width - fonts.text_width("\u3000" * wide, size, bold)) / fonts.text_width(" ", size, bold))
    blank = "\u3000" * wide + " " * narrow
    width = int(fonts.text_width(blank, size, bold))
    lines = make(
        "multilineLabel",
        _font_attrs(size, bold),
        string=f"${{{value[1:]}}}\\n{blank}" if re.fullmatch(r"\$\w+", value) else f"{value}\\n{blank}",
        color=attrs.pop("color"),
        halign=next(name for name, each in _ANCHORS.items() if each == anchor),
        gapY=-round(size * 1.15),
    )
    x = place.x + round((place.w - width) * anchor) if is_number(place.x) else place.x
    y = place.y + (place.h - 2 * size) // 2 if is_number(place.y) else place.y
    return make("scaleNode", attrs, lines, x=x, y=y, w=width, h=2 * size)


@component("number")
def number(expander, attrs, children, context):
    size, bold = _take_font(attrs, 20)
    place, aligned = _take_line(attrs, context, size)
    value = attrs.pop("value", "0")
    if _flag(attrs, "fit"):
        if not is_number(place.w):
            raise ValueError("a fitted number needs a width")
        attrs["fit"] = "true"
    return make("numberLabel", aligned | attrs, *children, number=value, color="text", **_font_attrs(size, bold))


def wrap(value, size, bold, width):
    lines = []
    for part in value.split("\\n"):
        line = ""
        for word in part.split():
            if line and fonts.text_width(f"{line} {word}", size, bold) > width:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}".lstrip()
        lines.append(line or " ")
    return lines


@component("paragraph")
def paragraph(expander, attrs, children, context):
    value = attrs.pop("value", " ")
    size, bold = _take_font(attrs, 20)
    align = _choice(attrs, "align", _ANCHORS, "left")
    anchor_y = {"top": 1, "middle": 0.5, "bottom": 0}[_choice(attrs, "valign", ("top", "middle", "bottom"), "top")]
    gap = int(attrs.pop("gap", size * 0.4))
    place = take_box(attrs, context)
    if _is_fixed(value) and is_number(place.w):
        lines = wrap(value, size, bold, place.w)
        needed = round(len(lines) * (size * 1.15 + gap) - gap)
        if is_number(place.h) and needed > place.h:
            raise ValueError(f"needs a height of {needed} but has {place.h}")
        value = "\\n".join(lines)
    aligned = place.attrs() | {"anchorX": _ANCHORS[align], "anchorY": anchor_y, "halign": align, "gapY": gap}
    return make("multilineLabel", aligned | attrs, *children, string=value, color="text", **_font_attrs(size, bold))


@component("rich")
def rich(expander, attrs, children, context):
    size, bold = _take_font(attrs, 20)

    def markup(match):
        words = match[1].split()
        color = next((theme.rgba(word) for word in words if word != "b"), None)
        return f"@{{{'B' if bold or 'b' in words else 'R'},,{','.join(map(str, color or ()))}}}"

    names = "|".join(["b", *theme.COLORS])
    value = re.sub(rf"\[((?:{names})(?: (?:{names}))?)\]", markup, attrs.pop("value", " ")).replace("[/]", "@{}")
    line = {"halign": _choice(attrs, "align", _ANCHORS, "left"), "color4": attrs.pop("color", "text")}
    place = take_box(attrs, context, h=round(size * 1.5))
    line |= {"x": place.x, "y": place.y, "w": place.w, "lineHeight": round(size * 1.5)}
    return make("richLabel", line | attrs, *children, string=value, **_font_attrs(size, bold))


@component("cells")
def cells(expander, attrs, children, context):
    columns = [re.fullmatch(r"(\d+|\*)([lcr]?)", word) for word in attrs.pop("cols", "").split()]
    texts = [each.strip() for each in attrs.pop("texts", "").split("|")]
    colors = [each.strip() for each in attrs.pop("colors", "").split("|")]
    if not columns or not all(columns) or len(texts) > len(columns):
        raise ValueError('needs cols such as "60c *l 80r", one for each of its texts')
    style = {name: attrs.pop(name) for name in ("size", "bold", "color") if name in attrs}
    place = take_box(attrs, context)
    spare = place.fixed_size()[0] - sum(int(column[1]) for column in columns if column[1] != "*")
    if spare < 0:
        raise ValueError(f"is {-spare} units too narrow for its columns")

    waiting, result, x = list(children), [], 0
    for index, column in enumerate(columns):
        width = spare // sum(each[1] == "*" for each in columns) if column[1] == "*" else int(column[1])
        if index < len(texts) and texts[index]:
            align = {"l": "left", "r": "right"}.get(column[2], "center")
            color = {"color": colors[index]} if index < len(colors) and colors[index] else {}
            result.append(make("text", style | color, value=texts[index], align=align, x=x, w=width))
        elif waiting:
            result.append(make("node", {}, waiting.pop(0), x=x, w=width))
        x += width
    if waiting:
        raise ValueError("has more children than cells without a text")
    return make("node", place.attrs() | attrs, *result)


# Buttons


def _menu_attrs(attrs, context):
    priority = attrs.pop("priority", context.priority)
    # A popup's list may have the same priority as its buttons, and then sees a touch only after them.
    shares_touch = context.in_list and priority == "$priority"
    return {
        "priority": priority,
        "checkParent": context.in_list or None,
        "swallowTouches": False if shares_touch else None,
    }


@component("buttons")
def buttons(expander, attrs, children, context):
    return make("priorityMenu", _menu_attrs(attrs, context) | attrs, *children)


def _in_menu(tag, attrs, place, context, *children):
    """A menu item, with a menu of its own unless its parent is one."""
    menu = _menu_attrs(attrs, context)
    attrs.setdefault("clickEffect", CLICK)
    if "id" in attrs:
        attrs["btnId"] = attrs.pop("id")
    if context.in_menu:
        return make(tag, place.attrs() | attrs, *children)
    menu["name"] = attrs.pop("name", None)
    return make("priorityMenu", place.attrs() | menu, make(tag, attrs, *children, w=place.w, h=place.h))


class _Caption:
    """The text and icon of a button, centred together."""

    def __init__(self, expander, attrs, width, height):
        self.width, self.height = width, height
        self.text, self.icon = attrs.pop("text", None), attrs.pop("icon", None)
        self.size = int(attrs.pop("size", 26 if height >= 58 else 20 if height >= 44 else 18))
        self.color = attrs.pop("color", None)
        self.icon_is_white = set(re.findall(r"#\w+", expander.icons.get(self.icon, ""))) <= {"#fff"}

    def elements(self, color, disabled=False):
        color = color if disabled else self.color or color
        icon_size = (self.size + 6 if self.text else int(min(self.width, self.height) * 0.6)) // 2 * 2
        tint = color if self.icon_is_white or disabled else None
        icon_attrs = {"src": self.icon, "size": icon_size, "color": tint, "x": "center"}
        label = {"value": self.text, "size": self.size, "bold": True, "color": color, "align": "center"}
        if not self.text:
            return [make("icon", icon_attrs)] if self.icon else []
        if not self.icon:
            return [make("text", label, x=6, right=6)]
        if _is_fixed(self.text):
            label["size"] = _shrunk(self.text, self.size, True, self.width - icon_size - 18)
        return [make("compositeLabel", {}, make("icon", icon_attrs), make("node", w=6), make("text", label))]


@component("button")
def button(expander, attrs, children, context):
    _centre_unless_placed(attrs)
    place = take_box(attrs, context, w=160 if "text" in attrs else 52, h=52)
    size = place.fixed_size()
    look = _take_look(attrs, attrs.pop("kind", "normal"))
    off = look if look.top == "clear" else theme.style("disabled")._replace(radius=look.radius)
    caption = _Caption(expander, attrs, *size)
    children = _padded(attrs, children)

    if _choice(attrs, "as", ("extMenuItem", "highlightButton"), "extMenuItem") == "highlightButton":
        for name, each in (("filename", look), ("selFilename", theme.pressed(look)), ("disableFilename", off)):
            attrs[name] = whole_frame(expander, each, *size)
        # Its caption is one for all states, so a dark one needs a disabled look that is light enough.
        if look.text != "text":
            attrs["disableFilename"] = whole_frame(expander, off._replace(top="faint", bottom="faint"), *size)
        return _in_menu("highlightButton", attrs, place, context, *caption.elements(look.text), *children)

    def face(style, *content):
        return make("node", {}, *content) if style.top == "clear" else _surface(expander, style, *size, {}, content)

    normal = face(look, *caption.elements(look.text), *children)
    if not children:
        faces = [face(theme.pressed(look), *caption.elements(look.text)), face(off, *caption.elements("faint", True))]
    else:
        # Without a disabled face the normal one stays while pressed, so rich content is built only once.
        shade = face(theme.style("shade")._replace(radius=look.radius))
        faces = [shade]
        if "enabled" in attrs:
            faces = [face(theme.pressed(look), *caption.elements(look.text), *children)]
            if look.text == "text":
                faces.append(face(off, *caption.elements("faint", True), *children, shade))
            else:
                # Children written in the kind's dark colour would vanish on the dark disabled face.
                light = off._replace(top="faint", bottom="faint")
                faces.append(face(light, *caption.elements(look.text), *children, shade))
    return _in_menu("extMenuItem", attrs, place, context, normal, *faces)


@component("tabs")
def tabs(expander, attrs, children, context):
    place = take_box(attrs, context, h=48)
    width, height = place.fixed_size()
    count = max(sum(child.tag == "tab" for child in children), 1)
    columns = int(attrs.pop("cols", count))
    rows = int(attrs.pop("rows", -(-count // columns)))
    grid = {"col": columns, "row": rows, "itemWidth": width // columns // 2 * 2, "itemHeight": height // rows // 2 * 2}
    grid["paddingLeft"] = (width - columns * grid["itemWidth"]) // 2
    outer = place.attrs() | {"name": attrs.pop("name", None)}
    return make("shape", outer, make("gridPriorityMenu", grid | _menu_attrs(attrs, context) | attrs, *children))


@component("tab")
def tab(expander, attrs, children, context):
    if not context.in_menu:
        raise ValueError("belongs inside <tabs> or <buttons>")
    place = take_box(attrs, context)
    size = place.fixed_size()
    caption = _Caption(expander, attrs, *size)
    default = "radioButton" if "id" in attrs else "extRadioButton"
    faces = {"off": [], "on": []}
    for child in children:
        # The same child comes again in each round of a loop, so it is left as it was written.
        child = dataclasses.replace(child, attrs=dict(child.attrs))
        face = _choice(child.attrs, "face", ("both", "off", "on"), "both")
        for name, shown in faces.items():
            if face in ("both", name):
                shown.append(child)
    if _choice(attrs, "as", ("extRadioButton", "radioButton"), default) == "radioButton":
        if len(faces["on"]) != len(children) or len(faces["off"]) != len(children):
            raise ValueError("draws one face for both states, so its children cannot take face")
        # One caption serves both states, so the selected look is one on which light text reads.
        attrs["filename"] = whole_frame(expander, "raised", *size)
        attrs["selFilename"] = whole_frame(expander, "blue", *size)
        attrs["disableFilename"] = whole_frame(expander, "disabled", *size)
        return _in_menu("radioButton", attrs, place, context, *caption.elements("text"), *children)
    on = theme.style("tabOn")
    looks = (
        _surface(expander, theme.style("raised"), *size, {}, [*caption.elements("muted"), *faces["off"]]),
        _surface(expander, on, *size, {}, [*caption.elements(on.text), *faces["on"]]),
    )
    return _in_menu("extRadioButton", attrs, place, context, *looks)


def _two_state(expander, attrs, context, icons, icon_size, width):
    _centre_unless_placed(attrs)
    label = attrs.pop("text", None)
    place = take_box(attrs, context, w=240 if label else width, h=44)
    caption = make("text", value=label, size=attrs.pop("size", 20), x=icon_size + 10) if label else None
    if _choice(attrs, "as", ("extToggleButton", "toggleButton"), "extToggleButton") == "toggleButton":
        # Its frames sit in the bottom left corner, so they are made as high as the button.
        size = max(icon_size, 44)
        attrs["offFilename"], attrs["onFilename"] = (expander.frame(Icon(each, size)) for each in icons)
        caption = make("text", caption.attrs | {"x": size + 6}) if label else None
        return _in_menu("toggleButton", attrs, place, context, caption)
    height = min(icon_size, 44)  # a switch is wider than it is high
    faces = (make("node", {}, make("icon", src=each, size=icon_size, h=height), caption) for each in icons)
    return _in_menu("extToggleButton", attrs, place, context, *faces)


@component("checkbox")
def checkbox(expander, attrs, children, context):
    return _two_state(expander, attrs, context, ("checkboxOff", "checkboxOn"), 36, 44)


@component("toggle")
def toggle(expander, attrs, children, context):
    return _two_state(expander, attrs, context, ("switchOff", "switchOn"), 80, 80)


@component("scroll")
def scroll(expander, attrs, children, context):
    # On a screen it goes before the buttons, so that a drag that starts on one still scrolls.
    priority = "-129" if context.priority == "-128" else context.priority
    return make("clippingScrollNode", attrs, make("with", {"inList": True}, *children), priority=priority)
