"""Checks an expanded definition against the schema and finishes it: colours, value set, test set, atlas loader."""

import re
from collections import defaultdict
from typing import NamedTuple

from ..errors import AssetError
from . import legibility, theme
from .expression import to_value
from .source import make

_RESOURCES = ("frame", "image", "font", "sound", "target")
_VALUE_TYPES = ("str", "int", "float", "bool")
_SUBSTITUTION = re.compile(r"\$\{(\w+)(?:\?([^:}]*):?([^}]*))?\}")
_KEY = re.compile(r"\$(\w+)")
_OPENING = re.compile(r"\$\{")


class Reference(NamedTuple):
    type: str
    name: str
    where: str


class Definition(NamedTuple):
    name: str
    where: str
    xml: str
    references: list


def finish(root, schema, loaders):
    """`loaders` maps each optional atlas's namespace to its name in a textureAtlasLoader."""
    if "name" not in root.attrs:
        raise AssetError(root.where, "a definition needs a name")
    given = {"test": {}, "values": {}}
    _hoist(root, given)
    checker = _Checker(schema, given["values"] | given["test"])
    checker.visit(root)
    if problems := legibility.problems(root):
        raise AssetError(root.where, f"{root.attrs['name']}: {'; '.join(problems)}")

    header = []
    if given["values"]:
        header.append(checker.value_set("valueSet", given["values"]))
    # A text without a sample shows its key, so that a preview says what goes where.
    samples = {key: key for key in checker.shown - checker.resource_keys} | given["values"] | given["test"]
    if samples:
        header.append(checker.value_set("testSet", samples))
    namespaces = {each.name.split("/")[0] for each in checker.references if each.type == "frame"}
    if needed := sorted(loaders[namespace] for namespace in namespaces & loaders.keys()):
        header.append(make("textureAtlasLoader", namespace=",".join(needed)))
    root.children[:0] = header
    return Definition(root.attrs["name"], root.where, root.to_xml(), list(dict.fromkeys(checker.references)))


def _hoist(element, given):
    for child in element.children:
        if child.tag in given:
            given[child.tag] |= child.attrs
        _hoist(child, given)
    element.children = [child for child in element.children if child.tag not in given]


class _Checker:
    def __init__(self, schema, samples):
        self.schema = schema
        self.samples = samples
        self.references = []
        self.key_types = defaultdict(set)
        self.shown = set()
        self.resource_keys = set()

    def visit(self, element):
        attributes = self.schema[element.tag].attributes
        for name, text in element.attrs.items():
            try:
                if name not in attributes:
                    raise ValueError(f"has no attribute {name}")
                element.attrs[name] = self._check(name, attributes[name], text, element.where)
            except ValueError as error:
                raise AssetError(element.where, f"<{element.tag}> {error}") from None
        for child in element.children:
            self.visit(child)

    def _check(self, name, attribute, text, where):
        kind = attribute.type
        key = _KEY.fullmatch(text)
        if "$" in text and attribute.literal:
            raise ValueError(f"{name} cannot take a $key; choose with if and <else>")
        if kind in ("int", "long", "float", "bool", "ptr", "handler"):
            if key:
                self.key_types[key[1]].add(kind)
            elif not _is_constant(kind, text):
                raise ValueError(f'{name}="{text}" is neither a $key nor a constant of type {kind}')
            return text

        if not key and _KEY.search(text):
            raise ValueError(f'{name}="{text}": inside a text, write ${{key}}')
        # What the game cannot read as a key or a choice it would show as it stands.
        if any(not _SUBSTITUTION.match(text, each.start()) for each in _OPENING.finditer(text)):
            raise ValueError(f'{name}="{text}": a ${{...}} holds a key or flag?a:b')
        if "$" in text:
            self._note_text_keys(kind, f"${{{key[1]}}}" if key else text)
        if kind in _RESOURCES:
            self._note_references(kind, f"${{{key[1]}}}" if key else text, where)
        if kind in ("color", "color4") and not key:
            return _color(text, 4 if kind == "color4" else 3)
        return text

    def _note_text_keys(self, kind, text):
        for match in _SUBSTITUTION.finditer(text):
            self.key_types[match[1]].add("str" if match[2] is None else "bool")
            if match[2] is None:
                (self.shown if kind == "text" else self.resource_keys).add(match[1])

    def _note_references(self, kind, text, where):
        match = _SUBSTITUTION.search(text)
        if match and match[2] is not None:
            for option in (match[2], match[3]):
                self._note_references(kind, text[: match.start()] + option + text[match.end() :], where)
            return
        sample = _SUBSTITUTION.sub(lambda each: _split_type(self.samples.get(each[1], ""))[1], text)
        if match and sample and any(each[1] not in self.samples for each in _SUBSTITUTION.finditer(text)):
            raise ValueError(f'"{text}" needs a sample, such as <test {match[1]}="..."/>')
        if sample:
            self.references.append(Reference(kind, sample, where))

    def value_set(self, tag, values):
        """Each value is stored under the types as which the definition reads its key."""
        entries = []
        for key, text in sorted(values.items()):
            stated, text = _split_type(text)
            types = [stated] if stated else sorted(self.key_types[key].intersection(_VALUE_TYPES))
            for kind in types or [type(to_value(text)).__name__]:
                entries.append(make(f"{kind}Value", key=key, value=text))
        return make(tag, {}, *entries)


def _split_type(text):
    stated, separator, rest = text.partition(":")
    return (stated, rest) if separator and stated in _VALUE_TYPES else (None, text)


def _is_constant(kind, text):
    patterns = {"bool": "true|false", "float": r"-?[\d.]+|@\w+", "int": r"-?\d+|#rand\(\d+\)", "long": r"-?\d+"}
    return kind in patterns and re.fullmatch(patterns[kind], text)


def _color(text, channels):
    if match := _SUBSTITUTION.fullmatch(text):
        if match[2] is None:
            return text
        return f"${{{match[1]}?{_color(match[2], channels)}:{_color(match[3] or 'text', channels)}}}"
    return text if text.startswith("(") else f"({','.join(map(str, theme.rgba(text)[:channels]))})"
