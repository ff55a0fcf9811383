"""The home stadiums that clans choose from, one picture each, as the clan pages and the founding page show them."""

from drawing import WHITE, box, darker, data, gradient, lighter, oval, shape, svg

WIDTH, HEIGHT = 320, 180
# Sky, stands and roof trim of each stadium in turn.
LOOKS = (
    ("#2F78CF", "#35507E", "#D9E4F2"),
    ("#F5935A", "#4A3B6B", "#FFC23D"),
    ("#1A3264", "#18284A", "#4DA3FF"),
    ("#3DA9C9", "#24506A", "#F0564F"),
)


def stadium(index):
    sky, stands, trim = LOOKS[index % len(LOOKS)]
    seats = "".join(
        box(14 + column * 24, 62 + row * 12 + abs(column - 6) * 2, 18, 7, 2, lighter(stands, 0.12 + row * 0.06))
        for row in range(3)
        for column in range(13)
    )
    lamps = "".join(
        box(x, 22, 4, 44, 1, darker(stands, 0.3)) + box(x - 10, 16, 24, 10, 3, "#FFF8E0", opacity=0.9)
        for x in (30, 286)
    )
    return svg(
        WIDTH,
        HEIGHT,
        gradient("sky", sky, lighter(sky, 0.45)),
        gradient("grass", "#3DB566", "#22713F"),
        box(0, 0, WIDTH, HEIGHT, 0, "url(#sky)"),
        shape("M0 70Q160 30 320 70V120H0z", stands),
        shape("M0 70Q160 30 320 70", "none", stroke=trim, stroke_width=5),
        seats,
        lamps,
        box(0, 110, WIDTH, 70, 0, "url(#grass)"),
        shape("M160 118L238 150L160 178L82 150z", "#D09A62"),
        shape("M160 128L214 150L160 170L106 150z", "#2C9552"),
        oval(160, 150, 9, 5, "#D09A62"),
        *(box(x - 3, y - 3, 6, 6, 1, WHITE) for x, y in ((160, 174), (234, 150), (160, 122), (86, 150))),
    )


def generate(art):
    for index, entry in enumerate(data("clan")["stadiums"]):
        art.download("image", entry["imgPath"], stadium(index))
