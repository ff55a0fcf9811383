"""Elements that remember where they were written."""

from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import escape

from ..errors import AssetError


@dataclass
class Element:
    tag: str
    attrs: dict
    children: list = field(default_factory=list)
    where: str = ""
    computed: bool = False  # made by a component: braces in its attributes are text, not expressions

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def to_xml(self):
        attrs = "".join(f' {name}="{escape(value, _ESCAPES)}"' for name, value in self.attrs.items())
        if not self.children:
            return f"<{self.tag}{attrs}/>"
        return f"<{self.tag}{attrs}>{''.join(child.to_xml() for child in self.children)}</{self.tag}>"


_ESCAPES = {'"': "&quot;", "\n": "&#10;"}


def to_text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return f"{round(value, 4):.10g}" if isinstance(value, float) else str(value)


def make(tag, attrs=None, /, *children, **more):
    """An element for a component to return. Attributes and children that are None are left out."""
    attrs = {name: to_text(value) for name, value in {**more, **(attrs or {})}.items() if value is not None}
    return Element(tag, attrs, [child for child in children if child is not None], computed=True)


def parse(text, path):
    """The children of a source file's root."""
    parser = expat.ParserCreate()
    stack = [Element("", {})]

    def start(tag, attrs):
        element = Element(tag, attrs, where=f"{path}:{parser.CurrentLineNumber}")
        stack[-1].children.append(element)
        stack.append(element)

    def characters(data):
        if data.strip():
            raise AssetError(f"{path}:{parser.CurrentLineNumber}", f'stray text "{data.strip()}"')

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: stack.pop()
    parser.CharacterDataHandler = characters
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise AssetError(f"{path}:{error.lineno}", expat.ErrorString(error.code)) from None
    (root,) = stack[0].children
    if root.tag != "layouts":
        raise AssetError(root.where, "the root element must be <layouts>")
    return root.children
