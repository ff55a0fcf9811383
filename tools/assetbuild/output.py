"""The output folder."""

from .cache import write_atomically


def source_files(folder, pattern="*"):
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and "__pycache__" not in path.parts)


def read_tree(folder, prefix):
    return {f"{prefix}/{path.relative_to(folder)}": path.read_bytes() for path in source_files(folder)}


def install(files, folder):
    """Makes `folder` hold exactly `files` (relative path to bytes), leaving unchanged ones alone."""
    for name, data in files.items():
        path = folder / name
        if not path.is_file() or path.read_bytes() != data:
            write_atomically(path, data)
    for path in source_files(folder):
        if str(path.relative_to(folder)) not in files:
            path.unlink()
