"""Results remembered by the content they were made from, shared by all build folders."""

import hashlib
import os
import pickle
import tempfile
from pathlib import Path


def digest(*parts):
    """A hash of bytes and of values with a stable repr."""
    result = hashlib.sha256()
    for part in parts:
        result.update(part if isinstance(part, bytes) else repr(part).encode())
        result.update(b"\0")
    return result.hexdigest()


def digest_files(paths):
    return digest(*(path.read_bytes() for path in sorted(map(Path, paths))))


def write_atomically(path, data):
    """Readers, such as a running test or a second build, see the old content or the new."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Cache:
    def __init__(self, folder=None):
        self.folder = folder or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dugout"

    def get(self, key, make):
        """What `make` returns; `key` must hold everything that it depends on, its code included."""
        name = digest(*key)
        path = self.folder / name[:2] / name
        try:
            return pickle.loads(path.read_bytes())
        except (OSError, EOFError, pickle.UnpicklingError):
            pass
        value = make()
        write_atomically(path, pickle.dumps(value))
        return value
