"""Placement: from x, y, w, h, right, bottom and inset to what the game's layout engine understands."""

from typing import NamedTuple

from .expression import evaluate

PLACEMENT = ("x", "y", "w", "h", "right", "bottom", "inset")
AUTO = "@auto"


class Axis(NamedTuple):
    start: str
    size: str
    end: str
    centre_word: str
    end_word: str
    window: str


HORIZONTAL = Axis("x", "w", "right", "#center", "#right", "@winWidth")
VERTICAL = Axis("y", "h", "bottom", "#middle", "#bottom", "@winHeight")


class Box(NamedTuple):
    """Each field is a number, or a text that only the running game can resolve."""

    x: object
    y: object
    w: object
    h: object

    def attrs(self):
        return self._asdict()

    def fixed_size(self):
        if not (is_number(self.w) and is_number(self.h)):
            raise ValueError("needs a size that is known at build time: give w and h")
        if self.w <= 0 or self.h <= 0:
            raise ValueError(f"has no room: {self.w} x {self.h}")
        return self.w, self.h


def is_number(value):
    return isinstance(value, (int, float))


def take_box(attrs, context, w="fill", h="fill"):
    """Removes the placement from `attrs`. `w` and `h` are the sizes to use when none is given."""
    for alias, name in (("width", "w"), ("height", "h")):
        if alias in attrs:
            attrs[name] = attrs.pop(alias)
    inset = attrs.pop("inset", None)
    if inset:
        for side in ("x", "y", "right", "bottom"):
            attrs.setdefault(side, inset)
    x, width = _take_axis(attrs, HORIZONTAL, context.width, w, context)
    y, height = _take_axis(attrs, VERTICAL, context.height, h, context)
    return Box(x, y, width, height)


def override_placement(defaults, given):
    """Merges attributes so that a given placement replaces the defaults that it contradicts."""
    merged = dict(defaults)
    for axis in (HORIZONTAL, VERTICAL):
        has_start, has_end = (side in given or "inset" in given for side in (axis.start, axis.end))
        if has_start or has_end:
            merged.pop(axis.start, None)
            merged.pop(axis.end, None)
        if has_start and has_end:
            merged.pop(axis.size, None)
    return merged | given


def _take_axis(attrs, axis, parent, default_size, context):
    start, size, end = (_length(attrs.pop(name, None), parent, context) for name in axis[:3])
    if isinstance(start, str) and start.startswith("$"):
        raise ValueError(f"{axis.start} cannot take a $key")
    if start in (axis.end, axis.end_word):
        start, end = None, 0
    centred = start in ("center", "middle", axis.centre_word)

    if size is None:
        size = "fill" if is_number(start) and end is not None and default_size != AUTO else default_size
    if size == "window":
        size = axis.window
    elif size == "fill":
        margins = (start if is_number(start) else 0) + (end or 0)
        if not is_number(parent) and (margins or parent != axis.window):
            raise ValueError(f"the parent's size is not known at build time: give {axis.size}")
        size = parent - margins if margins else parent

    known = is_number(parent) and is_number(size)
    if centred:
        return ((parent - size) // 2 if known else axis.centre_word), size
    if start is not None or end is None:
        return start or 0, size
    if known:
        return parent - size - end, size
    if end != 0:
        raise ValueError(f"{axis.end} needs {axis.size} and a parent of known size; or wrap it in a <box>")
    return axis.end_word, size


def in_scope(text, scope):
    """Works out a length's arithmetic now, for use where the variables of `scope` are out of sight."""
    return text if _is_symbol(text) or text.endswith("%") else str(evaluate(text, scope))


def _is_symbol(text):
    return text[0] in "$@#" or text in ("center", "middle", "right", "bottom", "fill", "window")


def _length(text, parent, context):
    if text is None or _is_symbol(text):
        return text
    if text.endswith("%") and is_number(parent):
        return round(parent * float(text[:-1]) / 100)
    value = int(text) if text.isdigit() else evaluate(text, context.scope)
    if not is_number(value):
        raise ValueError(f'"{text}" is not a length')
    return round(value)  # whole units keep text and edges sharp
