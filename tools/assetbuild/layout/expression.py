"""Build-time expressions. Problems are ValueErrors, to which the expander adds the place."""

import functools
import re

from .source import to_text

# ${key} and @{style} belong to the game, which resolves them when it builds the view.
_BRACES = re.compile(r"(?<![$@])\{([^{}]+)\}")
_NUMBER = re.compile(r"-?(0|[1-9]\d*)(\.\d*[1-9])?")
_GLOBALS = {"__builtins__": {}, "true": True, "false": False} | {
    function.__name__: function for function in (abs, int, len, max, min, round, str)
}


def to_value(text):
    if text in ("true", "false"):
        return text == "true"
    if _NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    return text


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "<layout>", "eval")


def evaluate(expression, scope):
    try:
        return eval(_compile(expression), _GLOBALS, scope)
    except (SyntaxError, NameError, TypeError, LookupError, ArithmeticError, AttributeError) as error:
        raise ValueError(f'cannot work out "{expression}": {error}') from None


def interpolate(text, scope):
    return _BRACES.sub(lambda match: to_text(evaluate(match[1], scope)), text) if "{" in text else text


def to_sequence(text):
    """The values of a loop: "1..5" or "a, b, c"."""
    bounds = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", text)
    if bounds:
        return list(range(int(bounds[1]), int(bounds[2]) + 1))
    return [to_value(item.strip()) for item in text.split(",")]
