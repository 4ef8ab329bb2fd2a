"""Readers of the sample folder's source texts under data/sample/."""

import glob
import os
import re
from dataclasses import dataclass, field

# Characters that separate records and fields in the program's files; content never holds them.
RESERVED = set("*#^$~/|")
NEW_WORD_MARK = "◆"
# The marks of the full-text page's running-text layouts, by the name a book file gives them:
# "`" the title (in the first record), "|" a new block, "{" the block's picture, "`" with "|" a
# wider gap.
LAYOUT_MARKS = {"": "", "title": "`|", "paragraph": "|", "picture": "|{", "gap": "|`"}


class SourceError(ValueError):
    pass


@dataclass
class Piece:
    """A piece of a sentence's English: a word (surface, base, new) or a separator text."""
    text: str
    base: str = ""
    new: bool = False
    is_word: bool = False


@dataclass
class Sentence:
    english: str              # the English as shown, markup removed
    chinese: str
    speaker: str
    pieces: list
    layout: str = ""          # the running-text layout's mark: "", title, paragraph, picture or gap


@dataclass
class Lesson:
    title: str
    sentences: list = field(default_factory=list)


@dataclass
class Book:
    name: str
    category: str = ""
    timed: bool = False
    lesson_count: int = 0
    title_format: str = ""
    files_all: bool = False
    spaced: bool = False        # every sentence's English ends with a blank, as running text wants
    video: bool = False         # recordings are videos (Sound\<book>\<n>.wmv)
    lessons: list = field(default_factory=list)

    def titles(self):
        count = max(self.lesson_count, len(self.lessons))
        return [self.lessons[i].title if i < len(self.lessons)
                else self.title_format.replace("{n}", str(i + 1)) for i in range(count)]


@dataclass
class WordEntry:
    word: str                 # headword in its usual letter case
    stars: int
    exam: str                 # "S1".."S7" or ""
    meaning: str
    ipa: str                  # given by hand, or "" for espeak-ng's reading


def _lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield number, line


def _check_text(text, where):
    bad = RESERVED.intersection(text)
    if bad:
        raise SourceError(f"{where}: {''.join(sorted(bad))!r} cannot stand in a record")


WORD_RE = re.compile(r"(\+?)([A-Za-z]+)(?:=([A-Za-z]+))?")
# A phrase kept as one word token: "{looked after=look after}", "{well-known}" (its base form the
# phrase in lower case).
PHRASE = r"[A-Za-z]+(?:[ -][A-Za-z]+)+"
PHRASE_RE = re.compile(r"\{(" + PHRASE + r")(?:=(" + PHRASE + r"))?\}")
TOKEN_RE = re.compile(PHRASE_RE.pattern + "|" + WORD_RE.pattern)


def parse_english(text, base_forms, where):
    """Splits an English sentence into word and separator pieces; "+word" is a new word and
    "word=base" gives the base form; "{a phrase=its base}" is one word token of a phrase."""
    pieces = []
    shown = []
    pos = 0
    for m in TOKEN_RE.finditer(text):
        if m.start() > pos:
            sep = text[pos:m.start()]
            pieces.append(Piece(sep))
            shown.append(sep)
        if m.group(1):
            surface = m.group(1)
            pieces.append(Piece(surface, (m.group(2) or surface).lower(), False, True))
            shown.append(surface)
            pos = m.end()
            continue
        surface = m.group(4)
        base = (m.group(5) or base_forms.get(surface.lower(), surface)).lower()
        pieces.append(Piece(surface, base, bool(m.group(3)), True))
        shown.append(surface)
        pos = m.end()
    if pos < len(text):
        pieces.append(Piece(text[pos:]))
        shown.append(text[pos:])
    english = "".join(shown)
    if "+" in english or "=" in english or "{" in english or "}" in english:
        raise SourceError(f"{where}: '+', '=' and braces mark words and must stand right before, after or around one")
    _check_text(english, where)
    if not any(p.is_word for p in pieces):
        raise SourceError(f"{where}: a sentence without a word")
    return english, pieces


def read_base_forms(path):
    forms = {}
    for number, line in _lines(path):
        parts = line.split()
        if len(parts) != 2:
            raise SourceError(f"{path}:{number}: expected 'surface base'")
        forms[parts[0].lower()] = parts[1].lower()
    return forms


def read_speech_forms(path):
    forms = {}
    for number, line in _lines(path):
        parts = line.split(None, 1)
        if len(parts) != 2:
            raise SourceError(f"{path}:{number}: expected 'word spoken form'")
        forms[parts[0].lower()] = parts[1].strip()
    return forms


