"""The game's typeface: its files, its measures, and bitmap fonts drawn from it."""

import functools
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

from . import atlas, raster

FOLDER = Path("/usr/share/fonts/truetype/nanum")
REGULAR = "NanumGothic.ttf"
BOLD = "NanumGothicBold.ttf"


@functools.cache
def _face(size, bold):
    return ImageFont.truetype(str(FOLDER / (BOLD if bold else REGULAR)), size, layout_engine=ImageFont.Layout.BASIC)


def text_width(text, size, bold):
    reference = 100
    return _face(reference, bold).getlength(text) * size / reference


class BitmapFont(NamedTuple):
    size: int
    characters: str
    color: str
    outline: int
    outline_color: str

    def render(self, name, resolution):
        """The .fnt text and the page, both as bytes."""
        face = _face(self.size // resolution.divisor, True)
        outline = -(-self.outline // resolution.divisor)
        ascent, descent = face.getmetrics()
        line_height = ascent + descent + 2 * outline
        glyphs = {}
        for character in self.characters:
            glyphs[character] = Image.new("RGBA", (round(face.getlength(character)) + 2 * outline + 1, line_height))
            ImageDraw.Draw(glyphs[character]).text(
                (outline, outline), character, self.color, face, stroke_width=outline, stroke_fill=self.outline_color
            )
        (places,) = atlas.arrange({character: glyph.size for character, glyph in glyphs.items()})
        page = atlas.compose(glyphs, places)
        lines = [
            f'info face="{name}" size={face.size} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
            f"common lineHeight={line_height} base={ascent + outline} scaleW={page.width} scaleH={page.height} pages=1",
            f'page id=0 file="{name}.png"',
            f"chars count={len(glyphs)}",
        ]
        for character, (x, y) in sorted(places.items()):
            width = glyphs[character].width
            lines.append(
                f"char id={ord(character)} x={x} y={y} width={width} height={line_height} xoffset=0 yoffset=0 "
                f"xadvance={width - outline - 1} page=0 chnl=15"
            )
        return "\n".join(lines + [""]).encode(), raster.encode(page)
