#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The core's layers, lowest first: platform, text, session, climate, model, engine, dialogs, app.
Above them the classic edition's core (classic/core), then the windows (gui, classic/gui) and
the tools. The core, the classic core and the tools include no Qt and no window; only the
classic windows and the tools include the classic core; nothing includes a tool but itself; only core/platform includes the operating
system's own headers.

Every include is resolved as the compiler would find it (beside the including file, then from
src/ or the tree's root), whether it is written with quotes or angle brackets, relative or not,
so "../app/X.h" and <core/app/X.h> are judged by the file they name.

Usage: layers.py [TREE]  (the repository root by default)
"""
import os
import re
import sys

CORE_LAYERS = ["platform", "text", "session", "climate", "model", "engine", "dialogs", "app"]
ROOTS = ["src", "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|q[a-z0-9_]*\.h)$")
SYSTEM = re.compile(
    r"^(unistd|fcntl|dirent|pwd|grp|termios|pthread|dlfcn|poll|spawn|syslog|signal|sys/[a-z_/]+"
    r"|arpa/[a-z_]+|netinet/[a-z_]+|io|direct|process|conio|share|windows|winbase|windef|winnt"
    r"|winuser|winsock2?|ws2tcpip|shlobj|shellapi|shlwapi|objbase|tchar)\.h$",
    re.IGNORECASE,
)


def area(path):
    """The area of a tree-relative path: ("core", rank) or a name; None outside any layer."""
    parts = path.split("/")
    if parts[0] == "src" and len(parts) > 2:
        if parts[1] == "core" and parts[2] in CORE_LAYERS:
            return ("core", CORE_LAYERS.index(parts[2]))
        if parts[1] == "classic" and parts[2] in ("core", "gui"):
            return ("classic/" + parts[2], None)
        if parts[1] == "gui":
            return ("gui", None)
    if parts[0] == "tools" and len(parts) > 2:
        return ("tools/" + parts[1], None)
    return None


def allowed(own, other):
    """Whether a file of area `own` may include a header of area `other`."""
    if other[0] == "core":
        return own[0] != "core" or other[1] <= own[1]
    if other[0] == "classic/core":
        return own[0] in ("classic/core", "classic/gui") or own[0].startswith("tools/")
    if other[0] == "gui":
        return own[0] in ("gui", "classic/gui")
    if other[0] == "classic/gui":
        return own[0] == "classic/gui"
    return other == own  # a tool's own files


def resolve(tree, file, name):
    """The tree-relative path an include names: the existing file the compiler would find, or
    the spelling from src/ when none exists (so a misspelt upward include is still judged)."""
    here = os.path.dirname(file)
    candidates = [os.path.join(here, name), os.path.join("src", name), name]
    for c in candidates:
        c = os.path.normpath(c)
        if not c.startswith("..") and os.path.isfile(os.path.join(tree, c)):
            return c
    for c in candidates[1:]:
        c = os.path.normpath(c)
        if area(c):
            return c
    return None


def check(tree):
    problems = []
    for root in ROOTS:
        for folder, _, names in sorted(os.walk(os.path.join(tree, root))):
            for n in sorted(names):
                if not n.endswith((".h", ".cpp")):
                    continue
                file = os.path.relpath(os.path.join(folder, n), tree)
                own = area(file)
                if own is None:
                    continue
                with open(os.path.join(tree, file), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            problems += judge(tree, file, number, own, m.group(1), m.group(2))
    return problems


def judge(tree, file, number, own, bracket, name):
    where = f"{file}:{number}: "
    headless = own[0] in ("core", "classic/core") or own[0].startswith("tools/")
    if bracket == "<" and QT.match(name):
        return [where + f"includes Qt <{name}> in code that runs without windows"] if headless else []
    if bracket == "<" and SYSTEM.match(name):
        if own == ("core", 0):
            return []
        return [where + f"includes the operating-system header <{name}> outside src/core/platform"]
    target = resolve(tree, file, name)
    other = area(target) if target else None
    if other is None or allowed(own, other):
        return []
    return [where + f"includes {target} from a layer above or beside its own"]


def main():
    tree = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(tree)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print("layers point one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
