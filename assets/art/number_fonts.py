"""Bitmap fonts for figures. They are white, so that a layout can give them any colour."""

FIGURES = "0123456789,.:+-/%x() ABCDEFGHIJKLMNOPQRSTUVWXYZ위승무패점회명일년개"


def generate(art):
    art.font("number", 24, FIGURES)
    art.font("numberLarge", 48, FIGURES, outline=2)
    art.font("numberHuge", 96, "0123456789,.:+-/% ", outline=4)
