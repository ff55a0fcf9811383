"""The four tunes. Each loops without a seam.

A melody is bars of eight quavers between "|": a note, "-" to hold it, "." for a rest. Each bar has one chord.
"""

from typing import Callable, NamedTuple

from synth import bass, bell, brass, cymbal, keys, kick, mix, normalised, note, organ, snare, with_echo

QUAVERS = 8


class Tune(NamedTuple):
    tempo: int
    chords: str
    melody: str
    lead: Callable
    backing: Callable
    # One bar each: "x" plays; the bass plays the root at "1" and the fifth at "5".
    stabs: str
    bass_line: str
    kicks: str
    snares: str
    swing: float = 0


TUNES = {
    "title": Tune(
        112,
        "C G Am F C G F G Am Em F C Dm G C C",
        "G4 - C5 - E5 - - G5 | D5 - - - B4 - G4 - | A4 - C5 - E5 - A5 - | G5 - F5 - - - . . |"
        "E5 - G5 - C6 - - G5 | B5 - A5 - G5 - D5 - | F5 - - E5 F5 - A5 - | G5 - - - - - . . |"
        "A5 - - E5 A5 - B5 C6 | B5 - - G5 E5 - - . | A5 - - F5 C5 - F5 A5 | G5 - - E5 C5 - - . |"
        "D5 - F5 - A5 - - F5 | G5 - D5 - G5 - B5 - | C6 - - - - - - - | . . . . . . E4 F4",
        brass, keys, "x..x..x.", "1..1..5.", "x...x...", "..x...x.",
    ),
    "main": Tune(
        96,
        "F Dm Gm C F Am Bb C Bb C Am Dm Gm C F F Dm Am Bb F Gm Am Bb C",
        "A4 - C5 - F5 - E5 C5 | D5 - - - A4 - . . | Bb4 - D5 - G5 - F5 D5 | E5 - - - C5 - . . |"
        "A4 - C5 - F5 - G5 A5 | E5 - - C5 E5 - . . | D5 - F5 D5 Bb4 - D5 - | C5 - - - - - . . |"
        ". D5 F5 G5 F5 - D5 - | . E5 G5 A5 G5 - E5 - | C5 - E5 - A5 - G5 E5 | F5 - - - D5 - . . |"
        "Bb4 - D5 - G5 - - F5 | E5 - D5 - C5 - E5 - | F5 - - - - - . . | . . . . . . . . |"
        ". . A4 - D5 - F5 - | E5 - - - . . . . | . . F4 - Bb4 - D5 - | C5 - - - . . . . |"
        ". . Bb4 - D5 - Bb4 - | C5 - - - A4 - . . | Bb4 - - - D5 - - - | C5 - - - G4 - . .",
        keys, keys, "..x..x..", "1...5..1", "x....x..", "........", 0.2,
    ),
    "live": Tune(
        132,
        "G G C G Em C D D G G C Am G D G G",
        "D4 - G4 - B4 - D5 - | B4 D5 - - . . . . | E5 - E5 D5 C5 - E5 - | D5 - - - . . . . |"
        "B4 - B4 A4 G4 - B4 - | C5 - E5 - G5 - E5 - | D5 - A4 - F#4 - A4 - | D5 . D5 . D5 . . . |"
        "G5 - - D5 B4 - D5 - | G5 - - - . . . . | E5 - G5 - E5 - C5 - | A4 - C5 - E5 - . . |"
        "D5 - B4 - G4 - B4 - | A4 - D5 - F#5 - D5 - | G5 . G5 . G5 - . . | . . . . . . . .",
        organ, organ, "..x...x.", "1...5...", "x...x..x", "..x...x.",
    ),
    "result": Tune(
        84,
        "C Em F G Am F G C",
        "E5 - G5 - C6 - B5 G5 | B5 - - - G5 - . . | A5 - F5 - C5 - F5 A5 | G5 - - - D5 - . . |"
        "C5 - E5 - A5 - G5 E5 | F5 - A5 - C6 - A5 - | G5 - F5 - D5 - B4 - | C5 - - - - - . .",
        bell, keys, "x.x.x.x.", "1.....5.", "x.......", "........",
    ),
}


def triad(name):
    """The root, low enough for the bass, and the chord's notes within the octave from G3."""
    root = note(name.rstrip("m") + "2")
    lowest = note("G3")
    return root, [lowest + (root + step - lowest) % 12 for step in (0, 3 if name.endswith("m") else 4, 7)]


def melody_notes(melody):
    """(first quaver, quavers, pitch) of each note."""
    notes = []
    for index, word in enumerate(melody.replace("|", " ").split()):
        if word == "-":
            notes[-1][1] += 1
        elif word != ".":
            notes.append([index, 1, note(word)])
    return notes


def play(tune):
    quaver = 30 / tune.tempo
    chords = tune.chords.split()
    thump, clap, tick = kick(), snare(), cymbal()

    def time(index):
        return (index + tune.swing * (index % 2)) * quaver

    parts = [
        (time(index), 0.5, tune.lead(pitch, time(index + length) - time(index)))
        for index, length, pitch in melody_notes(tune.melody)
    ]
    for bar, name in enumerate(chords):
        root, pitches = triad(name)
        stab = sum(tune.backing(pitch, quaver * 1.2) for pitch in pitches)
        lows = {"1": bass(root, quaver * 1.8), "5": bass(root + 7, quaver * 1.8)}
        rhythm = (tune.stabs, 0.14, stab), (tune.kicks, 0.5, thump), (tune.snares, 0.25, clap)
        for beat in range(QUAVERS):
            at = time(bar * QUAVERS + beat)
            parts.append((at, 0.05 if beat % 2 else 0.09, tick))
            for pattern, level, sound in rhythm:
                if pattern[beat] == "x":
                    parts.append((at, level, sound))
            if tune.bass_line[beat] in lows:
                parts.append((at, 0.42, lows[tune.bass_line[beat]]))
    return with_echo(mix(*parts, loop=len(chords) * QUAVERS * quaver), loop=True)


def generate(sounds):
    for name, tune in TUNES.items():
        sounds.add(f"music_{name}", normalised(play(tune), 0.6))
