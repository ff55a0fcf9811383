"""The sound of every button: a short, soft knock."""

import numpy


def generate(sounds):
    time = numpy.arange(int(0.07 * sounds.RATE)) / sounds.RATE
    tone = numpy.sin(2 * numpy.pi * 880 * time) + 0.4 * numpy.sin(2 * numpy.pi * 1900 * time)
    sounds.add("click", 0.45 * tone * numpy.minimum(time / 0.002, 1) * numpy.exp(-time * 85))
