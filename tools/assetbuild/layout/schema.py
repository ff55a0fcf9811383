"""Reads assets/layout/elements.txt, the list of the elements that the game can build."""

from typing import NamedTuple

from ..errors import AssetError


class Attribute(NamedTuple):
    type: str
    literal: bool  # the game does not resolve $key in it


class Kind(NamedTuple):
    sizing: str  # fill, own, zero, or none for what is not placed
    attributes: dict


_TYPES = set("text str int long float bool ptr handler color color4 frame image font sound target".split())
_PLACED = "x:str! y:str! width:float height:float anchorX:float anchorY:float tag:int".split()


def parse(text, path):
    kinds = {}
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].split()
        if not words:
            continue
        if len(words) < 2 or words[1] not in ("fill", "own", "zero", "none"):
            raise AssetError(f"{path}:{number}", "expected an element, then fill, own, zero or none")
        tag, sizing, *declared = words
        attributes = {}
        for word in ["name:str!", *(_PLACED if sizing != "none" else []), *declared]:
            name, _, type_name = word.rstrip("!").partition(":")
            if type_name not in _TYPES:
                raise AssetError(f"{path}:{number}", f'unknown type in "{word}"')
            attributes[name] = Attribute(type_name, word.endswith("!"))
        kinds[tag] = Kind(sizing, attributes)
    return kinds
