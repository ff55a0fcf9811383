"""A small synthesiser. A sound is a numpy array of samples; pitches are MIDI note numbers, times are seconds."""

import numpy

from assetbuild.sound import Sounds

RATE = Sounds.RATE
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """The pitch of "C4", "F#3" or "Bb5"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def timeline(seconds):
    return numpy.arange(int(seconds * RATE)) / RATE


def shaped(sound, attack=0.003, decay=0, release=0.03):
    """Fades in and out, so that nothing clicks. `decay` is the rate of the fall in between."""
    time = numpy.arange(len(sound)) / RATE
    return sound * numpy.minimum(time / attack, 1) * numpy.minimum(time[::-1] / release, 1) * numpy.exp(-decay * time)


def tone(pitch, seconds, partials, damping=0, vibrato=0):
    """`partials` maps multiples of the frequency to levels. With `damping` the higher ones die sooner."""
    time = timeline(seconds)
    hertz = 440 * 2 ** ((pitch - 69) / 12)
    phase = 2 * numpy.pi * hertz * time + vibrato * numpy.minimum(time * 3, 1) * numpy.sin(2 * numpy.pi * 5.5 * time)
    audible = [(multiple, level) for multiple, level in partials.items() if multiple * hertz < RATE / 2]
    return sum(level * numpy.sin(n * phase) * numpy.exp(-damping * (n - 1) * time) for n, level in audible)


def sweep(start_hertz, end_hertz, seconds):
    hertz = numpy.geomspace(start_hertz, end_hertz, int(seconds * RATE))
    return numpy.sin(2 * numpy.pi * numpy.cumsum(hertz) / RATE)


def noise(seconds, low_hertz, high_hertz):
    """A band of noise, the same in every build."""
    count = int(seconds * RATE)
    hertz = numpy.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low_hertz / hertz) ** 4) / (1 + (hertz / high_hertz) ** 4)
    white = numpy.random.default_rng(count + low_hertz).standard_normal(count)
    return normalised(numpy.fft.irfft(numpy.fft.rfft(white) * band, count), 1)


def bell(pitch, seconds=0.6):
    return shaped(tone(pitch, seconds, {1: 1, 2: 0.3, 4: 0.18}, damping=4), decay=4 / seconds)


def keys(pitch, seconds):
    return shaped(tone(pitch, seconds + 0.1, {1: 1, 2: 0.4, 3: 0.15, 4: 0.08}, damping=2.5), decay=2.5, release=0.1)


def organ(pitch, seconds):
    return shaped(tone(pitch, seconds, {1: 0.8, 2: 0.5, 3: 0.25, 4: 0.15, 6: 0.05}, vibrato=0.3), attack=0.012)


def brass(pitch, seconds):
    partials = {n: 0.8 / n**1.3 for n in range(1, 8)}
    return shaped(tone(pitch, seconds, partials, damping=0.25, vibrato=0.4), attack=0.03, decay=0.6, release=0.06)


def bass(pitch, seconds):
    return shaped(tone(pitch, seconds, {1: 1, 2: 0.5, 3: 0.2}, damping=3), attack=0.006, decay=2)


def kick():
    return shaped(sweep(140, 40, 0.16), decay=18)


def snare():
    return shaped(noise(0.16, 900, 6000) + 0.3 * sweep(220, 160, 0.16), attack=0.001, decay=24)


def cymbal(seconds=0.05):
    return shaped(noise(seconds, 5000, 10000), attack=0.001, decay=4 / seconds, release=0.01)


def mix(*parts, loop=None):
    """Sums (start, level, sound) parts. With `loop`, a length, what rings past the end goes to the beginning."""
    starts = [int(start * RATE) for start, _, _ in parts]
    length = int(loop * RATE) if loop else max(start + len(part[2]) for start, part in zip(starts, parts))
    total = numpy.zeros(length)
    for start, (_, level, sound) in zip(starts, parts):
        total[(start + numpy.arange(len(sound))) % length] += level * sound
    return total


def with_echo(sound, loop=False):
    """The sound as heard in a ballpark."""
    echoes = [(delay, level, sound) for delay, level in ((0, 1), (0.083, 0.16), (0.149, 0.11), (0.241, 0.07))]
    return mix(*echoes, loop=len(sound) / RATE if loop else None)


def normalised(sound, peak):
    return sound * (peak / numpy.abs(sound).max())
