"""Sounds: the files in assets/sound, and what its scripts synthesise."""

import io
import wave

import numpy

from .cache import digest_files
from .generators import run_generators
from .output import source_files


class Sounds:
    """What `generate(sounds)` of a script in assets/sound receives."""

    RATE = 22050

    def __init__(self):
        self.files = {}

    def add(self, name, samples):
        """Writes sound/NAME.wav from mono samples between -1 and 1 at RATE."""
        stream = io.BytesIO()
        with wave.open(stream, "wb") as file:
            file.setparams((1, 2, self.RATE, 0, "NONE", ""))
            file.writeframes((numpy.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
        self.files[f"{name}.wav"] = stream.getvalue()


def build(folder, cache):
    """File name to content."""

    def synthesise():
        sounds = Sounds()
        run_generators(folder, sounds)
        return sounds.files

    recorded = {path.name: path.read_bytes() for path in source_files(folder) if path.suffix in (".wav", ".ogg")}
    return recorded | cache.get(("sounds", digest_files([__file__, *source_files(folder, "*.py")])), synthesise)
