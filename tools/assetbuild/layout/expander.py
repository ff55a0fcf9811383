"""Expands components, loops, conditions and placement into the plain elements that the game builds."""

from typing import NamedTuple

from ..errors import AssetError
from . import conditions, geometry
from .components import COMPONENTS, whole_frame
from .expression import interpolate, to_sequence, to_value
from .source import Element

_MAX_DEPTH = 40
_MENUS = ("menu", "priorityMenu", "gridPriorityMenu", "extMenu")
_DEFAULT_SIZES = {"fill": "fill", "own": geometry.AUTO, "zero": 0}
REQUIRED = "?"


class Context(NamedTuple):
    """What an element inherits from those around it."""

    scope: dict
    width: object = geometry.HORIZONTAL.window
    height: object = geometry.VERTICAL.window
    priority: str = "-128"
    in_list: bool = False
    in_menu: bool = False
    call: object = None  # the use of the component whose body this is
    depth: int = 0

    def bind(self, values):
        return self._replace(scope=self.scope | values)

    def resized(self, width, height):
        scope = {name: value for name, value in self.scope.items() if name not in ("W", "H")}
        scope |= {name: value for name, value in (("W", width), ("H", height)) if geometry.is_number(value)}
        return self._replace(scope=scope, width=width, height=height)


class Call(NamedTuple):
    element: Element
    context: Context
    where: str


