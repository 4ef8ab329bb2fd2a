#!/usr/bin/env python3
"""The names of the architecture guide: every backticked name of docs/architecture.md is one the
code has, so a reader who looks it up finds it.

What a backticked span is decides where it is looked up:
- a path (it has a "/", or it ends in a file name extension): a file or folder of the tree whose
  path ends with it; "<area>" and "*" stand for any part of a name; a path from the top of the
  tree (src/..., tests/...) is checked so even where the text gives it without backticks;
- a program-folder path written with "\\" (`SETTING\\word.rtf`): a string of src/ or tools/;
- a compiler or linker option (`-O2`, `--no-undefined`) or a setting (`CI=true`, `-DNAME=ON`):
  the name in the build files (the CMake files, setup.sh, .ci/run) or the code;
- code (`app.library().LoadData()`, `Form1::Timer25Slot`): each of its names in the code of src/,
  with comments and strings left out, or in the build files and the shared test and bench code
  (tests/support/, bench/support/), which the guide's sections on builds and tests describe;
  `A::B` asks for B in a file that names A too;
- anything else (text the program shows or reads, `video: yes`, `"*"`) is no name and is passed.
KNOWN_ELSEWHERE lists the few names the guide gives from outside the tree.

Run: python3 tests/docs/guide_names_test.py [source folder]
"""

import fnmatch
import os
import re
import sys
import tempfile
import unittest

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPAN = re.compile(r"`([^`\n]+)`")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CODE = re.compile(r"^[A-Za-z_][A-Za-z0-9_:.&*<>()\[\], ~-]*$")
EXTENSIONS = (".h", ".cpp", ".py", ".sh", ".txt", ".md", ".cmake", ".json", ".wav", ".rtf", ".htm", ".png", ".jpg", ".so")
BUILD_FILES = ("CMakeLists.txt", "setup.sh", "run", "precompiled_headers.cmake", "watchdog.sh")
SKIPPED_FOLDERS = {".git", "build", "__pycache__"}

# Names from outside the tree that the guide gives on purpose: the systems' own (a tool, Qt's log
# category of its media classes, GStreamer's elements, a sanitizer option, a Qt class the menus
# do not use, a callgrind option).
KNOWN_ELSEWHERE = {"unzip", "qt.multimedia.*", "asfmux", "asfdemux", "intercept_tls_get_addr",
                  "QActionGroup", "--dump-before=fwrite"}
FILE_NAME = re.compile(r"[\w-]+(?:\.[\w-]+)*\.[A-Za-z0-9]{2,4}")


