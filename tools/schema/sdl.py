"""Reads the part of the GraphQL schema language that server/schema.graphql uses."""

import re
from dataclasses import dataclass, field

TOKEN = re.compile(r'#.*|("[^"\n]*"|\w+|\S)')


class SchemaError(Exception):
    pass


@dataclass
class Field:
    """A field of an object or input type, or an argument of such a field."""

    name: str
    doc: str
    type: str = ""  # For a list, the type of its items.
    is_list: bool = False
    required: bool = False
    arguments: list = field(default_factory=list)
    directives: set = field(default_factory=set)


@dataclass
class Definition:
    kind: str  # "type", "input", "enum" or "scalar".
    name: str
    doc: str
    directives: set
    members: list  # Fields, or the wire texts of an enumeration.
    operation: str = ""  # "query", "mutation" or "subscription" for a root type.


class Parser:
    def __init__(self, text):
        lines = enumerate(text.splitlines(), 1)
        self.tokens = [(token, number) for number, line in lines for token in TOKEN.findall(line) if token]
        self.tokens = [entry for entry in reversed(self.tokens) if entry[0] != ","]
        self.line = 1
        self.known_directives = set()

    def fail(self, message):
        raise SchemaError(f"line {self.line}: {message}")

    def peek(self):
        return self.tokens[-1][0] if self.tokens else ""

    def take(self):
        if not self.tokens:
            self.fail("unexpected end")
        token, self.line = self.tokens.pop()
        return token

    def accept(self, token):
        return self.peek() == token and bool(self.take())

    def expect(self, token):
        if (found := self.take()) != token:
            self.fail(f"expected {token}, found {found}")

    def name(self):
        if not (token := self.take()).isidentifier():
            self.fail(f"expected a name, found {token}")
        return token

    def doc(self):
        return self.take().strip('"') if self.peek().startswith('"') else ""

    def block(self, opening, closing, read_item):
        items = []
        if self.accept(opening):
            while not self.accept(closing):
                items.append(read_item())
        return items

    def directives(self):
        names = set()
        while self.accept("@"):
            names.add(self.name())
        if unknown := names - self.known_directives:
            self.fail(f"unknown directive @{unknown.pop()}")
        return names

    def field(self):
        result = Field(doc=self.doc(), name=self.name())
        result.arguments = sorted(self.block("(", ")", self.field), key=lambda argument: argument.name)
        self.expect(":")
        result.is_list = self.accept("[")
        result.type = self.name()
        if result.is_list:
            self.expect("]")
        result.required = self.accept("!")
        result.directives = self.directives()
        return result

    def directive_declaration(self):
        self.expect("@")
        self.known_directives.add(self.name())
        self.expect("on")
        self.name()
        while self.accept("|"):
            self.name()

    def definition(self, kind, doc):
        name, directives = self.name(), self.directives()
        members = self.block("{", "}", self.name if kind == "enum" else self.field)
        return Definition(kind, name, doc, directives, members)


def parse(text):
    """The schema's definitions by name, with their fields and arguments in the order of a request."""
    parser = Parser(text)
    definitions, operations = {}, {}
    while parser.peek():
        doc, keyword = parser.doc(), parser.name()
        if keyword == "schema":
            operations = {root.type: root.name for root in parser.block("{", "}", parser.field)}
        elif keyword == "directive":
            parser.directive_declaration()
        elif keyword in ("type", "input", "enum", "scalar"):
            definition = parser.definition(keyword, doc)
            definitions[definition.name] = definition
        else:
            parser.fail(f"cannot read a definition that begins with {keyword}")

    for definition in definitions.values():
        definition.operation = operations.get(definition.name, "")
        if definition.kind != "enum" and not definition.operation:
            definition.members.sort(key=lambda member: member.name)
    return definitions
