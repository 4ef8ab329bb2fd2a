"""The letters of the phonetic font "pron" and the conversion of IPA text to those letters.

The table lives in data/sample/pron_table.txt; the font build and the word library both read it,
so a phonetic written in the library always shows the symbol the font draws for its letter.
"""

import re


def read_pron_table(path):
    """Returns [(letter, ipa_char)] in table order."""
    table = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split()
            if len(parts) < 3 or len(parts[0]) != 1 or not re.fullmatch(r"U\+[0-9A-Fa-f]{4,6}", parts[1]):
                raise ValueError(f"{path}:{number}: expected 'letter U+XXXX symbol ...'")
            letter, code = parts[0], chr(int(parts[1][2:], 16))
            if parts[2] != code:
                raise ValueError(f"{path}:{number}: symbol {parts[2]!r} is not {parts[1]}")
            if not (0x21 <= ord(letter) <= 0x7E):
                raise ValueError(f"{path}:{number}: the letter must be printable ASCII")
            table.append((letter, code))
    letters = [letter for letter, _ in table]
    if len(set(letters)) != len(letters):
        raise ValueError(f"{path}: a letter is listed twice")
    return table


class PronEncoder:
    """IPA text to pron letters: table symbols become their letters, ASCII letters that are
    not used as codes stay themselves, and so does the space between the words of a phrase;
    anything else is an error."""

    def __init__(self, table):
        self.to_letter = {ipa: letter for letter, ipa in table}
        self.code_letters = {letter for letter, _ in table}

    def encode(self, ipa):
        out = []
        for ch in ipa:
            if ch in self.to_letter:
                out.append(self.to_letter[ch])
            elif (ch.isascii() and ch.isalpha() and ch not in self.code_letters) or ch == " ":
                out.append(ch)
            else:
                raise ValueError(f"IPA symbol {ch!r} (U+{ord(ch):04X}) of {ipa!r} has no pron letter")
        return "".join(out)
