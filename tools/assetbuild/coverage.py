"""The characters that the game's fonts draw, as a C++ header for the client's text fields and the server's checks.

    python3 -m assetbuild.coverage OUTPUT.h
"""

import struct
import sys
import unicodedata
from pathlib import Path

from . import fonts

# Characters that a font may map but that show nothing by themselves: controls, format marks, line separators.
_UNSEEN = {"Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp"}

# Letters and marks that are there to be invisible, such as the Hangul fillers, which a text of nothing else would
# make a name that shows nothing while not being blank: those that Unicode calls ignorable by default, beside the
# format marks, and the blank braille pattern.
_FILLERS = {
    0x034F,
    0x115F,
    0x1160,
    0x17B4,
    0x17B5,
    *range(0x180B, 0x1810),
    0x2800,
    0x3164,
    *range(0xFE00, 0xFE10),
    0xFFA0,
    *range(0xE0100, 0xE01F0),
}


def _mapped(path):
    """The code points that the font's Unicode character map gives a glyph."""
    data = Path(path).read_bytes()
    (count,) = struct.unpack_from(">H", data, 4)
    tables = {}
    for i in range(count):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag] = offset
    cmap = tables[b"cmap"]
    (subtables,) = struct.unpack_from(">H", data, cmap + 2)
    points = set()
    for i in range(subtables):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        if (platform, encoding) not in ((3, 1), (3, 10), (0, 3), (0, 4)):
            continue
        points |= _read_subtable(data, cmap + offset)
    return points


def _read_subtable(data, at):
    (form,) = struct.unpack_from(">H", data, at)
    points = set()
    if form == 4:
        (doubled,) = struct.unpack_from(">H", data, at + 6)
        segments = doubled // 2
        ends = struct.unpack_from(f">{segments}H", data, at + 14)
        starts = struct.unpack_from(f">{segments}H", data, at + 16 + doubled)
        deltas = struct.unpack_from(f">{segments}h", data, at + 16 + 2 * doubled)
        offsets_at = at + 16 + 3 * doubled
        offsets = struct.unpack_from(f">{segments}H", data, offsets_at)
        for i, (start, end, delta, offset) in enumerate(zip(starts, ends, deltas, offsets)):
            for point in range(start, end + 1):
                if point == 0xFFFF:
                    continue
                if offset == 0:
                    glyph = (point + delta) & 0xFFFF
                else:
                    (glyph,) = struct.unpack_from(">H", data, offsets_at + 2 * i + offset + 2 * (point - start))
                    glyph = (glyph + delta) & 0xFFFF if glyph else 0
                if glyph:
                    points.add(point)
    elif form == 12:
        (groups,) = struct.unpack_from(">I", data, at + 12)
        for i in range(groups):
            start, end, glyph = struct.unpack_from(">III", data, at + 16 + 12 * i)
            points |= set(range(start + (glyph == 0), end + 1))
    return points


def drawn():
    """What every face of the game draws and shows."""
    points = _mapped(fonts.FOLDER / fonts.REGULAR) & _mapped(fonts.FOLDER / fonts.BOLD)
    return sorted(
        point for point in points if unicodedata.category(chr(point)) not in _UNSEEN and point not in _FILLERS
    )


def ranges(points):
    runs = []
    for point in points:
        if runs and runs[-1][1] == point - 1:
            runs[-1][1] = point
        else:
            runs.append([point, point])
    return runs


def header(points):
    rows = [f"    {{0x{first:04X}, 0x{last:04X}}}," for first, last in ranges(points)]
    return "\n".join(
        [
            "// Made by the asset build from the game's fonts; not to be edited.",
            "#pragma once",
            "",
            "#include <algorithm>",
            "#include <iterator>",
            "",
            "namespace dugout::fonts {",
            "",
            "struct CodeRange {",
            "    char32_t first;",
            "    char32_t last;",
            "};",
            "",
            "// The characters that every face of the game's text draws, in order.",
            "inline constexpr CodeRange kDrawn[] = {",
            *rows,
            "};",
            "",
            "// Whether the game's fonts draw this character as something that shows.",
            "inline bool draws(char32_t code) {",
            "    const auto* after = std::upper_bound(std::begin(kDrawn), std::end(kDrawn), code,",
            "                                         [](char32_t c, const CodeRange& range) { return c < range.first; });",
            "    return after != std::begin(kDrawn) && code <= std::prev(after)->last;",
            "}",
            "",
            "}  // namespace dugout::fonts",
            "",
        ]
    )


def main():
    output = Path(sys.argv[1])
    text = header(drawn())
    output.parent.mkdir(parents=True, exist_ok=True)
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()