def strip_code(text):
    """C++ text without its comments and string and character literals."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', " ", text, flags=re.S)


class Tree:
    """What the check looks names up in, read once."""

    def __init__(self, root):
        self.paths = set()
        self.code_files = []   # (path, text without comments and strings), src/ only
        self.other_names = set()  # names of the build files and the shared test and bench code
        self.strings = []      # the text of src/ and tools/ with "\\" read as "\"
        for folder, folders, names in os.walk(root):
            # Build folders (any folder with a CMake cache) hold what the build made, not the tree.
            folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS
                          and not os.path.exists(os.path.join(folder, f, "CMakeCache.txt"))]
            rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
            if rel_folder != ".":
                self.paths.add(rel_folder + "/")
            for name in names:
                path = name if rel_folder == "." else rel_folder + "/" + name
                self.paths.add(path)
                if not name.endswith((".h", ".cpp", ".py", ".txt", ".sh", ".cmake")) and name not in BUILD_FILES:
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                    text = source.read()
                top = path.split("/")[0]
                if top == "src" and name.endswith((".h", ".cpp")):
                    self.code_files.append((path, set(NAME.findall(strip_code(text)))))
                elif top in ("tests", "bench") or name in BUILD_FILES or name.endswith(".cmake"):
                    self.other_names |= set(NAME.findall(text))
                self.other_names.add(os.path.splitext(name)[0])
                if top in ("src", "tools"):
                    self.strings.append(text.replace("\\\\", "\\"))
        self.code_names = set().union(*(names for _, names in self.code_files)) if self.code_files else set()

    def has_path(self, span):
        pattern = re.sub(r"<[^>]*>", "*", span).rstrip("/")
        folder = span.endswith("/")
        for path in self.paths:
            if folder and not path.endswith("/"):
                continue
            candidate = path.rstrip("/")
            stem = os.path.splitext(candidate)[0]
            for whole in (candidate, stem):
                if fnmatch.fnmatchcase(whole, pattern) or fnmatch.fnmatchcase(whole, "*/" + pattern):
                    return True
        return False

    def has_name(self, name):
        if name in self.code_names or name in self.other_names or name in KNOWN_ELSEWHERE:
            return True
        # The machine's own names (an environment variable, an X property) are strings of the code.
        return name.isupper() and any(re.search(r"\b" + name + r"\b", text) for text in self.strings)

    def has_member(self, holder, member):
        if "*" in member:
            return any(holder in names and fnmatch.filter(names, member) for _, names in self.code_files)
        return any(holder in names and member in names for _, names in self.code_files) or (
            member in self.other_names and holder in self.other_names)


def spans(guide_text):
    """(line number, backticked span) of the guide."""
    for number, line in enumerate(guide_text.splitlines(), 1):
        for match in SPAN.finditer(line):
            yield number, match.group(1)


def missing(span, tree):
    """What of `span` the tree lacks (empty when the tree has it all or it is no name)."""
    if span in KNOWN_ELSEWHERE or span.startswith(("build/", "/", "\\")) or ": " in span:
        return []  # what the build makes, the system's own paths, RTF words, text
    if "\\" in span:
        parts = [p for p in span.split("\\") if p and not re.search(r"\.\.|[*<]", p)]
        return [p for p in parts if not any(p in text for text in tree.strings)]
    if " " in re.sub(r"\(.*?\)", "", span) and not span.startswith("-"):
        first = span.split()[0]
        return missing(first[2:] if first.startswith("./") else first, tree) if "/" in first else []
    if FILE_NAME.fullmatch(span) and ".." not in span:
        return [] if tree.has_path(span) or any(span in text for text in tree.strings) else [span]
    if span.startswith("-") or re.fullmatch(r"[A-Za-z_][\w.]*=[^ ]+", span):
        names = [n for option in span.split() for n in NAME.findall(option.lstrip("-").split("=")[0])]
        if span.startswith("-D"):
            names = [span[2:].split("=")[0]]
        return [n for n in names if not tree.has_name(n) and not any(n in t for t in tree.strings)
                and not _in_build_text(n, tree)]
    if "/" in span or span.endswith(EXTENSIONS) or span.endswith(".*"):
        return [] if tree.has_path(span) else [span]
    if not CODE.match(span) or re.search(r"[a-z]\s+[a-z]", re.sub(r"\(.*?\)", "", span)):
        return []
    lacking = []
    for part in re.split(r"\.|->", re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", span)):
        names = re.findall(r"[A-Za-z_][A-Za-z0-9_*]*", part)
        if "::" in part and len(names) >= 2 and names[0][0].isupper():
            if not tree.has_member(names[0], names[-1]):
                lacking.append(part.strip())
            continue
        lacking += [n for n in names if not tree.has_name(n)]
    return lacking


def _in_build_text(name, tree):
    return name in tree.other_names


# A path of the tree written in the text without backticks (src/app/app.h, tests/support/).
BARE_PATH = re.compile(r"(?<![\w/.`-])(?:src|tests|bench|tools|data|cmake|docs)/[\w./<>*-]*[\w/>*]")
# A source file named from inside the tree without backticks (window/frame/win_max.cpp,
# words/pointed_word.{h,cpp}).
BARE_SOURCE = re.compile(r"(?<![\w/.`-])[\w-]+(?:/[\w.<>*-]+)*/[\w<>*-]+\.(?:h|cpp|py|sh|txt|cmake|\*|\{h,cpp\})(?![\w{])")


BARE_TOPS = tuple(top + "/" for top in ("src", "tests", "bench", "tools", "data", "cmake", "docs"))


def check(root, guide_text):
    tree = Tree(root)
    faults = []
    for number, span in spans(guide_text):
        for name in missing(span, tree):
            faults.append(f"docs/architecture.md:{number}: `{span}`: the tree has no {name}")
    for number, line in enumerate(guide_text.splitlines(), 1):
        text = SPAN.sub(" ", line)
        paths = [m.group(0) for m in BARE_PATH.finditer(text)]
        paths += [m.group(0) for m in BARE_SOURCE.finditer(text) if not m.group(0).startswith(BARE_TOPS)]
        for path in paths:
            if not tree.has_path(path.replace("{h,cpp}", "*")):
                faults.append(f"docs/architecture.md:{number}: {path}: the tree has no such file or folder")
    return faults


class GuideNamesOnFixture(unittest.TestCase):
    """The check itself, on a small tree."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="guide_names_")
        self.addCleanup(lambda: __import__("shutil").rmtree(self.root))
        files = {
            "src/app/app.h": "class App { public: Library& library(); };\n",
            "src/library/lesson_loader.cpp": 'void Library::LoadData() { Open("Book\\\\"); }\n// OldName\n',
            "src/library/library.h": "class Library { void LoadData(); };\n",
            "CMakeLists.txt": "option(SUNDREL_WERROR ...)\ntarget_link_options(m PRIVATE -Wl,--no-undefined)\n",
            "tests/support/machine_needs.h": "namespace testing { void NotOnThisMachine(); }\n",
        }
        for path, text in files.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)

    def test_names_are_looked_up_by_their_kind(self):
        cases = [
            # (span, what the tree lacks)
            ("app.library().LoadData()", []),
            ("Library::LoadData", []),
            ("App::LoadData", ["App::LoadData"]),      # a member of another class
            ("LessonRangeStart", ["LessonRangeStart"]),
            ("OldName", ["OldName"]),                  # named in a comment only
            ("src/library/lesson_loader.cpp", []),
            ("library/", []),
            ("form1_<area>.cpp", ["form1_<area>.cpp"]),
            ("lesson_*.cpp", []),
            ("src/library/lesson_file.cpp", ["src/library/lesson_file.cpp"]),
            ("Book\\", []),
            ("Sound\\", ["Sound"]),
            ("Library::Load*", []),
            ("ffmpeg -i X.mp3 X.wav", []),
            ("-DSUNDREL_WERROR=ON", []),
            ("-DSUNDREL_NOTHING=ON", ["SUNDREL_NOTHING"]),
            ("--no-undefined", []),
            ("testing::NotOnThisMachine(reason)", []),
            ("video: yes", []),
            ('"*"', []),
        ]
        tree = Tree(self.root)
        for span, lacking in cases:
            with self.subTest(span):
                self.assertEqual(missing(span, tree), lacking)

    def test_faults_name_the_line(self):
        guide = ("# guide\n\nThe loader `Library::LoadData` reads `LessonRangeStart`.\n"
                 "It lives in src/library/lesson_loader.cpp, not in src/library/lesson_page.cpp.\n"
                 "The app/app.{h,cpp} pair owns it; library/lesson_view.h does not.\n")
        self.assertEqual(check(self.root, guide), [
            "docs/architecture.md:3: `LessonRangeStart`: the tree has no LessonRangeStart",
            "docs/architecture.md:4: src/library/lesson_page.cpp: the tree has no such file or folder",
            "docs/architecture.md:5: library/lesson_view.h: the tree has no such file or folder"])


class GuideNamesOnTree(unittest.TestCase):
    """The guide names only what the program's tree has."""

    def test_every_backticked_name_exists(self):
        with open(os.path.join(SOURCE_DIR, "docs", "architecture.md"), encoding="utf-8") as guide:
            faults = check(SOURCE_DIR, guide.read())
        self.assertEqual(faults, [], "\n" + "\n".join(faults))


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        SOURCE_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
