"""The short sounds of the screens and of the ballpark."""

import numpy

from synth import bell, brass, cymbal, keys, kick, mix, noise, normalised, note, organ, shaped, snare, sweep
from synth import timeline, with_echo


def run(instrument, names, step, last, start=0):
    """Notes one after another, the last of them held."""
    *quick, held = map(note, names.split())
    parts = [(start + i * step, 1, instrument(pitch, step * 1.6)) for i, pitch in enumerate(quick)]
    return mix(*parts, (start + len(quick) * step, 1, instrument(held, last)))


def chord(instrument, names, seconds):
    return sum(instrument(note(name), seconds) for name in names.split())


def crowd(seconds, low_hertz, high_hertz):
    roar = noise(seconds, low_hertz, high_hertz) + 0.35 * noise(seconds, 2 * high_hertz, 3 * high_hertz)
    swell = 1 + 0.12 * numpy.sin(timeline(seconds) * 9) + 0.08 * numpy.sin(timeline(seconds) * 23)
    return shaped(roar * swell, attack=0.15 * seconds, release=0.6 * seconds)


def cheer(seconds):
    claps = numpy.random.default_rng(1).uniform(0.1, 0.8 * seconds, 70)
    clap = shaped(noise(0.03, 1100, 3500), attack=0.001, decay=110, release=0.005)
    whistle = shaped(sweep(1700, 2500, 0.35), attack=0.08, release=0.15)
    applause = [(at, 0.35 * (1 - at / seconds), clap) for at in claps]
    return mix((0, 1, crowd(seconds, 450, 1300)), (0.4, 0.06, whistle), *applause)


def bat():
    crack = shaped(noise(0.12, 1200, 6000), attack=0.0005, decay=70)
    wood = shaped(sweep(1150, 950, 0.12) + 0.6 * sweep(520, 460, 0.12), attack=0.0005, decay=48)
    return with_echo(crack + 0.6 * wood)


def mitt():
    return shaped(noise(0.13, 400, 2600) + 0.8 * sweep(210, 80, 0.13), attack=0.001, decay=45)


def whoosh(seconds, low_hertz):
    return shaped(noise(seconds, low_hertz, 3 * low_hertz), attack=0.6 * seconds, release=0.4 * seconds)


def fanfare():
    return mix(
        (0, 1, run(brass, "G4 C5 E5 G5 E5 G5", 0.13, 0.25)),
        (0.9, 0.6, chord(brass, "C4 G4 E5 C6", 1.1)),
        (0.9, 0.6, cymbal(1)),
        (0.9, 1, kick()),
    )


def generate(sounds):
    effects = {
        "popup": (0.3, shaped(sweep(420, 900, 0.11), attack=0.01, decay=14)),
        "tick": (0.3, shaped(sweep(1500, 1300, 0.035), attack=0.001, decay=90, release=0.005)),
        "flip": (0.35, mix((0, 1, whoosh(0.16, 1400)), (0.15, 0.5, cymbal(0.03)))),
        "coin": (0.45, run(bell, "B5 E6", 0.07, 0.45)),
        "reward": (0.55, with_echo(run(bell, "C5 E5 G5 C6 E6 G6", 0.065, 0.7))),
        "success": (0.55, with_echo(run(keys, "G4 C5 E5 C6", 0.09, 0.5))),
        "levelup": (0.55, with_echo(run(organ, "C5 E5 G5 D5 F#5 A5 E5 G#5 B5 E6", 0.055, 0.35))),
        "fail": (0.45, run(keys, "E4 Eb4 D4 Db4", 0.17, 0.6)),
        "fanfare": (0.7, with_echo(fanfare())),
        "drumroll": (0.5, mix(*((i * 0.055, 0.3 + i / 30, snare()) for i in range(24)))),
        "playball": (0.55, with_echo(run(organ, "C4 F4 A4 C5 A4 C5", 0.14, 0.6))),
        "pitch": (0.25, whoosh(0.22, 700)),
        "swing": (0.4, whoosh(0.16, 350)),
        "mitt": (0.6, mitt()),
        "hit": (0.8, bat()),
        "homerun": (0.8, mix((0, 1.6, bat()), (0.2, 1.1, cheer(3)), (0.6, 0.22, fanfare()))),
        "strike": (0.6, mix((0, 1, mitt()), (0.1, 0.3, run(organ, "G4 C5", 0.08, 0.16)))),
        "out": (0.55, mix((0, 1, mitt()), (0.1, 0.3, run(organ, "E4 C4", 0.12, 0.25)))),
        "cheer": (0.6, cheer(2.2)),
        "groan": (0.4, crowd(1.3, 220, 600)),
    }
    for name, (peak, sound) in effects.items():
        sounds.add(name, normalised(sound, peak))