def read_book_file(path, base_forms):
    books = []
    book = None
    lesson = None
    for number, line in _lines(path):
        where = f"{path}:{number}"
        m = re.match(r"^(book|category|timed|video|lessons|title|lesson|files|spaced):\s*(.*)$", line)
        if m:
            key, value = m.group(1), m.group(2).strip()
            if key == "book":
                _check_text(value, where)
                book = Book(value)
                books.append(book)
                lesson = None
                continue
            if book is None:
                raise SourceError(f"{where}: '{key}:' before 'book:'")
            if key == "category":
                book.category = value
            elif key == "timed":
                book.timed = value == "yes"
            elif key == "video":
                book.video = value == "yes"
            elif key == "lessons":
                book.lesson_count = int(value)
            elif key == "title":
                book.title_format = value
            elif key == "files":
                book.files_all = value == "all"
            elif key == "spaced":
                book.spaced = value == "yes"
            elif key == "lesson":
                _check_text(value, where)
                lesson = Lesson(value)
                book.lessons.append(lesson)
            continue
        if lesson is None:
            raise SourceError(f"{where}: a sentence outside a lesson")
        if "|" not in line:
            raise SourceError(f"{where}: expected 'English | 中文'")
        english, chinese = (part.strip() for part in line.split("|", 1))
        chinese, _, layout = (part.strip() for part in chinese.partition("|"))
        if layout not in LAYOUT_MARKS:
            raise SourceError(f"{where}: layout column {layout!r} is not one of {', '.join(sorted(LAYOUT_MARKS))}")
        speaker = ""
        sm = re.match(r"^\[([^\]]*)\]\s*(.*)$", english)
        if sm:
            speaker, english = sm.group(1).strip(), sm.group(2)
            _check_text(speaker, where)
        _check_text(chinese, where)
        english, pieces = parse_english(english, base_forms, where)
        if book.spaced:
            if pieces[-1].is_word:
                pieces.append(Piece(" "))
            else:
                pieces[-1].text += " "
        lesson.sentences.append(Sentence(english, chinese or "暂无中文", speaker, pieces, layout))
    for b in books:
        titles = b.titles()
        if not titles:
            raise SourceError(f"{path}: book {b.name} has no lesson titles")
        for t in titles:
            _check_text(t, f"{path}: title of {b.name}")
    return books


def read_books(folder, base_forms):
    books = []
    for path in sorted(glob.glob(os.path.join(folder, "*.txt"))):
        books.extend(read_book_file(path, base_forms))
    return books


def read_words(path):
    entries = []
    seen = set()
    for number, line in _lines(path):
        parts = [p.strip() for p in line.split("|")]
        if len(parts) not in (4, 5):
            raise SourceError(f"{path}:{number}: expected 'word | stars | exam | meaning [| phonetic]'")
        word, stars, exam, meaning = parts[:4]
        ipa = parts[4] if len(parts) == 5 else ""
        where = f"{path}:{number}"
        # A phrase joins words of letters by single spaces or hyphens ("look after", "up-to-date").
        if not re.fullmatch(r"[A-Za-z]+(?:[ -][A-Za-z]+)*", word):
            raise SourceError(f"{where}: a headword of letters, or a phrase of such words")
        if word.lower() in seen:
            raise SourceError(f"{where}: {word} is listed twice")
        seen.add(word.lower())
        if not re.fullmatch(r"[0-5]", stars):
            raise SourceError(f"{where}: stars 0 to 5")
        if not re.fullmatch(r"S[1-7]|-", exam):
            raise SourceError(f"{where}: exam S1 to S7 or -")
        _check_text(meaning, where)
        if "[" in meaning or "]" in meaning:
            raise SourceError(f"{where}: a meaning cannot hold '[' or ']'")
        entries.append(WordEntry(word, int(stars), "" if exam == "-" else exam, meaning, ipa))
    return entries


def read_settings(path):
    """The 152 default values, in field order."""
    values = {}
    for number, line in _lines(path):
        parts = line.split("|")
        if len(parts) < 2:
            raise SourceError(f"{path}:{number}: expected 'field | value | comment'")
        field_number = int(parts[0].strip())
        value = parts[1].strip()
        if "/" in value:
            raise SourceError(f"{path}:{number}: a value cannot hold '/'")
        if field_number in values:
            raise SourceError(f"{path}:{number}: field {field_number} given twice")
        values[field_number] = value
    if sorted(values) != list(range(152)):
        raise SourceError(f"{path}: fields 0 to 151 must each be given once")
    return [values[i] for i in range(152)]


@dataclass
class DictionaryItem:
    pos: str
    meanings: list = field(default_factory=list)
    examples: list = field(default_factory=list)    # [(english, chinese)]


@dataclass
class DictionaryEntry:
    word: str
    items: list = field(default_factory=list)
    forms: list = field(default_factory=list)
    phrases: list = field(default_factory=list)     # [(phrase, meaning)]


def read_dictionary(path):
    entries = []
    entry = None
    for number, line in _lines(path):
        where = f"{path}:{number}"
        m = re.match(r"^(word|pos|meaning|example|forms|phrase):\s*(.*)$", line)
        if not m:
            raise SourceError(f"{where}: unknown line")
        key, value = m.group(1), m.group(2).strip()
        if "]]>" in value or "<" in value or ">" in value:
            raise SourceError(f"{where}: '<', '>' and ']]>' cannot stand in an entry")
        if key == "word":
            entry = DictionaryEntry(value)
            entries.append(entry)
            continue
        if entry is None:
            raise SourceError(f"{where}: '{key}:' before 'word:'")
        if key == "pos":
            entry.items.append(DictionaryItem(value))
        elif key in ("meaning", "example"):
            if not entry.items:
                raise SourceError(f"{where}: '{key}:' before 'pos:'")
            if key == "meaning":
                entry.items[-1].meanings.append(value)
            else:
                en, _, zh = value.partition("|")
                entry.items[-1].examples.append((en.strip(), zh.strip()))
        elif key == "forms":
            entry.forms.append(value)
        elif key == "phrase":
            ph, _, zh = value.partition("|")
            entry.phrases.append((ph.strip(), zh.strip()))
    return entries
