"""What a player must be able to read: texts whose room meets another's, and fixed texts that the smallest window
lifts out of their box.

The smallest window, 480x320, shows a design unit as half a pixel, and the game lifts a text that would come out
smaller than `MIN_PIXELS` to that size (the engine's LabelTTF::kMinPixelsPerEm). So a fixed text is measured at the
larger of its size and `LIFTED_SIZE`. A text with a $key may say anything: its room is its whole box, unless each of
its keys is one of `WIDEST`, whose longest value is known, and then it is measured as that value, as a fixed text is.
Two texts that can show together, from conditions that can hold at once, must not share room; nor may a measured text
outgrow its box, in a row or card or in a whole view. A caption and a value that share one box from its two ends are a
line's own choice.
"""

import re
from typing import NamedTuple

from .. import fonts

SMALLEST_SCALE = 0.5
MIN_PIXELS = 9
LIFTED_SIZE = MIN_PIXELS / SMALLEST_SCALE
WINDOW = (960, 640)

_TEXTS = {"label", "extLabel", "multilineLabel", "richLabel", "numberLabel"}
# Their children are placed at run time, by the sizes they come to have.
_LAID_OUT_LATER = {
    "gridTouchLayer",
    "horizontalLayer",
    "verticalLayer",
    "flowLayer",
    "clippingScrollNode",
    "scrollLayer",
    "ticker",
    "refNode",
}
# Only one child shows at a time: a button's faces.
_ONE_FACE = {"extMenuItem", "extRadioButton", "extToggleButton", "highlightButton", "radioButton", "toggleButton"}
_GRIDS = {"gridLayer", "gridPriorityMenu"}
# The widest value that a key can take. A record of games counts to hundreds of wins and losses, and tens of draws;
# numbers are as wide as their widest digit.
WIDEST = {
    "winCnt": "999",
    "loseCnt": "999",
    "drawCnt": "99",
    # A clock, "HH:MM"; the typeface's digits are all one width.
    "tmTime": "00:00",
}
_KEY = re.compile(r"\$\{(\w+)\}|\$(\w+)")
# "${key?shown when on:shown when off}": its longest value is the wider of the two.
_CHOICE = re.compile(r"\$\{\w+\?([^:}]*):?([^}]*)\}")
_TESTS = {"csEquals", "csBoolEquals", "csStrEquals"}
_SWITCHES = {"csSwitch", "csStrSwitch"}


class _Text(NamedTuple):
    string: str
    # As wide as the text can come to be; None when only the running game knows.
    measured: object
    frame: object
    room: tuple  # x, y, w, h from the definition's top left
    box: tuple
    anchor: float
    conditions: tuple  # (what, which): what decides, and which answer lets it show


def problems(root):
    """Messages for what cannot be read in one row or card: a definition smaller than the window. A view or popup
    also shows texts in turn at one place, as its code chooses, and is left to the journeys' looks."""
    width, height = (_number(root.attrs.get(name)) or _window(root.attrs.get(name), side) for name, side in _SIDES)
    if width is None or height is None:
        return []
    texts = []
    _collect(root, id(root), 0, 0, width, height, (), texts)
    found = []
    for text in texts:
        if text.measured is not None and text.room[2] > text.box[2] + 1:
            shown = "" if text.measured == text.string else f' (as "{text.measured}")'
            found.append(f'"{text.string}"{shown} does not fit its {text.box[2]:g} units at the smallest window')
    if width >= WINDOW[0] and height >= WINDOW[1]:
        return list(dict.fromkeys(found))
    for index, text in enumerate(texts):
        for other in texts[:index]:
            if other.frame != text.frame or other.string == text.string:
                continue
            if _exclusive(other.conditions, text.conditions):
                continue
            same_line = other.box[0] == text.box[0] and other.box[2] == text.box[2]
            if same_line and other.anchor != text.anchor:
                continue
            if _meet(other.room, text.room):
                found.append(f'"{other.string}" and "{text.string}" can run into one another')
    return list(dict.fromkeys(found))


_SIDES = (("width", 0), ("height", 1))


def _window(text, side):
    """A view as large as the window is measured in the smallest of them that a design fills."""
    return WINDOW[side] if text in ("@winWidth", "@winHeight") else None


def _number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def _is_fixed(string):
    return "$" not in string


def _widest(string, size, bold):
    """The text with each key at its widest value, or None when a key's values are not known."""
    wider = lambda match: max(match.groups(), key=lambda each: fonts.text_width(each, size, bold))
    string = _CHOICE.sub(wider, string)
    keys = [a or b for a, b in _KEY.findall(string)]
    if not all(key in WIDEST for key in keys):
        return None
    string = _KEY.sub(lambda match: WIDEST[match.group(1) or match.group(2)], string)
    return None if "$" in string else string


def _offset(text, size, parent, centre_word, end_word):
    if text is None:
        return 0
    if text in (centre_word, end_word):
        if size is None or parent is None:
            return None
        return (parent - size) / 2 if text == centre_word else parent - size
    return _number(text)


