class AssetError(Exception):
    """A mistake in the sources; `where` is "file" or "file:line"."""

    def __init__(self, where, message):
        super().__init__(f"{where}: error: {message}")


class AssetErrors(Exception):
    """Several mistakes, reported together so that one run shows them all."""

    def __init__(self, errors):
        super().__init__("\n".join(dict.fromkeys(map(str, errors))))
