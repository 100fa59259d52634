#!/usr/bin/env python3
"""Checks that every project include runs downwards.

Reads each `#include "..."` in the shipped code (engine, framework, data,
services, gameplay, ui, scenes, app) and prints one line per include that runs
against the allowed directions, naming the file, its line and the include.
Exits 1 when it found any.

The layers, bottom to top:
    engine < framework < data < {services, gameplay, ui} < scenes < app
A file may include its own layer and the layers below; services, gameplay and
ui may include one another. tests/ and bench/ may include anything.

Headers under a `detail/` folder belong to the folder that holds it: only
files below that folder include them.

Each folder's library (racer_add_module in its layer's CMakeLists.txt) must
name, in its DEPENDS, the library of every other folder it includes.

Inside engine/, bottom to top:
    base < core < modules (one folder each) < runtime
A module may include base, core and other modules, as long as the modules'
includes form no cycle. engine/testing (the fakes for tests and
benchmarks) may include any engine folder; only tests and bench include it.
"""

import argparse
import os
import re
import sys

SHIPPED = ["engine", "framework", "data", "services", "gameplay", "ui", "scenes", "app"]
ANYWHERE = ["tests", "bench"]
LAYER_RANK = {"engine": 0, "framework": 1, "data": 2, "services": 3, "gameplay": 3, "ui": 3, "scenes": 4, "app": 5}
ENGINE_BOTTOM = {"base": 0, "core": 1}
ENGINE_TOP = "runtime"
ENGINE_TESTING = "testing"
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def engine_rank(module):
    """0 base, 1 core, 2 any module, 3 runtime."""
    if module in ENGINE_BOTTOM:
        return ENGINE_BOTTOM[module]
    return 3 if module == ENGINE_TOP else 2


def top_folder(path):
    return path.split("/", 1)[0]