def _collect(element, frame, left, top, width, height, conditions, texts):
    """`frame` names what `left` and `top` count from: a parent whose place only the running game knows starts one."""
    if element.tag in _LAID_OUT_LATER:
        return
    cells = _grid_cells(element)
    if element.tag in _GRIDS and not cells:
        return
    for index, child in enumerate(element.children):
        if child.tag in _TESTS:
            what = ("test", child.attrs.get("lvalue"), child.attrs.get("rvalue"))
            for branch in child.children:
                answer = branch.tag == "csTrue"
                _collect(branch, frame, left, top, width, height, (*conditions, (what, answer)), texts)
            continue
        if child.tag in _SWITCHES:
            for case, branch in enumerate(child.children):
                _collect(branch, frame, left, top, width, height, (*conditions, (("switch", id(child)), case)), texts)
            continue
        if child.tag.startswith("cs"):
            _collect(child, frame, left, top, width, height, conditions, texts)
            continue
        shown = (*conditions, (("face", id(element)), index)) if element.tag in _ONE_FACE else conditions
        w, h = _number(child.attrs.get("width")), _number(child.attrs.get("height"))
        if cells:
            x, y, cell_w, cell_h = cells(index)
            _collect(child, frame, left + x, top + y, cell_w, cell_h, shown, texts)
            continue
        x = _offset(child.attrs.get("x"), w, width, "#center", "#right")
        y = _offset(child.attrs.get("y"), h, height, "#middle", "#bottom")
        place = (frame, left + x, top + y) if x is not None and y is not None else (id(child), 0, 0)
        if child.tag in _TEXTS or _is_fitted(child) or child.tag == "menuBarBadge":
            text = _text(child, *place, w, h, shown)
            if text:
                texts.append(text)
        elif child.tag == "compositeLabel":
            texts.extend(_caption(child, *place, w, h, shown))
        else:
            _collect(child, *place, w if w is not None else width, h if h is not None else height, shown, texts)


def _grid_cells(element):
    """Where a grid puts its Nth child, and the size of the cell, when the grid says so in numbers."""
    columns, cell_w, cell_h = (_number(element.attrs.get(name)) for name in ("col", "itemWidth", "itemHeight"))
    if element.tag not in _GRIDS or not (columns and cell_w and cell_h):
        return None
    # A child under a condition moves those after it along, as only the running game knows.
    if any(child.tag.startswith("cs") for child in element.children):
        return None
    pad = _number(element.attrs.get("paddingLeft")) or 0
    return lambda index: (pad + index % int(columns) * cell_w, index // int(columns) * cell_h, cell_w, cell_h)


def _caption(element, frame, x, y, w, h, conditions):
    """A button's icon and text, side by side and centred together."""
    parts = element.children
    label = next((part for part in parts if part.tag == "label"), None)
    if label is None or w is None or h is None or not _is_fixed(label.attrs.get("string", "$")):
        return []
    string = label.attrs["string"]
    size = max(_number(label.attrs.get("fontSize")) or 20, LIFTED_SIZE)
    bold = label.attrs.get("fontWeight") == "bold"
    text_width = fonts.text_width(label.attrs["string"], size, bold)
    before = sum(_number(part.attrs.get("width")) or 0 for part in parts[: parts.index(label)])
    whole = before + text_width + sum(_number(part.attrs.get("width")) or 0 for part in parts[parts.index(label) + 1 :])
    start = x + {"left": 0, "right": w - whole}.get(element.attrs.get("halign"), (w - whole) / 2) + before
    line = min(h, size)
    room = (start, y + (h - line) / 2, text_width, line)
    return [_Text(string, string, frame, room, (start, y, text_width, h), 0.5, conditions)]


def _is_fitted(element):
    return element.tag == "scaleNode" and len(element.children) == 1 and element.children[0].tag == "multilineLabel"


def _text(element, frame, x, y, w, h, conditions):
    label = element.children[0] if _is_fitted(element) else element
    if element.tag == "menuBarBadge":
        string = "${" + element.attrs.get("key", "number") + "}"
    elif _is_fitted(element):
        string = label.attrs.get("string", "").split("\\n")[0]
    else:
        string = label.attrs.get("string", "")
    if not string.strip(" \u3000") or w is None or h is None or element.tag == "multilineLabel":
        return None
    size = max(_number(label.attrs.get("fontSize")) or 20, LIFTED_SIZE)
    anchor = _number(element.attrs.get("anchorX")) or 0
    box = (x, y, w, h)
    line = min(h, size)
    bold = label.attrs.get("fontWeight") == "bold"
    measured = _widest(string, size, bold) if element.tag == "label" else None
    if measured is not None:
        width = fonts.text_width(measured, size, bold)
        room = (x + (w - width) * anchor, y + (h - line) / 2, width, line)
    else:
        room = (x, y + (h - line) / 2, w, line)
    return _Text(string, measured, frame, room, box, anchor, conditions)


def _exclusive(ours, theirs):
    for what, answer in ours:
        for other, other_answer in theirs:
            if what == other and answer != other_answer:
                return True
            # The same key cannot equal two things at once.
            if what[0] == other[0] == "test" and what[1] == other[1] and answer and other_answer and what[2] != other[2]:
                return True
    return False


def _meet(a, b):
    return a[0] + 1 < b[0] + b[2] and b[0] + 1 < a[0] + a[2] and a[1] + 1 < b[1] + b[3] and b[1] + 1 < a[1] + a[3]
