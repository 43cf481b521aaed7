"""The pieces that generated C++ is put together from."""

from dataclasses import dataclass, field

NAMESPACE = "Lobby::Model::Generated"
NOTICE = "// Generated from server/schema.graphql. Do not edit."


@dataclass
class Unit:
    """One generated class: its header, and the bodies that go into its family's source file."""

    name: str
    includes: list
    declaration: list
    bodies: list = field(default_factory=list)
    body_includes: list = field(default_factory=list)
    epilogue: list = field(default_factory=list)  # Lines of the header that follow its namespace.


def upper_first(name):
    return name[0].upper() + name[1:]


def header_of(class_name):
    return f"server/model/{class_name}.h"


def comment(text):
    return [f"/// {text}"] if text else []


def indent(lines):
    return [f"    {line}" if line else "" for line in lines]


def braces(opening, lines, closing="}"):
    return [f"{opening} {{", *indent(lines), closing, ""]


def class_lines(head, public, hidden=(), access="private"):
    rest = ["", f"{access}:", *indent(hidden)] if hidden else []
    return [f"class {head} {{", "public:", *indent(public), *rest, "};", ""]


def source_text(includes, lines, preamble=()):
    paths = [path if path.startswith("<") else f'"{path}"' for path in sorted(set(includes))]
    directives = [f"#include {path}" for path in paths]
    body = [f"namespace {NAMESPACE} {{", "", *lines, f"}}  // namespace {NAMESPACE}"]
    return "\n".join([NOTICE, *preamble, "", *directives, "", *body, ""])


def header_text(unit):
    return "\n".join([source_text(unit.includes, unit.declaration, preamble=["#pragma once"]), *unit.epilogue])