def engine_module(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else None


def resolve(root, source, included):
    """The include as a path from the root: project includes are written from
    the root; anything else is taken relative to the including file."""
    if top_folder(included) in LAYER_RANK or top_folder(included) in ANYWHERE:
        return included
    local = os.path.normpath(os.path.join(os.path.dirname(source), included))
    if os.path.exists(os.path.join(root, local)):
        return local.replace(os.sep, "/")
    return None  # a library header written with quotes: not ours to check


def layer_violation(source, target):
    src_top, dst_top = top_folder(source), top_folder(target)
    if dst_top in ANYWHERE:
        return "shipped code includes %s/" % dst_top
    if dst_top not in LAYER_RANK or src_top == dst_top:
        return None
    if LAYER_RANK[dst_top] > LAYER_RANK[src_top]:
        return "%s/ is above %s/" % (dst_top, src_top)
    return None


def engine_violation(source, target):
    if top_folder(source) != "engine" or top_folder(target) != "engine":
        return None
    src, dst = engine_module(source), engine_module(target)
    if src is None or dst is None or src == dst:
        return None
    if dst == ENGINE_TESTING:
        return "engine/testing is for tests and benchmarks only"
    if src == ENGINE_TESTING:
        return None
    if engine_rank(dst) > engine_rank(src):
        return "engine/%s is above engine/%s" % (dst, src)
    return None  # downwards, or module to module (checked for cycles afterwards)


def owner(path):
    """The folder a `detail/` header belongs to: the path up to `detail/`."""
    return path[:path.index("/detail/")] if "/detail/" in path else None


def detail_violation(source, target):
    if top_folder(source) in ANYWHERE or owner(target) is None:
        return None
    folder = owner(target)
    if source.startswith(folder + "/"):
        return None
    return "%s/detail is internal to %s" % (folder, folder)


def testing_violation(source, target):
    if top_folder(source) == "engine" or top_folder(source) in ANYWHERE:
        return None
    if target.startswith("engine/%s/" % ENGINE_TESTING):
        return "engine/testing is for tests and benchmarks only"
    return None


def find_cycle(edges):
    """One cycle of the module graph as a list of modules, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


MODULE_CALL = re.compile(r"racer_add_module\(([^)]*)\)", re.S)
LAYER_CALL = re.compile(r"racer_add_layer\(\s*(\w+)\s*\)")


class Libraries:
    """The libraries the CMake files declare with racer_add_module: which
    folder each holds and what it names in DEPENDS. An include from one
    library's folder into another's must be among what the first names,
    directly or through what those name (a layer's aggregate names all of its
    libraries)."""

    def __init__(self, root):
        self.folders = {}   # library -> (folder, flat)
        self.depends = {}   # library -> names in DEPENDS
        self.flags = {}     # library -> FLAT, TESTING
        self.listed_in = {}  # library -> the CMake file that declares it
        self.layers = {}    # aggregate -> its libraries
        for folder in SHIPPED:
            path = os.path.join(root, folder, "CMakeLists.txt")
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                text = re.sub(r"#[^\n]*", "", f.read())
            for call in MODULE_CALL.finditer(text):
                self.add(call.group(1).split(), folder + "/CMakeLists.txt")
            for layer in LAYER_CALL.finditer(text):
                name = layer.group(1)
                self.layers[name] = [m for m in self.folders if self.layer_of(m) == name and
                                     "TESTING" not in self.flags[m]]

    def add(self, words, listed_in):
        name, folder, rest = words[0], words[1], words[2:]
        flags, depends, section = [], [], None
        for word in rest:
            if word in ("DEPENDS", "LIBS"):
                section = word
            elif section == "DEPENDS":
                depends.append(word)
            elif section is None:
                flags.append(word)
        self.folders[name] = (folder, "FLAT" in flags)
        self.depends[name] = depends
        self.flags[name] = flags
        self.listed_in[name] = listed_in

    def layer_of(self, name):
        return self.folders[name][0].split("/", 1)[0]

    def of(self, path):
        """The library whose folder holds `path`, or None."""
        best = None
        directory = os.path.dirname(path)
        for name, (folder, flat) in self.folders.items():
            inside = directory == folder if flat else (directory + "/").startswith(folder + "/")
            if inside and (best is None or len(folder) > len(self.folders[best][0])):
                best = name
        return best

    def reach(self, name):
        """Every library `name` links, through DEPENDS and aggregates."""
        seen, todo = set(), list(self.depends.get(name, ()))
        while todo:
            item = todo.pop()
            if item in seen:
                continue
            seen.add(item)
            todo.extend(self.layers.get(item, ()))
            todo.extend(self.depends.get(item, ()))
        return seen


def undeclared(libraries, source, target):
    src, dst = libraries.of(source), libraries.of(target)
    if src is None or dst is None or src == dst or dst in libraries.reach(src):
        return None
    return "%s does not name %s in DEPENDS (%s)" % (src, dst, libraries.listed_in[src])


def sources(root):
    for folder in SHIPPED:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def check(root):
    """Returns the list of problems found, each a printable line."""
    problems = []
    libraries = Libraries(root)
    module_edges = {}
    module_witness = {}
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1))
                if target is None:
                    continue
                why = layer_violation(source, target) or detail_violation(source, target) or \
                    testing_violation(source, target) or engine_violation(source, target) or \
                    undeclared(libraries, source, target)
                if why:
                    problems.append('%s:%d: includes "%s": %s' % (source, number, match.group(1), why))
                    continue
                if top_folder(source) == "engine" and top_folder(target) == "engine":
                    src, dst = engine_module(source), engine_module(target)
                    if src and dst and src != dst and engine_rank(src) == 2 and engine_rank(dst) == 2:
                        module_edges.setdefault(src, set()).add(dst)
                        module_witness.setdefault((src, dst), "%s:%d" % (source, number))
    cycle = find_cycle(module_edges)
    if cycle:
        steps = ["engine/%s -> engine/%s (%s)" % (a, b, module_witness[(a, b)]) for a, b in zip(cycle, cycle[1:])]
        problems.append("engine modules include each other in a cycle: " + "; ".join(steps))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the project's root folder (default: the parent of tools/)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print("%d include(s) run against the layers" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
