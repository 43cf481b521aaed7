#!/usr/bin/env python3
"""Usage: generate.py SCHEMA FOLDER

Writes the C++ classes of a GraphQL schema into FOLDER: one header per class, and one source file per family.
A file whose text has not changed is left alone, so that nothing is compiled again.
"""

import sys
from pathlib import Path

import cpp
import families
import sdl


def generate(definitions):
    """The generated files, by name."""
    objects, inputs, enums = ([d for d in definitions.values() if d.kind == kind] for kind in ("type", "input", "enum"))
    rules = families.Families(definitions)
    sources = {
        "Records": [rules.record(d) for d in objects],
        "InputObjects": [rules.input_object(d) for d in inputs],
        "QueryBuilders": [rules.builder(d) for d in objects],
        "Wrappers": [rules.wrapper(d) for d in objects if d.operation not in ("query", "mutation")],
    }

    files = {}
    for unit in [families.enumerations(enums), families.names(objects, inputs), *sum(sources.values(), [])]:
        files[f"{unit.name}.h"] = cpp.header_text(unit)
    for name, units in sources.items():
        includes = [path for unit in units for path in (cpp.header_of(unit.name), *unit.body_includes)]
        files[f"{name}.cpp"] = cpp.source_text(includes, [line for unit in units for line in unit.bodies])
    return files


def update(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.iterdir():
        if path.name not in files:
            path.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.exists() or path.read_text("utf-8") != text:
            path.write_text(text, "utf-8")


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    schema, folder = map(Path, arguments)
    try:
        update(folder, generate(sdl.parse(schema.read_text("utf-8"))))
    except sdl.SchemaError as error:
        sys.exit(f"{schema}: {error}")


if __name__ == "__main__":
    main(sys.argv[1:])