class Expander:
    def __init__(self, schema, defines, icons):
        self.schema = schema
        self.defines = defines
        self.icons = icons
        self.frames = {}

    def frame(self, frame):
        """Asks for a frame of the kit atlas and returns its name."""
        name = frame.name
        self.frames[name] = frame
        return name

    def expand_all(self, elements, context, where=""):
        result = []
        index = 0
        while index < len(elements):
            element = elements[index]
            end = index + 1
            while end < len(elements) and elements[end].tag == "else":
                end += 1
            # A mistake inside a component is nearly always one of its use, so that is the place reported.
            here = context.call.where if context.call else element.where or where
            try:
                if element.tag == "let":
                    for name, text in element.attrs.items():
                        context = context.bind({name: to_value(interpolate(text, context.scope))})
                else:
                    result += self._chain(elements[index:end], context, here)
            except ValueError as error:
                raise AssetError(here, f"<{element.tag}> {error}") from None
            index = end
        return result

    def _chain(self, chain, context, where):
        """An element with the <else> elements that follow it."""
        if not chain:
            return []
        element, *rest = chain
        condition = element.attrs.get("test" if element.tag == "if" else "if")
        if condition is None:
            if rest or element.tag == "if":
                raise ValueError("has no condition")
            return self._expand(element, context, where)
        condition = condition if element.computed else interpolate(condition, context.scope)
        if condition in ("false", ""):
            return self._chain(rest, context, where)
        when_true = self._expand(element, context, where)
        if condition == "true":
            return when_true
        return _placed(conditions.branch(condition, when_true, self._chain(rest, context, where)), where)

    def _expand(self, element, context, where):
        tag, children = element.tag, element.children
        if tag in ("if", "else"):
            return self.expand_all(children, context, where)
        attrs = {name: text for name, text in self._attributes(element, context).items() if name not in ("if", "slot")}
        if tag in self.defines:
            return self._call(Element(tag, attrs, children), context, where)
        if tag in ("test", "values"):
            return [Element(tag, attrs, where=where)]

        attrs = {name: text for name, text in attrs.items() if text != ""}
        if tag in _STRUCTURE:
            return _STRUCTURE[tag](self, attrs, children, context, where)
        if tag in COMPONENTS:
            return self.expand_all([COMPONENTS[tag](self, attrs, children, context)], context, where)
        if tag not in self.schema:
            raise ValueError("is no known element or component")
        return [self._plain(tag, attrs, children, context, where)]

    def _attributes(self, element, context):
        if element.computed:
            return element.attrs
        scope = context.scope | {"frame": self._whole_frame}
        return {name: interpolate(text, scope) for name, text in element.attrs.items()}

    def _whole_frame(self, *arguments):
        return whole_frame(self, *arguments)

    def _plain(self, tag, attrs, children, context, where):
        sizing = self.schema[tag].sizing
        if sizing != "none":
            box = geometry.take_box(attrs, context, _DEFAULT_SIZES[sizing], _DEFAULT_SIZES[sizing])
            attrs |= {name: str(value) for name, value in zip(("x", "y", "width", "height"), box) if value != 0}
            context = context.resized(box.w, box.h)._replace(in_menu=tag in _MENUS)
            if "itemWidth" in attrs and "itemHeight" in attrs:
                context = context.resized(to_value(attrs["itemWidth"]), to_value(attrs["itemHeight"]))
        return Element(tag, attrs, self.expand_all(children, context, where), where)

    def _call(self, use, context, where):
        define = self.defines[use.tag]
        if context.depth > _MAX_DEPTH:
            raise ValueError("uses itself without end")
        parameters = {name: text for name, text in define.attrs.items() if name != "name"}
        inner = context._replace(scope={}, call=Call(use, context, where), depth=context.depth + 1)
        inner = inner.resized(context.width, context.height)
        for name, default in parameters.items():
            text = use.attrs[name] if name in use.attrs else interpolate(default, inner.scope)
            if text == REQUIRED and name not in use.attrs:
                raise ValueError(f"needs {name}")
            inner = inner.bind({name: to_value(text)})
        inner = inner.bind({"hasChildren": bool(use.children)})
        if use.children and not any(element.tag == "slot" for element in define.walk()):
            raise ValueError("takes no children")

        body = define.children
        passed_on = {name: text for name, text in use.attrs.items() if name not in parameters and text != ""}
        if passed_on:
            if len(body) != 1:
                raise ValueError(f"has no attribute {next(iter(passed_on))}")
            for name in geometry.PLACEMENT & passed_on.keys():
                passed_on[name] = geometry.in_scope(passed_on[name], context.scope)
            attrs = geometry.override_placement(self._attributes(body[0], inner), passed_on)
            body = [Element(body[0].tag, attrs, body[0].children, computed=True)]
        return self.expand_all(body, inner, where)

    def _slot(self, attrs, children, context, where):
        if not context.call:
            raise ValueError("belongs inside a <define>")
        use, caller, use_where = context.call
        content = [child for child in use.children if child.attrs.get("slot") == attrs.get("name")]
        if not content:
            return self.expand_all(children, context, where)
        outer = context._replace(scope=caller.scope, call=caller.call).resized(context.width, context.height)
        return self.expand_all(content, outer, use_where)

    def _for(self, attrs, children, context, where):
        columns = [to_sequence(text) for text in attrs.values()]
        if len({len(column) for column in columns}) != 1:
            raise ValueError("needs lists of one length")
        result = []
        for index, values in enumerate(zip(*columns)):
            result += self.expand_all(children, context.bind({"index": index, **dict(zip(attrs, values))}), where)
        return result

    def _switch(self, attrs, children, context, where):
        branches = self.expand_all(children, context, where)
        if attrs.keys() != {"on"} or any(each.tag not in ("csCase", "csDefault") for each in branches):
            raise ValueError('takes on="$key" and holds only <case> and <default>')
        cases = [(each.attrs["value"], each.children) for each in branches if each.tag == "csCase"]
        default = [child for each in branches if each.tag == "csDefault" for child in each.children]
        return _placed([conditions.switch(attrs["on"], cases, default)], where)

    def _case(self, attrs, children, context, where):
        if attrs.keys() != {"is"}:
            raise ValueError('takes is="VALUE"')
        return [Element("csCase", {"value": attrs["is"]}, self.expand_all(children, context, where), where)]

    def _default(self, attrs, children, context, where):
        return [Element("csDefault", attrs, self.expand_all(children, context, where), where)]

    def _with(self, attrs, children, context, where):
        if attrs.keys() - {"priority", "inList"}:
            raise ValueError("takes priority and inList")
        in_list = context.in_list or attrs.get("inList") == "true"
        context = context._replace(priority=attrs.get("priority", context.priority), in_list=in_list)
        return self.expand_all(children, context, where)


_STRUCTURE = {
    "slot": Expander._slot,
    "for": Expander._for,
    "switch": Expander._switch,
    "case": Expander._case,
    "default": Expander._default,
    "with": Expander._with,
}
RESERVED = {*_STRUCTURE, *COMPONENTS, "if", "else", "let", "test", "values", "define"}


def _placed(elements, where):
    """Gives the control elements just made the place of their condition."""
    for element in elements:
        if not element.where:
            element.where = where
            _placed(element.children, where)
    return elements
