#!/usr/bin/env python3
"""The folder rule: every #include "..." of a project header in src/ is one that the Folders table
of docs/architecture.md allows.

A row of the table whose first cell is a path under src/ (a folder ending in "/", or a file) is a
room; its "may include" cell lists, in backticks, the rooms (or single headers) its files may
include, written from src/ as the includes are. A file belongs to the longest room that holds it,
so src/modes/dictation/ is a room of its own beside src/modes/. A file may always include its own
room. An include names a project header when the file exists under src/ (generated headers such
as build_paths.h and moc's output do not). Besides the includes, the table itself is checked: each
entry of a "may include" cell is a room or header that exists, and is used by at least one include
of the room, so that the table says what the code does and a tie that went is taken out of it.

Run: python3 tests/docs/folder_rule_test.py [source folder]
"""

import os
import re
import sys
import tempfile
import unittest

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CODE = re.compile(r"`([^`]+)`")


def read_rooms(guide_text):
    """The rooms of the Folders table: {room: [allowed entry, ...]}, rooms written from src/."""
    rooms = {}
    in_table = False
    for line in guide_text.splitlines():
        if line.startswith("## "):
            in_table = line.strip() == "## Folders"
            continue
        if not in_table or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 3:
            continue
        first = CODE.fullmatch(cells[0])
        if not first or not first.group(1).startswith("src/"):
            continue
        room = first.group(1)[len("src/"):]
        rooms[room] = CODE.findall(cells[-1])
    return rooms


def room_of(path, rooms):
    """The longest room that holds `path` (written from src/), or None."""
    best = None
    for room in rooms:
        if path == room or (room.endswith("/") and path.startswith(room)):
            if best is None or len(room) > len(best):
                best = room
    return best


def allows(entry, path, rooms):
    """Whether the allowed `entry` covers the header `path`: the header itself, or a folder that
    holds it with no room of its own in between."""
    if entry == path:
        return True
    if not entry.endswith("/") or not path.startswith(entry):
        return False
    return len(room_of(path, rooms) or "") <= len(entry)


def project_includes(src_dir):
    """(file, line number, included header) for every include of a header that exists in src/."""
    for folder, _, names in os.walk(src_dir):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            path = os.path.relpath(full, src_dir).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as source:
                for number, text in enumerate(source, 1):
                    match = INCLUDE.match(text)
                    if match and os.path.isfile(os.path.join(src_dir, match.group(1))):
                        yield path, number, match.group(1)


def check(src_dir, guide_text):
    """The faults of the tree against the table, one line each, naming file and line."""
    rooms = read_rooms(guide_text)
    if not rooms:
        return ["docs/architecture.md: no Folders table with rooms under src/"]
    faults = []
    for room, entries in rooms.items():
        if not os.path.exists(os.path.join(src_dir, room)):
            faults.append(f"docs/architecture.md: the room src/{room} does not exist")
        for entry in entries:
            if not os.path.exists(os.path.join(src_dir, entry)):
                faults.append(f"docs/architecture.md: src/{room} may include `{entry}`, which is no folder or file of src/")
    used = set()
    for path, number, header in project_includes(src_dir):
        room = room_of(path, rooms)
        if room is None:
            faults.append(f"src/{path}:{number}: the file is in no room of the Folders table")
            continue
        if room_of(header, rooms) == room:
            continue
        entry = next((e for e in rooms[room] if allows(e, header, rooms)), None)
        if entry is None:
            target = room_of(header, rooms) or header
            faults.append(f"src/{path}:{number}: #include \"{header}\": src/{room} may not include {target}")
        else:
            used.add((room, entry))
    for room, entries in rooms.items():
        for entry in entries:
            if (room, entry) not in used and os.path.exists(os.path.join(src_dir, entry)):
                faults.append(f"docs/architecture.md: src/{room} may include `{entry}`, but no file of it does")
    return faults


