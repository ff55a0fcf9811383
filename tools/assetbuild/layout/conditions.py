"""Conditions that the game decides, written as its control elements."""

import re

from .source import make

_COMPARISON = re.compile(r"(\$\w+)\s*(==|!=)\s*(.+)")
_FLAG = re.compile(r"(!?)(\$\w+)")
_INTEGER = re.compile(r"-?\d+|\$\w+")


def branch(condition, when_true, when_false):
    """The elements that build one of two lists of finished elements."""
    if " or " in condition:
        first, rest = condition.split(" or ", 1)
        return branch(first, when_true, branch(rest, when_true, when_false))
    if " and " in condition:
        first, rest = condition.split(" and ", 1)
        return branch(first, branch(rest, when_true, when_false), when_false)

    if match := _FLAG.fullmatch(condition.strip()):
        tag, key, value, negated = "csBoolEquals", match[2], "true", bool(match[1])
    elif match := _COMPARISON.fullmatch(condition.strip()):
        tag = "csEquals" if _INTEGER.fullmatch(match[3]) else "csStrEquals"
        key, value, negated = match[1], match[3].strip("'"), match[2] == "!="
    else:
        raise ValueError(f'"{condition}" is no condition; write $flag, !$flag, $number == 3 or $text != WORD')
    if negated:
        when_true, when_false = when_false, when_true
    cases = (make(name, {}, *body) for name, body in (("csTrue", when_true), ("csFalse", when_false)) if body)
    return [make(tag, {"lvalue": key, "rvalue": value}, *cases)]


def switch(key, cases, default):
    """`cases` pairs "A|B" with finished elements. The default goes last, where it cannot shadow a case."""
    flat = [(value.strip(), body) for values, body in cases for value in values.split("|")]
    tag = "csSwitch" if all(_INTEGER.fullmatch(value) for value, _ in flat) else "csStrSwitch"
    branches = [make("csCase", {"value": value.strip("'")}, *body) for value, body in flat]
    return make(tag, {"value": key}, *branches, make("csDefault", {}, *default) if default else None)
