"""Holds the sources to the layer table of CMakeLists.txt, keeps third-party headers inside the engine, and finds
headers that include each other, however far round, and folders beside one another that do."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.MULTILINE)
LIBRARY = re.compile(r"SDL|epoxy/|bt[A-Z]|Bullet|LinearMath/|ft2build|freetype/|unicode/|AL/|curl/|openssl/|pcre2"
                     r"|spdlog/|imgui|stb|boost/(beast|asio)")
LAYERS_WITH_LIBRARIES = {"engine", "platform"}
# The folders of one game are pieces that act on each other both ways, inside one library: the jets wear down the
# stones that a wave launches, and a course's objects ask the course where they stand. Their rings stay.
KEPT_FOLDER_RINGS = [{"minigames/trommel/chunks", "minigames/trommel/nozzle", "minigames/trommel/stones"},
                     {"minigames/tray/course", "minigames/tray/objects"}]


def read_layers(table):
    """Each layer with all the layers that it may include."""
    reach = {}
    for layer, *uses in map(str.split, table.read_text().splitlines()):
        reach[layer] = {layer}.union(*(reach[used] for used in uses))
    return reach


def layer_of(path, layers):
    return max((layer for layer in layers if path.startswith(layer + "/")), key=len, default=None)


def faults_in(path, reach):
    layer = layer_of(path, reach)
    for bracket, header in INCLUDE.findall((ROOT / path).read_text()):
        if bracket == "<":
            if LIBRARY.match(header) and layer not in LAYERS_WITH_LIBRARIES:
                yield f"{path}: <{header}> belongs behind an interface of the engine"
        elif layer_of(header, reach) not in reach[layer] and (ROOT / header).exists():  # Others are generated.
            yield f'{path}: {layer}/ may not include "{header}"'


def cycles_in(sources):
    """Each ring of headers that include one another, as the path from its first header back to it."""
    includes = {path: [header for _, header in INCLUDE.findall((ROOT / path).read_text()) if header in sources]
                for path in sources}
    done, on_path = set(), []

    def visit(path):
        if path in on_path:
            yield on_path[on_path.index(path):] + [path]
            return
        if path in done:
            return
        on_path.append(path)
        for header in includes[path]:
            yield from visit(header)
        on_path.pop()
        done.add(path)

    for path in sorted(sources):
        for ring in visit(path):
            yield "headers include each other: " + " -> ".join(ring)


def folder_cycles_in(sources):
    """Each ring of folders, none inside another, whose files include headers of the next, with an include behind
    each step. A folder and its subfolders are an interface above and its parts below, and may include each other."""
    behind = {}
    for path in sorted(sources):
        folder = str(Path(path).parent)
        for _, header in INCLUDE.findall((ROOT / path).read_text()):
            other = str(Path(header).parent)
            if header in sources and not (folder + "/").startswith(other + "/") and not other.startswith(folder + "/"):
                behind.setdefault((folder, other), f"{path} includes {header}")
    edges = {}
    for folder, other in behind:
        edges.setdefault(folder, set()).add(other)

    def reach_from(folder):
        seen, todo = set(), [folder]
        while todo:
            for other in edges.get(todo.pop(), ()):
                if other not in seen:
                    seen.add(other)
                    todo.append(other)
        return seen

    reach = {folder: reach_from(folder) for folder in edges}
    rings = {frozenset(other for other in reach[folder] if folder in reach.get(other, ())) for folder in edges
             if folder in reach[folder]}
    for ring in sorted(map(sorted, rings)):
        if not any(kept.issuperset(ring) for kept in KEPT_FOLDER_RINGS):
            steps = [because for (folder, other), because in sorted(behind.items()) if {folder, other} <= set(ring)]
            yield "folders include each other: " + ", ".join(ring) + "\n    " + "\n    ".join(steps)


def main():
    reach = read_layers(Path(sys.argv[1]))
    sources = {str(path.relative_to(ROOT)) for layer in reach for path in (ROOT / layer).rglob("*")
               if path.suffix in (".h", ".cpp")}
    faults = [fault for path in sorted(sources) for fault in faults_in(path, reach)]
    faults += cycles_in(sources)
    faults += folder_cycles_in(sources)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