class FolderRuleOnFixture(unittest.TestCase):
    """The check itself, on a small tree of three rooms."""

    GUIDE = "\n".join([
        "# guide", "", "## Folders", "",
        "| room | what | may include |",
        "|---|---|---|",
        "| `src/base/` | the ground | Qt only |",
        "| `src/top/` | above it | `base/` |",
        "| `src/top/inner/` | a room inside a room | `top/`, `base/` |",
        "| `src/main.cpp` | the program | `top/` |",
        "| `data/` | not code | (Python) |",
        "", "## Next", "| `src/base/` | a table elsewhere | `top/` |",
    ])

    def write(self, files):
        root = tempfile.mkdtemp(prefix="folder_rule_")
        self.addCleanup(lambda: __import__("shutil").rmtree(root))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return root

    def test_reads_the_rooms_of_the_folders_table_only(self):
        self.assertEqual(read_rooms(self.GUIDE), {
            "base/": [], "top/": ["base/"], "top/inner/": ["top/", "base/"], "main.cpp": ["top/"]})

    def test_faults_name_file_and_line(self):
        cases = [
            # (what, files, faults)
            ("allowed ties and the own room pass",
             {"base/a.h": "", "base/a.cpp": '#include "base/a.h"\n',
              "top/t.h": '#include "base/a.h"\n', "top/inner/i.h": '#include "top/t.h"\n#include "base/a.h"\n',
              "main.cpp": '#include "top/t.h"\n#include <QString>\n#include "build_paths.h"\n'},
             []),
            ("an include back down the table",
             {"base/a.h": "", "top/t.h": '#include "base/a.h"\n', "top/inner/i.h": '#include "top/t.h"\n#include "base/a.h"\n',
              "main.cpp": '#include "top/t.h"\n', "base/b.cpp": '// uses the top\n\n#include "top/t.h"\n'},
             ['src/base/b.cpp:3: #include "top/t.h": src/base/ may not include top/']),
            ("a room inside a room is not part of its parent's entry",
             {"base/a.h": "", "top/t.h": '#include "base/a.h"\n#include "top/inner/i.h"\n',
              "top/inner/i.h": '#include "top/t.h"\n#include "base/a.h"\n', "main.cpp": '#include "top/t.h"\n'},
             ['src/top/t.h:2: #include "top/inner/i.h": src/top/ may not include top/inner/']),
            ("a file in no room",
             {"base/a.h": "", "top/t.h": '#include "base/a.h"\n', "top/inner/i.h": '#include "top/t.h"\n#include "base/a.h"\n',
              "main.cpp": '#include "top/t.h"\n', "other/o.cpp": '#include "base/a.h"\n'},
             ["src/other/o.cpp:1: the file is in no room of the Folders table"]),
            ("an allowed tie that no include uses",
             {"base/a.h": "", "top/t.h": '#include "base/a.h"\n', "top/inner/i.h": '#include "top/t.h"\n',
              "main.cpp": '#include "top/t.h"\n'},
             ["docs/architecture.md: src/top/inner/ may include `base/`, but no file of it does"]),
        ]
        for what, files, faults in cases:
            with self.subTest(what):
                self.assertEqual(check(self.write(files), self.GUIDE), faults)

    def test_an_entry_that_names_nothing(self):
        root = self.write({"base/a.h": "", "top/t.h": '#include "base/a.h"\n', "main.cpp": '#include "top/t.h"\n',
                           "top/inner/i.h": '#include "top/t.h"\n#include "base/a.h"\n'})
        guide = self.GUIDE.replace("| `src/main.cpp` | the program | `top/` |",
                                   "| `src/main.cpp` | the program | `top/`, `tpo/` |")
        self.assertEqual(check(root, guide), [
            "docs/architecture.md: src/main.cpp may include `tpo/`, which is no folder or file of src/"])


class FolderRuleOnTree(unittest.TestCase):
    """The program's own tree keeps the guide's Folders table."""

    def test_every_include_is_allowed_by_the_folders_table(self):
        with open(os.path.join(SOURCE_DIR, "docs", "architecture.md"), encoding="utf-8") as guide:
            faults = check(os.path.join(SOURCE_DIR, "src"), guide.read())
        self.assertEqual(faults, [], "\n" + "\n".join(faults))


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        SOURCE_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
